#include <gtest/gtest.h>

#include <algorithm>

#include "config/cursor_config.h"
#include "platform/cursor_reader.h"
#include "platform/cursor_roles.h"
#include "platform/cursors.h"
#include "platform/install/installer.h"
#include "render/render.h"
#include "support/cursor_fixtures.h"
#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;
namespace fs = std::filesystem;

namespace {

fs::path standin(const TempHome& home) { return home.state() / "morlo-standin"; }

std::vector<std::string> cursor_files(const TempHome& home) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code overload turns a missing folder into an empty list instead of an exception.
    for (const auto& e : fs::directory_iterator(standin(home), ec)) {
        auto name = e.path().filename().string();
        if (name.starts_with("cursor-")) names.push_back(name);
    }
    // Sorted so comparisons do not depend on directory order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> every_role(const char* extension) {
    std::vector<std::string> names;
    for (const auto& row : platform::cursor_roles) names.push_back("cursor-" + std::to_string(row.id) + extension);
    std::sort(names.begin(), names.end());
    return names;
}

// Installs a small plain cursor straight into a role, giving a prior state to watch being
// replaced, restored or left alone.
void install_plain(std::uint32_t id) {
    auto c = platform::cursor_from_frame(patterned_frame(3, 3, 1, 1));
    ASSERT_TRUE(c);
    ASSERT_TRUE(platform::set_system_cursor(std::move(*c), id));
}

// Two 4 × 4 frames of pixel art: an animated design.
config::CursorConfig animated_design() {
    config::PixelArt art;
    art.id = "test";
    art.w = 4;
    art.h = 4;
    art.hotspot = {1, 2};
    art.frame_ms = 100;
    // Sixteen pixels per 4 × 4 frame in two different colours; 100 ms per frame should become an
    // ANI rate of 6.
    art.frames = {config::PixelFrame(16, 0xff0000ffu), config::PixelFrame(16, 0xff00ff00u)};
    config::CursorConfig design;
    design.art = art;
    return design;
}

config::CursorConfig unrenderable_design() {
    config::CursorConfig design;
    // An image design with no image path fails to render.
    design.shape = config::Shape::Image;  // and no image path
    return design;
}

std::vector<std::uint8_t> file_bytes(const fs::path& p) {
    std::string s = read_file(p);
    return {s.begin(), s.end()};
}

}  // namespace

TEST(Installer, OneRoleInstallsTheNormalCursorAndRestoresTheOthers) {
    TempHome home;
    install_plain(32513);
    ASSERT_TRUE(platform::apply_cursor_set(config::CursorConfig{}, false));
    // The cursor installed at 32513 is gone, so only the normal cursor remains.
    EXPECT_EQ(cursor_files(home), std::vector<std::string>{"cursor-32512.cur"});
    auto frame = platform::read_cur_image(file_bytes(standin(home) / "cursor-32512.cur"));
    ASSERT_TRUE(frame) << frame.error();
}

TEST(Installer, AllRolesInstallsTheDesignAndThirteenAnimatedRolesOfItsSet) {
    TempHome home;
    const fs::path settings = home.config() / "Morlo";
    config::CursorConfig red;
    red.fill = {220, 30, 40, 255};
    ASSERT_TRUE(platform::apply_cursor_set(red, true));

    // The still design stays a still cursor; every other role is animated.
    std::vector<std::string> expected = {"cursor-32512.cur"};
    for (std::size_t i = 1; i < platform::cursor_roles.size(); ++i) {
        expected.push_back("cursor-" + std::to_string(platform::cursor_roles[i].id) + ".ani");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(cursor_files(home), expected);
    EXPECT_FALSE(fs::exists(settings / "animated.ani"));

    auto normal = platform::read_cur_image(file_bytes(standin(home) / "cursor-32512.cur"));
    ASSERT_TRUE(normal) << normal.error();
    std::vector<render::Frame> firsts = {*normal};
    // Expected frame count per role index; entry 0 is unused because the normal role is not
    // animated.
    const std::size_t frames[] = {0, 40, 36, 40, 40, 40, 40, 40, 40, 40, 40, 40, 30, 30};
    for (std::size_t i = 1; i < platform::cursor_roles.size(); ++i) {
        const fs::path file = settings / ("set-" + std::to_string(i) + ".ani");
        // Each role's set file in the settings folder must equal what was installed for that role.
        EXPECT_EQ(file_bytes(file),
                  file_bytes(standin(home) / ("cursor-" + std::to_string(platform::cursor_roles[i].id) + ".ani")))
            << i;
        auto ani = platform::read_ani_file(file_bytes(file));
        ASSERT_TRUE(ani) << i << ": " << ani.error();
        EXPECT_EQ(ani->frames.size(), frames[i]) << i;
        firsts.push_back(ani->frames.front());

        auto run = run_program("morlo-tool", {"ani-info", file.string()}, home.root());
        EXPECT_EQ(run.exit_code, 0) << run.err;
        EXPECT_TRUE(run.out.starts_with("frames " + std::to_string(frames[i]) + " ")) << run.out;
    }
    // Fourteen pictures, no two alike.
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        for (std::size_t j = i + 1; j < firsts.size(); ++j) EXPECT_FALSE(same_frame(firsts[i], firsts[j])) << i << j;
    }
}

TEST(Installer, AFailedRenderLeavesTheInstalledCursorsAlone) {
    for (bool all : {false, true}) {
        TempHome home;
        install_plain(32512);
        install_plain(32513);
        auto applied = platform::apply_cursor_set(unrenderable_design(), all);
        ASSERT_FALSE(applied);
        EXPECT_EQ(applied.error(), "Pick an image file first");
        // Both cursors installed beforehand are still there in both modes, so a failed render
        // changes nothing.
        EXPECT_EQ(cursor_files(home), (std::vector<std::string>{"cursor-32512.cur", "cursor-32513.cur"})) << all;
    }
}

TEST(Installer, AnimatedDesignsGoThroughFilesInTheSettingsFolder) {
    TempHome home;
    const fs::path settings = home.config() / "Morlo";
    ASSERT_TRUE(platform::apply_cursor_set(animated_design(), false));
    EXPECT_EQ(cursor_files(home), std::vector<std::string>{"cursor-32512.ani"});
    EXPECT_EQ(file_bytes(standin(home) / "cursor-32512.ani"), file_bytes(settings / "animated.ani"));
    auto ani = platform::read_ani_file(file_bytes(settings / "animated.ani"));
    ASSERT_TRUE(ani) << ani.error();
    EXPECT_EQ(ani->frames.size(), 2u);
    EXPECT_EQ(ani->rate, 6u);

    ASSERT_TRUE(platform::apply_cursor_set(animated_design(), true));
    EXPECT_EQ(cursor_files(home), every_role(".ani"));
    for (std::size_t i = 1; i < platform::cursor_roles.size(); ++i) {
        const auto file = settings / ("set-" + std::to_string(i) + ".ani");
        EXPECT_EQ(file_bytes(file),
                  file_bytes(standin(home) / ("cursor-" + std::to_string(platform::cursor_roles[i].id) + ".ani")))
            << i;
    }
}

TEST(Installer, AnimatedDesignWithoutASettingsFolderFails) {
    TempHome home;
    // With both variables unset no settings folder can be found, and the call fails before
    // touching the installed cursor.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    install_plain(32513);
    EXPECT_EQ(platform::apply_cursor_set(animated_design(), false).error(), "no config directory");
    EXPECT_EQ(platform::apply_cursor_set(animated_design(), true).error(), "no config directory");
    EXPECT_EQ(cursor_files(home), std::vector<std::string>{"cursor-32513.cur"});
}

TEST(Installer, RendersAtTheSystemScale) {
    // The stand-in's DPI file plays the system's DPI; 72 DPI still renders at 1.
    const std::pair<const char*, float> cases[] = {{"96", 1.0f}, {"144", 1.5f}, {"192", 2.0f}, {"72", 1.0f}};
    for (const auto& [dpi, scale] : cases) {
        TempHome home;
        write_file(standin(home) / "dpi", dpi);
        ASSERT_TRUE(platform::apply_cursor_set(config::CursorConfig{}, false));
        auto installed = platform::read_cur_image(file_bytes(standin(home) / "cursor-32512.cur"));
        ASSERT_TRUE(installed) << installed.error();
        auto expected = render::render_design(config::CursorConfig{}, scale);
        ASSERT_TRUE(expected) << expected.error();
        EXPECT_TRUE(same_frame(*installed, expected->frames[0])) << dpi;
    }
}
