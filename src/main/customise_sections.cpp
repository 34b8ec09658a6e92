#include "main/customise_sections.h"

#include <imgui.h>

#include "main/customise_drawing.h"
#include "main/ui_draw.h"
#include "theme/colors.h"

namespace app {

void section_frame(std::string_view title, const std::function<void()>& content) {
    ui::label(title, 12.5f, theme::muted_text);
    ui::gap(2);
    // Controls of the same label in two sections ("Color") stay apart.
    ImGui::PushID(title.data(), title.data() + title.size());
    if (content) content();
    ImGui::PopID();
    ui::gap(12);
    ui::divider(ImGui::GetContentRegionAvail().x);
}

}  // namespace app
