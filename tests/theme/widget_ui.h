#pragma once
// The toolkit without a window for the shared controls' tests: frames are
// made by hand and the mouse is moved and pressed between them.

#include <imgui.h>

#include <functional>

#include "theme/theme.h"

namespace theme_test {

class Ui {
public:
    Ui() {
        context_ = ImGui::CreateContext();
        theme::install(*context_, theme::plan_font_set({}, [](auto&) { return std::nullopt; }), 1.0f);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(800, 600);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~Ui() { ImGui::DestroyContext(context_); }

    // One frame with the content in a plain window at the top-left corner.
    void frame(const std::function<void()>& content, float dt = 1.0f / 60) {
        ImGui::GetIO().DeltaTime = dt;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(400, 400));
        ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoDecoration);
        content();
        ImGui::End();
        ImGui::Render();
    }
    void mouse(ImVec2 at, bool down) {
        ImGui::GetIO().MousePos = at;
        ImGui::GetIO().MouseDown[0] = down;
    }
    // Moves there, presses and releases, a frame each.
    void click(ImVec2 at, const std::function<void()>& content) {
        mouse(at, false);
        frame(content);
        mouse(at, true);
        frame(content);
        mouse(at, false);
        frame(content);
    }

private:
    ImGuiContext* context_;
};

}  // namespace theme_test
