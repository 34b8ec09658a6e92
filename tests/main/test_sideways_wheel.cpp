// The sideways wheel (a tilted wheel, a sideways swipe on a touchpad) as the
// window hands it to the toolkit: to the right scrolls right, like Shift with
// the wheel turned towards the user.
#include <backends/imgui_impl_sdl.h>

#include <cstring>
#include <functional>
#include <string>

#include "editor/history.h"
#include "main/toolkit_event.h"
#include "ui_fixture.h"

using namespace app_test;

namespace {

SDL_Event wheel(int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    e.wheel.preciseX = static_cast<float>(x);
    e.wheel.preciseY = static_cast<float>(y);
    e.wheel.direction = direction;
    return e;
}

}  // namespace

TEST(SidewaysWheel, TheToolkitGetsTheSidewaysSignTurnedRoundAndTheRestAsSdlSaidIt) {
    struct Case {
        SDL_Event in;
        int x, y;
    };
    const Case cases[] = {
        {wheel(1, 0), -1, 0},
        {wheel(-3, 0), 3, 0},
        {wheel(0, 2), 0, 2},
        // Natural scrolling: SDL's signs already follow the system's choice,
        // and the vertical one reaches the toolkit as it is.
        {wheel(2, -1, SDL_MOUSEWHEEL_FLIPPED), -2, -1},
    };
    for (const auto& c : cases) {
        const SDL_Event out = app::toolkit_event(c.in);
        EXPECT_EQ(out.type, SDL_MOUSEWHEEL);
        EXPECT_EQ(out.wheel.x, c.x) << c.in.wheel.x;
        EXPECT_EQ(out.wheel.preciseX, static_cast<float>(c.x)) << c.in.wheel.x;
        EXPECT_EQ(out.wheel.y, c.in.wheel.y);
        EXPECT_EQ(out.wheel.preciseY, c.in.wheel.preciseY);
        EXPECT_EQ(out.wheel.direction, c.in.wheel.direction);
    }

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RIGHT;
    key.key.keysym.mod = KMOD_SHIFT;
    const SDL_Event same = app::toolkit_event(key);
    EXPECT_EQ(std::memcmp(&same, &key, sizeof key), 0);
}

// Each place that scrolls sideways, over the whole window: a swipe right
// moves away from the start by as much as Shift with the wheel turned
// towards the user, and a swipe left comes back.
TEST(SidewaysWheel, ASwipeToTheRightScrollsRightWhereverARowScrollsSideways) {
    struct Case {
        const char* row;
        std::function<void(app::AppState&)> set_up;
    };
    const Case cases[] = {
        {"##packs", [](app::AppState&) {}},
        {"##frame-strip",
         [](app::AppState& state) {
             state.page = 1;
             config::PixelArt art = config::PixelArt::new_art(14, 20);
             art.frames.assign(16, art.frames.front());
             ASSERT_TRUE(editor::load_art(state.editor, art));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Harness h;
        auto state = h.create();
        c.set_up(state);
        Ui ui;
        ui.frame(state);
        ui.frame(state);
        const auto row = [&] { return Ui::window_holding(c.row); };
        ASSERT_TRUE(row());
        ASSERT_GT(row()->ScrollMax.x, 0);
        ui.mouse(ImVec2(row()->Pos.x + 40, row()->Pos.y + 30));
        ui.frame(state);
        ui.frame(state);
        ASSERT_EQ(row()->Scroll.x, 0);

        const auto swipe = [&](int x) {
            const SDL_Event e = app::toolkit_event(wheel(x, 0));
            ImGui_ImplSDL2_ProcessEvent(&e);
            ui.frame(state);
            ui.frame(state);
            return row()->Scroll.x;
        };
        const float right = swipe(1);
        EXPECT_GT(right, 0);
        EXPECT_EQ(swipe(-1), 0);

        ImGuiIO& io = ImGui::GetIO();
        io.KeyShift = true;
        io.MouseWheel = -1;
        ui.frame(state);
        io.KeyShift = false;
        ui.frame(state);
        EXPECT_EQ(row()->Scroll.x, right);
    }
}
