/*
 * Draws the navigation panel on the window's draw list: a wordmark uploaded once as a texture and
 * kept in AppState, then the Library and Cursor editor buttons that set state.page, then a footer
 * pinned to the given bottom edge with Settings and Restore default. Each button is an invisible
 * ImGui button with its fill, icon and label painted over it. A selected or hovered button gets a
 * fill and white text; an idle one shows its colour at 85 %.
 */
#include "main/nav_panel.h"

#include <algorithm>

#include "logo/logo.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"

namespace app {
namespace {

constexpr float wordmark_row = 32;
constexpr float wordmark_height = 28;
constexpr ImU32 restore_color = IM_COL32(220, 88, 88, 230);  // rgb(244, 98, 98) at 90 %, premultiplied
constexpr ImU32 hovered_fill = ui::rgb(30, 30, 33);

// The texture is made on the first call only and reused afterwards from state.logo_texture.
void wordmark(AppState& state) {
    if (!state.logo_texture) {
        // 84 pixels high: 360 × 84 for the 856 : 200 wordmark.
        const logo::Picture mark = logo::wordmark(84);
        state.logo_texture = theme::Texture::upload(*state.services.textures, "logo", mark.width, mark.height,
                                                    mark.rgba, theme::TextureFilter::Linear);
    }
    const float width = ImGui::GetContentRegionAvail().x;
    const ImVec2 row = ImGui::GetCursorScreenPos();
    ImGui::Dummy(ImVec2(width, wordmark_row));
    // The width follows the texture's aspect at a height of 28; the max guards against a texture
    // of height 0.
    const float w = wordmark_height * static_cast<float>(state.logo_texture->width()) /
                    static_cast<float>(std::max(1u, state.logo_texture->height()));
    // Centred in the 32-high row, with 2 above and 2 below, and 8 in from the left.
    const float top = row.y + (wordmark_row - wordmark_height) / 2;
    ImGui::GetWindowDrawList()->AddImage(state.logo_texture->id(), ImVec2(row.x + 8, top),
                                         ImVec2(row.x + 8 + w, top + wordmark_height));
}

}  // namespace

// Example: an idle colour is scaled to 85 % while still premultiplied, then converted to the
// straight alpha that ImGui draws with.
ImU32 nav_idle_text(ImU32 color) { return ui::from_premultiplied(ui::scaled(color, 0.85f)); }

NavResponse nav_button(const char* icon, const char* label, bool selected, ImU32 color) {
    const float width = ImGui::GetContentRegionAvail().x;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // The label is the ID, so two buttons with the same label in one window would share one.
    ImGui::PushID(label);
    NavResponse r;
    r.clicked = ImGui::InvisibleButton("nav", ImVec2(width, nav_button_height));
    ImGui::PopID();
    r.hovered = ImGui::IsItemHovered();
    if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);

    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const ImVec2 end(at.x + width, at.y + nav_button_height);
    // Selected and hovered buttons both switch to white text; only their fill differs.
    ImU32 text = nav_idle_text(color);
    if (selected) {
        painter.AddRectFilled(at, end, theme::hovered_control, 8);
        text = theme::white;
    } else if (r.hovered) {
        painter.AddRectFilled(at, end, hovered_fill, 8);
        text = theme::white;
    }
    const float mid = at.y + nav_button_height / 2;
    ui::text_centred(painter, theme::Family::Proportional, 20, ImVec2(at.x + 26, mid), text, icon);
    const float label_height = ui::text_size(theme::Family::Proportional, 16, label).y;
    ui::text_at(painter, theme::Family::Proportional, 16, ImVec2(at.x + 50, mid - label_height / 2), text, label);
    return r;
}

void nav_panel(AppState& state, float bottom) {
    wordmark(state);
    ui::gap(26);
    // Each flag is read just before its button: a click shows its page at
    // once to everything drawn after it.
    if (nav_button(theme::icon::four_squares, "Library", state.page == 0, theme::light_text).clicked) state.page = 0;
    // The editor button shows as selected for every page other than 0.
    if (nav_button(theme::icon::pencil, "Cursor editor", state.page != 0, theme::light_text).clicked) state.page = 1;
    nav_panel_footer(state, bottom);
}

void nav_panel_footer(AppState& state, float bottom) {
    // Stacked from the bottom: "Restore default", the item spacing,
    // "Settings", the spacing and a gap of 4, the divider (the gap of 4
    // above it has nothing above it to keep away).
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    // With an item spacing of 8 this is 1 + 8 + 4 + 44 + 8 + 44 = 109, so the divider starts 109
    // above `bottom` and "Restore default" ends on it.
    const float height = 1 + spacing + 4 + nav_button_height + spacing + nav_button_height;
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, bottom - height));
    ui::divider(width);
    ui::gap(4);
    // The button toggles the settings and stays highlighted while they are open.
    if (nav_button(theme::icon::gear, "Settings", state.settings_open, theme::light_text).clicked)
        state.settings_open = !state.settings_open;
    // It is never drawn as selected, and its idle text uses restore_color.
    const NavResponse restore = nav_button(theme::icon::u_turn, "Restore default", false, restore_color);
    if (restore.hovered) ImGui::SetTooltip("Put the normal system cursor back");
    if (restore.clicked) state.restore_defaults();
}

}  // namespace app
