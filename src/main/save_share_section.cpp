// "Save & share": the design exported to a design file, imported from one,
// or reset to the default. Each button acts in the frame of its click; the
// dialogs are modal, so the window waits for them.

#include <imgui.h>

#include <string>

#include "main/customise_sections.h"
#include "main/design_file.h"
#include "theme/icons.h"
#include "theme/widgets.h"

namespace app {
namespace {

// Only a complete, successful read replaces the design; the gallery item and
// the editor stay as they are.
void import_from_file(AppState& state) {
    if (!state.services.choose_file) return;
    const auto file = state.services.choose_file(design_file_filter());
    if (!file) return;
    auto design = import_design(*file);
    if (!design) {
        state.set_error(design.error());
        return;
    }
    state.settings.cursor = std::move(*design);
}

void export_to_file(AppState& state) {
    if (!state.services.choose_save_file) return;
    const auto file = state.services.choose_save_file(design_file_filter(), design_file_name);
    if (!file) return;
    auto saved = export_design(state.settings.cursor, *file);
    if (saved)
        state.set_status(*saved);
    else
        state.set_error(saved.error());
}

void import_export_buttons(AppState& state) {
    if (theme::plain_button(theme::icon_label(theme::icon::download, "Import")).clicked) import_from_file(state);
    ImGui::SameLine();
    if (theme::plain_button(theme::icon_label(theme::icon::upload, "Export")).clicked) export_to_file(state);
    ImGui::SameLine();
    // The default design, with no confirmation.
    if (theme::plain_button(theme::icon_label(theme::icon::counter_clockwise, "Reset")).clicked)
        state.settings.cursor = {};
}

}  // namespace

void save_share_section(AppState& state) {
    section_frame("Save & share", [&] { import_export_buttons(state); });
}

}  // namespace app
