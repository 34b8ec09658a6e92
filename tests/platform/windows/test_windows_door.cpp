/*
 * Runs the Windows side of the platform calls and checks each against what the system itself
 * reports: the roaming and fonts folders from the shell, the Run value under HKEY_CURRENT_USER,
 * the system DPI, and cursor handles read back through GetIconInfo and GetDIBits. The helpers here
 * ask the system directly, so each platform result is compared with an answer reached another way.
 * The tests change the user's Run key, settings folder and system cursors, and some leave files
 * under the roaming folder.
 */
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/settings.h"
#include "platform/cursor_bytes.h"
#include "platform/cursors.h"
#include "platform/files.h"
#include "platform/font_files.h"
#include "platform/platform.h"
#include "platform/windows/cursor_handle.h"
#include "platform/windows/wide_text.h"
#include "support/cursor_fixtures.h"
#include "support/wine_only.h"

using namespace test_support;
namespace fs = std::filesystem;

namespace {

// The per-user Run key that run_value and set_run_value read and write.
constexpr const wchar_t* run_key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// Asks the shell for the roaming application data folder through the older CSIDL call; an empty
// path means the call failed, which the tests assert against.
fs::path roaming_folder() {
    wchar_t path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, path))) return {};
    return path;
}

// The fonts folder as the shell reports it, asked here on its own.
fs::path known_fonts_folder() {
    // raw is freed with CoTaskMemFree whether or not the call succeeded, and CoTaskMemFree accepts
    // null.
    PWSTR raw = nullptr;
    fs::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &raw)) && raw != nullptr) folder = raw;
    CoTaskMemFree(raw);
    return folder;
}

// Reads a REG_SZ value; any failure, a missing value or one longer than the 4096-byte buffer
// alike, gives nullopt.
std::optional<std::wstring> run_value(const wchar_t* name) {
    wchar_t buffer[2048];
    // The size is in bytes, not characters, as RegGetValueW expects.
    DWORD size = sizeof(buffer);
    if (RegGetValueW(HKEY_CURRENT_USER, run_key, name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(buffer);
}

void set_run_value(const wchar_t* name, const std::wstring& value) {
    // The byte count includes the terminating null, as REG_SZ data should.
    RegSetKeyValueW(HKEY_CURRENT_USER, run_key, name, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

std::wstring program_path() {
    wchar_t path[MAX_PATH] = {};
    // The running executable's path, which the Run value must hold in quotes.
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// What look_at gathers; when GetIconInfo fails, is_cursor stays false and every other field stays
// zero or empty.
struct CursorLook {
    bool is_cursor = false;
    DWORD hot_x = 0, hot_y = 0;
    LONG width = 0, height = 0;
    std::vector<std::uint8_t> bgra;  // top row first
};

// What the system made of a cursor handle: its kind, hotspot, size and pixels.
CursorLook look_at(HCURSOR cursor) {
    CursorLook look;
    ICONINFO info{};
    if (!GetIconInfo(cursor, &info)) return look;
    // fIcon is false for a cursor, so this tells a cursor from an icon.
    look.is_cursor = !info.fIcon;
    look.hot_x = info.xHotspot;
    look.hot_y = info.yHotspot;
    if (info.hbmColor != nullptr) {
        BITMAP bm{};
        GetObjectW(info.hbmColor, sizeof(bm), &bm);
        look.width = bm.bmWidth;
        look.height = bm.bmHeight;
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = bm.bmWidth;
        // A negative height asks GetDIBits for top-down rows, matching bgra's top row first order.
        bi.bmiHeader.biHeight = -bm.bmHeight;
        bi.bmiHeader.biPlanes = 1;
        // Thirty-two bits per pixel gives four bytes each, in B, G, R, A order.
        bi.bmiHeader.biBitCount = 32;
        look.bgra.resize(std::size_t(bm.bmWidth) * bm.bmHeight * 4);
        HDC screen = GetDC(nullptr);
        GetDIBits(screen, info.hbmColor, 0, bm.bmHeight, look.bgra.data(), &bi, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        // GetIconInfo hands back its own bitmaps, which the caller must delete; the mask is
        // deleted below even when there is no colour bitmap.
        DeleteObject(info.hbmColor);
    }
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    return look;
}

// Reads the whole file in binary; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> file_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(WindowsFolders, SettingsFolderLiesInTheRoamingFolderAndTakesOverTheFormerName) {
    const fs::path roaming = roaming_folder();
    ASSERT_FALSE(roaming.empty());
    EXPECT_EQ(platform::roaming_app_data_dir(), roaming);

    std::error_code ec;
    // Removing the new-name folder first makes settings_dir move the former folder into place
    // instead of finding one already there.
    fs::remove_all(roaming / "Morlo", ec);
    fs::create_directories(roaming / "Vantrel");
    std::ofstream(roaming / "Vantrel" / "settings.json") << "{}";

    // settings_dir moves the former folder, settings.json and all, to the new name and leaves no
    // former folder behind.
    EXPECT_EQ(config::settings_dir(), roaming / "Morlo");
    EXPECT_TRUE(fs::exists(roaming / "Morlo" / "settings.json"));
    EXPECT_FALSE(fs::exists(roaming / "Vantrel"));
}

TEST(WindowsFolders, ErrorTextsCarryTheSystemMessageAndNumber) {
    // ERROR_FILE_NOT_FOUND is 2; the text must hold a system message before that suffix, not the
    // suffix alone.
    const std::string text = platform::os_error_text(ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(text.ends_with(" (os error 2)")) << text;
    EXPECT_GT(text.size(), std::string(" (os error 2)").size()) << text;

    auto moved = platform::move_folder(roaming_folder() / "no-such-folder", roaming_folder() / "elsewhere");
    ASSERT_FALSE(moved);
    EXPECT_TRUE(moved.error().ends_with("(os error 2)")) << moved.error();
}

TEST(WindowsFolders, InterfaceFontsAreReadFromTheFontsFolderTheShellReports) {
    const fs::path fonts = known_fonts_folder();
    ASSERT_FALSE(fonts.empty());
    const platform::FontFiles files = platform::system_font_files();
    // All three interface font paths are built under the shell's fonts folder.
    EXPECT_EQ(files.regular, fonts / "segoeui.ttf");
    EXPECT_EQ(files.semibold, fonts / "seguisb.ttf");
    EXPECT_EQ(files.bold, fonts / "segoeuib.ttf");
    // The test prefix keeps stand-ins under the regular and bold names there.
    auto regular = platform::read_whole_file(files.regular, 64 << 20);
    ASSERT_TRUE(regular.ok()) << regular.error();
    EXPECT_FALSE(regular->empty());
}

TEST(WindowsRunKey, ValueIsWrittenReadAndRemovedWithTheFormerNameGone) {
    // A former-name value is planted before each change; turning sign-in on and turning it off
    // both delete it.
    set_run_value(L"Vantrel", L"\"C:\\old\\vantrel.exe\" --apply");
    ASSERT_TRUE(platform::set_run_at_sign_in(true));
    // The value is the quoted executable path followed by --apply.
    EXPECT_EQ(run_value(L"Morlo"), L"\"" + program_path() + L"\" --apply");
    EXPECT_EQ(run_value(L"Vantrel"), std::nullopt);

    set_run_value(L"Vantrel", L"\"C:\\old\\vantrel.exe\" --apply");
    ASSERT_TRUE(platform::set_run_at_sign_in(false));
    EXPECT_EQ(run_value(L"Morlo"), std::nullopt);
    EXPECT_EQ(run_value(L"Vantrel"), std::nullopt);

    // Turning sign-in off when there is no value is no error.
    EXPECT_TRUE(platform::set_run_at_sign_in(false));
}

TEST(WindowsDpi, ScaleFollowsTheSystemDpi) {
    EXPECT_EQ(platform::system_dpi(), GetDpiForSystem());
    // Scale is DPI over 96 but never below 1: 144 gives 1.5, 72 gives 1.0.
    EXPECT_EQ(platform::system_scale(), std::max(GetDpiForSystem() / 96.0f, 1.0f));
}

TEST(WindowsCursors, StillFrameBecomesACursorWithItsHotspotAndPixels) {
    const auto frame = patterned_frame(32, 24, 5, 21);
    auto cursor = platform::cursor_from_frame(frame);
    ASSERT_TRUE(cursor) << cursor.error();
    const CursorLook look = look_at((*cursor)->handle);
    EXPECT_TRUE(look.is_cursor);
    EXPECT_EQ(look.hot_x, 5u);
    EXPECT_EQ(look.hot_y, 21u);
    ASSERT_EQ(look.width, 32);
    ASSERT_EQ(look.height, 24);
    // The pixel at (7, 3), as b, g, r, a.
    const std::uint8_t* want = frame.rgba.data() + (3 * 32 + 7) * 4;
    const std::uint8_t* got = look.bgra.data() + (3 * 32 + 7) * 4;
    EXPECT_EQ(got[0], want[2]);
    EXPECT_EQ(got[1], want[1]);
    EXPECT_EQ(got[2], want[0]);
    EXPECT_EQ(got[3], want[3]);

    ASSERT_TRUE(platform::set_system_cursor(std::move(*cursor), 32512));
}

TEST(WindowsCursors, OversizedFrameIsFittedTo256) {
    // 600 by 300 scaled by 256 / 600 gives 256 by 128; hotspot (599, 150) becomes (255.57, 64),
    // its x kept inside the last column, 255.
    auto cursor = platform::cursor_from_frame(patterned_frame(600, 300, 599, 150));
    ASSERT_TRUE(cursor) << cursor.error();
    const CursorLook look = look_at((*cursor)->handle);
    EXPECT_EQ(look.width, 256);
    EXPECT_EQ(look.height, 128);
    EXPECT_EQ(look.hot_x, 255u);
    EXPECT_EQ(look.hot_y, 64u);
}

TEST(WindowsCursors, AnimatedFramesAreWrittenLoadedAndInstalled) {
    const auto dir = config::settings_dir();
    ASSERT_TRUE(dir);
    const auto file = *dir / "animated.ani";
    std::error_code ec;
    // The old file is removed so the byte comparison below checks this run's write.
    fs::remove(file, ec);

    const auto rendered = animation(3, 32, 32, 100);
    auto cursor = platform::cursor_from_frames(rendered, file);
    ASSERT_TRUE(cursor) << cursor.error();
    EXPECT_EQ(file_bytes(file), platform::ani_file_bytes(rendered));
    const CursorLook look = look_at((*cursor)->handle);
    EXPECT_TRUE(look.is_cursor);
    // The handle reports the first frame's hotspot.
    EXPECT_EQ(look.hot_x, rendered.frames[0].hot_x);
    EXPECT_EQ(look.hot_y, rendered.frames[0].hot_y);
    EXPECT_EQ(look.width, 32);

    // The same file straight through LoadImageW, as the system reads it.
    HANDLE direct = LoadImageW(nullptr, file.c_str(), IMAGE_CURSOR, 32, 32, LR_LOADFROMFILE);
    ASSERT_NE(direct, nullptr);
    DestroyCursor(static_cast<HCURSOR>(direct));

    ASSERT_TRUE(platform::set_system_cursor(std::move(*cursor), 32650));
}

TEST(WindowsCursors, OversizedAnimationLoadsAt256) {
    const auto file = roaming_folder() / "Morlo" / "set-3.ani";
    render::Rendered rendered = animation(2, 300, 300, 40);
    // Hotspot (299, 150) in a 300-pixel square, scaled by 256 / 300, gives x 255.15, kept at 255,
    // and y exactly 128.
    rendered.frames[0].hot_x = 299;
    rendered.frames[0].hot_y = 150;
    auto cursor = platform::cursor_from_frames(rendered, file);
    ASSERT_TRUE(cursor) << cursor.error();
    const CursorLook look = look_at((*cursor)->handle);
    EXPECT_EQ(look.width, 256);
    EXPECT_EQ(look.hot_x, 255u);
    EXPECT_EQ(look.hot_y, 128u);
}

TEST(WindowsCursors, FailuresCarryTheirMessages) {
    const fs::path root = roaming_folder() / "Morlo";
    const fs::path bad = root / "bad.ani";
    fs::create_directories(root);
    // The RIFF and ACON markers are there but nothing valid follows, so loading fails with the
    // system's error number.
    std::ofstream(bad, std::ios::binary) << "RIFF....ACONnot a cursor";
    auto loaded = platform::load_animated_cursor(bad, 32, 32);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(loaded.error().starts_with("Couldn't load animated cursor: ")) << loaded.error();
    EXPECT_NE(loaded.error().find("(os error "), std::string::npos) << loaded.error();

    // A folder where the file should go makes the write fail with the write prefix.
    fs::create_directories(root / "taken.ani");
    auto written = platform::cursor_from_frames(animation(2, 8, 8, 100), root / "taken.ani");
    ASSERT_FALSE(written);
    EXPECT_TRUE(written.error().starts_with("Couldn't write cursor file: ")) << written.error();
}

TEST(WindowsCursors, RestoreSucceedsAndUnderWineReportsTheSystemsRefusal) {
    auto restored = platform::restore_default_cursors();
    // Outside Wine, restoring must succeed.
    if (!under_wine()) {
        EXPECT_TRUE(restored) << restored.error();
        return;
    }
    // Wine does not implement SPI_SETCURSORS and answers ERROR_INVALID_SPI_VALUE.
    ASSERT_FALSE(restored);
    EXPECT_TRUE(restored.error().starts_with("Couldn't restore cursors: ")) << restored.error();
    // 1439 is the number of ERROR_INVALID_SPI_VALUE, named above.
    EXPECT_TRUE(restored.error().ends_with("(os error 1439)")) << restored.error();
}
