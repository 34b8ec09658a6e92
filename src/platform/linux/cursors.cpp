// The stand-in's system cursors are files, so tests and people can see what
// was installed: cursor-{id}.cur (a still cursor) or cursor-{id}.ani (a copy
// of the animated-cursor file that was loaded) in the stand-in folder.

#include "platform/cursors.h"

#include <cerrno>
#include <string>
#include <vector>

#include "platform/cursor_bytes.h"
#include "platform/cursor_fit.h"
#include "platform/cursor_reader.h"
#include "platform/files.h"
#include "platform/linux/standin_paths.h"
#include "platform/platform.h"

namespace platform {

struct CursorHandle {
    std::vector<std::uint8_t> file;
    const char* extension;  // "cur" or "ani"
};

void CursorRelease::operator()(CursorHandle* cursor) const { delete cursor; }

namespace {

std::string_view as_text(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// "cursor-{id}.cur" or "cursor-{id}.ani", and a regular file: what the
// stand-in writes. A folder or a file of another name there is someone else's.
bool is_cursor_file(const std::filesystem::path& p) {
    const std::string stem = p.stem().string();
    const std::string extension = p.extension().string();
    if (!stem.starts_with("cursor-") || (extension != ".cur" && extension != ".ani")) return false;
    const std::string id = stem.substr(7);
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return false;
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() == std::filesystem::file_type::regular;
}

}  // namespace

morlo::Result<Cursor> cursor_from_frame(const render::Frame& frame) {
    if (!frame_is_sound(frame)) return morlo::fail("cursor frame is damaged");
    return Cursor(new CursorHandle{cur_image_bytes(frame), "cur"});
}

morlo::Result<Cursor> load_animated_cursor(const std::filesystem::path& file, std::uint32_t, std::uint32_t) {
    auto text = read_whole_file(file, max_cursor_file_bytes);
    if (!text) return morlo::fail("Couldn't load animated cursor: " + text.error());
    std::vector<std::uint8_t> bytes(text->begin(), text->end());
    if (auto ani = read_ani_file(bytes); !ani) return morlo::fail("Couldn't load animated cursor: " + ani.error());
    return Cursor(new CursorHandle{std::move(bytes), "ani"});
}

morlo::Status set_system_cursor(Cursor cursor, std::uint32_t role_id) {
    auto dir = standin::state_dir();
    if (!dir) return morlo::fail("SetSystemCursor failed: " + os_error_text(ENOENT));
    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    if (ec) return morlo::fail("SetSystemCursor failed: " + os_error_text(ec));

    const std::string stem = "cursor-" + std::to_string(role_id);
    auto written = replace_file(*dir / (stem + "." + cursor->extension), as_text(cursor->file));
    if (!written) return morlo::fail("SetSystemCursor failed: " + written.error());
    // A role holds one cursor: drop the file of the other kind.
    const char* other = std::string_view(cursor->extension) == "cur" ? ".ani" : ".cur";
    if (is_cursor_file(*dir / (stem + other))) std::filesystem::remove(*dir / (stem + other), ec);
    return {};
}

morlo::Status restore_default_cursors_locked(const CursorInstallLock&) {
    auto dir = standin::state_dir();
    if (!dir) return {};
    std::error_code ec;
    if (!std::filesystem::exists(*dir, ec)) return {};
    std::vector<std::filesystem::path> doomed;
    for (std::filesystem::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (is_cursor_file(it->path())) doomed.push_back(it->path());
    }
    if (ec) return morlo::fail("Couldn't restore cursors: " + os_error_text(ec));
    for (const auto& p : doomed) {
        std::filesystem::remove(p, ec);
        if (ec) return morlo::fail("Couldn't restore cursors: " + os_error_text(ec));
    }
    return {};
}

}  // namespace platform
