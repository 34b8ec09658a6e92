// The Windows door for whole files: reads that look at what they open first,
// and writes that never leave a half-written file.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "support/files.h"

namespace fs = std::filesystem;

using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;

// A cap of 10 admits a 10-byte file and a cap of 9 refuses it, so a file exactly at the cap is
// read; the message names the file and the cap.
TEST(WindowsFiles, ReadsRegularFilesUpToTheirCapAndNothingElse) {
    TempFolder folder;
    write_file(folder.root() / "ten.txt", "0123456789");
    auto whole = platform::read_whole_file(folder.root() / "ten.txt", 10);
    ASSERT_TRUE(whole.ok()) << whole.error();
    EXPECT_EQ(*whole, "0123456789");

    auto over = platform::read_whole_file(folder.root() / "ten.txt", 9);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), "\"ten.txt\" is too large (over 9 bytes)");

    EXPECT_FALSE(platform::read_whole_file(folder.root() / "gone.txt", 10).ok());
    // is_missing_file is true both when the file is gone and when its folder is, and false for a
    // file that exists.
    EXPECT_TRUE(platform::is_missing_file(folder.root() / "gone.txt"));
    EXPECT_TRUE(platform::is_missing_file(folder.root() / "no folder" / "gone.txt"));
    EXPECT_FALSE(platform::is_missing_file(folder.root() / "ten.txt"));

    // A device never ends, and a folder is no file: both refused with a message.
    auto device = platform::read_whole_file("NUL", 1 << 20);
    ASSERT_FALSE(device.ok());
    EXPECT_EQ(device.error(), "\"NUL\" is not a regular file");
    auto a_folder = platform::read_whole_file(folder.root(), 1 << 20);
    ASSERT_FALSE(a_folder.ok());
    EXPECT_FALSE(a_folder.error().empty());
}

TEST(WindowsFiles, ReplacesWholeAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const fs::path file = folder.root() / "settings.json";
    ASSERT_TRUE(platform::replace_file(file, "first"));
    std::string big(1 << 20, '\0');
    // i * 7 runs through every byte value, zero included, across a megabyte, so a short or altered
    // write would show in the comparison.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = char(i * 7);
    const auto replaced = platform::replace_file(file, big);
    ASSERT_TRUE(replaced) << replaced.error();
    EXPECT_EQ(read_file(file), big);
    // Only settings.json is left in the folder, so the replace left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.root()), fs::directory_iterator()), 1);

    const auto no_folder = platform::replace_file(folder.root() / "missing" / "x.ani", "x");
    ASSERT_FALSE(no_folder.ok());
    // Error 3, ERROR_PATH_NOT_FOUND, comes from the missing parent folder.
    EXPECT_NE(no_folder.error().find("(os error 3)"), std::string::npos) << no_folder.error();
}
