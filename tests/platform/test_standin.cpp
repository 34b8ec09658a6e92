/*
 * Exercises the platform calls under a TempHome: the roaming folder chosen from XDG_CONFIG_HOME
 * and HOME, error texts that carry their errno, the run-at-sign-in entry kept as name=value lines
 * in a file, the DPI read from a file, and move_folder's error. Each test makes its TempHome
 * first, so the calls resolve against that test's own folders.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/temp_home.h"

using test_support::read_file;
using test_support::TempHome;
using test_support::write_file;

TEST(StandinFolders, RoamingFolderFollowsXdgConfigHomeOnlyWhenAbsolute) {
    TempHome home;
    EXPECT_EQ(platform::roaming_app_data_dir(), home.config());

    // A relative XDG_CONFIG_HOME is ignored and the folder falls back to HOME/.config; HOME is
    // pointed at the temp root so that fallback is a known path.
    setenv("XDG_CONFIG_HOME", "relative/path", 1);
    setenv("HOME", home.root().c_str(), 1);
    EXPECT_EQ(platform::roaming_app_data_dir(), home.root() / ".config");
}

TEST(StandinFolders, OsErrorTextCarriesTheNumber) {
    EXPECT_EQ(platform::os_error_text(2), "No such file or directory (os error 2)");
    EXPECT_EQ(platform::os_error_text(std::make_error_code(std::errc::permission_denied)),
              "Permission denied (os error 13)");
}

TEST(StandinRunKey, WritesRemovesAndDropsTheFormerName) {
    TempHome home;
    auto key = home.state() / "morlo-standin" / "run-key";
    // The former name's line must vanish while the unrelated line survives untouched.
    write_file(key, "Vantrel=\"old.exe\" --apply\nOther=keep\n");

    ASSERT_TRUE(platform::set_run_at_sign_in(true));
    std::string text = read_file(key);
    EXPECT_EQ(text.find("Vantrel"), std::string::npos);
    EXPECT_NE(text.find("Other=keep\n"), std::string::npos);
    auto exe = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_NE(text.find("Morlo=\"" + exe + "\" --apply\n"), std::string::npos);

    // Writing again replaces rather than adds.
    ASSERT_TRUE(platform::set_run_at_sign_in(true));
    text = read_file(key);
    // find and rfind agreeing means exactly one such entry exists after the second write.
    EXPECT_EQ(text.find("Morlo="), text.rfind("Morlo="));

    ASSERT_TRUE(platform::set_run_at_sign_in(false));
    EXPECT_EQ(read_file(key), "Other=keep\n");
    // Turning it off when there is no value is no error.
    EXPECT_TRUE(platform::set_run_at_sign_in(false));
}

TEST(StandinDpi, ScaleNeverBelowOne) {
    TempHome home;
    EXPECT_EQ(platform::system_dpi(), 96u);
    EXPECT_EQ(platform::system_scale(), 1.0f);
    // 144 matches 144 / 96 = 1.5; 72 would give 0.75, which is raised to 1.0, as the last check
    // shows.
    write_file(home.state() / "morlo-standin" / "dpi", "144\n");
    EXPECT_EQ(platform::system_scale(), 1.5f);
    write_file(home.state() / "morlo-standin" / "dpi", "72\n");
    EXPECT_EQ(platform::system_scale(), 1.0f);
}

TEST(StandinFolders, MoveFolderReportsTheSystemError) {
    TempHome home;
    auto from = home.root() / "missing";
    auto result = platform::move_folder(from, home.root() / "target");
    ASSERT_FALSE(result);
    // ENOENT's number, 2, is carried in the message.
    EXPECT_NE(result.error().find("(os error 2)"), std::string::npos);
}
