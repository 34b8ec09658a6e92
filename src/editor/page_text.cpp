#include "editor/page_text.h"

namespace editor {

ImVec2 text_size(theme::Family family, float size, std::string_view text) {
    ImFont* font = theme::font(family, size);
    if (!font) return ImVec2(0, size);
    return font->CalcTextSizeA(size, 1e9f, 0, text.data(), text.data() + text.size());
}

void text_at(ImDrawList& painter, theme::Family family, float size, ImVec2 at, ImU32 color, std::string_view text) {
    painter.AddText(theme::font(family, size), size, at, color, text.data(), text.data() + text.size());
}

void label(std::string_view text, float size, ImU32 color, bool wrap, theme::Family family) {
    ImFont* font = theme::font(family, size);
    ImGui::PushFont(font ? font : ImGui::GetFont());
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    if (wrap) ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (wrap) ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void space(float points) { ImGui::SetCursorPosY(ImGui::GetCursorPosY() + points); }

}  // namespace editor
