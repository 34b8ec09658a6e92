#include <gtest/gtest.h>

#include <cmath>

#include "motion/canvas.h"
#include "motion/kit/arrow.h"
#include "motion/packs/designs.h"
#include "motion/sig/object_frames.h"
#include "raster/transform.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using sig_test::largest_difference;
using sig_test::total_difference;

constexpr sig_test::Room rack_room{1.04f, 1.3f, 0.1f, 0.1f};
constexpr sig_test::Room cue_room{1.14f, 1.18f, 0.22f, 0.22f};
constexpr sig_test::Room felt_room{0.9f, 1.32f, 0.12f, 0.12f};

constexpr raster::Transform rack_tilt{0.9135454f, 0.4067366f, -0.4067366f, 0.9135454f, 0.0f, 0.0f};
constexpr raster::Transform cue_tilt{0.7431448f, 0.6691306f, -0.6691306f, 0.7431448f, 0.0f, 0.0f};

TEST(PoolHall, RackJostlesAndSettles) {
    const Frame rest = draw(packs::draw_rack, rack_room, 0.0f);
    EXPECT_GT(total_difference(rest, draw(packs::draw_rack, rack_room, 0.1f)), 1000);
    // The swing passes through zero at t = 0.1 + π/60 and has died by t = 1.
    EXPECT_LE(largest_difference(rest, draw(packs::draw_rack, rack_room, 0.1f + 3.1415927f / 60.0f)), 1);
    // The number spot of the black 5-ball, in the rack's own units.
    const auto spot = rest.at(sig_test::turned(rack_tilt, {0.004f, 0.764f}));
    EXPECT_GT(spot[0] + spot[1] + spot[2], 3 * 220);
    const auto black = rest.at(sig_test::turned(rack_tilt, {0.05f, 0.8f}));
    EXPECT_LT(black[0] + black[1] + black[2], 3 * 60);
    EXPECT_EQ(black[3], 255);
}

TEST(PoolHall, CueStaysWhileItsChalkPuffs) {
    const Frame start = draw(packs::draw_cue, cue_room, 0.0f);
    // No puff at t = 0 and none left from t = 0.85.
    EXPECT_EQ(largest_difference(start, draw(packs::draw_cue, cue_room, 0.9f)), 0);
    const Frame puff = draw(packs::draw_cue, cue_room, 0.1f);
    EXPECT_GT(total_difference(start, puff), 1000);
    // Up and to the left of the tip, and nowhere along the cue.
    long dust_alpha = 0;
    long blue_over_red = 0;
    for (float y = -0.2f; y < -0.012f; y += 0.01f)
        for (float x = -0.2f; x < -0.012f; x += 0.01f) {
            const auto px = puff.at({x, y});
            dust_alpha += px[3];
            blue_over_red += px[2] - px[0];
        }
    EXPECT_GT(dust_alpha, 255);
    EXPECT_GT(blue_over_red, 0);
    const raster::Point on_shaft = sig_test::turned(cue_tilt, {0.0f, 0.4f});
    EXPECT_EQ(puff.at(on_shaft), start.at(on_shaft));
    EXPECT_EQ(start.at(on_shaft)[3], 255);
}

TEST(PoolHall, FeltBallRollsDownAndBack) {
    const Frame start = draw(packs::draw_felt, felt_room, 0.0f);
    auto bright = [](const Frame& f, raster::Point p) { return f.brightness(p) > 3 * 200; };
    // t = 0: the number disc faces us, centred on the ball at (0.13, 0.4).
    EXPECT_TRUE(bright(start, {0.13f, 0.4f}));
    // t = 0.5: the ball at (0.22, 0.62); the small disc sits 0.0335 behind
    // its centre along the travel.
    const Frame half = draw(packs::draw_felt, felt_room, 0.5f);
    EXPECT_FALSE(bright(half, {0.22f, 0.62f}));
    EXPECT_TRUE(bright(half, {0.2073f, 0.589f}));
    // r = 0.7 (t ≈ 0.316): the number faces away, no disc at all.
    const float t = std::acos(1.0f - 2.0f * 0.7f) / 6.2831855f;
    const Frame away = draw(packs::draw_felt, felt_room, t);
    const float cx = 0.13f + 0.09f * 0.7f;
    const float cy = 0.4f + 0.22f * 0.7f;
    for (const float d : {-0.03f, -0.015f, 0.0f, 0.015f, 0.03f})
        EXPECT_FALSE(bright(away, {cx + d * 0.379f, cy + d * 0.926f})) << d;
}

TEST(PoolHall, FeltBedFollowsASubstitutedSilhouette) {
    const raster::Point beyond_arrow{0.6f, 0.2f};
    EXPECT_EQ(draw(packs::draw_felt, felt_room, 0.2f).at(beyond_arrow)[3], 0);
    sig::override_arrow_with_square();
    const Frame textured = draw(packs::draw_felt, felt_room, 0.2f);
    sig::clear_arrow_override();
    const auto felt = textured.at(beyond_arrow);
    EXPECT_EQ(felt[3], 255);
    EXPECT_GT(felt[1], felt[0]);  // green bed, not the wooden rail
}

}  // namespace
