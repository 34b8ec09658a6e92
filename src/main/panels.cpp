// The window's panels and windows, declared every frame in their fixed order
// from the rectangles of main/layout.h, and the editor page's create panel.
//
// Sections:
//   panel frames
//   the editor page's create panel
//   windows and the drop overlay
//   the frame's order

#include "main/panels.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "editor/editor_page.h"
#include "main/click_effects_window.h"
#include "main/customise_panel.h"
#include "main/editor_bars.h"
#include "main/fixed_window.h"
#include "main/layout.h"
#include "main/library_page.h"
#include "main/nav_panel.h"
#include "main/settings_window.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/widgets.h"

namespace app {
namespace {

// ---- panel frames -------------------------------------------------------------

constexpr ImGuiWindowFlags fixed_flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse;

// A panel: its fill over the whole rectangle, and a region exactly inside
// the margins for the content (the toolkit's own padding is the same on
// opposite sides, the panels' margins are not).
template <class F>
void panel(const char* name, const PanelRect& r, F content) {
    ImGui::SetNextWindowPos(r.min);
    ImGui::SetNextWindowSize(ImVec2(r.max.x - r.min.x, r.max.y - r.min.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, r.fill);
    ImGui::Begin(name, nullptr, fixed_flags);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
    ImGui::SetCursorScreenPos(r.content_min());
    ImGui::BeginChild("##content", ImVec2(r.content_width(), r.content_height()), false, fixed_flags);
    content();
    ImGui::EndChild();
    ImGui::End();
}

// ---- the editor page's create panel ---------------------------------------------------

void create_panel(AppState& state) {
    ui::label("Create", 22, theme::white, theme::Family::Bold);
    ui::label("Draw your own cursor, still or animated.", 13, theme::muted_text);
    ui::gap(14);
    ImGui::BeginChild("##create-content", ImVec2(0, 0), false);
    create_panel_content(state);
    ImGui::EndChild();
}

// ---- windows and the drop overlay -------------------------------------------------

void drop_overlay() {
    ImDrawList& painter = *ImGui::GetForegroundDrawList();
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    painter.AddRectFilled(ImVec2(0, 0), size, IM_COL32(0, 0, 0, 170));
    // A 2-point stroke inside the rectangle inset by 16: its middle 1 further in.
    painter.AddRect(ImVec2(17, 17), ImVec2(size.x - 17, size.y - 17), theme::accent, 15, 0, 2);
    ui::text_centred(painter, theme::Family::Proportional, 22, ImVec2(size.x / 2, size.y / 2), theme::white,
                     theme::icon_label(theme::icon::picture, "Drop to make it your cursor"));
}

}  // namespace

std::size_t frame_at(double t, std::size_t frames, std::uint32_t frame_ms) {
    if (frames <= 1) return 0;
    const double step = std::floor(t * 1000.0 / std::max<std::uint32_t>(frame_ms, 1));
    if (!(step > 0)) return 0;
    if (step >= 18446744073709551615.0) return static_cast<std::size_t>(UINT64_MAX % frames);
    return static_cast<std::size_t>(static_cast<std::uint64_t>(step) % frames);
}

void create_panel_content(AppState& state) {
    // The page's column ends 6 points short of the scroll bar: its widgets
    // size themselves by the available width, which ends at the content
    // region's right edge.
    ImGuiWindow* column = ImGui::GetCurrentWindow();
    column->ContentRegionRect.Max.x -= 6;
    ImGui::PushItemWidth(ImGui::GetContentRegionAvail().x);
    if (state.page != 0) {
        editor::PageServices services;
        services.choose_file = state.services.choose_file;
        if (Spawner* spawner = state.services.spawner)
            services.spawn = [spawner](std::function<void()> body) { spawner->spawn(std::move(body)); };
        services.render_shape = state.services.render_shape;
        services.builtin_cursors = [&state] {
            std::vector<editor::BuiltinCursor> items;
            items.reserve(state.gallery.size());
            for (const auto& item : state.gallery) items.push_back({item.name, item.config});
            return items;
        };
        const auto action = editor::editor_page(state.editor, services);
        if (action == editor::PageAction::Save) {
            state.save_editor_art(true);
        } else if (action == editor::PageAction::SaveAndUse) {
            if (state.save_editor_art()) {
                state.use_saved_art(state.editor.art);
                state.apply_current();
            }
        }
    }
    ImGui::PopItemWidth();
    column->ContentRegionRect.Max.x += 6;
    ImGui::Dummy(ImVec2(0, 16));
}

// ---- the frame's order -----------------------------------------------------------------

void AppState::update(const FrameInput& in, const std::function<void()>& extra) {
    before_panels(in);
    draw_panels(*this, in);
    if (extra) extra();
    after_panels(in);
}

void draw_panels(AppState& state, const FrameInput& in) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const WindowLayout nav_first = window_layout(screen, state.page, state.customize_open);
    panel("##navigation", nav_first.nav, [&] { nav_panel(state, nav_first.nav.content_max().y); });

    // A page button clicked just now shows its page at once: the rest is laid
    // out for the page as it is after the navigation panel.
    const WindowLayout l = window_layout(screen, state.page, state.customize_open);
    if (l.customise) panel("##customise", *l.customise, [&] { customise_panel(state, in); });
    if (l.create) panel("##create", *l.create, [&] { create_panel(state); });
    if (l.top_bar) panel("##top-bar", *l.top_bar, [&] { editor_top_bar(state, in); });
    if (l.bottom_bar) panel("##bottom-bar", *l.bottom_bar, [&] { editor_bottom_bar(state, in); });
    panel("##central", l.central, [&] {
        if (state.page == 1) {
            editor::CanvasFrame canvas{state.services.textures, in.time, in.keys};
            editor::canvas_view(state.editor, canvas);
        }
        else library_page(state, in);
    });

    if (state.settings_open)
        state.settings_open = fixed_window({"Settings", ImVec2(226, screen.y - 20), ImVec2(0, 1), 16,
                                            settings_content_width},
                                           [&] { settings_window(state); });
    if (state.click_effects_open)
        state.click_effects_open = fixed_window(
            {"Click effects", ImVec2(screen.x / 2, screen.y / 2), ImVec2(0.5f, 0.5f), 18, click_effects_width, true},
            [&] { click_effects_window(state, click_effect_list_height(screen.y)); });
    if (in.files_hovering) drop_overlay();
}

}  // namespace app
