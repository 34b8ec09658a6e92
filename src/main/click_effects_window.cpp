// Sections:
//   rules: sizes, order and the hover loop
//   textures: the 57 stills and the one live preview
//   the tile
//   the window's content
//   the customise panel's card

#include "main/click_effects_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "clickfx/render.h"
#include "render/frame/frame.h"
#include "main/customise_sections.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/repaint.h"

namespace app {
namespace {

// Sizes are in points. rest_ms is the pause after each hover loop, and still_progress is the point
// in an effect's run that the still tiles show.
constexpr float tile_width = 98, tile_height = 106;
constexpr float card_side = 50;
constexpr float tile_spacing = 8;
constexpr float tile_rounding = 10;
constexpr double rest_ms = 350;
constexpr float still_progress = 0.3f;
constexpr ImU32 hovered_fill = ui::rgb(30, 30, 33);
constexpr ImU32 idle_fill = ui::rgb(14, 14, 15);
constexpr ImU32 tile_border = ui::rgb(40, 40, 44);
constexpr ImU32 browse_text = ui::rgb(255, 146, 102);

// Splits r | g << 8 | b << 16 into r, g, b. The stills store the result, and refresh_stills
// compares it with the current colour to decide whether to rebuild.
std::array<std::uint8_t, 3> unpack(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb >> 16)};
}

// A zero, negative or NaN framebuffer scale falls back to 1 pixel per point.
float pixels_per_point() {
    const float s = ImGui::GetIO().DisplayFramebufferScale.x;
    return s > 0 ? s : 1.0f;
}

}  // namespace

// ---- rules: sizes, order and the hover loop ------------------------------------------

float click_effect_list_height(float screen_height) { return std::clamp(screen_height - 250, 220.0f, 480.0f); }

// Walks all_kinds in its own order, so each category's kinds keep that order.
std::vector<ClickEffect> click_effects_in_category(int category) {
    std::vector<ClickEffect> kinds;
    for (ClickEffect k : clickfx::all_kinds)
        if (clickfx::category(k) == category) kinds.push_back(k);
    return kinds;
}

// A zero duration gives 1, which avoids a division by zero. Example with duration 400: the cycle
// is 750, time 1000 gives t = 250 and progress 0.625, and time 1200 gives t = 450, clamped to 1
// for the rest. Negative times wrap back into the cycle.
float hover_progress(double time_ms, std::uint16_t duration_ms) {
    if (duration_ms == 0) return 1;
    const double cycle = duration_ms + rest_ms;
    double t = std::fmod(time_ms, cycle);
    if (t < 0) t += cycle;
    return static_cast<float>(std::min(t / duration_ms, 1.0));
}

// At 1.5 pixels per point the side is 114. A non-positive or NaN result gives 0, and
// refresh_stills and play_live then draw nothing. Values too large for 32 bits saturate to the
// maximum.
std::uint32_t click_tile_side(float pixels_per_point) {
    const float side = std::round(76.0f * pixels_per_point);
    if (!(side > 0)) return 0;
    if (side >= 4294967295.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(side);
}

// Example with a named 98 × 106 tile: side = min(80, 92) = 80, so the picture spans y+3 to y+83
// and the name is centred at y+93. A 50 × 50 card without its name gets a centred 46-point
// picture.
TileLayout click_tile_layout(ImVec2 at, float width, float height, bool with_name) {
    TileLayout l;
    const float cx = at.x + width / 2;
    if (with_name) {
        const float side = std::min(height - 26, width - 6);
        l.picture_min = ImVec2(cx - side / 2, at.y + 3);
        l.picture_max = ImVec2(cx + side / 2, at.y + 3 + side);
    } else {
        const float side = height - 4;
        const float cy = at.y + height / 2;
        l.picture_min = ImVec2(cx - side / 2, cy - side / 2);
        l.picture_max = ImVec2(cx + side / 2, cy + side / 2);
    }
    l.name_centre = ImVec2(cx, at.y + height - 13);
    return l;
}

// ---- textures: the 57 stills and the one live preview ------------------------------------

namespace {

// The renderer's premultiplied picture as the straight-alpha pixels the
// texture sink takes; none when it cannot be drawn.
std::optional<render::Frame> effect_picture(ClickEffect kind, std::uint32_t rgb, float progress, std::uint32_t side) {
    auto picture = clickfx::render_click_effect(kind, rgb, progress, side);
    if (!picture) return std::nullopt;
    // Unpremultiplies into a side × side frame whose hotspot is 0, 0.
    return render::Frame::from_premultiplied(side, side, picture->take_data(), 0, 0);
}

theme::Texture upload_picture(theme::TextureSink& sink, const std::string& name, const render::Frame& f) {
    return theme::Texture::upload(sink, name, f.width, f.height, f.rgba, theme::TextureFilter::Linear);
}

// Adds one texture per kind in all_kinds order; tiles are later looked up by the kind's numeric
// value. A kind that fails to render keeps an empty texture in its slot, so later kinds do not
// shift down.
EffectPreviewFrames click_effect_frames(theme::TextureSink& sink, std::uint32_t rgb, std::uint32_t side) {
    EffectPreviewFrames frames;
    frames.color = unpack(rgb);
    frames.side = side;
    for (ClickEffect kind : clickfx::all_kinds) {
        const auto still = effect_picture(kind, rgb, still_progress, side);
        frames.tiles.push_back(still ? upload_picture(sink, "fx-" + std::string(clickfx::display_name(kind)), *still)
                                     : theme::Texture{});
    }
    return frames;
}

// Rebuilds only when the colour or side differs. Resetting first returns the old textures before
// the new ones are uploaded. A zero side or a missing sink leaves no stills at all.
void refresh_stills(AppState& state, std::uint32_t rgb, std::uint32_t side) {
    const auto& f = state.fx_preview_frames;
    if (f && f->color == unpack(rgb) && f->side == side) return;
    state.fx_preview_frames.reset();  // its textures go back before the new ones come
    if (side == 0 || state.services.textures == nullptr) return;
    state.fx_preview_frames = click_effect_frames(*state.services.textures, rgb, side);
}

// The one live texture is made on first use; afterwards its pixels are
// replaced, unless the display's scale changed its size.
void play_live(AppState& state, ClickEffect kind, std::uint32_t rgb, std::uint32_t side) {
    const float progress = hover_progress(ImGui::GetTime() * 1000.0, clickfx::duration_ms(kind));
    if (side > 0 && state.services.textures != nullptr) {
        if (const auto frame = effect_picture(kind, rgb, progress, side)) {
            auto& live = state.fx_live_texture;
            // No texture yet, or a replace that fails because the size changed, uploads a fresh
            // one under the same name.
            if (!live || !live->replace(frame->width, frame->height, frame->rgba))
                live = upload_picture(*state.services.textures, "fx-live", *frame);
        }
    }
    // Asks for a repaint even when the render failed, so the loop keeps advancing while the tile
    // is hovered.
    theme::request_repaint_after(0);
}

}  // namespace

// ---- the tile ------------------------------------------------------------------------------

theme::Response click_effect_tile(AppState& state, ClickEffect kind, float width, float height, bool with_name) {
    const std::uint32_t rgb = state.click_effect_color();
    const std::uint32_t side = click_tile_side(pixels_per_point());
    // Every tile checks the stills first, so a new click colour or display scale shows in the same
    // frame.
    refresh_stills(state, rgb, side);

    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Scopes the button's id by kind, so tiles that share the "##effect-tile" label do not
    // collide.
    ImGui::PushID(static_cast<int>(kind));
    theme::Response r;
    r.clicked = ImGui::InvisibleButton("##effect-tile", ImVec2(width, height));
    ImGui::PopID();
    r.hovered = ImGui::IsItemHovered();
    r.min = at;
    r.max = ImVec2(at.x + width, at.y + height);
    if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);

    ImTextureID picture{};
    // Only the hovered tile plays the single live texture; every other tile shows its still.
    if (r.hovered) {
        play_live(state, kind, rgb, side);
        if (state.fx_live_texture) picture = state.fx_live_texture->id();
    } else if (state.fx_preview_frames) {
        picture = state.fx_preview_frames->tiles[static_cast<std::size_t>(kind)].id();
    }
    // An off-screen tile has still taken its space and, if hovered, advanced its loop; only the
    // painting is skipped.
    if (!ImGui::IsItemVisible()) return r;

    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRectFilled(r.min, r.max, r.hovered ? hovered_fill : idle_fill, tile_rounding);
    const bool chosen = with_name && state.settings.click_effect == kind;
    const float border = chosen ? 2.0f : 1.0f;
    // The rectangle is inset by half the stroke width, so a 2-point border stays inside the tile's
    // bounds.
    painter.AddRect(ImVec2(r.min.x + border / 2, r.min.y + border / 2),
                    ImVec2(r.max.x - border / 2, r.max.y - border / 2), chosen ? theme::accent : tile_border,
                    tile_rounding, 0, border);
    const TileLayout l = click_tile_layout(at, width, height, with_name);
    if (picture) painter.AddImage(picture, l.picture_min, l.picture_max);
    if (with_name) {
        const bool selected = state.settings.click_effect == kind;
        ui::text_centred(painter, theme::Family::Proportional, 12.5f, l.name_centre,
                         selected ? theme::white : theme::muted_text, clickfx::display_name(kind));
    }
    return r;
}

// ---- the window's content -----------------------------------------------------------------

namespace {

void click_effect_categories(std::uint8_t& filter) {
    const float padding = ImGui::GetStyle().FramePadding.x;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    float x = 0;
    // c = −1 is the "All" chip, which always starts the row and maps to all_effect_categories
    // (255).
    for (int c = -1; c < clickfx::category_count; ++c) {
        const std::string_view name = c < 0 ? std::string_view("All") : clickfx::category_names[c];
        const auto value = c < 0 ? all_effect_categories : static_cast<std::uint8_t>(c);
        const float w = ui::text_size(theme::Family::Proportional, 13, name).x + 2 * padding;
        // A chip that would pass the right edge starts a new line.
        if (c >= 0 && x + spacing + w <= click_effects_width) {
            ImGui::SameLine();
            x += spacing + w;
        } else {
            x = w;
        }
        // filter is the caller's effect_category, so a click changes which categories
        // click_effect_list draws.
        if (theme::chip(filter == value, name).clicked) filter = value;
    }
}

void click_effect_tile_grid(AppState& state, const std::vector<ClickEffect>& kinds) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(tile_spacing, tile_spacing));
    const float width = ImGui::GetContentRegionAvail().x;
    float x = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Tiles wrap the same way chips do. In the 652-point window a row reaches 98, 204, 310,
        // 416, 522 and 628, and a seventh tile would end at 734, so rows hold six.
        if (i > 0 && x + tile_spacing + tile_width <= width) {
            ImGui::SameLine();
            x += tile_spacing + tile_width;
        } else {
            x = tile_width;
        }
        // A click both chooses the kind and switches click effects on.
        if (click_effect_tile(state, kinds[i], tile_width, tile_height, true).clicked) {
            state.settings.click_effect = kinds[i];
            state.settings.click_on = true;
        }
    }
    ImGui::PopStyleVar();
}

void click_effect_list(AppState& state) {
    // Under "All" every category is drawn with its heading; otherwise only the chosen one is
    // drawn, without a heading.
    const bool all = state.effect_category == all_effect_categories;
    for (int c = 0; c < clickfx::category_count; ++c) {
        if (!all && state.effect_category != c) continue;
        if (all) {
            ui::label(clickfx::category_names[c], 14, theme::white);
            ui::gap(4);
        }
        click_effect_tile_grid(state, click_effects_in_category(c));
        ui::gap(12);
    }
}

}  // namespace

void click_effects_window(AppState& state, float list_height) {
    // A zero-height dummy keeps the window at least click_effects_width wide.
    ImGui::Dummy(ImVec2(click_effects_width, 0));
    const std::string intro = std::to_string(clickfx::kind_count) +
                              " effects. Hover to preview, click to use. They play in your cursor's colour.";
    ui::label(intro, theme::body.size, theme::muted_text);
    ui::gap(8);
    click_effect_categories(state.effect_category);
    ui::gap(10);

    // The area is as tall as the list until the list outgrows the limit; the
    // list's height is the one measured when it was last drawn.
    ImGuiStorage& storage = *ImGui::GetStateStorage();
    const ImGuiID measured_id = ImGui::GetID("##effects-list-height");
    // On the first draw nothing is stored yet, so the limit is used. After that the area takes the
    // content height from the last frame, up to the limit. Example: 300 points of tiles give a
    // 300-high area, while 900 give a 480-high scroll area when the limit is 480.
    const float measured = storage.GetFloat(measured_id, list_height);
    ImGui::BeginChild("##effects-list", ImVec2(click_effects_width, std::min(measured, list_height)), false);
    const float top = ImGui::GetCursorPosY();
    click_effect_list(state);
    const float content = ImGui::GetCursorPosY() - top;
    ImGui::EndChild();
    // Stored after the child window ends, so a change of category resizes the area one frame late.
    storage.SetFloat(measured_id, content);
}

// ---- the customise panel's card ---------------------------------------------------------

bool click_effect_card(AppState& state) {
    // Returns true when either the tile or the "Browse all" link is clicked; the caller opens the
    // window then.
    bool open = false;
    const ClickEffect kind = state.settings.click_effect;
    // Drawn without its name, so the chosen-kind border is not shown on the card.
    const theme::Response tile = click_effect_tile(state, kind, card_side, card_side, false);
    if (tile.hovered) ImGui::SetTooltip("Click to see every effect");
    if (tile.clicked) open = true;
    ImGui::SameLine(0, 4);

    ImGui::BeginGroup();
    ui::gap(4);
    ui::label(clickfx::display_name(kind), 14, theme::white);
    const std::string browse =
        "Browse all " + std::to_string(clickfx::kind_count) + " effects " + theme::icon::caret_right;
    // The invisible button takes the link text's size at the current position, and the text is
    // then painted over that same spot.
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const ImVec2 size = ui::text_size(theme::Family::Proportional, 12.5f, browse);
    if (ImGui::InvisibleButton("##browse-effects", size)) open = true;
    if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ui::text_at(*ImGui::GetWindowDrawList(), theme::Family::Proportional, 12.5f, at, browse_text, browse);
    ImGui::EndGroup();
    return open;
}

}  // namespace app
