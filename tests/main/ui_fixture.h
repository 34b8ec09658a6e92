#pragma once
// The toolkit without a window, for drawing the panels in tests: frames are
// made by hand, the mouse is moved and pressed between them, and what was
// drawn is read back from the draw lists (rectangles of a colour, images of
// a texture).

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <optional>
#include <vector>

#include "theme/theme.h"

namespace app_test {

struct Box {
    ImVec2 min, max;
    ImVec2 centre() const { return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2); }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

// What one textured draw command put on the screen.
struct DrawnImage {
    Box box;
    std::vector<ImU32> colors;  // the tint of each vertex
};

class Ui {
public:
    explicit Ui(ImVec2 display = ImVec2(1240, 800)) {
        context_ = ImGui::CreateContext();
        theme::install(*context_, theme::plan_font_set({}, [](auto&) { return std::nullopt; }), 1.0f);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = display;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~Ui() { ImGui::DestroyContext(context_); }
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    // One frame with the content in a window without padding covering the
    // area, so that the content region is exactly the area.
    void frame(ImVec2 min, ImVec2 max, const std::function<void()>& content, float dt = 1.0f / 60) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = dt;
        time_ += dt;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(min);
        ImGui::SetNextWindowSize(ImVec2(max.x - min.x, max.y - min.y));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
        ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::PopStyleVar(2);
        content();
        ImGui::End();
        ImGui::Render();
    }
    void mouse(ImVec2 at, bool down = false) {
        ImGui::GetIO().MousePos = at;
        ImGui::GetIO().MouseDown[0] = down;
    }
    // Moves there, presses and releases, a frame each.
    void click(ImVec2 at, ImVec2 min, ImVec2 max, const std::function<void()>& content) {
        mouse(at, false);
        frame(min, max, content);
        mouse(at, true);
        frame(min, max, content);
        mouse(at, false);
        frame(min, max, content);
    }
    double time() const { return time_; }

    // The bounds of all vertices of exactly this colour in the last frame.
    static std::optional<Box> color_box(ImU32 color) {
        std::optional<Box> box;
        for_each_vertex([&](const ImDrawVert& v, ImTextureID) {
            if (v.col != color) return;
            if (!box) box = Box{v.pos, v.pos};
            box->min = ImVec2(std::min(box->min.x, v.pos.x), std::min(box->min.y, v.pos.y));
            box->max = ImVec2(std::max(box->max.x, v.pos.x), std::max(box->max.y, v.pos.y));
        });
        return box;
    }

    // Every draw command of the last frame that used the texture.
    static std::vector<DrawnImage> images(ImTextureID texture) {
        std::vector<DrawnImage> out;
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l) {
            const ImDrawList* list = data->CmdLists[l];
            for (const ImDrawCmd& cmd : list->CmdBuffer) {
                if (cmd.UserCallback || cmd.TextureId != texture || cmd.ElemCount == 0) continue;
                DrawnImage image;
                bool first = true;
                for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                    const ImDrawVert& v = list->VtxBuffer[cmd.VtxOffset + list->IdxBuffer[cmd.IdxOffset + i]];
                    if (first) image.box = Box{v.pos, v.pos};
                    first = false;
                    image.box.min = ImVec2(std::min(image.box.min.x, v.pos.x), std::min(image.box.min.y, v.pos.y));
                    image.box.max = ImVec2(std::max(image.box.max.x, v.pos.x), std::max(image.box.max.y, v.pos.y));
                    image.colors.push_back(v.col);
                }
                out.push_back(std::move(image));
            }
        }
        return out;
    }

private:
    template <class F>
    static void for_each_vertex(F f) {
        const ImDrawData* data = ImGui::GetDrawData();
        for (int l = 0; l < data->CmdListsCount; ++l) {
            const ImDrawList* list = data->CmdLists[l];
            for (const ImDrawCmd& cmd : list->CmdBuffer)
                for (unsigned i = 0; i < cmd.ElemCount; ++i)
                    f(list->VtxBuffer[cmd.VtxOffset + list->IdxBuffer[cmd.IdxOffset + i]], cmd.TextureId);
        }
    }

    ImGuiContext* context_;
    double time_ = 0;
};

}  // namespace app_test
