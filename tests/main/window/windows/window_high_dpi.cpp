// The main window under Wine on a 1920 × 1080 display at 150 % (144 DPI),
// where its 1240 × 800 points are 1860 × 1200 pixels and do not fit: it must
// open smaller, with its title bar and its whole frame on the display's
// usable area. Writes what the window shows as a PNG to look at.
//
//   morlo_window_high_dpi OUT.png

#include <windows.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <stb_image_write.h>

#include <cstdio>
#include <string>
#include <vector>

#include "main/window.h"
#include "main/window_placement.h"
#include "main/window/framebuffer.h"

namespace {

// Runs the real main window with default settings and a hook called after each frame. Until frame
// 20 the hook only lets drawing go on; from then it reads the native window's outer and inner
// rectangles, its display's full and usable areas and its DPI, prints them, and checks each
// against the 150 % expectations. It then saves the window's grabbed pixels as a PNG and returns
// false. The program exits with the window's own code if that is non-zero, otherwise 0 only when
// every check passed.
constexpr int capture_frame = 20;
// Stays -1 if the hook never reaches the capture frame, so main can tell that case apart and
// return 1.
int failures = -1;  // set when the window was looked at

void expect(bool ok, const char* what) {
    std::printf("%-52s %s\n", what, ok ? "ok" : "WRONG");
    if (!ok) ++failures;
}

bool look(const std::string& out, int frame) {
    // Returning true here lets the first 20 frames draw before anything is measured.
    if (frame < capture_frame) return true;
    failures = 0;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in first, or it fails.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info)) {
        std::fprintf(stderr, "no window handle: %s\n", SDL_GetError());
        ++failures;
        return false;
    }
    const HWND hwnd = info.info.win.window;
    RECT outer{}, client{};
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    const RECT& work = monitor.rcWork;
    const UINT dpi = GetDpiForWindow(hwnd);
    std::printf("DPI %u; screen (%ld, %ld)-(%ld, %ld); usable (%ld, %ld)-(%ld, %ld)\n", dpi, screen.left, screen.top,
                screen.right, screen.bottom, work.left, work.top, work.right, work.bottom);
    std::printf("window (%ld, %ld)-(%ld, %ld), inner %ld x %ld pixels\n", outer.left, outer.top, outer.right,
                outer.bottom, client.right, client.bottom);

    expect(dpi == 144, "the display is at 144 DPI");
    expect(screen.right - screen.left == 1920 && screen.bottom - screen.top == 1080, "the display is 1920 x 1080");
    expect(outer.left >= work.left && outer.top >= work.top, "the top-left corner is on the usable area");
    expect(outer.right <= work.right && outer.bottom <= work.bottom, "the whole window is on the usable area");
    // At 144 DPI one point is 1.5 pixels: 1240 × 3 / 2 = 1860 pixels, which still fits the
    // 1920-pixel-wide display.
    expect(client.right == app::window_width * 3 / 2, "the inner area keeps its width of 1240 points");
    // 800 points would be 1200 pixels, more than the display's 1080, so the height must shrink,
    // but only down to min_window_height × 1.5.
    expect(client.bottom < app::window_height * 3 / 2 && client.bottom >= app::min_window_height * 3 / 2,
           "the inner area is lower than 800 points, not below 640");

    int w = 0, h = 0;
    const std::vector<unsigned char> rows = window_test::grab(w, h);
    stbi_write_png(out.c_str(), w, h, 4, rows.data(), w * 4);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morlo_window_high_dpi OUT.png\n");
        return 2;
    }
    const std::string out = argv[1];
    app::WindowHooks hooks;
    hooks.no_wait = true;
    hooks.after_frame = [&](app::AppState&, int frame) { return look(out, frame); };
    const int code = app::run_window(config::Settings{}, hooks);
    if (code != 0) return code;
    // With failures still at -1 the return below is 1, not 0.
    if (failures < 0) std::fprintf(stderr, "the window closed before it was looked at\n");
    return failures == 0 ? 0 : 1;
}
