// The titled panels of the editor page: "Tools", "Color", "Touch up" and
// "Animation", and the widgets they are made of.
//
// Sections:
//   panel frame and colour widgets
//   Tools
//   Color
//   Touch up
//   Animation

#include "editor/page_panels.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/buttons.h"
#include "editor/choice_tiles.h"
#include "editor/frame_ops.h"
#include "editor/page_text.h"
#include "editor/panel_values.h"
#include "editor/tool_list.h"
#include "editor/tool_tiles.h"
#include "editor/touch_ups.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/ids.h"
#include "theme/slider.h"
#include "theme/widgets.h"

namespace editor {
namespace {

// ---- panel frame and colour widgets ------------------------------------------------

constexpr float swatch_side = 22;

// The slider's rail leaves room for its value field and label in the column.
theme::SliderLook slider_look(std::string_view suffix, float step) {
    // The rail is the available width less 160, at least 60; 300 points available give a 140-point
    // rail, and 180 give 60.
    theme::SliderLook look;
    look.suffix = suffix;
    look.step = step;
    look.width = std::max(60.0f, ImGui::GetContentRegionAvail().x - 160);
    return look;
}

void hover_text(const char* text) {
    // The text goes through "%s", so a percent sign in it is shown as written.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", text);
}

// ---- Tools ---------------------------------------------------------------------------

bool is_shape(EditorTool t) { return t >= EditorTool::Box && t <= EditorTool::Star; }

// These are the two buttons shown for the click-point tool; each places the click point by one of
// the frame operations.
void click_point_buttons(EditorState& state) {
    if (hint_button(theme::icon_label(theme::icon::arrow_cursor, "Snap to tip"), "Put the click point on the arrow's tip"))
        snap_to_tip(state);
    ImGui::SameLine();
    if (hint_button(theme::icon_label(theme::icon::target, "Center"),
                    "Put the click point in the middle of the art, for crosshairs and circles"))
        center_click_point(state);
}

// Which rows appear depends on the tool and on smooth mode. The shape style comes first, then
// size, soft edges, steady hand, the click-point buttons and, for every tool, the mirror switch.
void tool_settings(EditorState& state, bool smooth) {
    const EditorTool t = state.tool;
    if (is_shape(t)) {
        space(4);
        // The style is copied into a byte for the tile widget and cast back after it; choices 0, 1
        // and 2 are cast straight to the ShapeStyle values.
        std::uint8_t style = std::uint8_t(state.style);
        const Choice<std::uint8_t> options[] = {{0, "Outline"}, {1, "Fill"}, {2, "Fill + outline"}};
        // The tiles sit in a dark, rounded child with 3 points of padding, 34 points high.
        ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(16, 16, 17, 255));
        ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 9);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(3, 3));
        ImGui::BeginChild("##style", ImVec2(0, 28 + 6), false,
                          ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar);
        choice_tiles_fill_style(options, style);
        ImGui::EndChild();
        ImGui::PopStyleVar(2);
        ImGui::PopStyleColor();
        state.style = static_cast<draw::ShapeStyle>(style);
        // A second colour row appears only for fill plus outline, where the outline needs its own
        // colour.
        if (state.style == draw::ShapeStyle::FillOutline) theme::color_row_label("Outline color", state.color2);
    }
    const bool stroke = t == EditorTool::Pencil || t == EditorTool::Pen || t == EditorTool::Eraser;
    // Size shows only in smooth mode, for strokes, lines and shapes that have an outline; a pure
    // fill has no stroke width.
    if (smooth && (stroke || t == EditorTool::Line || (is_shape(t) && state.style != draw::ShapeStyle::Fill)))
        theme::slider("Size", state.size, 1, 60, slider_look(" px", 0.5f));
    if (smooth && (t == EditorTool::Line || is_shape(t))) {
        if (theme::switch_row("Soft edges", state.soft_edges).hovered)
            ImGui::SetTooltip("Off gives crisp, hard edges like the Pen");
    }
    if (smooth && (t == EditorTool::Pencil || t == EditorTool::Pen)) {
        // Steady hand runs from 0 to 0.9 in steps of 0.05.
        theme::slider("Steady hand", state.smoothing, 0, 0.9f, slider_look("", 0.05f));
        hover_text("Smooths out shaky mouse strokes. Higher is smoother but trails behind the mouse.");
    }
    if (t == EditorTool::ClickPoint) click_point_buttons(state);
    theme::switch_row("Mirror drawing (M)", state.mirror);
}

// ---- Color ------------------------------------------------------------------------------

void color_row(config::Rgba& color, bool smooth) {
    // The right edge is taken before anything is drawn, while the cursor is still at the row's
    // start.
    const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
    theme::color_button("##main-color", color);
    ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    label(hex_text(color), 13, weak_text, false, theme::Family::Monospace);
    if (!smooth) return;
    ImGui::SameLine();
    // "Opacity" and its slider at the row's right end; in a narrow panel the
    // slider's rail gives way (down to 60) before the words come too close.
    const float field = 56;
    const float words = text_size(theme::Family::Proportional, 14, "Opacity").x;
    const float after_hex = ImGui::GetCursorScreenPos().x + 6;
    // The rail gets what is left after the hex text, the word, an 8-point gap, the 56-point field
    // and a 6-point gap, clamped to 60 to 90. For example, 250 points after the hex text with a
    // 50-point word give 130, clamped to 90.
    const float rail = std::clamp(right - after_hex - words - 8 - field - 6, 60.0f, 90.0f);
    // This x places the word, rail and field flush against the right edge.
    const float opacity_x = right - rail - field - 6 - words - 8;
    // When the rail was clamped up to 60, this max keeps "Opacity" from starting before the end of
    // the hex text.
    ImGui::SetCursorScreenPos(ImVec2(std::max(opacity_x, after_hex), ImGui::GetCursorScreenPos().y));
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Opacity");
    ImGui::SameLine();
    opacity_slider(color, rail);
}

// ---- Touch up -------------------------------------------------------------------------------

void touch_up_buttons(EditorState& state, bool smooth) {
    namespace icon = theme::icon;
    if (hint_button(theme::icon_label(icon::dashed_circle, "Outline"), "Add an outline in the color below"))
        touch_up(state, TouchUp::Outline);
    ImGui::SameLine(0, 6);
    if (hint_button(theme::icon_label(icon::half_drop, "Shadow"), "Add a drop shadow, like the normal cursor has"))
        touch_up(state, TouchUp::Shadow);
    // Glow is offered only in smooth mode.
    if (!smooth) return;
    ImGui::SameLine(0, 6);
    if (hint_button(theme::icon_label(icon::sparkle, "Glow"), "Add a soft glow in the color below"))
        touch_up(state, TouchUp::Glow);
}

void recolor_buttons(EditorState& state) {
    using adjust::RecolorOp;
    constexpr std::tuple<const char*, RecolorOp, const char*> buttons[] = {
        {"Hue \xe2\x88\x92", RecolorOp::HueDown, "Shift every color around the color wheel"},
        {"Hue +", RecolorOp::HueUp, "Shift every color around the color wheel"},
        {"Lighter", RecolorOp::Lighter, "Make every color lighter"},
        {"Darker", RecolorOp::Darker, "Make every color darker"},
        {"Gray", RecolorOp::Gray, "Remove the color"},
        {"Invert", RecolorOp::Invert, "Swap every color for its opposite"},
    };
    const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& [text, op, hover] = buttons[i];
        if (i > 0) {
            ImGui::SameLine(0, 6);
            // A button wraps to a new line when its measured width would cross the right edge.
            if (ImGui::GetCursorScreenPos().x + button_width(text) > right) ImGui::NewLine();
        }
        if (hint_button(text, hover)) recolor_art(state, op);
    }
}

}  // namespace

// PushID(title) scopes the body's IDs, so widgets with the same label in different panels do not
// clash.
void panel(const char* title, const std::function<void()>& body) {
    label(title, 12.5f, weak_text);
    space(2);
    ImGui::PushID(title);
    body();
    ImGui::PopID();
    space(12);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    // A 1-point divider line is painted, and Dummy then reserves its height in the layout.
    ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + width, at.y + 1), IM_COL32(40, 40, 44, 255));
    ImGui::Dummy(ImVec2(width, 1));
}

void opacity_slider(config::Rgba& color, float rail_width) {
    // The alpha is shown as a percent; alpha 128 shows as about 50.2.
    float percent = opacity_of(color.a);
    theme::SliderLook look;
    look.suffix = "%";
    look.step = 1;
    look.width = rail_width;
    // Alpha is written back only when the slider changed, so it is otherwise left untouched. The
    // slider's lower bound of 1 percent maps to alpha 3.
    if (theme::slider("##opacity", percent, 1, 100, look).changed) color.a = alpha_of(percent);
    hover_text("Opacity");
}

void swatch_row(std::span<const config::Rgba> colors, config::Rgba& color) {
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    // The right edge is taken at the row's start, before any swatch moves the cursor.
    const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
    // The palette and "Recent" are two rows of one panel: each its own scope.
    theme::IdScope scope("swatches");
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4, 4));
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const config::Rgba c = colors[i];
        if (i > 0) {
            ImGui::SameLine();
            // A swatch wraps to a new line when it would come within 2 points of the right edge.
            if (ImGui::GetCursorScreenPos().x + swatch_side > right - 2) ImGui::NewLine();
        }
        const ImVec2 at = ImGui::GetCursorScreenPos();
        ImGui::PushID(int(i));
        const bool clicked = ImGui::InvisibleButton("##swatch", ImVec2(swatch_side, swatch_side));
        ImGui::PopID();
        const bool hovered = ImGui::IsItemHovered();
        const ImVec2 end(at.x + swatch_side, at.y + swatch_side);
        // Swatches are painted fully opaque, whatever their own alpha.
        painter.AddRectFilled(at, end, IM_COL32(c.r, c.g, c.b, 255), 5);
        // The match ignores alpha, so the current colour at any opacity still highlights its
        // swatch in white.
        const bool same = c.r == color.r && c.g == color.g && c.b == color.b;
        if (same || hovered)
            painter.AddRect(ImVec2(at.x - 1, at.y - 1), ImVec2(end.x + 1, end.y + 1),
                            same ? theme::white : theme::muted_text, 6, 0, 2);
        if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        // pick_swatch takes the swatch's colour but keeps the current opacity, unless the swatch
        // itself is translucent.
        if (clicked) color = pick_swatch(color, c);
    }
    ImGui::PopStyleVar();
}

void panel_tools(EditorState& state, bool smooth) {
    // In pixel mode a selected Pen is switched to the Pencil.
    if (state.tool == EditorTool::Pen && !smooth) state.tool = EditorTool::Pencil;
    const auto tools = tools_for_mode(smooth);
    const std::size_t per_row = tools_per_row(tools.size());
    const float width = tool_tile_width(ImGui::GetContentRegionAvail().x, per_row);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(6, 6));
    for (std::size_t first = 0; first < tools.size(); first += per_row) {
        // The last row can be shorter; for example, 10 tools at 4 per row give rows of 4, 4 and 2.
        const std::size_t n = std::min(per_row, tools.size() - first);
        tool_tiles(std::span(tools).subspan(first, n), width, 6, smooth, state.tool);
    }
    ImGui::PopStyleVar();
    tool_settings(state, smooth);
}

void panel_color(config::Rgba& color, std::vector<config::Rgba>& recent, bool smooth) {
    color_row(color, smooth);
    swatch_row(palette, color);
    if (recent.empty()) return;
    label("Recent", 12, weak_text);
    const std::vector<config::Rgba> copy = recent;
    swatch_row(copy, color);
}

void panel_touch_up(EditorState& state, bool smooth) {
    label("Make it stand out on any background", 12.5f, weak_text, true);
    touch_up_buttons(state, smooth);
    // The thickness is clamped to the mode's maximum before the slider sees it; for example, 10
    // from smooth mode becomes 3 in pixel mode.
    state.thickness = std::min(state.thickness, max_thickness(smooth));
    theme::slider("Thickness", state.thickness, 1, max_thickness(smooth), slider_look(" px", smooth ? 0.5f : 1.0f));
    theme::color_row_label("Outline and glow color", state.color2);
    space(4);
    label("Recolor", 12.5f, weak_text);
    recolor_buttons(state);
    // The switch for changing every frame shows only when there is more than one frame.
    if (state.art.frames.size() > 1) theme::switch_row("Change every frame", state.all_frames);
}

void panel_animation(std::uint32_t& frame_ms, bool& onion, bool& grid, bool smooth) {
    float fps = fps_of(frame_ms);
    // The slider shows whole fps, and frame_ms is rewritten only when it moves; a stored 70 ms
    // shows as 14 fps and stays 70 until the slider is changed.
    if (theme::slider("Speed", fps, 1, 30, slider_look(" fps", 1)).changed) frame_ms = frame_ms_of(fps);
    theme::switch_row("Onion skin (see last frame)", onion);
    // The grid switch is offered only in pixel mode.
    if (!smooth) theme::switch_row("Grid", grid);
}

}  // namespace editor
