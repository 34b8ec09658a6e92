// The temporary files a killed run left in the program's folders go at the
// next start; nothing else does.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "library/leftover_files.h"
#include "support/temp_home.h"
#include "support/temporary_files.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::temporary_files_in;
using test_support::write_file;

namespace {

void write_aged(const fs::path& file, std::chrono::minutes age) {
    write_file(file, "left over");
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

}  // namespace

TEST(LeftoverFiles, StaleTemporaryFilesGoFromTheProgramsOwnFoldersOnly) {
    test_support::TempHome home;
    const fs::path settings = home.config() / "Morlo";
    const fs::path ours[] = {settings, settings / "custom", home.state() / "morlo-standin"};
    for (const auto& folder : ours) {
        write_aged(folder / ".morlo-7-1.tmp", 2min);
        write_aged(folder / "c1.json.tmp", 90min);
        write_aged(folder / ".morlo-7-2.tmp", 0min);  // a run still writing
    }
    // Folders the program does not replace files in.
    const fs::path others[] = {home.config(), settings / "images", settings / "custom" / "deeper"};
    for (const auto& folder : others) write_aged(folder / ".morlo-7-3.tmp", 2min);

    library::remove_leftover_files();
    for (const auto& folder : ours)
        EXPECT_EQ(temporary_files_in(folder), std::vector<std::string>{".morlo-7-2.tmp"}) << folder;
    for (const auto& folder : others)
        EXPECT_EQ(temporary_files_in(folder), std::vector<std::string>{".morlo-7-3.tmp"}) << folder;
}
