// morlo.exe on a system whose graphics driver offers no OpenGL 3.2: it must
// say why in a message box, since a program started from Explorer has no
// console for its standard error, and exit with code 1 once the box is
// closed. A picture of the box is left in the build folder. Under Wine, Mesa held to OpenGL 3.1 (MESA_GL_VERSION_OVERRIDE, set
// by the test's environment) plays such a driver; a real Windows has no such
// switch, so the test is skipped there.

#include <windows.h>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "support/wine_only.h"

namespace {

using namespace std::chrono_literals;

struct BoxSearch {
    DWORD process = 0;
    HWND box = nullptr;
};

// The message box is a dialog (class "#32770") of the started program, once
// it shows.
BOOL CALLBACK find_box(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<BoxSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t cls[16] = {};
    GetClassNameW(window, cls, 16);
    if (owner == search->process && std::wstring(cls) == L"#32770" && IsWindowVisible(window)) {
        search->box = window;
        return FALSE;
    }
    return TRUE;
}

// What the window shows, from the screen, as a PNG to look at.
void picture_of(HWND window, const char* path) {
    RECT r{};
    GetWindowRect(window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0) return;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
        SelectObject(memory, old);
        auto* px = static_cast<unsigned char*>(bits);
        for (int i = 0; i < w * h; ++i) {
            std::swap(px[i * 4], px[i * 4 + 2]);
            px[i * 4 + 3] = 255;
        }
        stbi_write_png(path, w, h, 4, px, w * 4);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

std::wstring text_of(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

}  // namespace

TEST(WindowFailureBox, UnderWineWithoutOpenGl32TheReasonShowsInABoxAndTheExitCodeIs1) {
    if (!test_support::under_wine()) GTEST_SKIP() << "only Mesa under Wine can be held below OpenGL 3.2";

    const std::wstring program = std::filesystem::absolute(MORLO_PROGRAM).wstring();
    std::wstring command = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));

    BoxSearch search;
    search.process = process.dwProcessId;
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (!search.box && std::chrono::steady_clock::now() < give_up &&
           WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        EnumWindows(find_box, reinterpret_cast<LPARAM>(&search));
        if (!search.box) std::this_thread::sleep_for(50ms);
    }
    EXPECT_NE(search.box, nullptr) << "no message box";
    if (search.box) {
        EXPECT_EQ(text_of(search.box), L"Morlo");
        // The box's text is its static control 0xFFFF.
        const std::wstring text = text_of(GetDlgItem(search.box, 0xFFFF));
        // The whole text: the system's last error, left over from some
        // earlier call, must not trail behind it.
        EXPECT_EQ(text, L"Morlo could not open its window.\n\nThe graphics driver gave no OpenGL 3.2 context. "
                        L"Updating the graphics driver may help.");
        std::this_thread::sleep_for(500ms);  // drawn by then
        picture_of(search.box, MORLO_BOX_PICTURE);
        PostMessageW(search.box, WM_COMMAND, IDOK, 0);
    }

    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 99);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 1u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}
