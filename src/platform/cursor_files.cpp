// The part of making an animated cursor that is the same on every system:
// writing the file that the system then loads.

#include "platform/cursor_bytes.h"
#include "platform/cursor_fit.h"
#include "platform/cursors.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace platform {

morlo::Result<Cursor> cursor_from_frames(const render::Rendered& rendered, const std::filesystem::path& file) {
    if (rendered.frames.empty()) return morlo::fail("no cursor frames to install");
    for (const auto& frame : rendered.frames) {
        if (!frame_is_sound(frame)) return morlo::fail("cursor frame is damaged");
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return morlo::fail(os_error_text(ec));
    const std::vector<std::uint8_t> bytes = ani_file_bytes(rendered);
    // Through a temporary file: a program killed while writing must not leave
    // a half-written file that the system would load at the next sign-in.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto written = replace_file(file, text); !written)
        return morlo::fail("Couldn't write cursor file: " + written.error());
    const CursorSize size = fitted_cursor_size(rendered.frames[0].width, rendered.frames[0].height);
    return load_animated_cursor(file, size.width, size.height);
}

}  // namespace platform
