#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "anim/grid_paint.h"
#include "anim/pixel_hash.h"
#include "grid_support.h"

namespace {

using anim::PixelGrid;
using anim_test::Cells;
using config::Rgba;

constexpr Rgba opaque_red{255, 0, 0, 255};
constexpr Rgba none{0, 0, 0, 0};

TEST(PixelHash, ZeroMapsToZeroAndEveryValueStaysBelowOne) {
    EXPECT_EQ(anim::pixel_hash(0), 0.0f);
    // Keys that wrap when multiplied: the arithmetic is modulo 2^32.
    for (std::uint32_t v : {1u, 0x85ebca77u, 0xffffffffu, 0x80000000u, 123456789u, 16u * 0x85ebca77u}) {
        const float h = anim::pixel_hash(v);
        EXPECT_GE(h, 0.0f) << v;
        EXPECT_LT(h, 1.0f) << v;
    }
    float largest = 0.0f;
    for (std::uint32_t v = 0; v < 200000; ++v) largest = std::max(largest, anim::pixel_hash(v * 2654435761u));
    EXPECT_LT(largest, 1.0f);
    EXPECT_GT(largest, 0.99f);
    EXPECT_EQ(anim::pixel_key(0, 0, 0), 0u);
    EXPECT_EQ(anim::pixel_key(1, 0, 0), 374761393u);
    EXPECT_EQ(anim::pixel_key(0, 0, 2), 2u * 0x85ebca77u);  // wraps
}

TEST(HsvColor, SectorsAndTruncation) {
    struct Case {
        float h, s, v;
        Rgba want;
    } cases[] = {
        {0.0f, 1.0f, 1.0f, {255, 0, 0, 255}},
        {1.0f / 3.0f, 1.0f, 1.0f, {0, 255, 0, 255}},
        {0.5f, 1.0f, 1.0f, {0, 255, 255, 255}},
        {0.0f, 0.0f, 0.5f, {127, 127, 127, 255}},  // 127.5 truncated
        {0.0f, 0.8f, 1.0f, {255, 50, 50, 255}},     // 1 − 0.8 is 0.19999999: 50, not 51
        {1.0f / 12.0f, 0.8f, 1.0f, {255, 153, 50, 255}},
        {1.0f / 6.0f, 0.8f, 1.0f, {255, 255, 50, 255}},
        {0.7f, 0.8f, 1.0f, {91, 50, 255, 255}},
        {5.0f / 6.0f, 0.8f, 1.0f, {255, 50, 255, 255}},
        {0.99f, 0.8f, 1.0f, {255, 50, 63, 255}},
        {0.7f, 0.5f, 0.6f, {91, 76, 153, 255}},
        // A tiny negative turn wraps to exactly 1: the same red as 0.
        {1.0f, 0.8f, 1.0f, {255, 50, 50, 255}},
        {1.0f, 0.5f, 0.6f, {153, 76, 76, 255}},
        // What an infinite rotation leaves: the first sector, the unknown share 0.
        {std::numeric_limits<float>::quiet_NaN(), 0.8f, 1.0f, {255, 0, 50, 255}},
    };
    for (const Case& c : cases) EXPECT_EQ(anim::hsv_color(c.h, c.s, c.v), c.want) << c.h << " " << c.s << " " << c.v;
}

TEST(AddOutline, RingsSolidPixelsThroughFourNeighboursOnly) {
    PixelGrid g(5, 5);
    g.at(2, 2) = opaque_red;
    anim::add_outline(g, anim::outline_color);
    const Cells ring = anim_test::cells_of(g, anim::outline_color);
    EXPECT_EQ(ring, (Cells{{2, 1}, {1, 2}, {3, 2}, {2, 3}}));
    EXPECT_EQ(g.at(2, 2), opaque_red);
    EXPECT_EQ(g.at(1, 1), none) << "diagonals never count";
    // A second pass grows from the new ring, but one pass never chains.
    std::size_t painted = 0;
    for (const Rgba& p : g.pixels) painted += p.a != 0;
    EXPECT_EQ(painted, 5u);
}

TEST(AddOutline, HalfTransparentPixelsAreLaidOverTheOutline) {
    PixelGrid g(3, 1);
    g.at(0, 0) = opaque_red;
    g.at(1, 0) = {255, 255, 255, 100};  // touches the red pixel
    g.at(2, 0) = {10, 200, 10, 128};    // solid enough to be left alone
    anim::add_outline(g, anim::outline_color);
    // Its own colour weighted 100/255, the outline's the rest; opaque.
    const float a = 100.0f / 255.0f;
    auto mix = [a](float own, float line) { return static_cast<std::uint8_t>(std::round(own * a + line * (1.0f - a))); };
    EXPECT_EQ(g.at(1, 0), (Rgba{mix(255, 22), mix(255, 18), mix(255, 32), 255}));
    EXPECT_EQ(g.at(2, 0), (Rgba{10, 200, 10, 128}));
    EXPECT_EQ(g.at(0, 0), opaque_red);

    // A half-transparent outline colour over a half-transparent pixel.
    PixelGrid h(2, 1);
    h.at(0, 0) = opaque_red;
    h.at(1, 0) = {0, 0, 255, 64};
    anim::add_outline(h, {255, 60, 220, 70});
    const Rgba got = h.at(1, 0);
    EXPECT_GT(got.a, 64);
    EXPECT_LT(got.a, 255);
    EXPECT_EQ(got, anim::lay_over({0, 0, 255, 64}, {255, 60, 220, 70}));
}

TEST(LayOver, StraightAlphaSourceOver) {
    EXPECT_EQ(anim::lay_over({255, 0, 70, 210}, none), (Rgba{255, 0, 70, 210}));
    EXPECT_EQ(anim::lay_over({255, 0, 0, 255}, {0, 255, 0, 255}), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(anim::lay_over(none, {1, 2, 3, 4}), (Rgba{1, 2, 3, 4}));
    EXPECT_EQ(anim::lay_over(none, none), none);
    // Red ghost then cyan ghost over it: both colours show, alpha grows.
    const Rgba both = anim::lay_over({0, 235, 255, 210}, {255, 0, 70, 210});
    EXPECT_EQ(both.a, 247);
    EXPECT_GT(both.b, both.r);
    EXPECT_GT(both.r, 0);
}

TEST(AddDropShadow, FallsDownRightOntoEmptyPixelsOnly) {
    PixelGrid g(4, 4);
    g.at(0, 0) = opaque_red;
    g.at(1, 0) = {0, 0, 255, 127};  // not solid: casts nothing
    g.at(2, 1) = {0, 255, 0, 255};  // under (1, 0): half-solid neighbour, no shadow over it anyway
    g.at(3, 3) = opaque_red;        // shadow would leave the grid
    anim::add_drop_shadow(g);
    EXPECT_EQ(anim_test::cells_of(g, anim::shadow_color), (Cells{{1, 1}, {3, 2}}));
    EXPECT_EQ(g.at(2, 2), none) << "a shadow never casts a shadow";
}

TEST(FillPathIntoGrid, HardEdgesReplaceOnlyCoveredPixels) {
    PixelGrid g(6, 6);
    g.at(0, 0) = {1, 2, 3, 4};
    g.at(3, 3) = {9, 9, 9, 9};
    raster::Path square;
    ASSERT_TRUE(square.push_rect(2.0f, 2.0f, 3.0f, 3.0f).ok());
    anim::fill_path_into_grid(g, square, {10, 20, 30, 7});  // the colour's alpha is ignored
    Cells want;
    for (int y = 2; y < 5; ++y)
        for (int x = 2; x < 5; ++x) want.insert({x, y});
    EXPECT_EQ(anim_test::cells_of(g, {10, 20, 30, 255}), want);
    EXPECT_EQ(g.at(0, 0), (Rgba{1, 2, 3, 4}));
    for (const Rgba& p : g.pixels) EXPECT_TRUE(p.a == 0 || p.a == 4 || p.a == 255) << "no partial coverage";
}

TEST(StarPath, TenPointsFromStraightUp) {
    const raster::Path p = anim::star_path(8.2f, 3.5f, 0.0f);
    ASSERT_EQ(p.points().size(), 10u);
    EXPECT_NEAR(p.points()[0].x, 9.0f, 1e-5f);
    EXPECT_NEAR(p.points()[0].y, 1.1f, 1e-5f);
    // Point 1 is an inner point, a tenth of a turn clockwise.
    EXPECT_NEAR(std::hypot(p.points()[1].x - 9.0f, p.points()[1].y - 9.3f), 3.5f, 1e-5f);
    EXPECT_GT(p.points()[1].x, 9.0f);
    // A fifth of a turn maps the star onto itself.
    const raster::Path turned = anim::star_path(8.2f, 3.5f, 2.0f * 3.14159265f / 5.0f);
    EXPECT_NEAR(turned.points()[0].x, p.points()[2].x, 1e-4f);
    EXPECT_NEAR(turned.points()[0].y, p.points()[2].y, 1e-4f);
}

TEST(RampColor, InterpolatesBetweenStopsAndHoldsTheEnds) {
    const anim::Ramp& fire = anim::fire_ramp;
    struct Case {
        float t;
        Rgba want;
    } cases[] = {
        {0.0f, {70, 0, 0, 255}},
        {-3.0f, {70, 0, 0, 255}},
        {0.35f, {205, 30, 0, 255}},
        {1.0f, {255, 255, 210, 255}},
        {7.0f, {255, 255, 210, 255}},
        {0.175f, {138, 15, 0, 255}},  // halfway through the first segment: 137.5 and 15 rounded up
        {0.725f, {255, 173, 20, 255}},
        {std::numeric_limits<float>::quiet_NaN(), {255, 255, 210, 255}},
    };
    for (const Case& c : cases) EXPECT_EQ(anim::ramp_color(fire, c.t), c.want) << c.t;

    // Fewer stops work by the same rule.
    const std::array<anim::RampStop, 2> two{{{0.0f, {0, 0, 0, 0}}, {1.0f, {200, 100, 50, 255}}}};
    EXPECT_EQ(anim::ramp_color(std::span<const anim::RampStop>(two), 0.5f), (Rgba{100, 50, 25, 128}));
}

TEST(PaintAscii, HashAndHighlightCellsAndClipping) {
    PixelGrid g(4, 3);
    const std::array<std::string_view, 4> rows{"#h.", "é#x", "###", "###"};
    anim::paint_ascii(g, -1, 0, rows, opaque_red);
    // Row 0: "#" lands at x = −1 (skipped), "h" at 0.
    EXPECT_EQ(g.at(0, 0), anim::ascii_highlight);
    EXPECT_EQ(g.at(1, 0), none);
    // Row 1: "é" is one character, so "#" lands at x = 0.
    EXPECT_EQ(g.at(0, 1), opaque_red);
    EXPECT_EQ(g.at(1, 1), none);
    // Row 2 paints, row 3 would be below the grid.
    EXPECT_EQ(anim_test::cells_of(g, opaque_red), (Cells{{0, 1}, {0, 2}, {1, 2}}));
}

}  // namespace
