/*
 * Draws the click-effect contact sheet through the tool and checks it against rendering each
 * effect directly. The sheet has one row for each of the 57 kinds and five columns for moments,
 * each cell side × side pixels, so a cell's bytes must equal a direct render in the same colour
 * and size. The second test checks that missing or bad options give exit 2 and the usage line.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "clickfx/render.h"
#include "render/image/decode_image.h"
#include "render/frame/frame.h"
#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

TEST(SheetClickEffects, EveryKindAtFiveMomentsCellByCell) {
    TempHome home;
    const auto sheet = home.root() / "clickfx.png";
    const std::uint32_t side = 24;
    // The hex colour 2080ff is the same colour as rgb(0x20, 0x80, 0xff) used for the direct
    // renders below.
    auto run = run_program("morlo-tool",
                           {"sheet", "clickfx", "--out", sheet.string(), "--side", "24", "--color", "2080ff"},
                           home.root());
    ASSERT_EQ(run.exit_code, 0) << run.err;
    auto decoded = render::decode_image_file(sheet);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    const render::DecodedFrame& picture = decoded->front();
    ASSERT_EQ(picture.width, 5 * side);
    ASSERT_EQ(picture.height, 57 * side);

    // Cell (row k, column j) is kind k at progress 0.1, 0.3, 0.5, 0.7 or 0.9.
    const float moments[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (int k = 0; k < 57; ++k)
        for (std::uint32_t j = 0; j < 5; ++j) {
            auto cell = clickfx::render_click_effect(static_cast<ClickEffect>(k), clickfx::rgb(0x20, 0x80, 0xff),
                                                     moments[j], side);
            ASSERT_TRUE(cell.ok());
            // The render gives premultiplied pixels; they go into a Frame whose rgba is compared
            // byte for byte with the decoded sheet.
            const auto expected = render::Frame::from_premultiplied(side, side, cell->take_data(), 0, 0);
            for (std::uint32_t y = 0; y < side; ++y) {
                // Sheet offset of row y in cell (k, j), 4 bytes a pixel: for k 1, j 2, y 0 it is
                // ((24 + 0) × 120 + 48) × 4 = 11712.
                const auto* row = &picture.rgba[((std::size_t(k) * side + y) * picture.width + j * side) * 4];
                ASSERT_EQ(std::memcmp(row, &expected.rgba[std::size_t(y) * side * 4], side * 4), 0)
                    << clickfx::variant_name(static_cast<ClickEffect>(k)) << " column " << j << " row " << y;
            }
        }
}

TEST(SheetClickEffects, RefusesBadOptions) {
    TempHome home;
    const auto sheet = (home.root() / "x.png").string();
    // Missing --out, a side of zero or below, and a colour that is not six hex digits.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"sheet", "clickfx"},
             {"sheet", "clickfx", "--out", sheet, "--side", "0"},
             {"sheet", "clickfx", "--out", sheet, "--side", "-3"},
             {"sheet", "clickfx", "--out", sheet, "--color", "red"},
             {"sheet", "clickfx", "--out", sheet, "--color", "12345"},
         }) {
        const auto run = run_program("morlo-tool", args, home.root());
        EXPECT_EQ(run.exit_code, 2) << args.back();
        EXPECT_NE(run.err.find("usage: morlo-tool sheet clickfx"), std::string::npos);
    }
}
