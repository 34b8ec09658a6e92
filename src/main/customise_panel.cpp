// The customise panel.
//
// Sections:
//   footer: "Apply cursor", "Customize everything", the status line
//   title: the design's name, its collection and the favourite button
//   expanded view: header with "Done", kind tiles, the kind's sections
//   compact view: the quick controls
//   the panel: footer and scrolling steps in the region given

#include "main/customise_panel.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>

#include "editor/choice_tiles.h"
#include "editor/editor_state.h"
#include "editor/history.h"
#include "main/apply_state.h"
#include "main/customise_drawing.h"
#include "main/customise_sections.h"
#include "main/design_kind.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/repaint.h"
#include "theme/theme.h"
#include "theme/widgets.h"

namespace app {
namespace {

// Height of the footer child, anchored to the panel's bottom.
constexpr float footer_height = 70;
// The Apply button's height. The footer row takes this height too.
constexpr float apply_height = 46;
// Side of the "Customize everything" square, which sits level with the Apply button.
constexpr float square_side = 46;
// The steps stop this far above the footer's top.
constexpr float steps_clearance = 78;
// The steps are this much narrower than the region: room for the scroll bar.
constexpr float scroll_gutter = 12;
// Vertical item spacing pushed for the whole steps child.
constexpr float steps_row_spacing = 6;

// Tooltip over a given rectangle, for rows that are not a single item.
void tooltip_over(ImVec2 min, ImVec2 max, const char* text) {
    if (hovering(min, max)) ImGui::SetTooltip("%s", text);
}

// ---- footer ------------------------------------------------------------------

void apply_button(AppState& state, ImVec2 at, float width) {
    ImGui::SetCursorScreenPos(at);
    const ImVec2 size(width, apply_height);
    // An invisible button takes the input, and the look is painted by hand from its held and
    // hovered states.
    const bool clicked = ImGui::InvisibleButton("##apply-cursor", size);
    const bool hovered = ImGui::IsItemHovered();
    const bool held = ImGui::IsItemActive();
    ImU32 fill = theme::accent;
    // The pressed colour is given premultiplied and converted, so it blends as that premultiplied
    // colour would.
    if (held)
        fill = from_premultiplied({197, 63, 37, 217});
    else if (hovered)
        fill = IM_COL32(234, 88, 61, 255);
    const ImVec2 end(at.x + size.x, at.y + size.y);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRectFilled(at, end, fill, 8);
    ui::text_centred(painter, theme::Family::Bold, 17, ImVec2((at.x + end.x) / 2, (at.y + end.y) / 2), theme::white,
                     "Apply cursor");
    if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    // The apply action runs after the button is painted for this frame.
    if (clicked) state.apply_current();
}

// The square's click only opens the expanded view. Drawing is by hand, as for the Apply button.
void customize_everything_square(AppState& state, ImVec2 at) {
    ImGui::SetCursorScreenPos(at);
    const bool clicked = ImGui::InvisibleButton("##customize-everything", ImVec2(square_side, square_side));
    const bool hovered = ImGui::IsItemHovered();
    const ImVec2 end(at.x + square_side, at.y + square_side);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    painter.AddRectFilled(at, end, hovered ? theme::hovered_control : theme::idle_control, 8);
    ui::text_centred(painter, theme::Family::Proportional, 20, ImVec2((at.x + end.x) / 2, (at.y + end.y) / 2),
                     theme::white, theme::icon::sliders);
    if (hovered) {
        ImGui::SetTooltip("Customize everything: shape, outline, glow, effects, animation");
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    if (clicked) state.customize_open = true;
}

void footer(AppState& state, const FrameInput& in, float w) {
    // Widths and offsets depend on whether the panel is expanded. See footer_layout.
    const FooterLayout layout = footer_layout(w, state.customize_open);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    apply_button(state, at, layout.apply_width);
    // Only in the collapsed view does the square get a left offset, and then it is drawn to the
    // right of the Apply button.
    if (layout.square_left) customize_everything_square(state, ImVec2(at.x + *layout.square_left, at.y));
    // Both buttons were placed by absolute position. Going back to the row start and adding a
    // Dummy claims the row's full height, so the status line lays out under it.
    ImGui::SetCursorScreenPos(at);
    ImGui::Dummy(ImVec2(w, apply_height));
    ui::gap(-4);
    apply_status_line(state.settings.cursor, state.last_applied, state.status, in.time);
}

// ---- title -----------------------------------------------------------------------

float favorite_button_width() {
    // Matches the size Button gives the heart at 20 points, text plus frame padding on both sides.
    // This lets design_title_row reserve the button's room before drawing it.
    return ui::text_size(theme::Family::Proportional, 20, theme::icon::heart).x + 2 * ImGui::GetStyle().FramePadding.x;
}

void favorite_button(AppState& state, std::size_t item) {
    const std::string& name = state.gallery[item].name;
    const auto& favorites = state.settings.favorites;
    // Favourites are matched by the gallery item's name, by linear search.
    const bool favorite = std::find(favorites.begin(), favorites.end(), name) != favorites.end();
    ImGui::PushFont(theme::font(theme::Family::Proportional, 20));
    ImGui::PushStyleColor(ImGuiCol_Text, favorite ? theme::accent : theme::muted_text);
    // The part after "##" is not shown. It only adds to the button's ID.
    const std::string text = std::string(favorite ? theme::icon::heart : theme::icon::heart_outline) + "##favorite";
    const bool clicked = ImGui::Button(text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    if (ImGui::IsItemHovered()) {
        ImGui::SetTooltip(favorite ? "Remove from favorites" : "Add to favorites");
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    // The toggle happens after the fonts and colours are popped. The heart's new state shows from
    // the next frame.
    if (clicked) state.toggle_favorite(item);
}

// The title, with the favourite button at the row's right end when it names
// a gallery item. A long title is cut short of the button.
void design_title_row(AppState& state, const DesignTitle& title, float w) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    // "Ag" measures a full line height with ascender and descender, whatever the title's letters.
    const float title_height = ui::text_size(theme::Family::Bold, 26, "Ag").y;
    float button_width = 0, button_height = 0;
    if (title.item) {
        button_width = favorite_button_width();
        button_height =
            ui::text_size(theme::Family::Proportional, 20, theme::icon::heart).y + 2 * ImGui::GetStyle().FramePadding.y;
    }
    // The row is as tall as the taller of title and button. Each is centred vertically in it.
    const float height = std::max(title_height, button_height);
    ImGui::SetCursorScreenPos(ImVec2(row.x, row.y + (height - title_height) / 2));
    // Without a gallery item the title may take the whole width. Otherwise it stops one item
    // spacing short of the button.
    const float room = title.item ? w - button_width - ImGui::GetStyle().ItemSpacing.x : w;
    label_fitted(title.title, 26, theme::white, room, theme::Family::Bold);
    if (title.item) {
        ImGui::SetCursorScreenPos(ImVec2(row.x + w - button_width, row.y + (height - button_height) / 2));
        favorite_button(state, *title.item);
    }
    // Both parts were placed absolutely, so the Dummy claims the whole row for layout.
    ImGui::SetCursorScreenPos(row);
    ImGui::Dummy(ImVec2(w, height));
}

// ---- expanded view ---------------------------------------------------------------

// "Customize" with "Done" at the row's right end; true when "Done" was clicked.
bool customize_header(bool& customize_open, float w) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const std::string done = theme::icon_label(theme::icon::check, "Done");
    // Computed the way the button sizes itself, so it can be right-aligned before it is drawn.
    const float done_width =
        ui::text_size(theme::Family::Proportional, 14, done).x + 2 * ImGui::GetStyle().FramePadding.x;
    constexpr float done_height = 34;
    const float title_height = ui::text_size(theme::Family::Bold, 18, "Customize").y;
    const float height = std::max(title_height, done_height);
    ImGui::SetCursorScreenPos(ImVec2(row.x, row.y + (height - title_height) / 2));
    ui::label("Customize", 18, theme::white, theme::Family::Bold);
    ImGui::SetCursorScreenPos(ImVec2(row.x + w - done_width, row.y + (height - done_height) / 2));
    const bool clicked = theme::secondary_button(done, 0).clicked;
    // The flag is cleared at once, so the rest of this frame can already draw the compact view.
    if (clicked) customize_open = false;
    ImGui::SetCursorScreenPos(row);
    ImGui::Dummy(ImVec2(w, height));
    return clicked;
}

// The four kinds in the order their tiles show.
const std::array<editor::Choice<std::uint32_t>, 4> kind_tiles{{
    {static_cast<std::uint32_t>(DesignKind::Static), "Static"},
    {static_cast<std::uint32_t>(DesignKind::Effects), "Effects"},
    {static_cast<std::uint32_t>(DesignKind::Smooth), "Smooth"},
    {static_cast<std::uint32_t>(DesignKind::Pixel), "Pixel"},
}};

void kind_choice(AppState& state, float w) {
    auto& design = state.settings.cursor;
    // The kind is derived from the design on each call, not stored.
    const DesignKind kind = design_kind(design);
    auto chosen = static_cast<std::uint32_t>(kind);
    constexpr float margin = 3;
    const float height = margin + theme::control_height + margin;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // Dark rounded backdrop, with a margin of 3 points around the tiles.
    ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + w, at.y + height), IM_COL32(16, 16, 17, 255), 9);
    ImGui::SetCursorScreenPos(ImVec2(at.x + margin, at.y + margin));
    {
        // Inside this scope the tiles' available width is the backdrop minus both margins. The
        // width is restored before the cursor moves back.
        RegionWidth inner(w - 2 * margin);
        editor::choice_tiles_page(kind_tiles, chosen);
    }
    ImGui::SetCursorScreenPos(at);
    ImGui::Dummy(ImVec2(w, height));
    // The design is changed only after the tiles are drawn and only when another tile was picked.
    // The remembered looks let switch_kind restore what each kind last had.
    if (chosen != static_cast<std::uint32_t>(kind))
        switch_kind(design, static_cast<DesignKind>(chosen),
                    {state.remembered_fx, state.remembered_effect, state.remembered_anim});
}

void kind_sections(AppState& state) {
    const auto& design = state.settings.cursor;
    // Runs every frame before the sections draw, so the remembered looks follow the current
    // design's edits.
    remember_look(design, {state.remembered_fx, state.remembered_effect, state.remembered_anim});
    switch (design_kind(design)) {
        case DesignKind::Effects:
            effect_studio_section(state);
            ui::gap(10);
            motion_tweak_section(state);
            ui::gap(10);
            break;
        case DesignKind::Static: {
            // Read before shape_section, which may change the shape. This frame's layout follows
            // the shape it started with.
            const bool image = design.shape == config::Shape::Image;
            shape_section(state);
            if (image) {
                ui::gap(10);
                image_section(state);
            }
            ui::gap(10);
            size_angle_section(state);
            if (!image) {
                ui::gap(10);
                fill_section(state);
                ui::gap(10);
                outline_section(state);
                ui::gap(10);
                glow_shadow_section(state);
            }
            break;
        }
        case DesignKind::Pixel:
        // Both moving kinds share the look picker section.
        case DesignKind::Smooth: animation_section(state); break;
    }
}

// Declared ahead because expanded_view falls back to the compact view.
void compact_view(AppState& state, float w);

void expanded_view(AppState& state, float w) {
    // When "Done" was clicked this frame, the compact view replaces the expanded sections at once,
    // without waiting a frame.
    if (customize_header(state.customize_open, w)) {
        ui::gap(4);
        compact_view(state, w);
        return;
    }
    ui::gap(4);
    // A design without pixel art gets the kind tiles. A pixel cursor gets its own sections
    // instead.
    if (!state.settings.cursor.art) {
        kind_choice(state, w);
        ui::gap(10);
        kind_sections(state);
    } else {
        // The two sections only raise these flags. They are acted on after both are drawn.
        bool edit = false, template_instead = false;
        pixel_cursor_section(state, edit, template_instead);
        ui::gap(10);
        pixel_tweak_section(state);
        act_on_pixel_cursor_buttons(state, edit, template_instead);
    }
    ui::gap(10);
    save_share_section(state);
}

// ---- compact view ------------------------------------------------------------------

void switch_row_with_tip(const char* text, bool& flag, float w, const char* tip) {
    // The tooltip covers the whole row width at control height, not just the switch.
    const ImVec2 row = ImGui::GetCursorScreenPos();
    theme::switch_row(text, flag);
    tooltip_over(row, ImVec2(row.x + w, row.y + theme::control_height), tip);
}

void compact_view(AppState& state, float w) {
    auto& settings = state.settings;
    // The expanded view takes over from the next time the steps are drawn.
    if (theme::secondary_button(theme::icon_label(theme::icon::sliders, "Customize everything"), w).clicked)
        state.customize_open = true;
    // Refers to the button just drawn.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Shape, outline, glow, effects and animation");
    ui::gap(6);
    ui::divider(w);
    ui::gap(2);
    switch_row_with_tip("Click effect", settings.click_on, w,
                        "Plays where you click, in your cursor's colour, while Morlo is open");
    if (settings.click_on) {
        ui::gap(4);
        // The card reports a click, which opens the click-effects window.
        if (click_effect_card(state)) state.click_effects_open = true;
    }
    ui::gap(2);
    ui::divider(w);
    ui::gap(2);
    cursor_size_slider(state, w);
    ui::gap(6);
    ui::divider(w);
    ui::gap(4);
    ui::label("Colour", 15, theme::light_text);
    color_picker(state, w);
    ui::gap(4);
    ui::divider(w);
    ui::gap(2);
    switch_row_with_tip("Every cursor type", settings.replace_all, w,
                        "Also replace the text, link, busy and resize cursors, in the same style");
}

void customize_steps(AppState& state, float w) {
    // Pushed around the whole steps block. The inner scope ends RegionWidth before the style is
    // popped.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, steps_row_spacing));
    {
        RegionWidth width(w);
        // Recomputed every frame from the design, the selected item and the gallery.
        const DesignTitle title = design_title(state.settings.cursor, state.selected_item, state.gallery);
        design_title_row(state, title, w);
        label_fitted(title.subtitle, 16, theme::muted_text, w);
        ui::gap(6);
        ui::divider(w);
        ui::gap(4);
        if (state.customize_open)
            expanded_view(state, w);
        else
            compact_view(state, w);
    }
    ImGui::PopStyleVar();
}

}  // namespace

// Offsets are from the footer's left edge. For example, with w = 288 collapsed: apply_width = 288
// − 54 = 234 and square_left = 242, which leaves an 8-point gap and ends the square at 288.
// Expanded, the button takes all 288 and there is no square.
FooterLayout footer_layout(float w, bool expanded) {
    if (expanded) return {w, std::nullopt};
    constexpr float g = square_side + 8;
    return {w - g, w - square_side};
}

void act_on_pixel_cursor_buttons(AppState& state, bool edit, bool template_instead) {
    // A damaged pixel cursor is not taken into the editor.
    if (edit && state.settings.cursor.art && editor::load_art(state.editor, *state.settings.cursor.art))
        state.page = 1;
    if (template_instead) {
        // Going back to the library also collapses the panel.
        state.page = 0;
        state.customize_open = false;
    }
}

void apply_status_line(const config::CursorConfig& design, const std::optional<config::CursorConfig>& last_applied,
                       std::optional<StatusMessage>& status, double now) {
    // Taken before anything is drawn in the line, so the status text may use the full remaining
    // width.
    const float width = ImGui::GetContentRegionAvail().x;
    if (status) {
        // Records when the message was first drawn and returns how long ago that was.
        const double age = stamp_status(*status, now);
        if (status_line_shows(age)) {
            const config::Rgba color = status->is_error ? error_text_color : success_text_color;
            label_fitted(status->text, 12.5f, packed(color), width);
            // Nothing in the line moves: the next change is the apply state
            // coming back.
            theme::request_repaint_after(status_line_seconds - age);
            return;
        }
    }
    // With no message, or one older than the showing time, the line falls back to the apply state.
    const ApplyState s = apply_state(design, last_applied);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // An 8 by 16 box reserves the dot's place. The dot is drawn only when that box is visible.
    ImGui::Dummy(ImVec2(8, 16));
    if (ImGui::IsItemVisible())
        ImGui::GetWindowDrawList()->AddCircleFilled(ImVec2(at.x + 4, at.y + 8), 3.5f, packed(apply_state_dot(s)), 16);
    ImGui::SameLine();
    const float text_height = ui::text_size(theme::Family::Proportional, 12.5f, "Ag").y;
    // Centres the text vertically in the 16-point row that the dot box set.
    ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, at.y + (16 - text_height) / 2));
    ui::label(apply_state_text(s), 12.5f, theme::muted_text);
}

void customise_panel(AppState& state, const FrameInput& in) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    // The steps' width leaves the scroll gutter free on the right.
    const float w = avail.x - scroll_gutter;
    const float height = avail.y;
    // Sizes are kept at least 1, since the toolkit reads a zero child size as "use the remaining
    // space".
    const float width = std::max(avail.x, 1.0f);

    // The footer is placed first, flush with the region's bottom. For example, with height 500 it
    // spans 430 to 500 and the steps child spans 0 to 422.
    ImGui::SetCursorScreenPos(ImVec2(origin.x, origin.y + height - footer_height));
    ImGui::BeginChild("##customise-footer", ImVec2(width, footer_height), false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    footer(state, in, w);
    ImGui::EndChild();

    ImGui::SetCursorScreenPos(origin);
    // Pushed only while the steps child begins, so only its scroll bar is narrowed to the gutter
    // less 2.
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, scroll_gutter - 2);
    ImGui::BeginChild("##customise-steps", ImVec2(width, std::max(height - steps_clearance, 1.0f)), false);
    ImGui::PopStyleVar();
    customize_steps(state, w);
    ImGui::EndChild();

    // Both children were placed absolutely. Claiming the full region keeps the parent's layout and
    // scroll size right.
    ImGui::SetCursorScreenPos(origin);
    ImGui::Dummy(ImVec2(width, std::max(height, 1.0f)));
}

}  // namespace app
