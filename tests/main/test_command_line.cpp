#include <gtest/gtest.h>

#include <algorithm>

#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

namespace {

std::filesystem::path standin(const TempHome& home) { return home.state() / "morlo-standin"; }

// The stand-in's installed cursors, by file name.
std::vector<std::string> cursor_files(const TempHome& home) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code keeps a missing folder from throwing; it then yields no names.
    for (const auto& e : std::filesystem::directory_iterator(standin(home), ec)) {
        auto name = e.path().filename().string();
        if (name.starts_with("cursor-")) names.push_back(name);
    }
    // Sorted so the comparison does not depend on directory order.
    std::sort(names.begin(), names.end());
    return names;
}

using Names = std::vector<std::string>;

// Runs that open the window find no display here, so the window fails at
// once with "Error: …" instead of waiting for someone to close it.
const bool no_display = [] {
    // Runs once during static initialization, before any test starts.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    return true;
}();

}  // namespace

TEST(CommandLine, OptionsMatchWholeArgumentsAndApplyWins) {
    // A text cursor is installed before each run: applying the normal cursor
    // alone and restoring both put it back to the default (remove its file).
    // Arguments that match no option open the window, which cannot start here.
    struct Case {
        std::vector<std::string> args;
        Names left;
        bool window;
    };
    // Traced: with --apply in either order, the text cursor's file goes and only the normal
    // cursor's file 32512 is left, so apply wins. An unknown word next to --restore is ignored,
    // and restore removes every cursor file. Options differing in case, with "=1" or with one dash
    // match nothing and open the window, so the text cursor stays.
    const Case cases[] = {
        {{"--apply", "--restore"}, {"cursor-32512.cur"}, false},
        {{"--restore", "--apply"}, {"cursor-32512.cur"}, false},
        {{"something", "--restore"}, {}, false},
        {{"--APPLY"}, {"cursor-32513.cur"}, true},
        {{"--apply=1"}, {"cursor-32513.cur"}, true},
        {{"-restore"}, {"cursor-32513.cur"}, true},
    };
    for (const auto& c : cases) {
        TempHome home;
        write_file(standin(home) / "cursor-32513.cur", "text cursor");
        auto run = run_program("morlo", c.args, home.root());
        if (c.window) {
            // The window's failure is exactly one line beginning "Error: ".
            EXPECT_EQ(run.exit_code, 1) << c.args[0];
            EXPECT_EQ(run.err.rfind("Error: ", 0), 0u) << c.args[0] << ": " << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        } else {
            EXPECT_EQ(run.exit_code, 0) << c.args[0];
            EXPECT_EQ(run.err, "") << c.args[0];
        }
        EXPECT_EQ(cursor_files(home), c.left) << c.args[0];
    }
}

TEST(CommandLine, ApplyInstallsTheSavedDesignAndRestoreRemovesIt) {
    struct Case {
        std::string settings;
        std::size_t installed;
    };
    // An empty design installs only the normal cursor; replace_all installs all 14 roles.
    const Case cases[] = {{"{}", 1}, {"{\"replace_all\": true}", 14}};
    for (const auto& c : cases) {
        TempHome home;
        write_file(home.config() / "Morlo" / "settings.json", c.settings);
        auto run = run_program("morlo", {"--apply"}, home.root());
        EXPECT_EQ(run.exit_code, 0) << run.err;
        auto files = cursor_files(home);
        EXPECT_EQ(files.size(), c.installed) << c.settings;
        EXPECT_TRUE(std::filesystem::exists(standin(home) / "cursor-32512.cur")) << c.settings;

        run = run_program("morlo", {"--restore"}, home.root());
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_EQ(cursor_files(home), Names{}) << c.settings;
    }
}

TEST(CommandLine, AFolderOfACursorLikeNameBlocksNeitherApplyNorRestore) {
    TempHome home;
    // A folder whose name looks like a cursor file sits among the installed cursors; both options
    // must pass it by and leave its contents alone.
    write_file(standin(home) / "cursor-99" / "notes.txt", "someone's");
    for (const char* option : {"--apply", "--restore"}) {
        auto run = run_program("morlo", {option}, home.root());
        EXPECT_EQ(run.exit_code, 0) << option;
        EXPECT_EQ(run.err, "") << option;
    }
    EXPECT_EQ(read_file(standin(home) / "cursor-99" / "notes.txt"), "someone's");
}

TEST(CommandLine, AFailedApplyPrintsOneLineAndExitsWithOne) {
    TempHome home;
    // An image design with no image path.
    write_file(home.config() / "Morlo" / "settings.json", "{\"cursor\": {\"shape\": \"Image\"}}");
    auto run = run_program("morlo", {"--apply"}, home.root());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "morlo: Pick an image file first\n");
    EXPECT_EQ(run.out, "");
}

TEST(CommandLine, ANumberOutOfRangeIsNamedWithItsValue) {
    // 1e39 and 1e308 are beyond the 32-bit range and read as infinity.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"size": 1e39})", "morlo: bad path: size inf is not a finite number\n"},
        {R"({"size": 1e308})", "morlo: bad path: size inf is not a finite number\n"},
        {R"({"size": 1e30})",
         "morlo: Cursor is too large to render: size 1e30 is out of range (the cursor would be over 4096 pixels "
         "across)\n"},
        {R"({"outline_width": -1e30})",
         "morlo: cursor too small/large: outline_width -1e30 is out of range (the cursor would have no pixels)\n"},
    };
    // Each design fails with the same message whether one role or all of them are installed.
    for (const auto& [design, message] : cases) {
        for (const char* all : {"false", "true"}) {
            TempHome home;
            write_file(home.config() / "Morlo" / "settings.json",
                       "{\"cursor\": " + design + ", \"replace_all\": " + all + "}");
            auto run = run_program("morlo", {"--apply"}, home.root());
            EXPECT_EQ(run.exit_code, 1) << design;
            EXPECT_EQ(run.err, message) << design << ", all cursor types " << all;
        }
    }
}

TEST(CommandLine, FormerSettingsFolderIsMovedIntoPlace) {
    TempHome home;
    // Only the former folder exists, so even a --restore run moves it and its settings whole.
    write_file(home.config() / "Vantrel" / "settings.json", "{\"replace_all\": true}");
    run_program("morlo", {"--restore"}, home.root());
    EXPECT_FALSE(std::filesystem::exists(home.config() / "Vantrel"));
    EXPECT_EQ(read_file(home.config() / "Morlo" / "settings.json"), "{\"replace_all\": true}");
}

TEST(CommandLine, NothingMovesWhenBothFoldersExist) {
    TempHome home;
    write_file(home.config() / "Vantrel" / "settings.json", "old");
    write_file(home.config() / "Morlo" / "settings.json", "new");
    // When both folders exist, neither is touched.
    run_program("morlo", {"--restore"}, home.root());
    EXPECT_EQ(read_file(home.config() / "Vantrel" / "settings.json"), "old");
    EXPECT_EQ(read_file(home.config() / "Morlo" / "settings.json"), "new");
}

TEST(CommandLine, RunValueIsRefreshedOnlyOnAPlainStartWithApplyAtSignIn) {
    struct Case {
        std::string settings;
        std::vector<std::string> args;
        bool written;
    };
    // A plain start writes the sign-in value even though its window then fails for lack of a
    // display.
    const Case cases[] = {
        {"{\"apply_on_launch\": true}", {}, true},
        {"{\"apply_on_launch\": true}", {"--restore"}, false},
        {"{\"apply_on_launch\": false}", {}, false},
    };
    for (const auto& c : cases) {
        TempHome home;
        write_file(home.config() / "Morlo" / "settings.json", c.settings);
        run_program("morlo", c.args, home.root());
        auto key = home.state() / "morlo-standin" / "run-key";
        EXPECT_EQ(std::filesystem::exists(key), c.written) << c.settings;
        if (c.written) {
            // The key holds an entry of the form Name="…".
            EXPECT_NE(read_file(key).find("Morlo=\""), std::string::npos);
        }
    }
}

TEST(CommandLine, AnimatedDesignIsWrittenAsAnAnimatedCursorFile) {
    TempHome home;
    write_file(home.config() / "Morlo" / "settings.json", "{\"cursor\": {\"anim\": \"Rainbow\"}}");
    auto run = run_program("morlo", {"--apply"}, home.root());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // An animated design is written as animated.ani in the settings folder.
    auto ani = home.config() / "Morlo" / "animated.ani";
    ASSERT_TRUE(std::filesystem::exists(ani));
    // The strict reader sees every frame of the built-in animation.
    auto info = run_program("morlo-tool", {"ani-info", ani.string()}, home.root());
    EXPECT_EQ(info.exit_code, 0) << info.err;
    // The built-in Rainbow animation has 24 frames.
    EXPECT_TRUE(info.out.starts_with("frames 24 ")) << info.out;
}
