/*
 * Builds Windows cursor handles from rendered frames or from animated cursor files, and hands them
 * to the system. A Cursor owns a CursorHandle through CursorRelease, which destroys the handle
 * unless set_system_cursor cleared it after the system took it over. cursor_from_frame copies the
 * fitted frame's pixels into a top-down 32-bit DIB, adds an all-zero mask, and joins the two with
 * CreateIconIndirect. Both bitmaps are deleted whether or not that call succeeds.
 */
#include "platform/cursors.h"

#include <string>
#include <vector>

#include "platform/cursor_fit.h"
#include "platform/platform.h"
#include "platform/windows/cursor_handle.h"

namespace platform {

// A handle already given to the system is null here, so only cursors that are still ours get
// destroyed.
void CursorRelease::operator()(CursorHandle* cursor) const {
    if (cursor->handle != nullptr) DestroyCursor(cursor->handle);
    delete cursor;
}

namespace {

// Captured right after the failing call, before any clean-up can overwrite it.
std::string last_error_text() { return os_error_text(static_cast<int>(GetLastError())); }

}  // namespace

morlo::Result<Cursor> cursor_from_frame(const render::Frame& source) {
    if (!frame_is_sound(source)) return morlo::fail("cursor frame is damaged");
    const render::Frame frame = fit_cursor_frame(source);
    const LONG w = static_cast<LONG>(frame.width);
    const LONG h = static_cast<LONG>(frame.height);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // negative: rows top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP color = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The error text is read before ReleaseDC, which could reset the last error.
    const std::string dib_error = color == nullptr ? last_error_text() : std::string();
    ReleaseDC(nullptr, screen);
    // A section made without pixel memory cannot be filled, so it is deleted and the call fails.
    if (color == nullptr || bits == nullptr) {
        if (color != nullptr) DeleteObject(color);
        return morlo::fail("CreateDIBSection failed: " + dib_error);
    }

    auto* dst = static_cast<std::uint8_t*>(bits);
    const std::uint8_t* src = frame.rgba.data();
    // Each pixel's red and blue are swapped, because the DIB stores blue, green, red, alpha.
    for (std::size_t i = 0, n = std::size_t(w) * h; i < n; ++i, src += 4, dst += 4) {
        dst[0] = src[2];
        dst[1] = src[1];
        dst[2] = src[0];
        dst[3] = src[3];
    }

    // The colour bitmap's alpha decides what shows; the mask only has to exist.
    // Its rows are padded to whole 16-bit words.
    const std::size_t mask_row = (std::size_t(w) + 15) / 8 / 2 * 2;
    // Mask row sizes: a 20-pixel row is (20 + 15) / 8 = 4, halved and doubled to 4 bytes; a
    // 9-pixel row is 24 / 8 = 3, which becomes 2 bytes.
    std::vector<std::uint8_t> zeros(mask_row * std::size_t(h), 0);
    HBITMAP mask = CreateBitmap(w, h, 1, 1, zeros.data());

    ICONINFO icon{};
    icon.fIcon = FALSE;  // a cursor
    icon.xHotspot = frame.hot_x;
    icon.yHotspot = frame.hot_y;
    icon.hbmMask = mask;
    icon.hbmColor = color;
    HICON made = CreateIconIndirect(&icon);
    const std::string icon_error = made == nullptr ? last_error_text() : std::string();
    if (mask != nullptr) DeleteObject(mask);
    DeleteObject(color);
    if (made == nullptr) return morlo::fail("CreateIconIndirect failed: " + icon_error);
    // The new Cursor owns the icon handle and destroys it when it goes, unless it is installed.
    return Cursor(new CursorHandle{made});
}

morlo::Result<Cursor> load_animated_cursor(const std::filesystem::path& file, std::uint32_t width,
                                           std::uint32_t height) {
    // LR_LOADFROMFILE reads the path as a file, at the width and height asked for.
    HANDLE loaded = LoadImageW(nullptr, file.c_str(), IMAGE_CURSOR, static_cast<int>(width),
                               static_cast<int>(height), LR_LOADFROMFILE);
    if (loaded == nullptr) return morlo::fail("Couldn't load animated cursor: " + last_error_text());
    return Cursor(new CursorHandle{static_cast<HCURSOR>(loaded)});
}

morlo::Status set_system_cursor(Cursor cursor, std::uint32_t role_id) {
    // On failure the handle stays in the Cursor, which still destroys it when it goes.
    if (!SetSystemCursor(cursor->handle, role_id)) return morlo::fail("SetSystemCursor failed: " + last_error_text());
    // The system destroys the handle when the role is replaced again.
    cursor->handle = nullptr;
    return {};
}

// The lock argument requires the caller to hold the install lock. SPI_SETCURSORS reloads every
// system cursor from the user's settings.
morlo::Status restore_default_cursors_locked(const CursorInstallLock&) {
    if (!SystemParametersInfoW(SPI_SETCURSORS, 0, nullptr, 0))
        return morlo::fail("Couldn't restore cursors: " + last_error_text());
    return {};
}

}  // namespace platform
