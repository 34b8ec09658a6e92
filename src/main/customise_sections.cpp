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

void effect_studio_section(AppState&) { section_frame("Effect studio"); }
void motion_tweak_section(AppState&) { section_frame("Tweak it"); }

void animation_section(AppState& state) {
    section_frame(state.settings.cursor.motion ? "Smooth animation" : "Pixel animation");
    ui::gap(10);
    section_frame("Tweak it");
}

void pixel_cursor_section(AppState&, bool&, bool&) { section_frame("Your cursor"); }
void pixel_tweak_section(AppState&) { section_frame("Tweak it"); }

bool click_effect_card(AppState&) { return false; }

}  // namespace app
