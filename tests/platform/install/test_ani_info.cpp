/*
 * Runs the tool's ani-info command on a three-frame animation, expecting a one-line summary, then
 * on the same file cut two bytes short, expecting exit code 1, no output and an error naming the
 * RIFF size.
 */
#include <gtest/gtest.h>

#include "platform/cursor_bytes.h"
#include "support/cursor_fixtures.h"
#include "support/run_program.h"

using namespace test_support;

TEST(AniInfo, PrintsTheFirstFrameOrTheParseError) {
    TempHome home;
    const auto bytes = platform::ani_file_bytes(animation(3, 17, 20, 100));
    write_file(home.root() / "good.ani", std::string(bytes.begin(), bytes.end()));
    auto run = run_program("morlo-tool", {"ani-info", (home.root() / "good.ani").string()}, home.root());
    EXPECT_EQ(run.exit_code, 0);
    // ANI rates count sixtieths of a second, so 100 ms per frame prints as 6.
    EXPECT_EQ(run.out, "frames 3 rate 6 size 17x20 hot 1,1\n");

    write_file(home.root() / "bad.ani", std::string(bytes.begin(), bytes.end() - 2));
    run = run_program("morlo-tool", {"ani-info", (home.root() / "bad.ani").string()}, home.root());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("RIFF size"), std::string::npos) << run.err;
}
