#include "theme/text.h"

namespace theme {

ImVec2 text_size(Family family, float size, std::string_view text) {
    ImFont* f = font(family, size);
    if (!f) return ImVec2(0, size);
    return f->CalcTextSizeA(size, 1e9f, 0, text.data(), text.data() + text.size());
}

void text_at(ImDrawList& painter, Family family, float size, ImVec2 at, ImU32 color, std::string_view text) {
    painter.AddText(font(family, size), size, at, color, text.data(), text.data() + text.size());
}

}  // namespace theme
