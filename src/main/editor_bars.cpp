/*
 * Draws the editor's two bar rows by placing each control at an absolute screen position inside a
 * row rectangle, then reserving the whole row so layout continues below it. The top row is laid
 * out right to left from the row's right edge, so the apply button keeps its place and the state
 * text gets whatever room is left. The bottom row runs left to right and hands the space after its
 * switches to status_toast. Switches write straight into the app state's settings; the sign-in
 * switch also calls the platform.
 */
#include "main/editor_bars.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "main/apply_state.h"
#include "main/customise_drawing.h"
#include "main/ui_draw.h"
#include "platform/platform.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/repaint.h"
#include "theme/theme.h"
#include "theme/widget_math.h"
#include "theme/widgets.h"

namespace app {
namespace {

constexpr float body_size = 14;
constexpr float apply_width = 150;
constexpr float apply_height = 36;

float spacing_x() { return ImGui::GetStyle().ItemSpacing.x; }

// Text at body size, its left edge at x, centred on the row's middle y; when
// it would pass clip_right it ends early with "…".
void row_text(const char* text, float x, float middle, ImU32 color, float clip_right = FLT_MAX) {
    // The text is fitted to the width clip_right − x; with the default FLT_MAX it is never
    // shortened.
    const std::string shown = theme::fitted_text(theme::Family::Proportional, body_size, text, clip_right - x);
    const ImVec2 size = ui::text_size(theme::Family::Proportional, body_size, shown);
    ImGui::GetWindowDrawList()->AddText(theme::font(theme::Family::Proportional, body_size), body_size,
                                        ImVec2(x, middle - size.y / 2), color, shown.c_str());
}

theme::Response switch_at(const char* id, bool& flag, float x, float middle) {
    ImGui::SetCursorScreenPos(ImVec2(x, middle - theme::toggle_height / 2));
    return theme::toggle_switch(id, flag);
}

// The apply state's dot and text from the row's left edge, then "Live" and
// "Apply cursor" placed from its right edge.
void apply_status_bar(AppState& state, ImVec2 row, float width) {
    const float middle = row.y + top_bar_row_height / 2;
    const ApplyState s = apply_state(state.settings.cursor, state.last_applied);
    // The dot's centre lies 5 points in from the row's left edge, radius 4.
    ImGui::GetWindowDrawList()->AddCircleFilled(ImVec2(row.x + 5, middle), 4, packed(apply_state_dot(s)), 16);
    // apply_controls, right to left.
    const float right = row.x + width;
    ImGui::SetCursorScreenPos(ImVec2(right - apply_width, middle - apply_height / 2));
    if (theme::primary_button(theme::icon_label(theme::icon::click_rays, "Apply cursor"), apply_width).clicked)
        state.apply_current();
    // The switch sits one item spacing plus 10 points left of the button: with right 800 and
    // spacing 8 its left edge is 800 − 150 − 8 − 10 − toggle_width.
    const float switch_x = right - apply_width - spacing_x() - 10 - theme::toggle_width;
    if (switch_at("##live", state.live, switch_x, middle).hovered)
        ImGui::SetTooltip("Update the real cursor as you edit");
    // "Live" ends one spacing before the switch, measured at the same body size it is drawn in.
    const float live_x = switch_x - spacing_x() - ui::text_size(theme::Family::Proportional, body_size, "Live").x;
    row_text("Live", live_x, middle, theme::muted_text);

    // In a narrow window the state's text stops short of "Live".
    const std::string text(apply_state_text(s));
    // The state text starts 10 points plus one spacing in, past the dot, and is cut two spacings
    // before "Live" so the two never touch.
    row_text(text.c_str(), row.x + 10 + spacing_x(), middle, theme::muted_text, live_x - 2 * spacing_x());
}

void sign_in_changed(AppState& state) {
    // A failure only reports the platform's message through set_error.
    auto done = platform::set_run_at_sign_in(state.settings.apply_on_launch);
    // The switch keeps its new value either way; the settings save it.
    if (!done) state.set_error(done.error());
}

void cursor_type_options(AppState& state, const FrameInput& in, ImVec2 row, float width) {
    constexpr float spacing = 10;
    const float middle = row.y + bottom_bar_row_height / 2;
    float x = row.x;
    row_text("All cursor types", x, middle, theme::muted_text);
    x += ui::text_size(theme::Family::Proportional, body_size, "All cursor types").x + spacing;
    if (switch_at("##all-cursor-types", state.settings.replace_all, x, middle).hovered)
        ImGui::SetTooltip("Also replace the text, link, busy and resize cursors");
    // The extra 8 points set the second label and switch apart from the first pair.
    x += theme::toggle_width + spacing + 8;
    row_text("Apply at sign-in", x, middle, theme::muted_text);
    x += ui::text_size(theme::Family::Proportional, body_size, "Apply at sign-in").x + spacing;
    // Only a change calls the platform, so run-at-sign-in is set once per flip rather than every
    // frame.
    if (switch_at("##apply-at-sign-in", state.settings.apply_on_launch, x, middle).changed) sign_in_changed(state);
    x += theme::toggle_width + spacing;
    // The toast gets the area from just after the last switch to the row's right edge, the full
    // row height.
    status_toast(state.status, in.time, ImVec2(x, row.y), ImVec2(row.x + width, row.y + bottom_bar_row_height));
}

// Leaves the cursor under the whole row.
void end_row(ImVec2 row, float width, float height) {
    // After the controls the cursor lies wherever the last one left it; going back to the row's
    // start and adding one dummy of the row's size leaves the next item below the row.
    ImGui::SetCursorScreenPos(row);
    ImGui::Dummy(ImVec2(width, height));
}

}  // namespace

void status_toast(std::optional<StatusMessage>& status, double now, ImVec2 min, ImVec2 max) {
    if (!status) return;
    const double age = stamp_status(*status, now);
    const auto color = toast_color(status->is_error, age);
    // No colour means the toast's time is over, so nothing is drawn and no repaint is asked for.
    if (!color) return;
    // A repaint is requested for the next step of the fade, so it runs on without any input
    // arriving.
    if (auto next = toast_next_change(age)) theme::request_repaint_after(*next);
    // A message too long for the room starts at the left and ends in "…".
    const theme::PlacedText placed = theme::right_aligned(theme::Family::Proportional, body_size, status->text, min.x, max.x);
    const float height = ui::text_size(theme::Family::Proportional, body_size, placed.text).y;
    ui::text_at(*ImGui::GetWindowDrawList(), theme::Family::Proportional, body_size,
                ImVec2(placed.x, (min.y + max.y) / 2 - height / 2), from_premultiplied(*color), placed.text);
}

// The top bar reads nothing from the frame input.
void editor_top_bar(AppState& state, const FrameInput&) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    apply_status_bar(state, row, width);
    end_row(row, width, top_bar_row_height);
}

void editor_bottom_bar(AppState& state, const FrameInput& in) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    cursor_type_options(state, in, row, width);
    end_row(row, width, bottom_bar_row_height);
}

}  // namespace app
