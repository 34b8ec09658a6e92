// Whole-file reads that look at what they open first, and writes that never
// leave a half-written file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "support/temp_home.h"

using test_support::read_file;
using test_support::TempHome;
using test_support::write_file;

// A file exactly as long as the cap is read. A cap one byte lower fails, with only the file name
// in the message.
TEST(WholeFileRead, ReadsRegularFilesUpToTheirCap) {
    TempHome home;
    write_file(home.root() / "ten.txt", "0123456789");
    auto whole = platform::read_whole_file(home.root() / "ten.txt", 10);
    ASSERT_TRUE(whole.ok()) << whole.error();
    EXPECT_EQ(*whole, "0123456789");

    auto over = platform::read_whole_file(home.root() / "ten.txt", 9);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), "\"ten.txt\" is too large (over 9 bytes)");

    auto missing = platform::read_whole_file(home.root() / "gone.txt", 10);
    ASSERT_FALSE(missing.ok());
    // System errors carry the system's text and number, here 2 for a missing file.
    EXPECT_EQ(missing.error(), "No such file or directory (os error 2)");
    EXPECT_TRUE(platform::is_missing_file(home.root() / "gone.txt"));
    EXPECT_FALSE(platform::is_missing_file(home.root() / "ten.txt"));
}

TEST(WholeFileRead, RefusesWhatIsNotARegularFileWithoutWaiting) {
    // A pipe with no writer would block an ordinary open or read for ever,
    // and a device never ends.
    TempHome home;
    const auto fifo = home.root() / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(home.root() / "folder");
    // The link is followed to a device, so it is refused as the device itself would be.
    std::filesystem::create_symlink("/dev/urandom", home.root() / "random");
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {fifo, "\"pipe\" is not a regular file"},
        {home.root() / "folder", "Is a directory (os error 21)"},
        {home.root() / "random", "\"random\" is not a regular file"},
        {"/dev/zero", "\"zero\" is not a regular file"},
    };
    for (const auto& [path, message] : cases) {
        // The cap is 256 MiB, so these refusals come from the file type and not the size.
        auto result = platform::read_whole_file(path, std::uint64_t(256) << 20);
        ASSERT_FALSE(result.ok()) << path;
        EXPECT_EQ(result.error(), message);
    }
}

TEST(ReplaceFile, ReplacesWholeAndLeavesNoTemporaryFile) {
    TempHome home;
    const auto file = home.root() / "cursor.ani";
    ASSERT_TRUE(platform::replace_file(file, "first"));
    ASSERT_TRUE(platform::replace_file(file, "second, longer"));
    EXPECT_EQ(read_file(file), "second, longer");
    // A single entry, the file itself: neither write leaves a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.root()), std::filesystem::directory_iterator()),
              1);

    // A missing parent folder gives the system's error 2.
    auto no_folder = platform::replace_file(home.root() / "missing" / "x.ani", "x");
    ASSERT_FALSE(no_folder.ok());
    EXPECT_EQ(no_folder.error(), "No such file or directory (os error 2)");
}
