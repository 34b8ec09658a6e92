#include "main/customise_sections.h"

#include <imgui.h>

#include "main/customise_drawing.h"
#include "main/ui_draw.h"
#include "theme/colors.h"

namespace app {

void section_frame(std::string_view title, const std::function<void()>& content) {
    ui::label(title, 12.5f, theme::muted_text);
    ui::gap(2);
    if (content) content();
    ui::gap(12);
    ui::divider(ImGui::GetContentRegionAvail().x);
}

void shape_section(AppState&) { section_frame("Shape"); }
void image_section(AppState&) { section_frame("Your image"); }
void size_angle_section(AppState&) { section_frame("Size & angle"); }
void fill_section(AppState&) { section_frame("Fill"); }
void outline_section(AppState&) { section_frame("Outline"); }
void glow_shadow_section(AppState&) { section_frame("Effects"); }

void effect_studio_section(AppState&) { section_frame("Effect studio"); }
void motion_tweak_section(AppState&) { section_frame("Tweak it"); }

void animation_section(AppState& state) {
    section_frame(state.settings.cursor.motion ? "Smooth animation" : "Pixel animation");
    ui::gap(10);
    section_frame("Tweak it");
}

void pixel_cursor_section(AppState&, bool&, bool&) { section_frame("Your cursor"); }
void pixel_tweak_section(AppState&) { section_frame("Tweak it"); }

void save_share_section(AppState&) { section_frame("Save & share"); }

bool click_effect_card(AppState&) { return false; }

void cursor_size_slider(AppState&, float) { ui::label("Cursor size", 15, theme::light_text); }

void color_picker(AppState&, float) {}

}  // namespace app
