#pragma once
// Files the program could not read (settings.json, the editor draft) are kept
// beside themselves before anything replaces them: the user's last design or
// drawing may still be recovered from them.

#include <filesystem>
#include <functional>
#include <string_view>

#include "base/result.h"

namespace config {

// How many damaged copies of one file are kept; older ones go.
inline constexpr int kept_damaged_copies = 5;

// Renames `file` to the next free name of its damaged copies:
// "{name}.bad", then "{name}.bad.2", "{name}.bad.3", … (one more than the
// highest number in the folder), so a copy never replaces an older one. Then
// only the newest kept_damaged_copies copies stay. A missing `file` is no
// error. Fails with the system's text when the file cannot be renamed.
morlo::Status set_damaged_file_aside(const std::filesystem::path& file);

// The same, only while `file` is still damaged. It is read once more right
// before the move: another run of the program may have replaced it since it
// was found damaged, and a file whose text `usable` accepts now is good and
// stays where it is. One that cannot be read at all is still damaged.
morlo::Status set_still_damaged_file_aside(const std::filesystem::path& file,
                                           const std::function<bool(std::string_view text)>& usable);

}  // namespace config
