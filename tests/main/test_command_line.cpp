#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_home.h"

using namespace testing_support;

namespace {

const std::string apply_error = "morlo: installing cursors is not available yet\n";
const std::string restore_error = "morlo: restoring cursors is not available yet\n";

struct OptionCase {
    std::vector<std::string> args;
    int exit_code;
    std::string err;
};

}  // namespace

TEST(CommandLine, OptionsMatchWholeArgumentsAndApplyWins) {
    const OptionCase cases[] = {
        {{"--apply", "--restore"}, 1, apply_error},
        {{"--restore", "--apply"}, 1, apply_error},
        {{"something", "--restore"}, 1, restore_error},
        {{"--APPLY"}, 0, ""},
        {{"--apply=1"}, 0, ""},
        {{"-restore"}, 0, ""},
    };
    for (const auto& c : cases) {
        TempHome home;
        auto run = run_program("morlo", c.args, home.root());
        EXPECT_EQ(run.exit_code, c.exit_code) << c.args[0];
        EXPECT_EQ(run.err, c.err) << c.args[0];
    }
}

TEST(CommandLine, FormerSettingsFolderIsMovedIntoPlace) {
    TempHome home;
    write_file(home.config() / "Vantrel" / "settings.json", "{\"replace_all\": true}");
    run_program("morlo", {"--restore"}, home.root());
    EXPECT_FALSE(std::filesystem::exists(home.config() / "Vantrel"));
    EXPECT_EQ(read_file(home.config() / "Morlo" / "settings.json"), "{\"replace_all\": true}");
}

TEST(CommandLine, NothingMovesWhenBothFoldersExist) {
    TempHome home;
    write_file(home.config() / "Vantrel" / "settings.json", "old");
    write_file(home.config() / "Morlo" / "settings.json", "new");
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
        if (c.written) EXPECT_NE(read_file(key).find("Morlo=\""), std::string::npos);
    }
}
