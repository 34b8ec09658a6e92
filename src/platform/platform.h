#pragma once
// The door to the operating system. Everything above this module reaches the
// system only through these calls and those of cursors.h; there is one
// implementation for Windows (src/platform/windows) and a stand-in for Linux
// (src/platform/linux).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/result.h"

namespace platform {

// The per-user roaming application-data folder ($XDG_CONFIG_HOME or
// ~/.config on Linux); none when the system does not report one.
std::optional<std::filesystem::path> roaming_app_data_dir();

// The folders in which the door keeps files of its own: the Linux stand-in's
// folder; none on Windows, where the system keeps that state.
std::vector<std::filesystem::path> door_folders();

// Renames a folder to a new name within the same parent.
morlo::Status move_folder(const std::filesystem::path& from, const std::filesystem::path& to);

// Renames a file to a name within the same folder that is not taken; fails
// with the system's text, and changes nothing, when `to` already exists.
morlo::Status move_file_to_new_name(const std::filesystem::path& from, const std::filesystem::path& to);

// The system's message for an error with its number: "{message} (os error {n})".
std::string os_error_text(int code);
std::string os_error_text(const std::error_code& ec);

// Writes or removes the sign-in Run value that starts "morlo --apply".
morlo::Status set_run_at_sign_in(bool on);

// Sends standard output and error to the console the program was started
// from, when they lead nowhere: on Windows the program is a windowed one
// with no console of its own, so that none flashes up at sign-in. Streams the
// parent handed over (a pipe, a file) are kept. Nothing to do on Linux.
void attach_parent_console();

// Tells the user of a failure that ends the program in a message box with
// an OK button, and returns once it is closed: a program started from
// Explorer or at sign-in has no console to read standard error in. Nothing
// on Linux, where standard error is the place.
void show_error_box(const std::string& title, const std::string& text);

// Whether the environment names a display for the window to open on, and
// how to tell the user which: on Linux the X and Wayland displays (a session
// over SSH names neither); a Windows session always has its desktop, which
// needs no words.
struct DisplayNames {
    bool any = true;
    std::string described;  // "DISPLAY is \":0\" and WAYLAND_DISPLAY is not set"
};
DisplayNames display_names();

// Lets the allocator keep the memory the program frees for its next use
// instead of handing it back to the system at once. Renders make and free
// many canvas-sized blocks (a frame of the 256-pixel cap is 256 KB), and
// memory handed back is cleared and mapped in again, page by page, on the
// next render: on Linux blocks up to 64 MB then come from the heap and up to
// 256 MB of free heap is kept. The Windows heap is left as it is. Called
// once, at start-up, before any other thread runs.
void keep_freed_memory();

// The system's DPI (96 at 100 %).
std::uint32_t system_dpi();

// max(system DPI / 96, 1), in single precision.
float system_scale();

}  // namespace platform
