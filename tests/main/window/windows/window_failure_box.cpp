// morlo.exe on graphics drivers it cannot draw with: it must say why in a
// message box, since a program started from Explorer has no console for its
// standard error, write the same reason as one "Error:" line on standard
// error, and exit with code 1 once the box is closed, with no other box
// after it (the C runtime's "Assertion failed!" from the toolkit, say). A
// picture of each box is left in the build folder.
//
// Under Wine, Mesa plays the drivers: held below OpenGL 3.2
// (MESA_GL_VERSION_OVERRIDE) and, for a driver from before OpenGL 3, behind
// the Linux build's stand-in libGL (old_gl_driver.cpp). A Windows program
// cannot hand a Linux variable to the program it starts, so each driver is
// one run of this test with the environment its row names (CTest sets it);
// a real Windows has no such switch, so the test is skipped there.

#include <windows.h>

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/wine_only.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct BoxSearch {
    DWORD process = 0;
    HWND except = nullptr;
    HWND box = nullptr;
};

// A message box is a dialog (class "#32770") of the started program, once it
// shows.
BOOL CALLBACK find_box(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<BoxSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t cls[16] = {};
    GetClassNameW(window, cls, 16);
    if (owner == search->process && window != search->except && std::wstring(cls) == L"#32770" &&
        IsWindowVisible(window)) {
        search->box = window;
        return FALSE;
    }
    return TRUE;
}

HWND box_of(DWORD process, HWND except = nullptr) {
    BoxSearch search;
    search.process = process;
    search.except = except;
    EnumWindows(find_box, reinterpret_cast<LPARAM>(&search));
    return search.box;
}

// What the window shows, from the screen, as a PNG to look at.
void picture_of(HWND window, const std::string& path) {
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
        stbi_write_png(path.c_str(), w, h, 4, px, w * 4);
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

// A box's title and text (its static control 0xFFFF).
std::wstring title_and_text(HWND box) { return text_of(box) + L": " + text_of(GetDlgItem(box, 0xFFFF)); }

std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// This process's value of an environment variable, which Wine takes from
// the Linux one; nothing when it is not set.
std::optional<std::string> environment_value(const char* name) {
    char value[4096];
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof(value));
    if (n == 0 || n >= sizeof(value)) return std::nullopt;
    return std::string(value, n);
}

// A file the started program writes as its standard output or error, gone
// once closed.
class CapturedStream {
public:
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;
    explicit CapturedStream(const char* name) {
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("morlo-failure-box-" + std::to_string(GetCurrentProcessId()) + "-" + name);
        handle_ = CreateFileW(path.wstring().c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    }
    ~CapturedStream() {
        if (valid()) CloseHandle(handle_);
    }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE handle() const { return handle_; }
    // Everything written to it.
    std::string read() const {
        std::string all;
        if (!valid() || SetFilePointer(handle_, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return all;
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(handle_, chunk, sizeof(chunk), &got, nullptr) && got > 0) all.append(chunk, got);
        return all;
    }

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// The started program, ended and waited for whatever happens.
class StartedProgram {
public:
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    StartedProgram(const std::wstring& program, HANDLE out, HANDLE err) {
        std::wstring command = L"\"" + program + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = out;
        startup.hStdError = err;
        if (CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                           &process_)) {
            CloseHandle(process_.hThread);
            started_ = true;
        }
    }
    ~StartedProgram() {
        if (!started_) return;
        if (running()) {
            TerminateProcess(process_.hProcess, 99);
            WaitForSingleObject(process_.hProcess, 10000);
        }
        CloseHandle(process_.hProcess);
    }
    bool started() const { return started_; }
    DWORD id() const { return process_.dwProcessId; }
    bool running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    // False when it was still running after `limit`.
    bool wait(std::chrono::milliseconds limit) const {
        return WaitForSingleObject(process_.hProcess, static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
    }
    void end() const { TerminateProcess(process_.hProcess, 99); }
    DWORD exit_code() const {
        DWORD code = DWORD(-1);
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

struct Driver {
    const char* name;  // names the box's picture
    std::vector<std::pair<const char*, std::string>> environment;
    std::string reason;
};

// The driver the environment plays, if any.
const Driver* played(const std::vector<Driver>& drivers) {
    for (const Driver& driver : drivers) {
        const bool all = std::all_of(driver.environment.begin(), driver.environment.end(), [](const auto& variable) {
            return environment_value(variable.first) == variable.second;
        });
        if (all) return &driver;
    }
    return nullptr;
}

}  // namespace

TEST(WindowFailureBox, UnderWineOnADriverWithoutOpenGl32TheReasonShowsInABoxAndOnStandardErrorAndTheExitCodeIs1) {
    if (!test_support::under_wine()) GTEST_SKIP() << "only Mesa under Wine can be held below OpenGL 3.2";

    const std::vector<Driver> drivers = {
        // A driver that makes contexts by version, but none of 3.2.
        {"no-context",
         {{"MESA_GL_VERSION_OVERRIDE", "3.1"}},
         "The graphics driver gave no OpenGL 3.2 context. Updating the graphics driver may help."},
        // A driver that cannot be asked for a version at all: SDL hands back
        // the old-style context it made first, which reports OpenGL 2.1.
        {"old-driver",
         {{"LD_LIBRARY_PATH", MORLO_OLD_GL_DRIVER},
          {"MESA_GL_VERSION_OVERRIDE", "2.1"},
          {"MESA_GLSL_VERSION_OVERRIDE", "120"}},
         "The graphics driver offers OpenGL 2.1; Morlo needs 3.2. Updating the graphics driver may help."},
    };
    const Driver* driver = played(drivers);
    ASSERT_NE(driver, nullptr) << "the environment plays none of the drivers: run this test through CTest";
    SCOPED_TRACE(driver->name);
    // A path of the Linux build, on Wine's drive of the whole file system
    // like the build folder this runs in.
    if (environment_value("LD_LIBRARY_PATH") == MORLO_OLD_GL_DRIVER) {
        ASSERT_TRUE(std::filesystem::exists(std::string(MORLO_OLD_GL_DRIVER) + "/libGL.so.1"))
            << "the stand-in libGL.so.1 of the Linux build is missing: build that first (make build)";
    }

    const CapturedStream out("out"), err("err");
    ASSERT_TRUE(out.valid() && err.valid());
    const StartedProgram morlo(std::filesystem::absolute(MORLO_PROGRAM).wstring(), out.handle(), err.handle());
    ASSERT_TRUE(morlo.started());

    HWND box = nullptr;
    for (const auto give_up = Clock::now() + 60s; !box && Clock::now() < give_up && morlo.running();) {
        box = box_of(morlo.id());
        if (!box) std::this_thread::sleep_for(50ms);
    }
    EXPECT_NE(box, nullptr) << "no message box";
    if (box) {
        // The whole text: nothing may trail behind the reason, such as the
        // system's last error left over from some earlier call.
        EXPECT_EQ(title_and_text(box), L"Morlo: Morlo could not open its window.\n\n" + wide(driver->reason));
        std::this_thread::sleep_for(500ms);  // drawn by then
        picture_of(box, std::string(MORLO_BOX_PICTURES) + "-" + driver->name + ".png");
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }

    // Once its box is closed, the program ends without showing another.
    std::wstring other;
    for (const auto give_up = Clock::now() + 60s; other.empty() && !morlo.wait(50ms) && Clock::now() < give_up;)
        if (HWND next = box_of(morlo.id(), box)) other = title_and_text(next);
    EXPECT_EQ(other, L"") << "another box after the program's own";
    if (!morlo.wait(0ms)) {
        ADD_FAILURE() << "still running";
        morlo.end();
        morlo.wait(10s);
    }
    EXPECT_EQ(morlo.exit_code(), 1u);
    EXPECT_EQ(err.read(), "Error: " + driver->reason + "\r\n");
    EXPECT_EQ(out.read(), "");
}
