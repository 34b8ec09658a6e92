/*
 * Checks how cursors made from frames are kept on disk once set: each role id maps to a file
 * cursor-{id}.cur for a still cursor or cursor-{id}.ani for an animated one, in the morlo-standin
 * folder under the TempHome state folder. Still files are read back with read_cur_image and
 * compared with the source frame; animated ones are compared byte for byte with what
 * ani_file_bytes builds. Frames over 256 pixels are scaled down, bad input and failed writes give
 * exact error texts, and restore_default_cursors deletes only files of those two exact forms,
 * leaving every other entry and the lock file.
 */
#include <gtest/gtest.h>

#include "platform/cursor_bytes.h"
#include "platform/cursor_reader.h"
#include "platform/cursors.h"
#include "support/cursor_fixtures.h"
#include "support/temp_home.h"

using namespace test_support;
namespace fs = std::filesystem;

namespace {

// Copies the chars of read_file's result into bytes; the conversion to uint8_t keeps each byte's
// bit pattern.
std::vector<std::uint8_t> file_bytes(const fs::path& p) {
    std::string s = read_file(p);
    return {s.begin(), s.end()};
}

// The folder where set_system_cursor writes its files in these tests.
fs::path standin(const TempHome& home) { return home.state() / "morlo-standin"; }

}  // namespace

TEST(StandinCursors, StillCursorIsKeptAsAOneImageCursorFile) {
    TempHome home;
    // Arguments are width, height, hot x and hot y, as the Windows test's readback of (32, 24, 5,
    // 21) shows; here the hotspot sits in the last row, an edge the round trip must keep.
    const auto frame = patterned_frame(24, 31, 3, 30);
    auto cursor = platform::cursor_from_frame(frame);
    ASSERT_TRUE(cursor) << cursor.error();
    ASSERT_TRUE(platform::set_system_cursor(std::move(*cursor), 32512));

    auto back = platform::read_cur_image(file_bytes(standin(home) / "cursor-32512.cur"));
    ASSERT_TRUE(back) << back.error();
    EXPECT_TRUE(same_frame(*back, frame));
}

TEST(StandinCursors, AnimatedCursorIsWrittenLoadedAndKeptAsACopy) {
    TempHome home;
    const auto rendered = animation(3, 17, 20, 50);
    const auto file = home.config() / "Morlo" / "set-12.ani";  // the folder does not exist yet
    auto cursor = platform::cursor_from_frames(rendered, file);
    ASSERT_TRUE(cursor) << cursor.error();
    // The written file must equal ani_file_bytes of the same frames, so cursor_from_frames creates
    // the missing folder and writes exactly those bytes.
    EXPECT_EQ(file_bytes(file), platform::ani_file_bytes(rendered));
    ASSERT_TRUE(platform::set_system_cursor(std::move(*cursor), 32650));
    // The role's kept file holds the same bytes as the source file.
    EXPECT_EQ(file_bytes(standin(home) / "cursor-32650.ani"), file_bytes(file));

    // A role holds one cursor: a still one replaces the animated copy.
    auto still = platform::cursor_from_frame(patterned_frame(4, 4, 0, 0));
    ASSERT_TRUE(still);
    ASSERT_TRUE(platform::set_system_cursor(std::move(*still), 32650));
    EXPECT_TRUE(fs::exists(standin(home) / "cursor-32650.cur"));
    EXPECT_FALSE(fs::exists(standin(home) / "cursor-32650.ani"));
}

TEST(StandinCursors, OversizedFramesBecome256PixelCursors) {
    TempHome home;
    // 640 by 320 scaled by 256 / 640 = 0.4 gives 256 by 128; hot x 639 becomes 255.6, which must
    // stay inside the 256-wide image and so lands on the last column, 255.
    auto cursor = platform::cursor_from_frame(patterned_frame(640, 320, 639, 0));
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(platform::set_system_cursor(std::move(*cursor), 32515));
    auto back = platform::read_cur_image(file_bytes(standin(home) / "cursor-32515.cur"));
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->width, 256u);
    EXPECT_EQ(back->height, 128u);
    EXPECT_EQ(back->hot_x, 255u);
    EXPECT_EQ(back->hot_y, 0u);
}

TEST(StandinCursors, LoadingAMalformedOrMissingFileFails) {
    TempHome home;
    // Twelve bytes: the RIFF and ACON markers with nothing after them, so the loader names the
    // missing 36-byte anih header.
    write_file(home.root() / "bad.ani", std::string("RIFF\x04\0\0\0ACON", 12));
    EXPECT_EQ(platform::load_animated_cursor(home.root() / "bad.ani", 32, 32).error(),
              "Couldn't load animated cursor: animated cursor does not start with a 36-byte anih header");
    // A missing file gives the system's text and errno after the same prefix.
    EXPECT_EQ(platform::load_animated_cursor(home.root() / "missing.ani", 32, 32).error(),
              "Couldn't load animated cursor: No such file or directory (os error 2)");
}

TEST(StandinCursors, WriteFailuresNameTheirCause) {
    TempHome home;
    const auto rendered = animation(2, 8, 8, 100);
    // The file's place is taken by a folder.
    fs::create_directories(home.root() / "taken.ani");
    // A folder occupying the file's path makes the write fail with EISDIR, number 21.
    EXPECT_EQ(platform::cursor_from_frames(rendered, home.root() / "taken.ani").error(),
              "Couldn't write cursor file: Is a directory (os error 21)");
    // The folder cannot be made: the system's text alone.
    write_file(home.root() / "plain", "x");
    // A plain file stands where a parent folder must go, so making the folders fails; that error
    // is passed on bare, with its os error number but without any Couldn't prefix.
    auto nested = platform::cursor_from_frames(rendered, home.root() / "plain" / "Morlo" / "animated.ani");
    ASSERT_FALSE(nested);
    EXPECT_EQ(nested.error().find("Couldn't"), std::string::npos);
    EXPECT_NE(nested.error().find("(os error "), std::string::npos);
}

TEST(StandinCursors, DamagedFramesAreRefusedBeforeAnythingIsWritten) {
    TempHome home;
    auto frame = patterned_frame(4, 4, 0, 0);
    // Ten bytes cannot hold 4 x 4 x 4 = 64, so the frame is refused.
    frame.rgba.resize(10);
    EXPECT_EQ(platform::cursor_from_frame(frame).error(), "cursor frame is damaged");
    render::Rendered rendered = animation(2, 4, 4, 100);
    // A hot y of 4 in a 4-high frame lies one past the last row, 3.
    rendered.frames[1].hot_y = 4;
    EXPECT_EQ(platform::cursor_from_frames(rendered, home.root() / "a.ani").error(), "cursor frame is damaged");
    EXPECT_EQ(platform::cursor_from_frames(render::Rendered{}, home.root() / "a.ani").error(),
              "no cursor frames to install");
    // None of the three refusals leaves a file behind, so every check runs before anything is
    // written.
    EXPECT_FALSE(fs::exists(home.root() / "a.ani"));
}

TEST(StandinCursors, RestoreRemovesOnlyTheCursorFiles) {
    TempHome home;
    // Restoring when no folder exists at all still counts as success.
    EXPECT_TRUE(platform::restore_default_cursors());  // nothing installed yet, no folder

    for (std::uint32_t id : {32512u, 32513u}) {
        auto c = platform::cursor_from_frame(patterned_frame(2, 2, 0, 0));
        ASSERT_TRUE(c);
        ASSERT_TRUE(platform::set_system_cursor(std::move(*c), id));
    }
    // Set up by hand: an animated copy that restore must delete, and run-key and dpi files that it
    // must keep.
    write_file(standin(home) / "cursor-32650.ani", "copy");
    write_file(standin(home) / "run-key", "Morlo=x\n");
    write_file(standin(home) / "dpi", "144\n");

    ASSERT_TRUE(platform::restore_default_cursors());
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(standin(home))) left.push_back(e.path().filename().string());
    // directory_iterator gives no set order, so names are sorted before comparing.
    std::sort(left.begin(), left.end());
    // The install lock's file stays, as lock files must.
    EXPECT_EQ(left, (std::vector<std::string>{"dpi", "install.lock", "run-key"}));
}

TEST(StandinCursors, FoldersAndOtherFilesOfSimilarNamesAreLeftAlone) {
    // Only "cursor-{id}.cur" and "cursor-{id}.ani" files are the stand-in's;
    // what else stands in its folder blocks neither installing nor restoring.
    TempHome home;
    // Entries whose names only resemble the cursor files: a folder, a folder named like an
    // animated file, and files with other suffixes.
    write_file(standin(home) / "cursor-99" / "inside", "someone's");
    fs::create_directories(standin(home) / "cursor-32513.ani");
    write_file(standin(home) / "cursor-notes.txt", "someone's");
    write_file(standin(home) / "cursor-32512.cur.bak", "someone's");

    auto still = platform::cursor_from_frame(patterned_frame(2, 2, 0, 0));
    ASSERT_TRUE(still);
    ASSERT_TRUE(platform::set_system_cursor(std::move(*still), 32513));
    // Setting a still cursor for this role would remove an animated file of its id, but a folder
    // by that name is left standing.
    EXPECT_TRUE(fs::is_directory(standin(home) / "cursor-32513.ani"));

    ASSERT_TRUE(platform::restore_default_cursors());
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(standin(home))) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    // cursor-32512.cur.bak survives because only the exact forms match; install.lock appears
    // because setting a cursor took the lock, whose file is never removed.
    EXPECT_EQ(left, (std::vector<std::string>{"cursor-32512.cur.bak", "cursor-32513.ani", "cursor-99",
                                              "cursor-notes.txt", "install.lock"}));
    EXPECT_EQ(read_file(standin(home) / "cursor-99" / "inside"), "someone's");
}
