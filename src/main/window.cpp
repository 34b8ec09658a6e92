#include "main/window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logo/logo.h"
#include "main/click_frames.h"
#include "main/close_failure.h"
#include "main/gl_textures.h"
#include "main/key_presses.h"
#include "main/panels.h"
#include "main/toolkit_event.h"
#include "main/window_failure.h"
#include "main/window_placement.h"
#include "main/workers.h"
#include "platform/platform.h"
#include "theme/colors.h"
#include "theme/repaint.h"
#include "theme/theme.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// A text field shows a blinking caret; this keeps it blinking.
constexpr double caret_blink_ms = 500;

// The reason on standard error and in a message box; the exit code.
int cannot_open(const std::string& reason) {
    std::fprintf(stderr, "Error: %s\n", reason.c_str());
    platform::show_error_box(window_failure_title, window_failure_text(reason));
    return 1;
}

int cannot_open(WindowStep step, std::string_view detail) { return cannot_open(window_failure_reason(step, detail)); }

// Whether the user picked SDL's video driver (SDL_VIDEODRIVER): that choice
// is theirs, and it is tried even where no display is named.
bool video_driver_chosen() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return chosen && *chosen;
}

// Left to itself, SDL falls back from the desktop's drivers to ones that show
// nothing on any desktop: into memory ("offscreen"), nowhere ("dummy",
// "evdev"), or full-screen on the bare console, outside any session
// ("KMSDRM"). The window would run unseen, so these count as no display
// unless chosen.
bool off_the_desktop(const char* driver) {
    constexpr std::string_view drivers[] = {"offscreen", "dummy", "evdev", "KMSDRM"};
    return driver && std::find(std::begin(drivers), std::end(drivers), std::string_view(driver)) != std::end(drivers);
}

void set_icon(SDL_Window* window) {
    constexpr int side = 256;
    std::vector<std::uint8_t> icon = logo::app_icon(side);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

float pixels_per_point(SDL_Window* window) {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

// Sizes the hidden window to fit the usable area of its display, frame
// included, and puts it there.
void place_on_display(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect work{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &work) != 0) return;
    // Where the system does not say (no window manager), the frame counts as none.
    WindowFrame frame;
    (void)SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right);
    const WindowPlacement p = place_window({work.x, work.y, work.w, work.h}, pixels_per_point(window), frame);
    SDL_SetWindowMinimumSize(window, p.min_w, p.min_h);
    SDL_SetWindowSize(window, p.inner.w, p.inner.h);
    SDL_SetWindowPosition(window, p.inner.x, p.inner.y);
}

// What one batch of events said.
struct Events {
    bool any = false;
    bool quit = false;
    std::vector<std::filesystem::path> dropped;
    std::vector<editor::KeyPress> keys;
    bool side_buttons[2] = {false, false};  // pressed since the last frame
};

void handle(const SDL_Event& e, SDL_Window* window, Events& out) {
    out.any = true;
    const SDL_Event for_toolkit = toolkit_event(e);
    ImGui_ImplSDL2_ProcessEvent(&for_toolkit);
    switch (e.type) {
        case SDL_QUIT: out.quit = true; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE && e.window.windowID == SDL_GetWindowID(window))
                out.quit = true;
            break;
        case SDL_DROPFILE:
            if (e.drop.file) {
                out.dropped.emplace_back(std::filesystem::u8path(e.drop.file));
                SDL_free(e.drop.file);
            }
            break;
        case SDL_KEYDOWN:
            if (auto press = key_press(e.key)) out.keys.push_back(*press);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The toolkit's backend follows three buttons; the side buttons
            // count as held too.
            if (e.button.button == SDL_BUTTON_X1) out.side_buttons[0] = true;
            if (e.button.button == SDL_BUTTON_X2) out.side_buttons[1] = true;
            break;
        default: break;
    }
}

}  // namespace

void set_toolkit_hints() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Morlo");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Per-monitor DPI aware on Windows, so that the click overlay's hook and
    // window see the same physical pixels; with the scaling hint the window's
    // pixels per point still follow the display's scale.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
}

int run_window(config::Settings settings, const WindowHooks& hooks) {
    set_toolkit_hints();
    platform::set_click_frame_source(click_frame_source());
    const bool driver_chosen = video_driver_chosen();
    const platform::DisplayNames displays = platform::display_names();
    if (!driver_chosen && !displays.any) return cannot_open(WindowStep::Display, displays.described);
    SDL_ClearError();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) return cannot_open(WindowStep::Video, SDL_GetError());
    if (!driver_chosen && off_the_desktop(SDL_GetCurrentVideoDriver())) {
        const int code = cannot_open(WindowStep::Display, displays.described);
        SDL_Quit();
        return code;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, needed_gl_version.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, needed_gl_version.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // Hidden until it is placed, so that it never shows off screen first.
    SDL_ClearError();
    SDL_Window* window = SDL_CreateWindow(
        "Morlo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window_width, window_height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) {
        const int code = cannot_open(WindowStep::Window, SDL_GetError());
        SDL_Quit();
        return code;
    }
    set_icon(window);
    place_on_display(window);
    SDL_ClearError();
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        const int code = cannot_open(WindowStep::OpenGl, SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return code;
    }
    SDL_GL_MakeCurrent(window, gl);
    // Where the driver cannot be asked for a version (the basic display
    // driver of Windows, many virtual machines), SDL hands back the older
    // context it made first instead of failing, and its own account of the
    // context echoes the version asked for: only the context can tell.
    const char* gl_version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (const std::optional<std::string> too_old = old_gl_reason(gl_version)) {
        const int code = cannot_open(*too_old);
        SDL_GL_DeleteContext(gl);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return code;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);

    IMGUI_CHECKVERSION();
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window, gl);
    if (!ImGui_ImplOpenGL3_Init("#version 150")) {
        const int code = cannot_open(renderer_failure_reason(*read_gl_version(gl_version)));
        // The renderer's own shutdown is for one that started: it asserts.
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(context);
        SDL_GL_DeleteContext(gl);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return code;
    }
    // Shown only now, so that a window that cannot be drawn never shows
    // empty behind the box that says why.
    SDL_ShowWindow(window);

    {
        GlTextures textures;
        Threads threads;
        const float ppp = pixels_per_point(window);
        AppState state = AppState::create(
            std::move(settings),
            Services::real(textures, threads, [context, ppp] { theme::install(*context, ppp); }));

        bool side_held[2] = {false, false};
        int settle = 2;  // frames still owed to input: the toolkit shows some changes a frame late
        Clock::time_point due = Clock::now();
        bool due_ever = true;  // false: nothing moves, sleep until an event
        for (int frame = 0;; ++frame) {
            Events events;
            SDL_Event e;
            if (!hooks.no_wait && settle == 0) {
                if (!due_ever) {
                    if (SDL_WaitEvent(&e)) handle(e, window, events);
                } else {
                    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
                    if (wait > 0 && SDL_WaitEventTimeout(&e, static_cast<int>(wait))) handle(e, window, events);
                }
            }
            while (SDL_PollEvent(&e)) handle(e, window, events);
            if (events.quit) break;
            if (events.any) settle = 2;
            if (!hooks.no_wait && !events.any && settle == 0 && due_ever && Clock::now() < due) {
                --frame;
                continue;
            }

            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
            side_held[0] = events.side_buttons[0] || (buttons & SDL_BUTTON_X1MASK) != 0;
            side_held[1] = events.side_buttons[1] || (buttons & SDL_BUTTON_X2MASK) != 0;
            io.MouseDown[3] = side_held[0];
            io.MouseDown[4] = side_held[1];
            ImGui::NewFrame();

            FrameInput in;
            in.display_scale = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1.0f;
            in.any_button_held = std::any_of(std::begin(io.MouseDown), std::begin(io.MouseDown) + 5,
                                             [](bool down) { return down; });
            in.time = ImGui::GetTime();
            in.dropped = std::move(events.dropped);
            in.keys = std::move(events.keys);

            state.update(in, [&] {
                if (hooks.extra_ui) hooks.extra_ui(state);
            });

            ImGui::Render();
            glViewport(0, 0, static_cast<int>(io.DisplaySize.x * io.DisplayFramebufferScale.x),
                       static_cast<int>(io.DisplaySize.y * io.DisplayFramebufferScale.y));
            const ImVec4 clear = ImGui::ColorConvertU32ToFloat4(theme::page_fill);
            glClearColor(clear.x, clear.y, clear.z, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            const bool go_on = !hooks.after_frame || hooks.after_frame(state, frame);
            SDL_GL_SwapWindow(window);
            if (!go_on) break;

            settle = std::max(0, settle - 1);
            std::optional<double> next_ms = state.repaint_after_ms;
            if (auto r = theme::take_repaint_request()) next_ms = std::min(next_ms.value_or(*r * 1000), *r * 1000);
            if (io.WantTextInput) next_ms = std::min(next_ms.value_or(caret_blink_ms), caret_blink_ms);
            due_ever = next_ms.has_value();
            if (next_ms) due = Clock::now() + std::chrono::microseconds(static_cast<long long>(*next_ms * 1000));
        }
        report_close_failures(state.on_exit());
        // The state goes first: its channel ends tell the workers to stop,
        // then the threads are waited for, while the textures' context lives.
    }

    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context);
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace app
