/*
 * These are thin text helpers over ImGui. label pushes the theme's font for the family and size
 * (or the current font when the theme returns none), the colour and an optional wrap position,
 * draws the text, then pops in reverse order. The two text builders return the long and short
 * forms for the canvas header.
 */
#include "editor/page_text.h"

namespace editor {

void label(std::string_view text, float size, ImU32 color, bool wrap, theme::Family family) {
    ImFont* font = theme::font(family, size);
    ImGui::PushFont(font ? font : ImGui::GetFont());
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    // A wrap position of 0 makes ImGui wrap at the window's content edge.
    if (wrap) ImGui::PushTextWrapPos(0.0f);
    // Passing begin and end pointers means the string_view need not be null-terminated.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (wrap) ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

// Only the vertical cursor moves; x stays as it was.
void space(float points) { ImGui::SetCursorPosY(ImGui::GetCursorPosY() + points); }

std::array<std::string, 2> frame_number_texts(std::size_t frame, std::size_t frames) {
    // The frame index is zero-based and shown one-based; frame 2 of 10 gives "Frame 3 of 10" and
    // "3/10".
    const std::string n = std::to_string(frame + 1), of = std::to_string(frames);
    return {"Frame " + n + " of " + of, n + "/" + of};
}

std::array<std::string, 2> mouse_cell_texts(long x, long y) {
    const std::string sx = std::to_string(x), sy = std::to_string(y);
    return {"x " + sx + ", y " + sy, sx + ", " + sy};
}

}  // namespace editor
