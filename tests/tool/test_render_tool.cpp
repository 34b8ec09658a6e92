/*
 * Runs the tool's render command on a set of designs and checks its one-line summary: frame count,
 * canvas size, hotspot, frame time and whether it is pixelated. Cases cover pixel art, the default
 * arrow, an animated motion, a dot at scale 2, a GIF and a PNG. The second test writes each frame
 * to a folder and checks the message given for an image design without a file.
 */
#include <gtest/gtest.h>

#include "config/cursor_config.h"
#include "render/image/picture_files.h"
#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

namespace {

struct RenderCase {
    std::string name;
    std::string design;
    std::vector<std::string> options;
    std::string out;
};

}  // namespace

TEST(RenderTool, PrintsFramesSizeHotspotAndTiming) {
    TempHome home;
    const auto gif = home.root() / "three.gif";
    // Delays are in hundredths of a second, so 10 is 100 ms; the summary's 103 matches the mean
    // 310 / 3 ≈ 103.3.
    auto recipe = picture_files::counting_gif(3, 10);
    recipe.frames[2].delay_cs = 11;  // 100, 100 and 110 ms
    picture_files::write_file(gif, picture_files::encode_gif(recipe));
    const auto png = home.root() / "wide.png";
    picture_files::write_file(png, picture_files::encode_png(300, 150, picture_files::solid(300, 150, {40, 90, 200, 255})));

    config::CursorConfig pixel;
    // Two 16 × 16 frames of 256 pixels each at 120 ms; the summary shows them at 32 × 32,
    // pixelated.
    pixel.art = config::PixelArt::new_art(16, 16);
    pixel.art->frames[0].assign(256, 0xff0000ffu);
    pixel.art->frames.push_back(std::vector<std::uint32_t>(256, 0xffff0000u));
    pixel.art->frame_ms = 120;

    const RenderCase cases[] = {
        {"pixel art", *config::cursor_to_json(pixel), {}, "frames 2 size 32x32 hot 1,1 ms 120 pixelated 1\n"},
        {"default arrow", "{}", {}, "frames 1 size 23x32 hot 4,4 ms 0 pixelated 0\n"},
        {"flame", "{\"motion\":\"Hellfire\"}", {}, "frames 32 size 25x39 hot 7,12 ms 45 pixelated 0\n"},
        {"dot at 2", "{\"shape\":\"Dot\"}", {"--scale", "2"}, "frames 1 size 60x60 hot 30,30 ms 0 pixelated 0\n"},
        {"gif", "{\"shape\":\"Image\",\"image_path\":\"" + gif.string() + "\"}", {},
         "frames 3 size 26x26 hot 1,1 ms 103 pixelated 0\n"},
        // The 24 × 12 picture on a canvas one pixel larger on every side.
        {"png", "{\"shape\":\"Image\",\"image_path\":\"" + png.string() + "\"}", {},
         "frames 1 size 26x14 hot 1,1 ms 0 pixelated 0\n"},
    };
    for (const auto& c : cases) {
        const auto file = home.root() / "design.json";
        write_file(file, c.design);
        std::vector<std::string> args{"render", file.string()};
        // Options go after the design path, e.g. render design.json --scale 2.
        args.insert(args.end(), c.options.begin(), c.options.end());
        auto run = run_program("morlo-tool", args, home.root());
        // The name and stderr are streamed so a failed case shows which design broke and the
        // tool's message.
        EXPECT_EQ(run.exit_code, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.name;
    }
}

TEST(RenderTool, WritesEveryFrameAndReportsErrors) {
    TempHome home;
    const auto gif = home.root() / "three.gif";
    picture_files::write_file(gif, picture_files::encode_gif(picture_files::counting_gif(3, 10)));
    const auto file = home.root() / "design.json";
    write_file(file, "{\"shape\":\"Image\",\"image_path\":\"" + gif.string() + "\"}");
    auto out = home.root() / "frames";
    auto run = run_program("morlo-tool", {"render", file.string(), "--out", out.string()}, home.root());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // Frames are numbered from 000 in three digits, one file for each GIF frame.
    for (const char* name : {"frame-000.png", "frame-001.png", "frame-002.png"})
        EXPECT_TRUE(std::filesystem::exists(out / name)) << name;

    // An image design with no image_path fails with exit 1 and the message meant for the user.
    write_file(file, "{\"shape\":\"Image\"}");
    run = run_program("morlo-tool", {"render", file.string()}, home.root());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "Pick an image file first\n");
}
