#pragma once
// The toolkit without a window, for drawing panels or the whole window in
// tests: frames are made by hand (around one panel's content, or around
// AppState::update for every panel), the mouse is moved and pressed between
// them, and what was drawn is read back from the draw lists (vertices of a
// colour, images of a texture, windows by name).
//
// Where anti-aliased shapes lie: the toolkit draws a rounded rectangle, a
// circle or a stroke with a solid vertex (the exact colour) half a point
// inside each edge asked for and a transparent one (the same colour at alpha
// 0) half a point outside. It finds those half points with the processor's
// approximate reciprocal square root, whose last bits differ between
// processor makers, so the vertices move by about 1e-4 from one machine to
// another. A check either measures the shape as asked (`fill_box`) or
// expects the solid bounds half a point inside it, with room on both sides;
// never a tolerance that ends at the half point. Images are plain quads at
// exactly the corners asked for.
//
// MORLO_TEST_FRINGE_NUDGE (points, signed) moves every edge these checks
// read by that much: the solid bounds of a colour grow, its transparent
// ones shrink. The drawn suites run once more with +0.001 and -0.001, and
// then a vertex that close to the edge of an area searched fails the check,
// so that no result rests on those last bits.

#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "app_fixture.h"
#include "theme/theme.h"

namespace app_test {

struct Box {
    ImVec2 min, max;
    bool contains(ImVec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    ImVec2 centre() const { return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2); }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Box grown(float by) const { return Box{{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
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
    // One displayed frame of the whole window: the state's steps and every panel.
    void frame(app::AppState& state) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60;
        time_ += io.DeltaTime;
        ImGui::NewFrame();
        app::FrameInput in = input();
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
    void click(ImVec2 at, ImVec2 min, ImVec2 max, const std::function<void()>& content) {
        mouse(at);
        frame(min, max, content);
        mouse(at, true);
        frame(min, max, content);
        mouse(at);
        frame(min, max, content);
    }
    void click(app::AppState& state, ImVec2 at, bool right = false) {
        mouse(at);
        frame(state);
        mouse(at, !right, right);
        frame(state);
        mouse(at);
        frame(state);
    }
    double time() const { return time_; }

    // Whether the last frame drew a vertex of exactly this colour inside the area.
    static bool drew(ImU32 color, Box area) { return color_box(color, area).has_value(); }
    // The bounds of every vertex of exactly this colour in the last frame
    // (inside the area): anti-aliased shapes come out half a point smaller
    // on every side than asked for.
    static std::optional<Box> color_box(ImU32 color, Box within = everywhere) {
        auto box = vertex_box(color, within);
        if (box) *box = box->grown(nudge());
        return box;
    }
    // A filled shape of exactly this colour as the code asked for it: the
    // bounds of its solid vertices where the toolkit drew it without a
    // fringe, else halfway between those and the bounds of its transparent
    // fringe, which move the other way. Exact but for float rounding on any
    // processor, provided no other shape in the area draws that colour's
    // transparent twin.
    static std::optional<Box> fill_box(ImU32 color, Box within = everywhere) {
        const auto solid = color_box(color, within);
        auto edge = vertex_box(color & ~IM_COL32_A_MASK, within);
        if (!solid || !edge) return solid;
        *edge = edge->grown(-nudge());
        return Box{{(solid->min.x + edge->min.x) / 2, (solid->min.y + edge->min.y) / 2},
                   {(solid->max.x + edge->max.x) / 2, (solid->max.y + edge->max.y) / 2}};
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
                    image.box.min = ImMin(image.box.min, v.pos);
                    image.box.max = ImMax(image.box.max, v.pos);
                    image.colors.push_back(v.col);
                }
                out.push_back(std::move(image));
            }
        }
        return out;
    }

    // A window of this frame whose name holds the text (child windows carry
    // their parents' names before their own).
    static ImGuiWindow* window_holding(const char* part) {
        for (ImGuiWindow* w : GImGui->Windows)
            if (w->Active && std::strstr(w->Name, part)) return w;
        return nullptr;
    }
    // A window of this frame whose name starts with the text.
    static ImGuiWindow* window(const char* prefix) {
        for (ImGuiWindow* w : GImGui->Windows)
            if (w->Active && std::strncmp(w->Name, prefix, std::strlen(prefix)) == 0) return w;
        return nullptr;
    }

private:
    static inline const Box everywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    static float nudge() {
        static const float by = [] {
            const char* v = std::getenv("MORLO_TEST_FRINGE_NUDGE");
            return v ? std::strtof(v, nullptr) : 0.0f;
        }();
        return by;
    }

    static std::optional<Box> vertex_box(ImU32 color, Box within) {
        std::optional<Box> box;
        for_each_vertex([&](const ImDrawVert& v, ImTextureID) {
            if (v.col != color) return;
            const float by = std::abs(nudge());
            if (by > 0 && within.grown(by).contains(v.pos) != within.grown(-by).contains(v.pos))
                ADD_FAILURE() << "a vertex of the colour lies on the edge of the area searched, at (" << v.pos.x
                              << ", " << v.pos.y << ")";
            if (!within.contains(v.pos)) return;
            if (!box) box = Box{v.pos, v.pos};
            box->min = ImMin(box->min, v.pos);
            box->max = ImMax(box->max, v.pos);
        });
        return box;
    }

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
