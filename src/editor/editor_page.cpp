// The column of controls beside the canvas: the mode choice, the five
// panels, the two result buttons and the shortcut line.
//
// Sections:
//   containers
//   "Your cursor" with New, Start from and Import
//   the page

#include "editor/editor_page.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "anim/default_arrow.h"
#include "editor/buttons.h"
#include "editor/choice_tiles.h"
#include "editor/history.h"
#include "editor/page_panels.h"
#include "editor/page_text.h"
#include "editor/panel_values.h"
#include "theme/icons.h"
#include "theme/widgets.h"

namespace editor {
namespace {

// ---- containers ----------------------------------------------------------------

// A filled, rounded box as wide as the column around one row of choice tiles.
template <class F>
void choice_box(const char* id, F content) {
    ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(16, 16, 17, 255));
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 9);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(3, 3));
    // The height fits one 28-high tile row plus 3 of padding above and below.
    // AlwaysUseWindowPadding makes the borderless child apply that padding, and NoScrollWithMouse
    // leaves the wheel to the column.
    ImGui::BeginChild(id, ImVec2(0, 28 + 6), false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar |
                          ImGuiWindowFlags_NoScrollWithMouse);
    content();
    ImGui::EndChild();
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();
}

// ---- "Your cursor" with New, Start from and Import -------------------------------------

void new_menu(EditorState& state, bool smooth) {
    // Names are listed in template order, so index i picks the matching template_art.
    const auto names = template_names(smooth);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (menu_entry(names[i])) load_art(state, template_art(smooth, i));
}

void builtin_cursor_list(EditorState& state, const PageServices& services) {
    // Without a builtin_cursors provider the list stays empty.
    if (!services.builtin_cursors) return;
    for (const BuiltinCursor& item : services.builtin_cursors()) {
        if (!offered_as_start(item.design)) continue;
        // The item's address keeps IDs distinct even where two built-ins share a name.
        ImGui::PushID(&item);
        if (menu_entry(item.name)) start_from_builtin(state, item.name, item.design, services.render_shape);
        ImGui::PopID();
    }
}

void builtin_animation_list(EditorState& state) {
    for (std::size_t i = 0; i < animation_count; ++i) {
        // Every index below animation_count is taken as an Anim value.
        const auto kind = static_cast<config::Anim>(i);
        ImGui::PushID(int(i));
        if (menu_entry(animation_name(kind))) load_art(state, remix_art(kind));
        ImGui::PopID();
    }
}

void start_from_menu(EditorState& state, bool smooth, const PageServices& services) {
    label(smooth ? "Start from a built-in cursor" : "Remix a built-in animation", 13, weak_text);
    // A fixed 260 × 320 region, so a long list scrolls inside the menu instead of growing it.
    ImGui::BeginChild("##start-from-list", ImVec2(260, 320), false);
    if (smooth) builtin_cursor_list(state, services);
    else builtin_animation_list(state);
    ImGui::EndChild();
}

void new_start_import_row(EditorState& state, bool smooth, const PageServices& services) {
    namespace icon = theme::icon;
    if (menu_button(theme::icon_label(icon::plus, "New"), "", "##new-menu")) {
        new_menu(state, smooth);
        end_menu();
    }
    ImGui::SameLine();
    const std::string start = theme::icon_label(icon::shapes, "Start from");
    // Read before the button is drawn, while the cursor sits at the button's left edge, so this
    // value is its right edge.
    const float start_right = ImGui::GetCursorScreenPos().x + button_width(start);
    if (menu_button(start, "", "##start-from-menu")) {
        start_from_menu(state, smooth, services);
        end_menu();
    }
    // "Import" goes on the same line when it fits, else below.
    const std::string import = theme::icon_label(icon::picture, "Import");
    const float column_right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    // Example: Start from ends at 200, spacing is 8, Import is 80 wide and the column ends at 300.
    // Then 288 ≤ 300, so Import stays on the line; at 100 wide it would reach 308 and wrap below.
    if (start_right + ImGui::GetStyle().ItemSpacing.x + button_width(import) <= column_right) ImGui::SameLine();
    if (hint_button(import, "Put a picture into this frame"))
        import_picture(state, services.choose_file, services.spawn);
}

void panel_your_cursor(EditorState& state, bool smooth, const PageServices& services) {
    // −1 stretches the name field to the column's right edge.
    ImGui::SetNextItemWidth(-1);
    // The std::string overload from imgui_stdlib edits art.name in place and resizes it as the
    // user types.
    ImGui::InputTextWithHint("##name", "Name", &state.art.name);
    label(art_info_line(state.art), 12.5f, weak_text);
    new_start_import_row(state, smooth, services);
}

// ---- the page -----------------------------------------------------------------------

void mode_choice(EditorState& state) {
    // Mode 0 is Pixel art and 1 is Drawing. The tiles write into a local copy, so a change can be
    // spotted afterwards.
    const std::uint8_t old_mode = state.art.smooth ? 1 : 0;
    std::uint8_t mode = old_mode;
    const Choice<std::uint8_t> options[] = {
        {0, theme::icon_label(theme::icon::pixel_grid, "Pixel art")},
        {1, theme::icon_label(theme::icon::pen_nib, "Drawing")},
    };
    choice_box("##mode", [&] { choice_tiles_mode(options, mode); });
    if (mode == old_mode) return;
    // Switching mode replaces the art outright, with a new drawing or the default arrow. After a
    // successful load, `saved` is cleared, leaving no last-saved art.
    config::PixelArt fresh = mode == 1 ? config::PixelArt::new_drawing(256) : anim::default_arrow_art();
    if (load_art(state, std::move(fresh))) state.saved.reset();
}

}  // namespace

PageAction editor_page(EditorState& state, const PageServices& services) {
    // Taken first, so a picture that has finished reading lands before this frame's controls draw.
    take_imported_picture(state);
    mode_choice(state);
    // Read after mode_choice, so the rest of the page matches a mode switched this frame.
    const bool smooth = state.art.smooth;
    label(smooth ? "Smooth brushes and shapes at any size. Great for clean, modern cursors."
                 : "Crisp, retro pixels. Every square is one pixel of your cursor.",
          12.5f, weak_text, true);

    space(10);
    // Each lambda captures by reference, so the panels edit state directly.
    panel("Your cursor", [&] { panel_your_cursor(state, smooth, services); });
    space(10);
    panel("Tools", [&] { panel_tools(state, smooth); });
    space(10);
    panel("Color", [&] { panel_color(state.color, state.recent, smooth); });
    space(10);
    panel("Touch up", [&] { panel_touch_up(state, smooth); });
    space(10);
    panel("Animation", [&] { panel_animation(state.art.frame_ms, state.onion, state.grid, smooth); });
    space(12);

    // If both buttons report a click in one frame, the later one, SaveAndUse, wins.
    PageAction action = PageAction::None;
    const float width = ImGui::GetContentRegionAvail().x;
    const std::string save = is_saved(state) ? theme::icon_label(theme::icon::check, "Saved to My cursors")
                                             : theme::icon_label(theme::icon::floppy_disk, "Save to My cursors");
    if (theme::secondary_button(save, width).clicked) action = PageAction::Save;
    if (theme::primary_button(theme::icon_label(theme::icon::click_rays, "Use as my cursor"), width).clicked)
        action = PageAction::SaveAndUse;
    space(6);
    label("Shortcuts: B P E G I H L R O T S tools \xc2\xb7 [ ] size \xc2\xb7 M mirror \xc2\xb7 Ctrl+Z / Ctrl+Y "
          "\xc2\xb7 \xe2\x86\x90 \xe2\x86\x92 frames",
          11.5f, weak_text, true);
    return action;
}

}  // namespace editor
