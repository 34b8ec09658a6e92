// The live preview row under the canvas.
//
// Sections:
//   preview box and actual-size tiles
//   frame buttons and their menu
//   thumbnails
//   the row

#include "editor/frame_strip.h"

#include <imgui.h>

#include <string>

#include "editor/buttons.h"
#include "editor/frame_ops.h"
#include "editor/page_text.h"
#include "editor/panel_values.h"
#include "theme/icons.h"
#include "theme/widgets.h"

namespace editor {
namespace {

// The two checkerboard shades behind the preview box and the thumbnails, so transparent pixels
// show against a grey check rather than the dark panel.
constexpr ImU32 check_light = IM_COL32(205, 205, 205, 255);
constexpr ImU32 check_dark = IM_COL32(180, 180, 180, 255);
// The preview box is a square of this side; a thumbnail's image area is a thumb_side square, and
// thumb_height adds 8 points below it for the frame number.
constexpr float preview_side = 104;
constexpr float thumb_side = 58;
constexpr float thumb_height = 66;

// ---- preview box and actual-size tiles ---------------------------------------------

// The texture at `zoom` points per cell, centred on `centre`.
void image_centred(ImDrawList& painter, const theme::Texture& t, const EditorState& state, ImVec2 centre, float zoom) {
    // The image spans art size times zoom and is placed half of that either side of the centre;
    // for example, a 32 × 16 art at zoom 2 covers 64 × 32 points.
    const float w = float(state.art.w) * zoom, h = float(state.art.h) * zoom;
    painter.AddImage(t.id(), ImVec2(centre.x - w / 2, centre.y - h / 2), ImVec2(centre.x + w / 2, centre.y + h / 2));
}

// An invisible button reserves the square so the layout advances past it. The checkerboard, the
// frame at idx and the caption are then painted straight onto the window's draw list within that
// square.
void preview_box(const EditorState& state, std::size_t idx) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton("##preview", ImVec2(preview_side, preview_side), ImGuiButtonFlags_None);
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const ImVec2 end(at.x + preview_side, at.y + preview_side);
    theme::checkerboard(painter, {at.x, at.y, end.x, end.y}, 8, check_light, check_dark);
    // preview_index returns 0 even when there are no textures, so this check keeps an empty list
    // to a bare checkerboard.
    if (idx < state.textures.size())
        image_centred(painter, state.textures[idx], state,
                      ImVec2(at.x + preview_side / 2, at.y + preview_side / 2), fit_zoom(92, state.art.w, state.art.h));
    // The caption is measured so that its bottom sits 4 points above the box's lower edge and 4
    // points in from the left.
    const ImVec2 caption = text_size(theme::Family::Proportional, 10, "preview");
    text_at(painter, theme::Family::Proportional, 10, ImVec2(at.x + 4, end.y - 4 - caption.y), IM_COL32(60, 60, 60, 255),
            "preview");
}

// Two 50-point rounded tiles, light then dark, are stacked in one group. Each shows the current
// preview frame at the size it has when its longer side is 32 pixels.
void actual_size_tiles(const EditorState& state, std::size_t idx) {
    constexpr float tile = 50;
    // The zoom scales the longer side to 32 points; a 64 × 48 art gets 0.5 and shows as 32 × 24.
    const float zoom = 32.0f / float(std::max(state.art.w, state.art.h));
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    ImGui::BeginGroup();
    // Dummy reserves each tile before it is painted, so the dark tile lands below the light one
    // inside the group.
    for (ImU32 fill : {IM_COL32(218, 220, 226, 255), IM_COL32(14, 14, 15, 255)}) {
        const ImVec2 at = ImGui::GetCursorScreenPos();
        ImGui::Dummy(ImVec2(tile, tile));
        painter.AddRectFilled(at, ImVec2(at.x + tile, at.y + tile), fill, 6);
        if (idx < state.textures.size())
            image_centred(painter, state.textures[idx], state, ImVec2(at.x + tile / 2, at.y + tile / 2), zoom);
    }
    ImGui::EndGroup();
    // After EndGroup the last item is the whole group, so the tooltip covers both tiles.
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Actual size (32 px), on light and dark");
}

// ---- frame buttons and their menu ------------------------------------------------------

bool add_button(std::string_view label, std::string_view hover, bool fits) {
    // When `fits` is false, the limit message replaces the button's own hint; `fits` is also
    // passed on to hint_button as its third argument.
    return hint_button(label, fits ? hover : frames_full_text, fits);
}

// ---- thumbnails --------------------------------------------------------------------------

void frame_thumbnails(EditorState& state) {
    // Every texture gets one thumbnail, laid left to right inside the scrolling child; a click
    // makes that frame the current one.
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    // Spacing is 6 points between thumbnails with no vertical gap; it is popped after the loop.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(6, 0));
    for (std::size_t i = 0; i < state.textures.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        const ImVec2 at = ImGui::GetCursorScreenPos();
        // The index as ID scope keeps each "##thumb" button distinct, so clicks land on the right
        // frame.
        ImGui::PushID(int(i));
        const bool clicked = ImGui::InvisibleButton("##thumb", ImVec2(thumb_side, thumb_height));
        ImGui::PopID();
        // Hover is read right after the button, while it is still the last item and before the
        // visibility check can skip ahead.
        const bool hovered = ImGui::IsItemHovered();
        // A thumbnail scrolled out of the child still gets its button, so the scroll width stays
        // right, but nothing is painted for it.
        if (!ImGui::IsItemVisible()) continue;
        const ImVec2 end(at.x + thumb_side, at.y + thumb_side);
        theme::checkerboard(painter, {at.x, at.y, end.x, end.y}, 6, check_light, check_dark);
        image_centred(painter, state.textures[i], state, ImVec2(at.x + thumb_side / 2, at.y + thumb_side / 2),
                      fit_zoom(50, state.art.w, state.art.h));
        // The current frame gets a 2.5-point red-orange border and white number; the others get a
        // 1-point dark border and the weak text colour.
        const bool current = i == state.frame;
        const float border = current ? 2.5f : 1.0f;
        // The rectangle is inset by half the border width, so the stroke, which is centred on its
        // path, stays inside the thumbnail's square.
        painter.AddRect(ImVec2(at.x + border / 2, at.y + border / 2), ImVec2(end.x - border / 2, end.y - border / 2),
                        current ? IM_COL32(232, 74, 44, 255) : IM_COL32(40, 40, 44, 255), 4, 0, border);
        // Frames are numbered from 1, so index 0 reads "1". The number is centred under the image,
        // 2 points above the bottom of the button.
        const std::string number = std::to_string(i + 1);
        const ImVec2 t = text_size(theme::Family::Proportional, 10, number);
        text_at(painter, theme::Family::Proportional, 10,
                ImVec2(at.x + thumb_side / 2 - t.x / 2, at.y + thumb_height - 2 - t.y),
                current ? IM_COL32(255, 255, 255, 255) : weak_text, number);
        if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        // The new current frame is only stored here; its highlight is drawn on the next pass.
        if (clicked) state.frame = i;
    }
    ImGui::PopStyleVar();
}

}  // namespace

// The row is measured with full labels first. If it is wider than the space left, the add buttons
// fall back to their glyphs alone. Two style vars are pushed and popped together at the end.
void frame_buttons(EditorState& state) {
    namespace icon = theme::icon;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4, 4));
    // Only the horizontal padding widens, to 7; the vertical padding is kept from the current
    // style.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(7, ImGui::GetStyle().FramePadding.y));
    // In a narrow window "Frame" and "Duplicate" keep only their glyphs, so
    // the row stays whole.
    const std::string add = theme::icon_label(icon::plus, "Frame");
    const std::string copy = theme::icon_label(icon::two_sheets, "Duplicate");
    const std::string glyphs[] = {icon::bin, icon::caret_left, icon::caret_right, icon::dots_three};
    // The 5 * 4 is the five 4-point gaps between the six buttons of the row.
    float whole = button_width(add) + button_width(copy) + 5 * 4;
    for (const auto& g : glyphs) whole += button_width(g);
    // For example, if the full-label row measures 300 points and 250 are left, both add buttons
    // show only their glyphs.
    const bool short_row = whole > ImGui::GetContentRegionAvail().x;
    // One check, asking whether a single more frame fits, serves both "Frame" and "Duplicate".
    const bool fits = frames_fit(state, 1);
    // The "##add" suffix gives the glyph-only button its own ID, while the text after ## stays
    // hidden.
    if (add_button(short_row ? std::string(icon::plus) + "##add" : add, "Add an empty frame", fits))
        add_frame(state, false);
    ImGui::SameLine();
    if (add_button(short_row ? std::string(icon::two_sheets) + "##duplicate" : copy,
                   "Copy this frame (the easiest way to animate)", fits))
        add_frame(state, true);
    ImGui::SameLine();
    // The third argument is false once only one frame is left, the same way `fits` goes to the add
    // buttons.
    if (hint_button(std::string(icon::bin) + "##delete-frame", "Delete this frame", state.art.frames.size() > 1))
        delete_frame(state);
    ImGui::SameLine();
    if (hint_button(std::string(icon::caret_left) + "##frame-left", "Move frame left")) move_frame(state, -1);
    ImGui::SameLine();
    if (hint_button(std::string(icon::caret_right) + "##frame-right", "Move frame right")) move_frame(state, 1);
    ImGui::SameLine();
    // The menu's entries and end_menu run only on the branch where menu_button returns true.
    if (menu_button(std::string(icon::dots_three) + "##frame-options", "More frame options", "##frame-options-menu")) {
        frame_options_menu(state);
        end_menu();
    }
    ImGui::PopStyleVar(2);
}

void frame_options_menu(EditorState& state) {
    const std::size_t n = state.art.frames.size();
    // Reversing a single frame changes nothing, so the entry gets false unless there are at least
    // two.
    if (menu_entry("Reverse order", n > 1)) reverse_frames(state);
    // Play forwards then back asks room for n - 2 more frames; with two or fewer frames there is
    // nothing to add and the entry gets false.
    const bool fits = n > 2 && frames_fit(state, n - 2);
    // The limit message shows only when there are frames to add but they would not fit; otherwise
    // the normal explanation stays.
    const char* hover = n > 2 && !fits ? frames_full_text : "Adds the frames in reverse at the end, so the loop has no jump";
    if (menu_entry("Play forwards then back", fits, hover)) ping_pong_frames(state);
}

// ---- the row ---------------------------------------------------------------------------------

void live_preview_panel(EditorState& state, double time) {
    // The contents are drawn on channel 1 and the rounded background afterwards on channel 0,
    // because the background's height is known only once the contents are laid out. ChannelsMerge
    // then puts the background beneath them.
    constexpr float margin = 10;
    ImDrawList& painter = *ImGui::GetWindowDrawList();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x;
    painter.ChannelsSplit(2);
    painter.ChannelsSetCurrent(1);
    ImGui::SetCursorScreenPos(ImVec2(start.x + margin, start.y + margin));
    ImGui::BeginGroup();

    // The preview frame follows the clock, not state.frame, so the preview keeps animating while
    // one frame is being edited.
    const std::size_t idx = preview_index(time, state.textures.size(), state.art.frame_ms);
    preview_box(state, idx);
    ImGui::SameLine();
    actual_size_tiles(state, idx);
    ImGui::SameLine(0, 4);
    ImGui::BeginGroup();
    frame_buttons(state);
    // The strip takes the width from the cursor to the row's right edge less the margin. It is
    // kept at least 1 point, since a zero width would make BeginChild fill the remaining space.
    const float strip_width = std::max(1.0f, start.x + width - margin - ImGui::GetCursorScreenPos().x);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    // The height adds the scrollbar size and 2 points, so the horizontal scrollbar sits under the
    // thumbnails instead of over them.
    ImGui::BeginChild("##frame-strip", ImVec2(strip_width, thumb_height + ImGui::GetStyle().ScrollbarSize + 2), false,
                      ImGuiWindowFlags_HorizontalScrollbar);
    frame_thumbnails(state);
    ImGui::EndChild();
    ImGui::PopStyleVar();
    ImGui::EndGroup();

    ImGui::EndGroup();
    // After EndGroup the last item is the outer group, so its bottom plus the margin gives the
    // panel's lower edge.
    const float bottom = ImGui::GetItemRectMax().y + margin;
    painter.ChannelsSetCurrent(0);
    painter.AddRectFilled(start, ImVec2(start.x + width, bottom), IM_COL32(19, 19, 21, 255), 10);
    painter.ChannelsMerge();
    // The cursor moves to the panel's bottom, and a full-width, zero-height Dummy records that
    // extent, so the next item starts below the panel.
    ImGui::SetCursorScreenPos(ImVec2(start.x, bottom));
    ImGui::Dummy(ImVec2(width, 0));
}

}  // namespace editor
