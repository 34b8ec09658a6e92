#pragma once
// The door's system cursor calls: make a cursor from rendered frames, hand it
// to the system for one role, and put the user's own cursors back. Nothing
// here renders; the installer (install/) decides what goes on which role.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "base/result.h"
#include "platform/install_lock.h"
#include "render/frame/frame.h"

namespace platform {

// A cursor made but not yet handed to the system; each OS defines it.
struct CursorHandle;
struct CursorRelease {
    void operator()(CursorHandle* cursor) const;
};
using Cursor = std::unique_ptr<CursorHandle, CursorRelease>;

// A still cursor from one frame (fitted to 256 × 256 first).
morlo::Result<Cursor> cursor_from_frame(const render::Frame& frame);

// An animated cursor: writes the frames as an animated-cursor file at `file`
// (creating its folder), then loads the cursor from that file so that the
// system keeps animating it after the program ends.
morlo::Result<Cursor> cursor_from_frames(const render::Rendered& rendered, const std::filesystem::path& file);

// Loads an animated-cursor file; width and height are its first frame's.
morlo::Result<Cursor> load_animated_cursor(const std::filesystem::path& file, std::uint32_t width,
                                           std::uint32_t height);

// Replaces the system cursor `role_id` (cursor_roles.h). On success the
// system owns the cursor. An install holds the install lock around its
// calls of this and of cursor_from_frames.
morlo::Status set_system_cursor(Cursor cursor, std::uint32_t role_id);

// Reloads the user's cursor scheme for every role. The animated-cursor files
// stay where they are. Waits, as an install does, for one running elsewhere,
// up to `lock_wait`.
morlo::Status restore_default_cursors(std::chrono::milliseconds lock_wait = cursor_install_wait);

// The same for a caller that already holds the install lock, which an
// install of one cursor does around restoring the others and setting it.
morlo::Status restore_default_cursors_locked(const CursorInstallLock& held);

}  // namespace platform
