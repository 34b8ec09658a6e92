// "Your image": the picture of an image design, its background removal and
// its click point.

#include <imgui.h>

#include <string>

#include "render/image/click_point.h"
#include "main/customise_drawing.h"
#include "main/customise_sections.h"
#include "main/design_actions.h"
#include "main/library_actions.h"
#include "main/still_controls.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/slider.h"
#include "theme/widgets.h"

namespace app {
namespace {

// Shown once store_image succeeds from the upload button.
constexpr const char* image_loaded = "Image loaded. Check the red cross: that's where it clicks.";

// The theme's plain button with a tooltip.
bool button_with_tip(const std::string& label, const char* tooltip) {
    const theme::Response r = theme::plain_button(label);
    if (r.hovered) ImGui::SetTooltip("%s", tooltip);
    return r.clicked;
}

// Unlike an upload from the library page, this one leaves the page and the
// panel as they are.
void upload_image_button(AppState& state) {
    // The button is drawn every frame; the dialog opens only if the platform provides choose_file,
    // and a cancelled dialog changes nothing.
    if (theme::plain_button(theme::icon_label(theme::icon::upload, "Upload image\xe2\x80\xa6")).clicked &&
        state.services.choose_file) {
        if (auto path = state.services.choose_file(image_file_filter())) {
            // store_image works on the live design, so a success takes effect without leaving the
            // page; a failure shows its error text instead of the status.
            if (auto stored = store_image(state.settings.cursor, *path, state.services.wall_clock()))
                state.set_status(image_loaded);
            else
                state.set_error(stored.error());
        }
    }
    ImGui::SameLine();
    // The image's shown name is fitted to whatever width the row has left after the button.
    label_fitted(image_shown_name(state.settings.cursor.image_path), theme::body.size, theme::muted_text,
                 ImGui::GetContentRegionAvail().x);
}

// hotspot holds fractions of the picture, left to right and top to bottom, as the Center value
// 0.5, 0.5 and the sliders' unit range show.
void click_point_buttons(const std::optional<std::filesystem::path>& image_path, std::array<float, 2>& hotspot,
                         bool cutout) {
    // Tip does anything only when the design has an image path; find_click_point is given that
    // picture and the current background-removal setting.
    if (button_with_tip(theme::icon_label(theme::icon::arrow_cursor, "Tip"),
                        "The top-left point of the picture, like an arrow") &&
        image_path) {
        // A picture that cannot be read leaves the click point as it was.
        if (auto point = render::find_click_point(*image_path, cutout)) hotspot = *point;
    }
    ImGui::SameLine();
    // Center needs no picture: it sets both fractions to the middle.
    if (theme::plain_button(theme::icon_label(theme::icon::crosshair, "Center")).clicked) hotspot = {0.5f, 0.5f};
}

}  // namespace

void image_section(AppState& state) {
    auto& d = state.settings.cursor;
    section_frame("Your image", [&] {
        upload_image_button(state);
        ui::gap(4);
        // The row's corner is taken before the switch is drawn, so the tooltip covers the whole
        // row width at control height, label included.
        const ImVec2 row = ImGui::GetCursorScreenPos();
        theme::switch_row("Remove background", d.image_cutout);
        if (hovering(row, ImVec2(row.x + ImGui::GetContentRegionAvail().x, row.y + theme::control_height)))
            ImGui::SetTooltip("Make a solid background colour around the picture see-through");
        ui::gap(4);
        ui::label("Click point", theme::body.size, theme::muted_text);
        // The buttons run before the sliders, so a Tip or Center click already shows in the
        // sliders this frame.
        click_point_buttons(d.image_path, d.image_hotspot, d.image_cutout);
        // The sliders write straight into the design's hotspot, which the buttons above also set.
        theme::slider("Left \xe2\x86\x92 right", d.image_hotspot[0], unit_range.min, unit_range.max);
        theme::slider("Top \xe2\x86\x92 bottom", d.image_hotspot[1], unit_range.min, unit_range.max);
        // Each push here is matched by a pop below, inside the section frame.
        ImGui::PushFont(theme::font(theme::Family::Proportional, 12));
        ImGui::PushStyleColor(ImGuiCol_Text, theme::muted_text);
        ImGui::TextWrapped("%s", "PNG, JPG, WebP or GIF. Animated GIFs stay animated. You can also drop an image "
                                 "anywhere on the window.");
        ImGui::PopStyleColor();
        ImGui::PopFont();
    });
}

}  // namespace app
