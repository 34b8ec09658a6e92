// The click-effect overlay on Windows: one thread, started once, that owns a
// hidden layered window and a global low-level mouse hook. The hook only
// posts each left or right press to the window; the window procedure hands
// the press and every 15 ms tick to the overlay's rules
// (click_overlay_core.h) and shows the frames the window gave it
// (click_effect_value.h) centred on the press. Failed calls are ignored: a
// missing overlay never troubles the rest of the program.

#include <windows.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "platform/click_effect_value.h"
#include "platform/click_overlay_core.h"

namespace platform {
namespace {

constexpr const wchar_t* window_class = L"MorloClickEffect";
constexpr UINT press_message = WM_APP + 1;
constexpr UINT_PTR frame_timer = 1;
constexpr DWORD overlay_styles = WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_LAYERED |
                                 WS_EX_NOACTIVATE;

// Written once by the overlay thread, read by the hook.
std::atomic<HWND> overlay_window{nullptr};

// Only the overlay thread touches these: the playing effect and the frame
// source taken when the thread started.
ClickOverlay overlay;
ClickFrameSource* source = nullptr;

LRESULT CALLBACK click_hook_proc(int code, WPARAM message, LPARAM event) {
    const HWND window = overlay_window.load();
    if (press_starts_effect(code, static_cast<std::uint32_t>(message)) && window != nullptr) {
        const auto* mouse = reinterpret_cast<const MSLLHOOKSTRUCT*>(event);
        PostMessageW(window, press_message, static_cast<WPARAM>(static_cast<INT_PTR>(mouse->pt.x)),
                     static_cast<LPARAM>(mouse->pt.y));
    }
    return CallNextHookEx(nullptr, code, message, event);
}

// The picture's premultiplied r, g, b, a into the DIB's b, g, r, a.
void copy_to_dib(const std::vector<std::uint8_t>& rgba, std::uint8_t* bgra) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        bgra[i] = rgba[i + 2];
        bgra[i + 1] = rgba[i + 1];
        bgra[i + 2] = rgba[i];
        bgra[i + 3] = rgba[i + 3];
    }
}

void draw_click_overlay(HWND window) {
    const auto frame = on_tick(overlay, ClickClock::now(), source->duration_ms);
    if (!frame) {
        KillTimer(window, frame_timer);
        ShowWindow(window, SW_HIDE);
        return;
    }
    const OverlayPlacement place = overlay_placement(GetDpiForSystem(), frame->x, frame->y);
    std::vector<std::uint8_t> picture;
    if (source->render) picture = source->render(frame->kind, frame->rgb, frame->progress, place.side);
    if (picture.size() != std::size_t{place.side} * place.side * 4) return;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = static_cast<LONG>(place.side);
    info.bmiHeader.biHeight = -static_cast<LONG>(place.side);  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib != nullptr && bits != nullptr) {
        copy_to_dib(picture, static_cast<std::uint8_t*>(bits));
        HGDIOBJ previous = SelectObject(memory, dib);
        POINT at{place.left, place.top};
        SIZE size{static_cast<LONG>(place.side), static_cast<LONG>(place.side)};
        POINT origin{0, 0};
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        UpdateLayeredWindow(window, screen, &at, &size, memory, &origin, 0, &blend, ULW_ALPHA);
        SelectObject(memory, previous);
        DeleteObject(dib);
        ShowWindow(window, SW_SHOWNOACTIVATE);
    } else if (dib != nullptr) {
        DeleteObject(dib);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

LRESULT CALLBACK click_overlay_wnd_proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_TIMER: draw_click_overlay(window); return 0;
        case press_message:
            if (on_press(overlay, click_effect_value(), press_coordinate(static_cast<std::int64_t>(w)),
                         press_coordinate(static_cast<std::int64_t>(l)), ClickClock::now())) {
                SetTimer(window, frame_timer, click_frame_period_ms, nullptr);
                draw_click_overlay(window);
            }
            return 0;
        default: return DefWindowProcW(window, message, w, l);
    }
}

DWORD WINAPI click_overlay_thread(LPVOID) {
    // Kept for the life of the process, as the thread is.
    source = new ClickFrameSource(click_frame_source());
    HINSTANCE module = GetModuleHandleW(nullptr);
    if (module == nullptr) return 0;
    WNDCLASSW cls{};
    cls.lpfnWndProc = click_overlay_wnd_proc;
    cls.hInstance = module;
    cls.lpszClassName = window_class;
    RegisterClassW(&cls);
    HWND window = CreateWindowExW(overlay_styles, window_class, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  module, nullptr);
    if (window == nullptr) return 0;
    overlay_window.exchange(window);
    if (SetWindowsHookExW(WH_MOUSE_LL, click_hook_proc, module, 0) == nullptr) return 0;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

}  // namespace

void start_click_overlay() {
    HANDLE thread = CreateThread(nullptr, 0, click_overlay_thread, nullptr, 0, nullptr);
    // Nobody joins it: it runs until the process ends.
    if (thread != nullptr) CloseHandle(thread);
}

}  // namespace platform
