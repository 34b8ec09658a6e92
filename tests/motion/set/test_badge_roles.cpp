/*
 * Tests set::badge_geometry and set::compose_badge_role, which turn a rendered design into a role
 * with a busy or help badge drawn beside it. A still design becomes a looping animation, while an
 * animated design keeps its own timing. The badge drawers are also tested on their own, on a
 * canvas that maps badge units to pixels. The texture tests use the fixture drawer, which records
 * whether it ever saw the arrow without the builder's override; the tests also check that the
 * override is cleared afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "motion/fixtures.h"
#include "motion/kit/arrow.h"
#include "motion/pen.h"
#include "motion/set/badge_roles.h"
#include "set_fixtures.h"

using namespace set_test;

namespace {

// Wraps one frame as a still design, leaving frame_ms at its default.
render::Rendered still(render::Frame f) {
    render::Rendered r;
    r.frames.push_back(std::move(f));
    return r;
}

// Repeats one frame to make an animation of the given length and frame time, so only the timing
// differs from a still design.
render::Rendered animated(std::uint32_t frames, std::uint32_t ms, render::Frame f) {
    render::Rendered r;
    r.frames.assign(frames, f);
    r.frame_ms = ms;
    return r;
}

const Rgba blue{30, 60, 200, 255};

// A badge canvas of 100 × 100 pixels at 200 pixels per badge unit, centred
// on the badge: badge point (x, y) is pixel (200x + 50, 200y + 50).
motion::Canvas badge_canvas() { return motion_test::canvas(100, 100, {0.25f, 0.25f}, 200.0f); }

}  // namespace

// For a still design the loop has 30 frames, and the frame time is 34 / speed, raised to at least
// 16: speed 5 gives 6.8, raised to 16, and speed 0.1 gives 340. An animated design keeps its own
// frame count and time whatever the speed. Its cycle count is 2 for 40 × 50 ms and 1 for 24 × 20
// ms. The badge size d is not always size · scale: tiny gives 8 rather than 4, and huge gives 120
// rather than 300.
TEST(BadgeRoles, GeometryAndTiming) {
    struct Case {
        std::string name;
        render::Rendered design;
        float size, speed, scale;
        float d, cx, cy;
        std::uint32_t width, height, frames, ms, cycles;
    };
    const render::Frame small = solid_frame(32, 32, blue, 2, 2);
    const Case cases[] = {
        {"still", still(small), 32, 1, 1, 32, 21.84f, 27.6f, 32, 34, 30, 34, 1},
        {"still, fast", still(small), 32, 5, 1, 32, 21.84f, 27.6f, 32, 34, 30, 16, 1},     // 7 ms raised
        {"still, slow", still(small), 32, 0.1f, 1, 32, 21.84f, 27.6f, 32, 34, 30, 340, 1},
        {"still, too fast", still(small), 32, 50, 1, 32, 21.84f, 27.6f, 32, 34, 30, 16, 1},
        {"40 × 50 ms", animated(40, 50, small), 32, 1, 1, 32, 21.84f, 27.6f, 32, 34, 40, 50, 2},
        {"24 × 20 ms", animated(24, 20, small), 32, 3, 1, 32, 21.84f, 27.6f, 32, 34, 24, 20, 1},
        {"tiny", still(small), 2, 1, 2, 8, 6.96f, 8.4f, 32, 32, 30, 34, 1},
        {"huge", still(solid_frame(10, 10, blue)), 150, 1, 2, 120, 74.4f, 96, 99, 120, 30, 34, 1},
        // The badge centre is held 0.2·d inside 256 and the frame reaches 256.
        {"held", still(solid_frame(210, 30, blue, 200, 10)), 50, 1, 2, 100, 236, 90, 256, 110, 30, 34, 1},
    };
    for (const Case& c : cases) {
        const set::BadgeGeometry g = set::badge_geometry(c.design, c.size, c.speed, c.scale);
        EXPECT_FLOAT_EQ(g.d, c.d) << c.name;
        EXPECT_FLOAT_EQ(g.cx, c.cx) << c.name;
        EXPECT_FLOAT_EQ(g.cy, c.cy) << c.name;
        EXPECT_EQ(g.width, c.width) << c.name;
        EXPECT_EQ(g.height, c.height) << c.name;
        EXPECT_EQ(g.frames, c.frames) << c.name;
        EXPECT_EQ(g.frame_ms, c.ms) << c.name;
        EXPECT_EQ(g.cycles, c.cycles) << c.name;
    }
}

// The 32 × 32 design grows to 32 × 34 so the badge fits below it, and the hotspot stays at (2, 2).
TEST(BadgeRoles, AStillDesignBecomesAnAnimatedRoleWithTheSameHotspot) {
    const render::Rendered role =
        set::compose_badge_role(still(solid_frame(32, 32, blue, 2, 2)), 32, 1, 1, plain_palette(), set::draw_busy_badge);
    ASSERT_EQ(role.frames.size(), 30u);
    EXPECT_EQ(role.frame_ms, 34u);
    EXPECT_FALSE(role.pixelated);
    for (const render::Frame& f : role.frames) {
        EXPECT_EQ(f.width, 32u);
        EXPECT_EQ(f.height, 34u);
        EXPECT_EQ(f.hot_x, 2u);
        EXPECT_EQ(f.hot_y, 2u);
        EXPECT_EQ(pixel(f, 3, 3), blue);          // the design, untouched away from the badge
        EXPECT_GT(pixel(f, 21, 33)[3], 200);      // the badge, below the design's own frame
        EXPECT_EQ(pixel(f, 2, 33), (Rgba{0, 0, 0, 0}));
    }
    // Thirty different phases of one turn.
    EXPECT_NE(role.frames[0].rgba, role.frames[15].rgba);
}

// 40 frames at 50 ms make a 2000 ms loop holding two turns. Frame 10 is half a turn on, so it must
// differ from frame 0.
TEST(BadgeRoles, TheBadgeTurnsAWholeNumberOfTimesPerLoop) {
    // 40 frames of 50 ms: two turns, so frame 20 shows the badge of frame 0.
    const render::Rendered role = set::compose_badge_role(animated(40, 50, solid_frame(32, 32, blue, 2, 2)), 32, 1,
                                                          1, plain_palette(), set::draw_busy_badge);
    ASSERT_EQ(role.frames.size(), 40u);
    EXPECT_EQ(role.frames[20].rgba, role.frames[0].rgba);
    EXPECT_NE(role.frames[10].rgba, role.frames[0].rgba);
}

// The scale is 256 / 400 = 0.64 on both axes, so the 300-pixel height becomes 192. The frame is
// still 256 tall to leave room for the badge. Hotspot: 390.5 · 0.64 = 249.92 and 290.5 · 0.64 =
// 185.92, truncated to 249 and 185. The block starts at (243.2, 179.2), which puts pixel (252,
// 186) inside it.
TEST(BadgeRoles, ALargeDesignIsShrunkToFitNotCut) {
    // A 400 × 300 frame, blue with a red block in its lower right corner and
    // the hotspot near it. Cut at 256 pixels the block and the hotspot would
    // be lost; shrunk to 256 × 192 both stay.
    render::Frame big = solid_frame(400, 300, blue, 390, 290);
    // Paints only the RGB of the 20 × 20 block at 380–399, 280–299, so it keeps the alpha
    // solid_frame gave it.
    for (std::uint32_t y = 280; y < 300; ++y)
        for (std::uint32_t x = 380; x < 400; ++x) {
            std::uint8_t* p = &big.rgba[(std::size_t(y) * 400 + x) * 4];
            p[0] = 230, p[1] = 20, p[2] = 20;
        }
    const render::Rendered role = set::compose_badge_role(still(big), 100, 1, 2, plain_palette(), set::draw_help_badge);
    ASSERT_EQ(role.frames.size(), 30u);
    for (const render::Frame& f : role.frames) {
        EXPECT_EQ(f.width, 256u);
        EXPECT_EQ(f.height, 256u);
        // The same point of the picture: 390.5 × 256 / 400 and 290.5 × 192 / 300.
        EXPECT_EQ(f.hot_x, 249u);
        EXPECT_EQ(f.hot_y, 185u);
        EXPECT_EQ(pixel(f, 252, 186), (Rgba{230, 20, 20, 255}));
        EXPECT_EQ(pixel(f, 10, 10), blue);
    }
}

// On the 200 px per unit canvas the head sits 22 pixels from the centre. It moves from above, to
// the right, to below the centre, which is clockwise with y pointing down.
TEST(BadgeRoles, TheBusyBadgeHeadStartsAtTheTopAndTurnsClockwise) {
    const std::pair<float, std::pair<std::uint32_t, std::uint32_t>> cases[] = {
        {0.0f, {50, 28}},    // (0, −0.11)
        {0.25f, {72, 50}},   // (0.11, 0)
        {0.5f, {50, 72}},    // (0, 0.11)
    };
    for (const auto& [p, head] : cases) {
        motion::Canvas c = badge_canvas();
        set::draw_busy_badge(motion::Pen(c), plain_palette(), p);
        const auto px = motion_test::px(c, head.first, head.second);
        // Magenta has no green, so high green together with high red can only be the white head.
        EXPECT_GT(px.g, 200) << p;  // white over a magenta arc
        EXPECT_GT(px.r, 230) << p;
    }
}

// Only the first accent is pale enough to get the dark glyph. Pure magenta, although bright, gets
// white like the dark blue. Pixel (50, 67) is badge point (0, 0.085), on the question mark's dot.
TEST(BadgeRoles, TheQuestionMarkIsDarkOnAPaleAccent) {
    const std::pair<std::uint32_t, Rgba> cases[] = {
        {motion::rgba(220, 240, 255), {30, 30, 36, 255}},   // luma above 0.6
        {motion::rgba(40, 40, 160), {255, 255, 255, 255}},  // saturated and dark
        {motion::rgba(255, 0, 255), {255, 255, 255, 255}},
    };
    for (const auto& [accent, glyph] : cases) {
        set::SetPalette palette = textured_palette();  // the help disc is never textured
        palette.accent = accent;
        motion::Canvas c = badge_canvas();
        set::draw_help_badge(motion::Pen(c), palette, 0.0f);
        const auto dot = motion_test::px(c, 50, 67);  // (0, 0.085)
        EXPECT_EQ((Rgba{dot.r, dot.g, dot.b, dot.a}), glyph) << accent;
        const auto disc = motion_test::px(c, 72, 50);  // (0.11, 0), beside the glyph
        EXPECT_NE((Rgba{disc.r, disc.g, disc.b, disc.a}), rgba_of(texture_early)) << accent;
    }
}

// Frame i has phase i / 30, so the texture switches colour between frame 14 (0.467) and frame 15
// (0.5). The badge centre is read at the truncated g.cx and g.cy.
TEST(BadgeRoles, ATexturedBusyDiscShowsTheDesignAtTheFramesPhase) {
    texture_saw_plain_arrow = false;
    const render::Rendered role = set::compose_badge_role(still(solid_frame(32, 32, blue, 2, 2)), 100, 1, 1,
                                                          textured_palette(), set::draw_busy_badge);
    EXPECT_FALSE(texture_saw_plain_arrow);
    EXPECT_FALSE(sig::arrow_override());
    const set::BadgeGeometry g = set::badge_geometry(still(solid_frame(32, 32, blue, 2, 2)), 100, 1, 1);
    const auto centre = [&](std::size_t i) {
        return pixel(role.frames[i], std::uint32_t(g.cx), std::uint32_t(g.cy));
    };
    EXPECT_EQ(centre(0), rgba_of(texture_early));
    EXPECT_EQ(centre(14), rgba_of(texture_early));
    EXPECT_EQ(centre(15), rgba_of(texture_late));
    EXPECT_EQ(centre(29), rgba_of(texture_late));
}
