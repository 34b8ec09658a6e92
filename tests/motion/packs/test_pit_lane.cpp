#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "motion/sig/object_frames.h"
#include "motion/packs/designs.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using sig_test::Room;

constexpr Room carbon_room{0.95f, 1.42f, 0.12f, 0.12f};
constexpr Room checkered_room{1.0f, 1.36f, 0.12f, 0.12f};
constexpr Room curb_room{0.9f, 1.32f, 0.12f, 0.12f};

struct Design {
    const char* name;
    void (*fn)(motion::Canvas&, float);
    Room room;
};
const Design designs[] = {
    {"Carbon", packs::draw_carbon, carbon_room},
    {"Checkered", packs::draw_checkered, checkered_room},
    {"Curb", packs::draw_curb, curb_room},
};

TEST(PitLane, CarbonGlintOnlyInsideItsWindow) {
    // Plain carbon between the left edge and the left pinstripe, on the
    // glint's centre line at t = 0.3 (x + y ≈ 0.534).
    const raster::Point p{0.05f, 0.484f};
    const int dark = draw(packs::draw_carbon, carbon_room, 0.0f).brightness(p);
    for (const float t : {0.05f, 0.1f, 0.55f, 0.8f})
        EXPECT_EQ(draw(packs::draw_carbon, carbon_room, t).brightness(p), dark) << t;
    EXPECT_GT(draw(packs::draw_carbon, carbon_room, 0.3f).brightness(p), dark + 150);
}

TEST(PitLane, CarbonStreakZeroIsBornInvisible) {
    // Middle of streak 0, right of the arrow: nothing at f = 0, a white core
    // at f = 0.1.
    EXPECT_LT(draw(packs::draw_carbon, carbon_room, 0.0f).at({0.548f, 0.704f})[0], 20);
    const auto lit = draw(packs::draw_carbon, carbon_room, 0.05f).at({0.556f, 0.715f});
    EXPECT_GT(lit[0], 150);
    EXPECT_GT(lit[1], 100);
}

// A point of the flag surface at t = 0, as the design builds it.
raster::Point flag_at(float u, float v) {
    const float a = 6.2831855f * (1.25f * u);
    return {v * 0.357f + 0.55f * u * (0.95f + 0.05f * std::cos(a)),
            v * 0.934f + (0.045f * u * std::sin(a) + 0.07f * u * u)};
}

TEST(PitLane, CheckeredColumnZeroShadedByItsWave) {
    const Frame f = draw(packs::draw_checkered, checkered_room, 0.0f);
    // Row 0 (light, next to the pole's top) and row 1 (dark) of column 0.
    const auto light = f.at(flag_at(0.1f, 0.13f + 0.0925f * 0.5f));
    const auto dark = f.at(flag_at(0.1f, 0.13f + 0.0925f * 1.5f));
    EXPECT_EQ(light, (std::array<int, 4>{244, 244, 245, 255}));
    EXPECT_EQ(dark, (std::array<int, 4>{57, 57, 61, 255}));
}

TEST(PitLane, CheckeredFinialAtTheHotspot) {
    for (const float t : {0.0f, 0.4f}) {
        const auto gold = draw(packs::draw_checkered, checkered_room, t).at({0.025f, 0.05f});
        EXPECT_EQ(gold[3], 255) << t;
        EXPECT_GT(gold[0], gold[2] + 60) << t;  // gold, not grey
        EXPECT_EQ(draw(packs::draw_checkered, checkered_room, t).at({-0.08f, -0.08f})[3], 0) << t;
    }
}

TEST(PitLane, CurbStripesScrollHalfAPeriodByMidLoop) {
    // Along (0.371, 0.928) this point sits 0.0555 into a period: red at
    // t = 0, and in the white half once the stripes have moved by 0.13.
    const raster::Point p{0.1f, 0.3f};
    const auto red = draw(packs::draw_curb, curb_room, 0.0f).at(p);
    EXPECT_GT(red[0], 2 * red[1]);
    const auto white = draw(packs::draw_curb, curb_room, 0.5f).at(p);
    EXPECT_GT(white[1], 200);
    EXPECT_GT(white[2], 200);
}

}  // namespace
