// The suggested click point and what a newly picked picture is inspected for.

#include <gtest/gtest.h>

#include "render/image/click_point.h"
#include "picture_files.h"

using namespace picture_files;
using render::ClickPoint;

TEST(ClickPoint, PicksTheOpaquePixelNearestTheTopLeftInProportion) {
    struct Case {
        const char* name;
        std::uint32_t w, h;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> opaque;
        std::uint8_t alpha;
        ClickPoint expect;
    };
    const Case cases[] = {
        {"equal scores: the upper row wins", 4, 4, {{0, 1}, {1, 0}}, 255, {0.25f, 0.0f}},
        {"in proportion to the size", 10, 2, {{4, 0}, {0, 1}}, 255, {0.4f, 0.0f}},
        {"alpha 141 counts", 4, 4, {{2, 2}}, 141, {0.5f, 0.5f}},
        {"alpha 140 does not", 4, 4, {{2, 2}}, 140, {0.0f, 0.0f}},
        {"nothing opaque", 4, 4, {}, 255, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Pixels p = solid(c.w, c.h, {0, 0, 0, 0});
        for (auto [x, y] : c.opaque) set_pixel(p, c.w, x, y, {9, 9, 9, c.alpha});
        EXPECT_EQ(render::click_point_of(frame_of(c.w, c.h, p)), c.expect) << c.name;
    }
}

TEST(ClickPoint, InspectionCutsTheBackgroundBeforeLookingForTheTip) {
    // A dark diagonal stroke on white: with the white cut away the tip is
    // the stroke's top-left end, not the white corner.
    Pixels on_white = solid(8, 8, {255, 255, 255, 255});
    for (std::uint32_t i = 2; i < 7; ++i) set_pixel(on_white, 8, i, i, {20, 20, 20, 255});
    Pixels see_through = solid(8, 8, {0, 0, 0, 0});
    set_pixel(see_through, 8, 4, 1, {20, 20, 20, 255});
    TempDir dir;
    write_file(dir / "white.png", encode_png(8, 8, on_white));
    write_file(dir / "clear.png", encode_png(8, 8, see_through));

    auto white = render::inspect_image(dir / "white.png");
    ASSERT_TRUE(white.ok()) << white.error();
    EXPECT_TRUE(white->cutout);
    EXPECT_EQ(white->click_point, (ClickPoint{0.25f, 0.25f}));

    auto clear = render::inspect_image(dir / "clear.png");
    ASSERT_TRUE(clear.ok()) << clear.error();
    EXPECT_FALSE(clear->cutout);
    EXPECT_EQ(clear->click_point, (ClickPoint{0.5f, 0.125f}));

    // Asked without the cut-out, the white corner is the tip.
    auto uncut = render::find_click_point(dir / "white.png", false);
    ASSERT_TRUE(uncut.ok());
    EXPECT_EQ(*uncut, (ClickPoint{0.0f, 0.0f}));

    auto missing = render::inspect_image(dir / "none.png");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().rfind("Couldn't open image: ", 0), 0u);
}
