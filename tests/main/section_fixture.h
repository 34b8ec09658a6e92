#pragma once
// A customise section drawn through the toolkit without a window, in the
// steps' area of the panel, with the mouse moved and pressed between frames
// and controls found by moving the mouse over them.

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app_fixture.h"
#include "ui_fixture.h"

namespace app_test {

inline const ImVec2 area_min(900, 40), area_max(1266, 780);

struct Section {
    Harness h;
    app::AppState state = h.create();
    Ui ui;
    std::function<void(app::AppState&)> body;

    explicit Section(std::function<void(app::AppState&)> b) : body(std::move(b)) {}

    std::function<void()> draw() {
        return [this] { body(state); };
    }
    void frame() { ui.frame(area_min, area_max, draw()); }
    void click(ImVec2 at) { ui.click(at, area_min, area_max, draw()); }

    // The centres of the controls met along a line, in order: the mouse is
    // moved in small steps and each new control under it counted once.
    std::vector<ImVec2> controls_along(ImVec2 from, ImVec2 to) {
        std::vector<ImVec2> found;
        std::vector<ImVec2> first, last;
        ImGuiID current = 0;
        const int steps = static_cast<int>(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)));
        for (int i = 0; i <= steps; ++i) {
            const float t = steps ? static_cast<float>(i) / steps : 0;
            const ImVec2 at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            ui.mouse(at);
            frame();
            const ImGuiID id = ImGui::GetCurrentContext()->HoveredId;
            if (id != current && id != 0) {
                first.push_back(at);
                last.push_back(at);
            } else if (id != 0) {
                last.back() = at;
            }
            current = id;
        }
        for (std::size_t i = 0; i < first.size(); ++i)
            found.emplace_back((first[i].x + last[i].x) / 2, (first[i].y + last[i].y) / 2);
        return found;
    }
    // The buttons of the first row of controls below the section's title.
    std::vector<ImVec2> first_row() {
        const float x = area_min.x + 6;
        const auto down = controls_along(ImVec2(x, area_min.y), ImVec2(x, area_min.y + 120));
        if (down.empty()) return {};
        return controls_along(ImVec2(area_min.x, down.front().y), ImVec2(area_max.x - 1, down.front().y));
    }
};


}  // namespace app_test
