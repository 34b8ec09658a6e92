#pragma once
// The user's saved pixel cursors: one compact JSON file per PixelArt in the
// settings folder's "custom" folder, named after the cursor's id kept to
// ASCII letters and digits. No state of its own: every call goes to the disk.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "config/pixel_art.h"

namespace library {

// The id with everything but A–Z, a–z and 0–9 removed, order kept.
std::string sanitize_id(std::string_view id);

// settings folder / "custom"; none without a settings folder. Creates nothing.
std::optional<std::filesystem::path> custom_dir();

// settings folder / "custom" / "{file id}.json"; none when the file id is
// empty or there is no settings folder. Creates nothing.
std::optional<std::filesystem::path> custom_path(std::string_view id);

// Writes the cursor's file (replacing it atomically), creating the folder.
// Fails with "no config directory", the system's error text when the folder
// cannot be made, or "Couldn't save: {}".
morlo::Status save_custom(const config::PixelArt& art);

// Removes the cursor's file: "bad id" without a path, "Couldn't delete: {}"
// when the removal fails (a missing file included).
morlo::Status delete_custom(std::string_view id);

// Every readable, valid cursor of the folder, newest file first (ties keep
// the folder's order). Skipped files are left alone; never fails.
std::vector<config::PixelArt> list_custom();

// One file read, parsed and checked; none when any step fails.
std::optional<config::PixelArt> load_custom_file(const std::filesystem::path& path);

}  // namespace library
