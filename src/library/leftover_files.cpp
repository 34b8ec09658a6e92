/*
 * Collects the door folders, the settings folder and its "custom" folder, leaving out those that
 * have no path. It then sweeps each folder for writer temporaries older than a minute, ignoring
 * each sweep's result.
 */
#include "library/leftover_files.h"

#include <chrono>
#include <filesystem>
#include <vector>

#include "config/settings.h"
#include "library/saved_cursors.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace library {

void remove_leftover_files() {
    std::vector<std::filesystem::path> folders = platform::door_folders();
    if (auto dir = config::settings_dir()) folders.push_back(*dir);
    if (auto dir = custom_dir()) folders.push_back(*dir);
    for (const auto& folder : folders) (void)platform::remove_stale_temporary_files(folder, std::chrono::minutes(1));
}

}  // namespace library
