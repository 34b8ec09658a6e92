#include "main/settings_window.h"

#include "main/ui_draw.h"
#include "platform/platform.h"
#include "theme/colors.h"
#include "theme/widgets.h"

namespace app {

void settings_window(AppState& state) {
    ImGui::PushItemWidth(settings_content_width);
    theme::switch_row("Change every cursor type", state.settings.replace_all);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Also replace the text, link, busy and resize cursors");
    if (theme::switch_row("Apply at sign-in", state.settings.apply_on_launch).changed) {
        // The switch keeps the user's choice even when the value cannot be written.
        if (auto done = platform::set_run_at_sign_in(state.settings.apply_on_launch); !done) state.set_error(done.error());
    }
    theme::switch_row("Live: update the real cursor as you tweak", state.live);
    ui::gap(6);
    ui::divider(settings_content_width);
    // A dummy, not a gap: the window's height follows its last item.
    ImGui::Dummy(ImVec2(settings_content_width, 6));
    ImGui::PopItemWidth();
}

}  // namespace app
