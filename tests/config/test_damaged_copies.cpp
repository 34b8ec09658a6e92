// Damaged files set aside under names that never replace an older copy, of
// which only the newest few stay.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/damaged_copies.h"
#include "support/files.h"

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;

namespace {

// The names are sorted, so the result does not depend on the order in which the folder lists its
// entries.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(DamagedCopies, EachCopyTakesTheNextNumberAndOnlyTheNewestStay) {
    TempFolder folder;
    const fs::path file = folder.root() / "settings.json";
    // Each round writes distinct text, so copy n can be checked to hold "damaged n". After each
    // set-aside the file itself is gone.
    for (int i = 1; i <= 7; ++i) {
        write_file(file, "damaged " + std::to_string(i));
        ASSERT_TRUE(config::set_damaged_file_aside(file));
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(config::kept_damaged_copies, 5);
    // With five kept, copies 1 and 2 were removed. Numbers are never reused: the seventh copy
    // still took 7 although 1 was free by then.
    EXPECT_EQ(names_in(folder.root()), (std::vector<std::string>{"settings.json.bad.3", "settings.json.bad.4",
                                                                "settings.json.bad.5", "settings.json.bad.6",
                                                                "settings.json.bad.7"}));
    EXPECT_EQ(read_file(folder.root() / "settings.json.bad.3"), "damaged 3");
    EXPECT_EQ(read_file(folder.root() / "settings.json.bad.7"), "damaged 7");
    // Nothing to set aside is no error.
    EXPECT_TRUE(config::set_damaged_file_aside(file));
}

TEST(DamagedCopies, NamesTheProgramDidNotGiveAreNeitherCountedNorRemoved) {
    TempFolder folder;
    const fs::path root = folder.root();
    // A folder with a copy's name keeps its number taken but is never removed;
    // names that are no copy's are not counted.
    fs::create_directories(root / "editor-draft.json.bad.2" / "inside");
    for (const char* other : {"editor-draft.json.bad.02", "editor-draft.json.bad.x", "editor-draft.json.bad.9999999999",
                              "editor-draft.json.bak", "other.json.bad.40"})
        write_file(root / other, "someone's");
    // The folder takes number 2, so copy 1 becomes .bad.3 and copy 6 becomes .bad.8. Names with a
    // leading zero, with letters or with 9999999999 do not raise the next number. Only files count
    // toward the five kept, so .bad.3 is removed while the folder stays.
    for (int i = 1; i <= 6; ++i) {
        write_file(root / "editor-draft.json", "damaged " + std::to_string(i));
        ASSERT_TRUE(config::set_damaged_file_aside(root / "editor-draft.json"));
    }
    EXPECT_EQ(names_in(root), (std::vector<std::string>{
                                  "editor-draft.json.bad.02", "editor-draft.json.bad.2", "editor-draft.json.bad.4",
                                  "editor-draft.json.bad.5", "editor-draft.json.bad.6", "editor-draft.json.bad.7",
                                  "editor-draft.json.bad.8", "editor-draft.json.bad.9999999999", "editor-draft.json.bad.x",
                                  "editor-draft.json.bak", "other.json.bad.40"}));
    EXPECT_EQ(read_file(root / "editor-draft.json.bad.4"), "damaged 2");
    EXPECT_EQ(read_file(root / "editor-draft.json.bad.8"), "damaged 6");
    EXPECT_TRUE(fs::exists(root / "editor-draft.json.bad.2" / "inside"));
}
