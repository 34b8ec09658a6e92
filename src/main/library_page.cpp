// Sections:
//   geometry
//   header: title and controls
//   tab strip
//   the page

#include "main/library_page.h"

#include <algorithm>
#include <string>

#include "main/customise_panel.h"
#include "main/library_actions.h"
#include "main/library_list.h"
#include "main/library_search.h"
#include "main/live_preview.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"

namespace app {
namespace {

// Height shared by the search box, the collection button and the square buttons.
constexpr float controls_height = 36;
constexpr float controls_spacing = 6;
// The collection button's least width; a longer label widens it and shrinks the search box.
constexpr float collection_button_min = 118;
// Width of the shuffle and upload buttons, counted twice in the fixed width in controls.
constexpr float square_button = 38;
// Below this the list would show no whole row of tiles; the page scrolls instead.
constexpr float least_list_height = 80;

// Runs `content` in a child region of the current window covering the rectangle.
template <class F>
void in_region(const char* id, ImVec2 min, ImVec2 size, F content) {
    // The child starts at `min` in screen space; `size` is its extent, not its far corner.
    ImGui::SetCursorScreenPos(min);
    ImGui::BeginChild(id, size, false,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground);
    // `content` lays out from the child's top-left until EndChild.
    content();
    ImGui::EndChild();
}

}  // namespace

// ---- geometry --------------------------------------------------------------------------

ControlsPlacement controls_placement(float page_width) {
    // From 760 on, the controls share the title row: 1000 gives min(480, 470) = 470, and 800 gives
    // 384.
    if (page_width >= 760) return {true, std::min(0.48f * page_width, 470.0f)};
    // A narrower page gives the controls a full-width row of their own.
    return {false, page_width};
}

// 64% of what remains, kept within 380 … 470: 500 gives 380, 700 gives 448, and 900 gives 470.
float preview_area_height(float available_height) { return std::clamp(0.64f * available_height, 380.0f, 470.0f); }

// ---- header: title and controls ----------------------------------------------------------

namespace {

void controls(AppState& state, ImVec2 at, float width) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(controls_spacing, controls_spacing));
    ImGui::SetCursorScreenPos(at);

    // While a collection filters, the button inverts to dark text on a light fill; its caret shows
    // whether the picker is open.
    const bool filtered = state.collection != all_collections;
    const std::string collection_text =
        std::string(theme::icon::funnel) + "  " + std::string(collection_label(state.collection)) + "  " +
        (state.collection_picker_open ? theme::icon::caret_up : theme::icon::caret_down);
    const ui::ButtonLook collection_look{13.5f,
                                         filtered ? theme::near_black : theme::light_text,
                                         filtered ? theme::near_black : theme::white,
                                         filtered ? theme::light_text : theme::idle_control,
                                         8,
                                         ImVec2(collection_button_min, controls_height)};
    const ui::ButtonLook icon_look{15, theme::light_text, theme::white, theme::idle_control, 8,
                                   ImVec2(square_button, controls_height)};

    // The box gives up what a long collection name needs beyond the button's
    // 118, so the row never runs past its rectangle.
    const float collection_width = ui::button_width(collection_text, collection_look);
    // Everything beside the search box: the collection button, two square buttons and three
    // 6-point gaps.
    const float fixed = collection_width + 2 * square_button + 3 * controls_spacing;
    // 470 wide with a 118 collection button leaves 470 − (118 + 76 + 18) = 258; the box never goes
    // below 40.
    const float box_width = std::max(40.0f, width - fixed);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    // The box's rounded fill is painted here; search_field makes the field's own background
    // transparent over it.
    painter.AddRectFilled(at, ImVec2(at.x + box_width, at.y + controls_height), theme::idle_control, 8);
    // The search row starts 10 in; search_bar takes 20 off its width, leaving 10 at each side.
    ImGui::SetCursorScreenPos(ImVec2(at.x + 10, at.y));
    search_bar(box_width, state.search_text);

    // The buttons follow the box after one spacing, and SameLine keeps the rest on this row 6
    // apart.
    ImGui::SetCursorScreenPos(ImVec2(at.x + box_width + controls_spacing, at.y));
    // This only toggles the flag; library_page_content draws the picker below the tab strip.
    if (ui::button(collection_text, collection_look)) state.collection_picker_open = !state.collection_picker_open;
    ImGui::SameLine();
    if (ui::button(theme::icon::shuffle, icon_look)) surprise_me(state);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Surprise me");
    ImGui::SameLine();
    if (ui::button(theme::icon::picture, icon_look)) upload_image(state);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Upload your own image (PNG, JPG, GIF)");
    ImGui::PopStyleVar();
}

// The title row and, on a narrow page, the controls' own row below it.
void header(AppState& state, float page_width) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    // Reserves the 44-high title row as one item; the title is painted onto it, not laid out.
    ImGui::Dummy(ImVec2(page_width, 44));
    const float title_height = ui::text_size(theme::Family::Bold, 32, "Cursor library").y;
    ui::text_at(*ImGui::GetWindowDrawList(), theme::Family::Bold, 32, ImVec2(row.x, row.y + (44 - title_height) / 2),
                theme::white, "Cursor library");

    const ControlsPlacement place = controls_placement(page_width);
    // On the title row the controls are right-aligned, and 4 down centres their 36 in the 44 row.
    ImVec2 at(row.x + page_width - place.width, row.y + 4);
    if (!place.on_title_row) {
        const ImVec2 second = ImGui::GetCursorScreenPos();
        // A second row, 42 high, is reserved below the title, and the controls sit 3 down in it.
        ImGui::Dummy(ImVec2(page_width, 42));
        at = ImVec2(second.x, second.y + 3);
    }
    // Saved because controls moves the cursor itself; restoring it puts the next layout after the
    // reserved rows.
    const ImVec2 after = ImGui::GetCursorScreenPos();
    controls(state, at, place.width);
    ImGui::SetCursorScreenPos(after);
}

}  // namespace

// ---- tab strip ------------------------------------------------------------------------------

void tab_strip(AppState& state, float width) {
    // Indexed by tab number, matching click_tab's 0 All packs, 1 Favorites and 2 My cursors.
    static constexpr const char* labels[] = {"All packs", "Favorites", "My cursors"};
    constexpr float strip_height = 38;
    const ImVec2 strip = ImGui::GetCursorScreenPos();
    const float bottom = strip.y + strip_height;
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    float left = strip.x;
    for (std::uint8_t tab = 0; tab < 3; ++tab) {
        const ImVec2 text = ui::text_size(theme::Family::Proportional, 16, labels[tab]);
        // 16 of padding at each side of the label.
        const float w = text.x + 32;
        ImGui::SetCursorScreenPos(ImVec2(left, strip.y));
        // All three buttons share the label "tab"; the tab number pushed as an ID keeps them
        // apart.
        ImGui::PushID(tab);
        const bool clicked = ImGui::InvisibleButton("tab", ImVec2(w, strip_height));
        ImGui::PopID();
        const bool hovered = ImGui::IsItemHovered();
        // Read before click_tab runs for this tab, so a new selection shows fully from the next
        // frame.
        const bool selected = state.library_tab == tab;
        ui::text_at(painter, theme::Family::Proportional, 16,
                    ImVec2(left + 16, strip.y + strip_height / 2 - 2 - text.y / 2),
                    selected || hovered ? theme::white : theme::muted_text, labels[tab]);
        if (selected) painter.AddRectFilled(ImVec2(left, bottom - 3), ImVec2(left + w, bottom), theme::accent, 2);
        if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        if (clicked) click_tab(state, tab);
        // Tabs sit 4 apart.
        left += w + 4;
    }
    // A one-point line across the full width along the strip's bottom.
    painter.AddRectFilled(ImVec2(strip.x, bottom - 1), ImVec2(strip.x + width, bottom), theme::outline);
    // The buttons were placed by moving the cursor; going back to the strip's start and adding one
    // full-width dummy makes the layout continue below it.
    ImGui::SetCursorScreenPos(strip);
    ImGui::Dummy(ImVec2(width, strip_height));
    ui::gap(10);
}

// ---- the page -------------------------------------------------------------------------------

namespace {

void library_page_content(AppState& state, const FrameInput& in) {
    const float page_width = ImGui::GetContentRegionAvail().x;
    header(state, page_width);

    ui::gap(6);
    tab_strip(state, page_width);

    if (state.collection_picker_open) {
        ui::gap(8);
        // Stays nothing_picked when no chip was clicked, and apply_picker_report then changes
        // nothing.
        std::uint8_t picked = nothing_picked;
        {
            // The inner block ends the framed box before the report is applied.
            ui::FramedBox box(page_width, {ui::rgb(19, 19, 21), theme::outline, 12, 12});
            picked = collection_picker(state.collection, state.gallery, state.my_cursors.size(), box.inner_width());
        }
        // May close the picker; the rest of the page still draws this frame.
        apply_picker_report(state, picked);
        ui::gap(10);
    }

    // Measured after the header, the tabs and any open picker; the picker can leave less room, but
    // the height never drops below 380.
    const float height = preview_area_height(ImGui::GetContentRegionAvail().y);
    const ImVec2 area = ImGui::GetCursorScreenPos();
    // Reserves the preview area; the preview and the customise box are painted into it.
    ImGui::Dummy(ImVec2(page_width, height));
    const ImVec2 after = ImGui::GetCursorScreenPos();
    if (state.customize_open) {
        // While customize_open is set, the preview takes the full width and no customise box is
        // drawn.
        live_preview(state, in, area, ImVec2(area.x + page_width, area.y + height));
    } else {
        // Otherwise 316 is kept at the right: the 300-wide box and a 16 gap.
        live_preview(state, in, area, ImVec2(area.x + page_width - 316, area.y + height));
        const ImVec2 box0(area.x + page_width - 300, area.y), box1(area.x + page_width, area.y + height);
        ImDrawList& painter = *ImGui::GetWindowDrawList();
        painter.AddRectFilled(box0, box1, theme::faint_fill, 12);
        painter.AddRect(ImVec2(box0.x + 0.5f, box0.y + 0.5f), ImVec2(box1.x - 0.5f, box1.y - 0.5f), theme::outline, 12,
                        0, 1);
        // The box's content is inset 18 at the left, top and bottom and 6 at the right, giving 276
        // wide and height − 36 high.
        in_region("##customise-box", ImVec2(box0.x + 18, box0.y + 18), ImVec2(300 - 18 - 6, height - 18 - 18),
                  [&] { customise_panel(state, in); });
    }
    // Back below the reserved area, since the preview and the child moved the cursor.
    ImGui::SetCursorScreenPos(after);

    ui::gap(14);
    // At least 80 high even when less remains, so the list overflows and ##page scrolls instead.
    const float list_height = std::max(ImGui::GetContentRegionAvail().y, least_list_height);
    ImGui::BeginChild("##library-list", ImVec2(page_width, list_height), false);
    library_grid(state, in);
    ImGui::EndChild();
}

}  // namespace

void library_page(AppState& state, const FrameInput& in) {
    // The page scrolls only when it cannot fit: the preview keeps its least
    // height, so an open collection picker can push the list off the panel.
    ImGui::BeginChild("##page", ImVec2(0, 0), false);
    library_page_content(state, in);
    ImGui::EndChild();
}

}  // namespace app
