#pragma once
// The whole window's panels drawn through the toolkit without a window:
// frames are made by hand around AppState::update, the mouse is moved and
// pressed between them, and what was drawn is read back from the draw
// lists.

#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>
#include <optional>

#include "app_fixture.h"
#include "theme/theme.h"

namespace library_test {

struct Area {
    ImVec2 min, max;
    bool contains(ImVec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    ImVec2 centre() const { return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2); }
};

class WindowUi {
public:
    explicit WindowUi(ImVec2 display = ImVec2(1240, 800)) {
        context_ = ImGui::CreateContext();
        theme::install(*context_, theme::plan_font_set({}, [](auto&) { return std::nullopt; }), 1.0f);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = display;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~WindowUi() { ImGui::DestroyContext(context_); }
    WindowUi(const WindowUi&) = delete;
    WindowUi& operator=(const WindowUi&) = delete;

    // One displayed frame: the state's steps and every panel.
    void frame(app::AppState& state) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60;
        ImGui::NewFrame();
        app::FrameInput in = app_test::input();
        in.time = ImGui::GetTime();
        in.any_button_held = io.MouseDown[0] || io.MouseDown[1];
        state.update(in);
        ImGui::Render();
    }
    void mouse(ImVec2 at, bool left = false, bool right = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        io.MouseDown[0] = left;
        io.MouseDown[1] = right;
    }
    // Moves there, presses and releases, a frame each; the click lands in the last.
    void click(app::AppState& state, ImVec2 at, bool right = false) {
        mouse(at);
        frame(state);
        mouse(at, !right, right);
        frame(state);
        mouse(at);
        frame(state);
    }

    // Whether the last frame drew a vertex of exactly this colour inside the area.
    static bool drew(ImU32 color, Area area) {
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l)
            for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
                if (v.col == color && area.contains(v.pos)) return true;
        return false;
    }
    // The bounds of every vertex of this colour in the last frame (inside the area).
    static std::optional<Area> bounds(ImU32 color, Area within = {{-1e9f, -1e9f}, {1e9f, 1e9f}}) {
        std::optional<Area> a;
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l)
            for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
                if (v.col != color || !within.contains(v.pos)) continue;
                if (!a) a = Area{v.pos, v.pos};
                a->min = ImMin(a->min, v.pos);
                a->max = ImMax(a->max, v.pos);
            }
        return a;
    }
    // A window of this frame whose name starts with the text.
    static ImGuiWindow* window(const char* prefix) {
        for (ImGuiWindow* w : GImGui->Windows)
            if (w->Active && std::strncmp(w->Name, prefix, std::strlen(prefix)) == 0) return w;
        return nullptr;
    }

private:
    ImGuiContext* context_;
};

}  // namespace library_test
