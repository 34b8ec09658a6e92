/*
 * Lays out the canvas header's toolbar from right to left, with history, frame edit, move and
 * background controls. RightToLeft keeps a running x: each control takes its width off x before it
 * is placed, and then the gap. The group gaps are taken straight off x. The narrower frame padding
 * is pushed for the whole row and popped before returning.
 */
#include "editor/toolbar.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "editor/buttons.h"
#include "editor/frame_ops.h"
#include "editor/history.h"
#include "theme/icons.h"
#include "theme/theme.h"

namespace editor {
namespace {

constexpr float gap = 4;
constexpr float group_gap = 8;
// Glyph buttons are narrower than text buttons, so the toolbar fits beside
// the header's text in the smallest window.
constexpr float glyph_padding = 7;

// Places each control to the left of the one before.
struct RightToLeft {
    // The right edge still free. After each control it lies one gap to the left of that control.
    float x;
    // The row's vertical middle; controls are centred on it.
    float middle;

    void place(std::string_view label) {
        // Example: x = 500 and a 30-point button place it at 470, and x becomes 466.
        x -= button_width(label);
        ImGui::SetCursorScreenPos(ImVec2(x, middle - theme::control_height / 2));
        x -= gap;
    }
    bool button(std::string_view label, std::string_view hover, bool enabled = true) {
        place(label);
        return hint_button(label, hover, enabled);
    }
};

void clear_frame(EditorState& state) {
    push_undo(state);
    // Sets every cell of the current frame to 0, after the undo snapshot.
    std::fill(current_frame(state).begin(), current_frame(state).end(), 0u);
    pixels_changed(state);
}

}  // namespace

float toolbar(EditorState& state, bool smooth, ImVec2 right_middle) {
    namespace icon = theme::icon;
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(glyph_padding, ImGui::GetStyle().FramePadding.y));
    RightToLeft row{right_middle.x, right_middle.y};
    // Undo and redo are disabled when their stacks are empty.
    if (row.button(std::string(icon::clockwise) + "##redo", "Redo (Ctrl+Y)", !state.redo.empty())) redo(state);
    if (row.button(std::string(icon::counter_clockwise_turn) + "##undo", "Undo (Ctrl+Z)", !state.undo.empty()))
        undo(state);
    row.x -= group_gap;
    if (row.button(std::string(icon::bin) + "##clear", "Clear this frame")) clear_frame(state);
    if (row.button(std::string(icon::flip_vertical) + "##flip-v", "Flip upside down")) flip_vertical(state);
    if (row.button(std::string(icon::flip_horizontal) + "##flip-h", "Flip left to right")) flip_horizontal(state);
    if (row.button(std::string(icon::clockwise) + "##rotate", "Rotate a quarter turn (whole cursor)"))
        rotate_quarter_turn(state);
    const std::string move = std::string(icon::arrows_out) + "##move";
    // A menu button is placed like the others, but drawn by menu_button, which opens its menu.
    row.place(move);
    if (menu_button(move, "Move", "##move-menu")) {
        move_menu(state, smooth);
        end_menu();
    }
    row.x -= group_gap;
    const std::string background = std::string(icon::checkerboard) + "##background";
    row.place(background);
    if (menu_button(background, "Background: check your cursor on light and dark", "##background-menu")) {
        background_menu(state.background);
        end_menu();
    }
    ImGui::PopStyleVar();
    // Adds back the last gap, so the result is the left edge of the leftmost control.
    return row.x + gap;
}

void background_menu(CanvasBackground& background) {
    constexpr std::pair<CanvasBackground, const char*> entries[] = {
        {CanvasBackground::Checkerboard, "Checkerboard"},
        {CanvasBackground::Light, "Light background"},
        {CanvasBackground::Dark, "Dark background"},
    };
    // Selecting an entry writes its value. The entry equal to the current background shows as
    // selected.
    for (const auto& [value, text] : entries)
        if (ImGui::Selectable(text, background == value)) background = value;
}

void move_menu(EditorState& state, bool smooth) {
    // Centring moves every frame; the four moves below change only the frame content by the mode's
    // step.
    if (menu_entry("Center on canvas", true, "Moves every frame together")) center_on_canvas(state);
    ImGui::Separator();
    const std::int32_t step = content_move_step(smooth);
    if (menu_entry("Move left")) move_frame_content(state, step, 0);
    if (menu_entry("Move right")) move_frame_content(state, -step, 0);
    if (menu_entry("Move up")) move_frame_content(state, 0, step);
    if (menu_entry("Move down")) move_frame_content(state, 0, -step);
}

}  // namespace editor
