// The part of making an animated cursor that is the same on every system:
// writing the file that the system then loads.

#include <cerrno>
#include <fstream>

#include "platform/cursor_bytes.h"
#include "platform/cursor_fit.h"
#include "platform/cursors.h"
#include "platform/platform.h"

namespace platform {
namespace {

std::string errno_text() {
    const int e = errno != 0 ? errno : EIO;
    return os_error_text(std::error_code(e, std::generic_category()));
}

morlo::Status write_bytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return morlo::fail(errno_text());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return morlo::fail(errno_text());
    return {};
}

}  // namespace

morlo::Result<Cursor> cursor_from_frames(const render::Rendered& rendered, const std::filesystem::path& file) {
    if (rendered.frames.empty()) return morlo::fail("no cursor frames to install");
    for (const auto& frame : rendered.frames) {
        if (!frame_is_sound(frame)) return morlo::fail("cursor frame is damaged");
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return morlo::fail(os_error_text(ec));
    if (auto written = write_bytes(file, ani_file_bytes(rendered)); !written)
        return morlo::fail("Couldn't write cursor file: " + written.error());
    const CursorSize size = fitted_cursor_size(rendered.frames[0].width, rendered.frames[0].height);
    return load_animated_cursor(file, size.width, size.height);
}

}  // namespace platform
