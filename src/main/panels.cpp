// The window's regions and windows. The navigation panel, the pages and the
// windows keep to their places and sizes; what fills the library page, the
// customise panel and the click-effects window is still a plain stand-in:
// the gallery as a grid of thumbnails and the status line.
//
// Sections:
//   panel frames
//   navigation panel
//   library page stand-in
//   editor page
//   windows and the drop overlay

#include "main/panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/editor_page.h"
#include "logo/logo.h"
#include "main/design_actions.h"
#include "platform/platform.h"
#include "theme/colors.h"
#include "theme/fonts.h"
#include "theme/icons.h"
#include "theme/repaint.h"
#include "theme/theme.h"
#include "theme/widgets.h"

namespace app {
namespace {

// ---- panel frames -------------------------------------------------------------

struct Margins {
    float left, right, top, bottom;
};

constexpr ImGuiWindowFlags panel_flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus;

// A fixed region of the window with its fill and inner margins. The content
// gets the area inside the margins.
bool begin_panel(const char* name, ImVec2 min, ImVec2 max, Margins m, ImU32 fill, bool scroll = false) {
    ImGui::SetNextWindowPos(min);
    ImGui::SetNextWindowSize(ImVec2(max.x - min.x, max.y - min.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(m.left, m.top));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, fill);
    const ImGuiWindowFlags flags = panel_flags | (scroll ? 0 : ImGuiWindowFlags_NoScrollWithMouse);
    const bool open = ImGui::Begin(name, nullptr, flags);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
    // The right and bottom margins: the content stops short of them.
    ImGui::PushClipRect(ImVec2(min.x + m.left, min.y + m.top), ImVec2(max.x - m.right, max.y - m.bottom), true);
    return open;
}

void end_panel() {
    ImGui::PopClipRect();
    ImGui::End();
}

// ---- navigation panel -------------------------------------------------------------

constexpr float nav_width = 214;
constexpr float customise_width = 390;
constexpr float create_width = 360;
constexpr float bar_height = 28;

ImU32 scaled_color(ImU32 c, float f) {
    auto ch = [&](int shift) { return static_cast<ImU32>(std::lround(((c >> shift) & 0xFF) * f)); };
    return IM_COL32(ch(IM_COL32_R_SHIFT), ch(IM_COL32_G_SHIFT), ch(IM_COL32_B_SHIFT), ch(IM_COL32_A_SHIFT));
}

bool nav_button(const char* icon, const char* label, bool selected, ImU32 color, float width) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::PushID(label);
    const bool clicked = ImGui::InvisibleButton("nav", ImVec2(width, 44));
    ImGui::PopID();
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const ImVec2 end(at.x + width, at.y + 44);
    ImU32 text = scaled_color(color, 0.85f);
    if (selected) {
        painter->AddRectFilled(at, end, theme::hovered_control, 8);
        text = theme::white;
    } else if (hovered) {
        painter->AddRectFilled(at, end, IM_COL32(30, 30, 33, 255), 8);
        text = theme::white;
    }
    const float mid = at.y + 22;
    ImFont* icon_font = theme::font(theme::Family::Proportional, 20);
    const ImVec2 icon_size = icon_font->CalcTextSizeA(20, 1e9f, 0, icon);
    painter->AddText(icon_font, 20, ImVec2(at.x + 26 - icon_size.x / 2, mid - icon_size.y / 2), text, icon);
    ImFont* label_font = theme::font(theme::Family::Proportional, 16);
    const ImVec2 label_size = label_font->CalcTextSizeA(16, 1e9f, 0, label);
    painter->AddText(label_font, 16, ImVec2(at.x + 50, mid - label_size.y / 2), text, label);
    return clicked;
}

void nav_panel(AppState& state, ImVec2 min, ImVec2 max) {
    const Margins m{12, 12, 22, 14};
    begin_panel("##navigation", min, max, m, IM_COL32(16, 16, 17, 255));
    const float width = max.x - min.x - m.left - m.right;
    if (!state.logo_texture) {
        const logo::Picture mark = logo::wordmark(84);
        state.logo_texture = theme::Texture::upload(*state.services.textures, "logo", mark.width, mark.height,
                                                    mark.rgba, theme::TextureFilter::Linear);
    }
    const ImVec2 row = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(width, 32));
    const float h = 28;
    const float w = h * static_cast<float>(state.logo_texture->width()) /
                    static_cast<float>(std::max(1u, state.logo_texture->height()));
    ImGui::GetWindowDrawList()->AddImage(state.logo_texture->id(), ImVec2(row.x + 8, row.y + (32 - h) / 2),
                                         ImVec2(row.x + 8 + w, row.y + (32 + h) / 2));
    ImGui::Dummy(ImVec2(width, 26 - ImGui::GetStyle().ItemSpacing.y));

    if (nav_button(theme::icon::four_squares, "Library", state.page == 0, theme::light_text, width)) state.page = 0;
    if (nav_button(theme::icon::pencil, "Cursor editor", state.page != 0, theme::light_text, width)) state.page = 1;

    // The footer stacks upwards from the bottom: "Restore default" lowest.
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    const float footer = 44 + spacing + 44 + spacing + 4 + 1 + 4;
    ImGui::SetCursorScreenPos(ImVec2(min.x + m.left, max.y - m.bottom - footer));
    ImGui::Dummy(ImVec2(width, 4 - spacing));
    const ImVec2 line = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(line, ImVec2(line.x + width, line.y + 1), theme::outline);
    ImGui::Dummy(ImVec2(width, 1));
    ImGui::Dummy(ImVec2(width, 4 - spacing));
    if (nav_button(theme::icon::gear, "Settings", state.settings_open, theme::light_text, width))
        state.settings_open = !state.settings_open;
    if (nav_button(theme::icon::u_turn, "Restore default", false, IM_COL32(220, 88, 88, 230), width))
        state.restore_defaults();
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Put the normal system cursor back");
    end_panel();
}

// ---- library page stand-in ----------------------------------------------------

ImU32 backdrop(const library::GalleryItem& item) {
    if (item.collection == library::Collection::Pixel) return IM_COL32(38, 38, 42, 255);
    if (item.dark) return IM_COL32(14, 14, 15, 255);
    return IM_COL32(218, 220, 226, 255);
}

void gallery_tile(AppState& state, std::size_t i, float w, float h, double t) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::PushID(static_cast<int>(i));
    const bool clicked = ImGui::InvisibleButton("tile", ImVec2(w, h));
    ImGui::PopID();
    if (!ImGui::IsItemVisible()) return;
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    const auto& item = state.gallery[i];
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const ImVec2 end(at.x + w, at.y + h);
    painter->AddRectFilled(at, end, hovered ? IM_COL32(30, 30, 33, 255) : theme::faint_fill, 12);
    const ImVec2 area_min(at.x + 8, at.y + 8), area_max(end.x - 8, end.y - 30);
    painter->AddRectFilled(area_min, area_max, backdrop(item), 9);
    if (state.selected_item == i) painter->AddRect(at, end, theme::accent, 12, 0, 2);

    if (i < state.gallery_thumbs.size() && state.gallery_thumbs[i] && !state.gallery_thumbs[i]->frames.empty()) {
        state.thumb_seen.push_back(i);
        const auto& thumbs = *state.gallery_thumbs[i];
        const auto& f = thumbs.frames[frame_at(t, thumbs.frames.size(), thumbs.frame_ms)];
        const float box_w = area_max.x - area_min.x, box_h = area_max.y - area_min.y;
        const float k = std::min({box_w / std::max(f.size.x, 1.0f), box_h / std::max(f.size.y, 1.0f), 1.5f});
        const ImVec2 size(f.size.x * k, f.size.y * k);
        const ImVec2 p((area_min.x + area_max.x - size.x) / 2, (area_min.y + area_max.y - size.y) / 2);
        painter->AddImage(f.texture.id(), p, ImVec2(p.x + size.x, p.y + size.y));
    } else {
        state.thumb_queue.push_back(i);
    }
    ImFont* font = theme::font(theme::Family::Proportional, 12.5f);
    painter->PushClipRect(at, end, true);
    painter->AddText(font, 12.5f, ImVec2(at.x + 10, end.y - 24), theme::light_text, item.name.c_str());
    painter->PopClipRect();
    if (clicked) {
        state.settings.cursor = item.config;
        state.selected_item = i;
    }
}

void library_page(AppState& state, const FrameInput& in) {
    ImGui::PushFont(theme::font(theme::Family::Bold, 22));
    ImGui::TextUnformatted("Library");
    ImGui::PopFont();
    if (state.status) {
        const ImU32 color = state.status->is_error ? IM_COL32(244, 98, 98, 255) : IM_COL32(80, 200, 120, 255);
        ImGui::PushStyleColor(ImGuiCol_Text, color);
        ImGui::TextUnformatted(state.status->text.c_str());
        ImGui::PopStyleColor();
    } else if (state.preview_error) {
        ImGui::TextColored(ImVec4(0.55f, 0.55f, 0.6f, 1), "%s", state.preview_error->c_str());
    } else {
        ImGui::TextColored(ImVec4(0.55f, 0.55f, 0.6f, 1), "Pick a cursor, then apply it.");
    }
    if (theme::primary_button(theme::icon_label(theme::icon::click_rays, "Apply cursor"), 160).clicked)
        state.apply_current();

    constexpr float tile_w = 132, tile_h = 150, gap = 12;
    ImGui::BeginChild("##gallery", ImVec2(0, 0), false);
    const float width = ImGui::GetContentRegionAvail().x;
    const int columns = std::max(1, static_cast<int>((width + gap) / (tile_w + gap)));
    const int rows = (static_cast<int>(state.gallery.size()) + columns - 1) / columns;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(gap, gap));
    ImGuiListClipper clipper;
    clipper.Begin(rows, tile_h + gap);
    while (clipper.Step()) {
        for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
            for (int c = 0; c < columns; ++c) {
                const std::size_t i = static_cast<std::size_t>(r * columns + c);
                if (i >= state.gallery.size()) break;
                if (c > 0) ImGui::SameLine();
                gallery_tile(state, i, tile_w, tile_h, in.time);
            }
        }
    }
    ImGui::PopStyleVar();
    ImGui::EndChild();
}

// ---- windows and the drop overlay -------------------------------------------------

void settings_window(AppState& state) {
    ImGui::PushItemWidth(300);
    ImGui::Dummy(ImVec2(300, 0));
    theme::switch_row("Change every cursor type", state.settings.replace_all);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Also replace the text, link, busy and resize cursors");
    if (theme::switch_row("Apply at sign-in", state.settings.apply_on_launch).changed) {
        if (auto done = platform::set_run_at_sign_in(state.settings.apply_on_launch); !done) state.set_error(done.error());
    }
    theme::switch_row("Live: update the real cursor as you tweak", state.live);
    ImGui::PopItemWidth();
}

// A window with a title bar and a close button, not resizable or collapsible.
void fixed_window(const char* title, bool& open_field, ImVec2 pos, ImVec2 pivot, float margin, void (*content)(AppState&),
                  AppState& state) {
    bool open = true;
    ImGui::SetNextWindowPos(pos, ImGuiCond_Always, pivot);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margin, margin));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, theme::window_fill);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin(title, &open, flags)) content(state);
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    open_field = open;
}

void click_effects_window(AppState& state) {
    ImGui::TextUnformatted("Click effects");
    bool on = state.settings.click_on;
    if (theme::switch_row("Play an effect on every click", on).changed) state.settings.click_on = on;
}

void drop_overlay() {
    ImDrawList* painter = ImGui::GetForegroundDrawList();
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    painter->AddRectFilled(ImVec2(0, 0), size, IM_COL32(0, 0, 0, 170));
    // A 2-point stroke lying inside the inset rectangle.
    painter->AddRect(ImVec2(17, 17), ImVec2(size.x - 17, size.y - 17), theme::accent, 15, 0, 2);
    const std::string text = theme::icon_label(theme::icon::picture, "Drop to make it your cursor");
    ImFont* font = theme::font(theme::Family::Proportional, 22);
    const ImVec2 t = font->CalcTextSizeA(22, 1e9f, 0, text.c_str());
    painter->AddText(font, 22, ImVec2((size.x - t.x) / 2, (size.y - t.y) / 2), theme::white, text.c_str());
}

}  // namespace

std::size_t frame_at(double t, std::size_t frames, std::uint32_t frame_ms) {
    if (frames <= 1) return 0;
    const double step = std::floor(t * 1000.0 / std::max<std::uint32_t>(frame_ms, 1));
    if (!(step >= 0)) return 0;
    return static_cast<std::size_t>(std::fmod(step, static_cast<double>(frames)));
}

void create_panel_content(AppState& state) {
    ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x - 6);
    if (state.page != 0) {
        const auto action = editor::editor_page(state.editor);
        if (action == editor::PageAction::Save) {
            if (state.save_editor_art())
                state.set_status("Saved \xe2\x80\x9c" + state.editor.art.name + "\xe2\x80\x9d to My cursors");
        } else if (action == editor::PageAction::SaveAndUse) {
            if (state.save_editor_art()) {
                state.use_saved_art(state.editor.art);
                state.apply_current();
            }
        }
    }
    ImGui::PopItemWidth();
    ImGui::Dummy(ImVec2(0, 16));
}

void AppState::update(const FrameInput& in, const std::function<void()>& extra) {
    before_panels(in);
    draw_panels(*this, in);
    if (extra) extra();
    after_panels(in);
}

void draw_panels(AppState& state, const FrameInput& in) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    nav_panel(state, ImVec2(0, 0), ImVec2(nav_width, screen.y));

    float right = screen.x;
    if (state.page == 0 && state.customize_open) {
        right -= customise_width;
        begin_panel("##customise", ImVec2(right, 0), ImVec2(screen.x, screen.y), {20, 8, 22, 16}, theme::window_fill);
        ImGui::PushFont(theme::font(theme::Family::Bold, 20));
        ImGui::TextUnformatted("Customize");
        ImGui::PopFont();
        end_panel();
    }

    float left = nav_width, top = 0, bottom = screen.y;
    if (state.page != 0) {
        begin_panel("##create", ImVec2(left, 0), ImVec2(left + create_width, screen.y), {18, 10, 18, 10},
                    theme::window_fill);
        ImGui::PushFont(theme::font(theme::Family::Bold, 22));
        ImGui::TextUnformatted("Create");
        ImGui::PopFont();
        ImGui::PushFont(theme::font(theme::Family::Proportional, 13));
        ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(theme::muted_text), "Draw your own cursor, still or animated.");
        ImGui::PopFont();
        ImGui::Dummy(ImVec2(0, 14 - ImGui::GetStyle().ItemSpacing.y));
        ImGui::BeginChild("##create-content", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
        create_panel_content(state);
        ImGui::EndChild();
        end_panel();
        left += create_width;
        top = 12 + bar_height + 12;
        bottom = screen.y - (10 + bar_height + 10);
        begin_panel("##top-bar", ImVec2(left, 0), ImVec2(right, top), {20, 20, 12, 12}, theme::page_fill);
        end_panel();
        begin_panel("##bottom-bar", ImVec2(left, bottom), ImVec2(right, screen.y), {20, 20, 10, 10}, theme::page_fill);
        end_panel();
    }

    const Margins central{28, 24, 20, 12};
    begin_panel("##central", ImVec2(left, top), ImVec2(right, bottom), central, theme::page_fill);
    if (state.page == 1) {
        editor::canvas_view(state.editor, ImVec2(left + central.left, top + central.top),
                            ImVec2(right - central.right, bottom - central.bottom));
    } else {
        ImGui::BeginChild("##library", ImVec2(right - left - central.left - central.right,
                                              bottom - top - central.top - central.bottom));
        library_page(state, in);
        ImGui::EndChild();
    }
    end_panel();

    if (state.settings_open)
        fixed_window("Settings", state.settings_open, ImVec2(226, screen.y - 20), ImVec2(0, 1), 16, settings_window,
                     state);
    if (state.click_effects_open)
        fixed_window("Click effects", state.click_effects_open, ImVec2(screen.x / 2, screen.y / 2), ImVec2(0.5f, 0.5f),
                     18, click_effects_window, state);
    if (in.files_hovering) drop_overlay();
}

}  // namespace app
