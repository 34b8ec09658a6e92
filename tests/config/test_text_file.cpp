// Reading and replacing whole files.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "config/text_encoding.h"
#include "config/text_file.h"

namespace {

namespace fs = std::filesystem;

class TextFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A random suffix gives each test its own folder; create_directories returns false when
        // the folder already exists, so a clash fails SetUp instead of sharing files.
        dir_ = fs::temp_directory_path() / ("morlo-textfile-" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(fs::create_directories(dir_));
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

// System failures read as the system's message followed by "(os error N)", and a file that is not
// regular is named by its quoted file name. A lone \xe9 is not valid UTF-8, while \xc3\xa9 is the
// same letter in UTF-8 and reads back unchanged.
TEST_F(TextFile, ReadingReportsTheSystemErrorOrBadText) {
    auto missing = config::read_text_file(dir_ / "none.json");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "No such file or directory (os error 2)");

    auto folder = config::read_text_file(dir_);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error(), "Is a directory (os error 21)");

    auto device = config::read_text_file("/dev/zero");
    ASSERT_FALSE(device.ok());
    EXPECT_EQ(device.error(), "\"zero\" is not a regular file");

    std::ofstream(dir_ / "latin1.json", std::ios::binary) << "caf\xe9";
    auto latin1 = config::read_text_file(dir_ / "latin1.json");
    ASSERT_FALSE(latin1.ok());
    EXPECT_EQ(latin1.error(), "stream did not contain valid UTF-8");

    std::ofstream(dir_ / "ok.json", std::ios::binary) << "caf\xc3\xa9";
    auto ok = config::read_text_file(dir_ / "ok.json");
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(*ok, "caf\xc3\xa9");
}

// Replacing works for longer, shorter and empty text, and a single directory entry afterwards
// shows no temporary file was left.
TEST_F(TextFile, ReplacingLeavesTheNewTextAndNoTemporaryFile) {
    auto file = dir_ / "a.json";
    ASSERT_TRUE(config::replace_file(file, "first").ok());
    ASSERT_TRUE(config::replace_file(file, "second, and longer").ok());
    EXPECT_EQ(*config::read_text_file(file), "second, and longer");
    ASSERT_TRUE(config::replace_file(file, "").ok());
    EXPECT_EQ(*config::read_text_file(file), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TextFile, FailedReplaceKeepsTheOldFile) {
    auto file = dir_ / "a.json";
    ASSERT_TRUE(config::replace_file(file, "kept").ok());
    // A file size limit below the new text makes the write fail halfway; the
    // half-written temporary file goes with it.
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    auto st = config::replace_file(file, "lost");
    // The limit is restored before any ASSERT can return early, so later tests write normally.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), "File too large (os error 27)");
    EXPECT_EQ(*config::read_text_file(file), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    // A missing parent folder is not created, so the replace fails with the system's error.
    auto nowhere = config::replace_file(dir_ / "no" / "such" / "b.json", "x");
    ASSERT_FALSE(nowhere.ok());
    EXPECT_EQ(nowhere.error(), "No such file or directory (os error 2)");
}

// The limit is inclusive: a 2 byte file reads with limit 2 and is refused with limit 1. The
// message shows bytes for a small limit and MiB for 1 << 20; with no limit given, 256 MiB applies.
TEST_F(TextFile, ABoundedReadRefusesALargerFileBeforeReadingIt) {
    const auto file = dir_ / "big.json";
    std::ofstream(file, std::ios::binary) << "{}";
    auto fits = config::read_text_file(file, 2);
    ASSERT_TRUE(fits.ok());
    EXPECT_EQ(*fits, "{}");
    auto over = config::read_text_file(file, 1);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error(), "\"big.json\" is too large (over 1 bytes)");
    // A file far beyond the limit, holding no data on the disk: refused at once.
    fs::resize_file(file, (std::uintmax_t{1} << 40));
    auto huge = config::read_text_file(file, 1 << 20);
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error(), "\"big.json\" is too large (over 1 MiB)");
    auto record = config::read_text_file(file);
    ASSERT_FALSE(record.ok());
    EXPECT_EQ(record.error(), "\"big.json\" is too large (over 256 MiB)");
}

// Each byte that is not part of valid UTF-8 becomes U+FFFD, written as \xef\xbf\xbd: the lone \xe9
// gives one, and the three bytes that follow /tmp/ in the last case give three, one per byte.
TEST(PathText, WhatIsNotUnicodeShowsAsTheReplacementCharacter) {
    struct Case {
        const char* bytes;
        const char* shown;
    };
    const Case cases[] = {
        {"/home/me/cat.png", "/home/me/cat.png"},
        {"/tmp/caf\xc3\xa9.png", "/tmp/caf\xc3\xa9.png"},
        {"/tmp/caf\xe9.png", "/tmp/caf\xef\xbf\xbd.png"},
        {"/tmp/\xed\xa0\x80x", "/tmp/\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdx"},
    };
    for (const auto& c : cases) EXPECT_EQ(config::path_to_utf8_lossy(fs::path(c.bytes)), c.shown) << c.bytes;
}

}  // namespace
