/*
 * Draws the three retro desktop cursor designs into fixed rooms at chosen loop times and samples
 * single pixels, and checks the shared hash and the two path builders on their own. Each test
 * compares frames from different moments of the same loop, so each one pins down a single
 * behaviour: the blink timing, the sweeping band, the shutter, the breathing light and the glint.
 * sig_test::draw returns a Frame that is read by point, either as RGBA through at() or as one
 * brightness value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "motion/kit/pack_helpers.h"
#include "motion/packs/designs.h"
#include "motion/packs/retro_desktop.h"
#include "motion/sig/object_frames.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using sig_test::Room;

// The beige and teal rooms hold the same four values. The floppy room differs only in its first
// two.
constexpr Room beige_room{0.9f, 1.32f, 0.12f, 0.12f};
constexpr Room floppy_room{1.02f, 1.03f, 0.12f, 0.12f};
constexpr Room teal_room{0.9f, 1.32f, 0.12f, 0.12f};

// Ties each design's drawing function to the room it is drawn in, so a single loop can reach all
// three designs.
struct Design {
    const char* name;
    void (*fn)(motion::Canvas&, float);
    Room room;
};
const Design designs[] = {
    {"Beige", packs::draw_beige, beige_room},
    {"Floppy", packs::draw_floppy, floppy_room},
    {"Teal", packs::draw_teal, teal_room},
};

// Repeats the speckle seed arithmetic. Speckle i takes seed i times the step, with unsigned
// wrap-around. Its x comes from one offset scaled by 0.6, and its y from another offset left
// unscaled. The 0.001 tolerance only absorbs float rounding.
TEST(RetroDesktop, BeigeSpecklesLandWhereTheirSeedsSay) {
    const float expected[][2] = {{0.312f, 0.019f}, {0.141f, 0.716f}, {0.342f, 0.209f}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        const std::uint32_t s = i * 0x3C6EF372u;
        EXPECT_NEAR(0.6f * packs::hash_unit(s + 0x5384540Fu), expected[i][0], 0.001f) << i;
        EXPECT_NEAR(packs::hash_unit(s + 0xF1BBCDC8u), expected[i][1], 0.001f) << i;
    }
}

// The pairs 0.124/0.125 and 0.499/0.5 pin the exact edges of the blink. Only the green channel is
// tested: above 220 means lit, below 110 means dark.
TEST(RetroDesktop, BeigeActivityLightBlinksToItsRhythm) {
    const struct {
        float t;
        bool on;
    } steps[] = {{0.0f, true},   {0.124f, true}, {0.125f, false}, {0.25f, true},  {0.375f, true},
                 {0.499f, true}, {0.5f, false},  {0.625f, false}, {0.75f, true},  {0.875f, false}};
    for (const auto& s : steps) {
        const auto c = draw(packs::draw_beige, beige_room, s.t).at({0.335f, 0.82f});
        if (s.on) {
            EXPECT_GT(c[1], 220) << s.t;  // #78FF8C
        } else {
            EXPECT_LT(c[1], 110) << s.t;  // #285A32
        }
    }
}

// At t = 0.95 the brightness must equal the unlit value exactly, so the band has fully passed and
// leaves no trace.
TEST(RetroDesktop, BeigeLightBandCrossesTheMiddleAtHalfTime) {
    const raster::Point p{0.1f, 0.5f};
    const int unlit = draw(packs::draw_beige, beige_room, 0.0f).brightness(p);
    EXPECT_GT(draw(packs::draw_beige, beige_room, 0.5f).brightness(p), unlit + 15);
    EXPECT_EQ(draw(packs::draw_beige, beige_room, 0.95f).brightness(p), unlit);
}

// The second argument is where the line ends: 0.5 − 0.17 = 0.33, split into 8 steps of 0.04125.
// The y value alternates 0.008 above and below the first argument, starting with the point above.
// Ending on Line rather than Close keeps the zigzag open.
TEST(RetroDesktop, ScribbleZigzagsInEightEqualSteps) {
    const raster::Path p = packs::scribble_path(0.19f, 0.5f);
    const auto& q = p.points();
    ASSERT_EQ(q.size(), 9u);
    EXPECT_EQ(p.verbs().back(), raster::PathVerb::Line);  // open
    EXPECT_FLOAT_EQ(q[0].x, 0.17f);
    EXPECT_FLOAT_EQ(q[0].y, 0.19f);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_NEAR(q[k].x, 0.17f + float(k) * 0.33f / 8.0f, 1e-6f) << k;
        EXPECT_FLOAT_EQ(q[k].y, k % 2 == 1 ? 0.198f : 0.182f) << k;
    }
}

// The outline is listed top-left, top-right, bottom-right, bottom-left, and the hole runs the
// other way round. With opposite winding, a nonzero fill leaves the hole open.
TEST(RetroDesktop, ShutterHoleIsWoundAgainstTheOutline) {
    const raster::Path p = packs::shutter_path(0.2f, 0.48f, 0.56f, 0.74f, 0.2f, 0.52f, 0.68f, 0.3f);
    const auto& q = p.points();
    ASSERT_EQ(q.size(), 8u);
    const std::vector<raster::Point> outer{{0.2f, 0.48f}, {0.56f, 0.48f}, {0.56f, 0.74f}, {0.2f, 0.74f}};
    const std::vector<raster::Point> hole{{0.22f, 0.52f}, {0.22f, 0.68f}, {0.32f, 0.68f}, {0.32f, 0.52f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(q[i].x, outer[i].x) << i;
        EXPECT_FLOAT_EQ(q[i].y, outer[i].y) << i;
        EXPECT_FLOAT_EQ(q[4 + i].x, hole[i].x) << i;
        EXPECT_FLOAT_EQ(q[4 + i].y, hole[i].y) << i;
    }
}

// grey means red and blue are within 30 of each other and red is above 100. brown means red beats
// blue by more than 30. white demands exactly 255 in red, green and blue. The sequence is: shut at
// 0, open at 0.3, shut again with a glint at 0.73, and the glint gone by 0.95.
TEST(RetroDesktop, FloppyShutterOpensOverTheDiskAndGlintsAsItShuts) {
    // In the disk window, where the open shutter's hole lies.
    const raster::Point disk{0.42f, 0.6f};
    const raster::Point glint{0.54f, 0.5f};
    const auto grey = [](const std::array<int, 4>& c) { return std::abs(c[0] - c[2]) < 30 && c[0] > 100; };
    const auto brown = [](const std::array<int, 4>& c) { return c[0] > c[2] + 30; };
    const auto white = [](const std::array<int, 4>& c) { return c[0] == 255 && c[1] == 255 && c[2] == 255; };

    const Frame shut = draw(packs::draw_floppy, floppy_room, 0.0f);
    EXPECT_TRUE(grey(shut.at(disk)));
    EXPECT_FALSE(white(shut.at(glint)));
    const Frame open = draw(packs::draw_floppy, floppy_room, 0.3f);
    EXPECT_TRUE(brown(open.at(disk)));
    EXPECT_FALSE(white(open.at(glint)));
    const Frame closing = draw(packs::draw_floppy, floppy_room, 0.73f);
    EXPECT_TRUE(grey(closing.at(disk)));
    EXPECT_TRUE(white(closing.at(glint)));
    EXPECT_FALSE(white(draw(packs::draw_floppy, floppy_room, 0.95f).at(glint)));
}

// Sampling t = 1.0 and requiring exact equality with t = 0 shows that the breath closes the loop
// without a jump.
TEST(RetroDesktop, TealAmberLightBreathesOncePerLoop) {
    const raster::Point light{0.2f, 0.35f};
    const auto dim = draw(packs::draw_teal, teal_room, 0.0f).at(light);
    const auto bright = draw(packs::draw_teal, teal_room, 0.5f).at(light);
    // #A05014 → #FFD278, seen through the gloss that lies over the light.
    EXPECT_GT(bright[1], dim[1] + 60);
    EXPECT_GT(bright[0], bright[2] + 60);  // amber, not white
    EXPECT_EQ(dim, draw(packs::draw_teal, teal_room, 1.0f).at(light));
}

TEST(RetroDesktop, TealGlintOnlyInsideItsWindow) {
    // On the glint's centre line at t = 0.6 (x + y ≈ 0.534), clear of the
    // traces, the gloss and the light's glow.
    const raster::Point p{0.03f, 0.504f};
    const int plain = draw(packs::draw_teal, teal_room, 0.0f).brightness(p);
    for (const float t : {0.2f, 0.4f, 0.85f, 0.95f})
        EXPECT_EQ(draw(packs::draw_teal, teal_room, t).brightness(p), plain) << t;
    EXPECT_GT(draw(packs::draw_teal, teal_room, 0.6f).brightness(p), plain + 100);
}

}  // namespace
