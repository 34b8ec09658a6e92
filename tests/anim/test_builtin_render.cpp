/*
 * Tests the built-in table and the render path that turns its grid frames into output frames.
 * render_builtin builds a kind's grids, picks an integer factor k from size and scale, copies each
 * grid pixel into a k × k block and applies the hue shift. builtin_frame_ms derives the frame time
 * from the row's time and the speed. design builds a CursorConfig with only size, speed and hue
 * set, so each render differs from the defaults in just those fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "anim/builtin_render.h"
#include "anim/builtin_table.h"
#include "anim/grid_paint.h"
#include "grid_support.h"

namespace {

using config::Anim;
using config::Rgba;

config::CursorConfig design(float size, float speed = 1.0f, float hue = 0.0f) {
    config::CursorConfig d;
    d.size = size;
    d.anim_speed = speed;
    d.anim_hue = hue;
    return d;
}

TEST(BuiltinTable, RowsFollowTheEnumAndKeepHotspotsInside) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < anim::builtin_kinds.size(); ++i) {
        const anim::BuiltinKind& k = anim::builtin_kinds[i];
        // Row i must hold enum value i, and builtin_kind must return that very row (compared by
        // address), so lookup indexes the table.
        EXPECT_EQ(static_cast<std::size_t>(k.anim), i) << k.display_name;
        EXPECT_EQ(&anim::builtin_kind(k.anim), &k);
        EXPECT_TRUE(names.insert(k.display_name).second) << k.display_name;
        // Hotspots must lie inside the grid, and each kind needs at least eight frames and a draw
        // function.
        EXPECT_LT(k.hot_x, k.w);
        EXPECT_LT(k.hot_y, k.h);
        EXPECT_GE(k.frames, 8u);
        EXPECT_NE(k.draw, nullptr);
    }
    // Only an arrow's tip clicks at its pixel's corner.
    EXPECT_TRUE(anim::builtin_kind(Anim::Rainbow).tip());
    EXPECT_TRUE(anim::builtin_kind(Anim::Glitch).tip());    // (2, 1)
    EXPECT_TRUE(anim::builtin_kind(Anim::NeonPulse).tip());  // (2, 2)
    EXPECT_TRUE(anim::builtin_kind(Anim::Sword).tip());
    EXPECT_FALSE(anim::builtin_kind(Anim::Spinner).tip());
    EXPECT_FALSE(anim::builtin_kind(Anim::Heartbeat).tip());
    // A value outside the enum still renders something.
    EXPECT_EQ(anim::builtin_kind(static_cast<Anim>(200)).anim, Anim::Rainbow);
}

// One expected output size and hotspot for a kind at a given scale and size.
struct SizeCase {
    const char* name;
    Anim kind;
    float scale, size;
    std::uint32_t want_w, want_h, want_hot_x, want_hot_y;
};

class BuiltinSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(BuiltinSizes, FrameSizeAndHotspot) {
    const SizeCase& c = GetParam();
    const render::Rendered r = anim::render_builtin(c.kind, design(c.size), c.scale);
    ASSERT_EQ(r.frames.size(), anim::builtin_kind(c.kind).frames);
    EXPECT_TRUE(r.pixelated);
    for (const render::Frame& f : r.frames) {
        EXPECT_EQ(f.width, c.want_w);
        EXPECT_EQ(f.height, c.want_h);
        // Four bytes per pixel, with no row padding.
        EXPECT_EQ(f.rgba.size(), std::size_t(f.width) * f.height * 4);
        EXPECT_EQ(f.hot_x, c.want_hot_x);
        EXPECT_EQ(f.hot_y, c.want_hot_y);
    }
}

// Worked case: Heartbeat's grid is 12 × 11 (24 × 22 at k = round(24 / 11) = 2), and at scale 2,
// size 256 it would get round(512 / 11) = 47, but 256 / 12 caps k at 21, giving 252 × 231.
// Rainbow, a tip kind, puts the hotspot on the block's corner (1 · 3 = 3), while Heartbeat takes
// the block's middle (5 · 21 + 10 = 115).
INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltinSizes,
    testing::Values(
        // k = round(scale · size / grid height), at most 256 div the larger side.
        SizeCase{"RainbowScale1", Anim::Rainbow, 1.0f, 24.0f, 14, 20, 1, 1},
        SizeCase{"RainbowScale2Size32TipOnCorner", Anim::Rainbow, 2.0f, 32.0f, 42, 60, 3, 3},
        SizeCase{"SpinnerScale2Size32Centred", Anim::Spinner, 2.0f, 32.0f, 68, 68, 34, 34},
        SizeCase{"HeartbeatDividesByHeight", Anim::Heartbeat, 1.0f, 24.0f, 24, 22, 11, 11},
        SizeCase{"HeartbeatCappedAt256", Anim::Heartbeat, 2.0f, 256.0f, 252, 231, 115, 115},
        SizeCase{"GlitchTipAt2x1", Anim::Glitch, 1.0f, 40.0f, 32, 40, 4, 2},
        SizeCase{"TinySizeStaysAtOne", Anim::Rocket, 1.0f, 1.0f, 19, 19, 1, 1},
        SizeCase{"SwordScale1Point5", Anim::Sword, 1.5f, 24.0f, 36, 36, 2, 2}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(BuiltinRender, FrameTimeFollowsSpeedWithinBounds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::uint32_t ms;
        float speed;
        std::uint32_t want;
    } cases[] = {
        {55, 1.0f, 55},   {50, 5.0f, 16},    // Radar at full speed: 10 ms, raised to 16
        {120, 0.1f, 1200},                   // Disco slowed down
        {200, 0.1f, 2000}, {250, 0.1f, 2000},  // the cap is 2000 ms here
        {120, 0.0f, 1200}, {120, -1.0f, 1200}, {60, 50.0f, 16}, {75, 2.0f, 38},  // 37.5 rounds up
        {80, nan, 16},
    };
    // The rule these cases trace: the row time divided by speed and rounded, then held between 16
    // and 2000 ms. Speeds of zero or below give the same time as 0.1, NaN gives the 16 ms floor,
    // and 75 / 2 = 37.5 rounds up to 38.
    for (const auto& c : cases) EXPECT_EQ(anim::builtin_frame_ms(c.ms, c.speed), c.want) << c.ms << " at " << c.speed;
    // render_builtin applies the same rule to the row's own time, e.g. Radar's 50 ms at speed 5
    // becomes 16.
    EXPECT_EQ(anim::render_builtin(Anim::Radar, design(24.0f, 5.0f), 1.0f).frame_ms, 16u);
    EXPECT_EQ(anim::render_builtin(Anim::Disco, design(24.0f, 0.1f), 1.0f).frame_ms, 1200u);
    EXPECT_EQ(anim::render_builtin(Anim::Rainbow, design(24.0f), 1.0f).frame_ms, 55u);
}

TEST(BuiltinRender, FactorStaysWithinOneAnd256PixelsForAnyInput) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const anim::BuiltinKind& kind : anim::builtin_kinds) {
        for (float size : {nan, inf, -inf, -5.0f, 0.0f, 1e30f, 24.0f}) {
            for (float scale : {nan, 1.0f, 3.0f, inf}) {
                // NaN, infinite, negative, zero and huge inputs must still give k ≥ 1, with both
                // enlarged sides at most 256 pixels.
                const std::int32_t k = anim::builtin_factor(kind, size, scale);
                EXPECT_GE(k, 1);
                EXPECT_LE(kind.w * k, 256) << kind.display_name << " size " << size << " scale " << scale;
                EXPECT_LE(kind.h * k, 256);
            }
        }
    }
}

// Every kind at the scales a display or an installer asks for: the table's
// frame count, equal frames with the hotspot inside, something visible in
// each, motion between them, and the same frames on a second render.
TEST(BuiltinRender, EveryKindRendersAtCommonScales) {
    for (const anim::BuiltinKind& kind : anim::builtin_kinds) {
        for (float scale : {1.0f, 1.5f, 2.0f}) {
            SCOPED_TRACE(std::string(kind.display_name) + " at " + std::to_string(scale));
            const render::Rendered r = anim::render_builtin(kind.anim, design(24.0f), scale);
            ASSERT_EQ(r.frames.size(), kind.frames);
            EXPECT_TRUE(r.pixelated);
            EXPECT_EQ(r.frame_ms, kind.ms);
            // Recomputes k from the same size and scale, so every frame must be exactly the grid
            // size times k.
            const std::int32_t k = anim::builtin_factor(kind, 24.0f, scale);
            std::set<std::vector<std::uint8_t>> distinct;
            for (const render::Frame& f : r.frames) {
                ASSERT_EQ(f.width, std::uint32_t(kind.w * k));
                ASSERT_EQ(f.height, std::uint32_t(kind.h * k));
                ASSERT_EQ(f.rgba.size(), std::size_t(f.width) * f.height * 4);
                EXPECT_LT(f.hot_x, f.width);
                EXPECT_LT(f.hot_y, f.height);
                std::size_t opaque = 0;
                // Counts alpha bytes equal to 255, every fourth byte from index 3; more than 20 ·
                // k² of them means more than 20 solid grid pixels.
                for (std::size_t p = 3; p < f.rgba.size(); p += 4) opaque += f.rgba[p] == 255;
                EXPECT_GT(opaque, std::size_t(20 * k * k)) << "a blank frame";
                distinct.insert(f.rgba);
            }
            EXPECT_GE(distinct.size(), 2u) << "does not move";
            // A second render must be byte-identical, frame by frame, so rendering is repeatable.
            const render::Rendered again = anim::render_builtin(kind.anim, design(24.0f), scale);
            for (std::size_t i = 0; i < r.frames.size(); ++i) EXPECT_EQ(r.frames[i].rgba, again.frames[i].rgba);
        }
    }
}

TEST(BuiltinRender, EnlargementCopiesEachGridPixelIntoABlock) {
    const anim::BuiltinKind& kind = anim::builtin_kind(Anim::Coin);
    const std::vector<anim::PixelGrid> grids = anim::build_frames(kind);
    // Size 54 at scale 1 gives k = 3 and a 48-wide frame, so every output pixel must equal grid
    // pixel (x / 3, y / 3): a plain block copy with no smoothing and, at hue 0, no tint.
    const render::Rendered r = anim::render_builtin(Anim::Coin, design(54.0f), 1.0f);  // k = 3
    ASSERT_EQ(r.frames[0].width, 48u);
    for (std::size_t i = 0; i < grids.size(); ++i)
        for (std::uint32_t y = 0; y < r.frames[i].height; ++y)
            for (std::uint32_t x = 0; x < r.frames[i].width; ++x)
                ASSERT_EQ(anim_test::frame_pixel(r.frames[i], x, y), grids[i].at(x / 3, y / 3));
}

TEST(BuiltinRender, HueShiftTintsColoursAndTheOutlineButNotShadowOrWhite) {
    // A red pixel turns cyan at half a turn.
    anim::PixelGrid g(2, 1);
    g.at(0, 0) = {255, 0, 0, 255};
    g.at(1, 0) = anim::shadow_color;
    // A direct call with k = 1 and a hue of 0.5, half a turn: pure red becomes cyan while the
    // shadow colour passes unchanged.
    const render::Frame f = anim::scale_builtin_frame(g, anim::builtin_kind(Anim::Rainbow), 1, 0.5f);
    EXPECT_EQ(anim_test::frame_pixel(f, 0, 0), (Rgba{0, 255, 255, 255}));
    EXPECT_EQ(anim_test::frame_pixel(f, 1, 0), anim::shadow_color);

    // Over a whole animation: the pipeline's outline is tinted (saturation
    // 0.44), the drop shadow and white stay as they were.
    const render::Rendered plain = anim::render_builtin(Anim::Spinner, design(17.0f), 1.0f);
    const render::Rendered turned = anim::render_builtin(Anim::Spinner, design(17.0f, 1.0f, 180.0f), 1.0f);
    std::size_t outline_seen = 0, shadow_seen = 0;
    for (std::size_t i = 0; i < plain.frames.size(); ++i)
        for (std::uint32_t y = 0; y < 17; ++y)
            for (std::uint32_t x = 0; x < 17; ++x) {
                const Rgba before = anim_test::frame_pixel(plain.frames[i], x, y);
                const Rgba after = anim_test::frame_pixel(turned.frames[i], x, y);
                // The hue shift leaves alpha as it is at every pixel of every frame.
                EXPECT_EQ(before.a, after.a);
                // Every outline pixel must change and every shadow pixel must not; the counters
                // make sure both colours occur, so neither check passes vacuously.
                if (before == anim::outline_color) {
                    ++outline_seen;
                    EXPECT_NE(after, before);
                }
                if (before == anim::shadow_color) {
                    ++shadow_seen;
                    EXPECT_EQ(after, before);
                }
            }
    EXPECT_GT(outline_seen, 0u);
    EXPECT_GT(shadow_seen, 0u);

    const render::Rendered shine = anim::render_builtin(Anim::Shine, design(20.0f, 1.0f, 90.0f), 1.0f);
    std::size_t whites = 0;
    for (const render::Frame& frame : shine.frames)
        for (std::size_t p = 0; p < frame.rgba.size(); p += 4)
            whites += frame.rgba[p] == 255 && frame.rgba[p + 1] == 255 && frame.rgba[p + 2] == 255;
    EXPECT_GT(whites, 0u) << "the white shine line survives a hue shift";

    // Half a degree or less leaves the colours alone.
    for (float hue : {0.5f, -0.5f}) {
        const render::Rendered r = anim::render_builtin(Anim::Spinner, design(17.0f, 1.0f, hue), 1.0f);
        // ±0.5 degrees must leave frame 3 byte-identical to the unshifted render.
        EXPECT_EQ(r.frames[3].rgba, plain.frames[3].rgba);
    }
}

TEST(BuildFrames, OutlineAndShadowAsTheRowSays) {
    for (const anim::BuiltinKind& kind : anim::builtin_kinds) {
        SCOPED_TRACE(std::string(kind.display_name));
        const std::vector<anim::PixelGrid> grids = anim::build_frames(kind);
        ASSERT_EQ(grids.size(), kind.frames);
        bool outline = false, shadow = false;
        for (const anim::PixelGrid& g : grids) {
            ASSERT_EQ(g.w, kind.w);
            ASSERT_EQ(g.h, kind.h);
            outline |= !anim_test::cells_of(g, anim::outline_color).empty();
            shadow |= !anim_test::cells_of(g, anim::shadow_color).empty();
        }
        // Kinds flagged for an outline must show the outline colour somewhere, while the shadow
        // flag is checked both ways, so an unflagged kind may have no shadow pixels at all.
        if (kind.outline) {
            EXPECT_TRUE(outline);
        }
        EXPECT_EQ(shadow, kind.shadow);
    }
}

}  // namespace
