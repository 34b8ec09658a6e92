#pragma once
// The user's saved pixel cursors: one compact JSON file per PixelArt in the
// settings folder's "custom" folder, named after the cursor's id kept to
// ASCII letters and digits. No state of its own: every call goes to the disk,
// except the listing that remembers what it read last (CustomListing).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "config/file_writer.h"
#include "config/pixel_art.h"

namespace library {

// The id with everything but A–Z, a–z and 0–9 removed, order kept.
std::string sanitize_id(std::string_view id);

// settings folder / "custom"; none without a settings folder. Creates nothing.
std::optional<std::filesystem::path> custom_dir();

// settings folder / "custom" / "{file id}.json"; none when the file id is
// empty or there is no settings folder. Creates nothing.
std::optional<std::filesystem::path> custom_path(std::string_view id);

// settings folder / "custom"; none without a settings folder.
std::optional<std::filesystem::path> custom_folder();

// Writes the cursor's file (replacing it atomically), creating the folder.
// Fails with "no config directory", the system's error text when the folder
// cannot be made, or "Couldn't save: {}".
morlo::Status save_custom(const config::PixelArt& art);

// The two halves of save_custom: the path of the cursor's file, with the
// folder made ("no config directory" or the system's error text), ...
morlo::Result<std::filesystem::path> prepare_custom_file(std::string_view id);
// ... and the file written there ("Couldn't save: {}").
morlo::Status write_custom(const std::filesystem::path& file, const config::PixelArt& art);

// Removes the cursor's file: "bad id" without a path, "Couldn't delete: {}"
// when the removal fails (a missing file included).
morlo::Status delete_custom(std::string_view id);

// Every readable, valid cursor of the folder, newest file first (ties keep
// the folder's order). Skipped files are left alone; never fails. Waits for
// the writes of this process still queued for the folder.
std::vector<config::PixelArt> list_custom();

// What a listing found in each file, by the file's size and last-write time:
// a later listing reads again only the files whose size or time changed, and
// keeps the rest as they were, pixels shared. A file that did not read as a
// valid cursor is remembered as such.
struct ListedFile {
    config::FileStamp stamp;
    std::optional<config::PixelArt> art;
};
using CustomListing = std::map<std::filesystem::path, ListedFile>;

// The same listing, reading only what `known` does not hold as it is now, and
// leaving in `known` what it found. It does not wait for queued writes: a
// file being replaced lists with its old content or its new one.
std::vector<config::PixelArt> list_custom(CustomListing& known);

// A file just written with this cursor: the next listing takes it as it is.
void remember_custom(CustomListing& known, const std::filesystem::path& file, const config::FileStamp& stamp,
                     const config::PixelArt& art);

// One file read, parsed and checked; none when any step fails.
std::optional<config::PixelArt> load_custom_file(const std::filesystem::path& path);

}  // namespace library
