/*
 * Tests the war fan design (number 22). It checks the spread angle over the loop and the rim and
 * emblem positions, then the colours of alternating panels and of the emblem they cover. It also
 * checks that the closed fan repeats across the loop seam. in_panel rebuilds panel positions from
 * the hinge at (0.16, 0.96) and the first guard's direction, so the panel checks hold only while
 * those match the drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "design_canvas.h"
#include "motion/sig/war_fan.h"

namespace {

using raster::Point;
using sig_test::pixel_at;

constexpr std::uint8_t war_fan = 22;
constexpr sig_test::Room fan_room{1.4f, 1.3f, 0.1f, 0.12f};

// war_fan_spread works in radians, so expected degrees are scaled by π/180.
constexpr float degrees = 3.1415927f / 180.0f;

TEST(WarFan, ClosedAtBothEndsOfTheLoopAndOpenInTheMiddle) {
    struct Case {
        float t;
        float spread_degrees;
    };
    // The spread holds at 58° (closed) from t 0 through 0.04 and from 0.9 to the loop's end. It
    // holds at 102° (open) from 0.3 to 0.62. In between, at 0.175, it lies strictly between the
    // two.
    for (const Case c : {Case{0.0f, 58.0f}, Case{0.04f, 58.0f}, Case{0.3f, 102.0f}, Case{0.5f, 102.0f},
                         Case{0.62f, 102.0f}, Case{0.9f, 58.0f}, Case{0.95f, 58.0f}, Case{0.9999f, 58.0f}}) {
        EXPECT_NEAR(sig::war_fan_spread(c.t), c.spread_degrees * degrees, 1e-6f) << "t " << c.t;
    }
    const float opening = sig::war_fan_spread(0.175f);
    EXPECT_GT(opening, 58.0f * degrees);
    EXPECT_LT(opening, 102.0f * degrees);
}

TEST(WarFan, FirstGuardEndsAtTheHotspotAndTheLastSwingsOut) {
    for (float t = 0.0f; t < 1.0f; t += 0.05f) {
        // Guard 0 ends at the origin for every spread, so the hotspot stays put while the fan
        // opens.
        const Point tip = sig::war_fan_rim(sig::war_fan_spread(t), 0);
        EXPECT_NEAR(tip.x, 0.0f, 1e-6f) << "t " << t;
        EXPECT_NEAR(tip.y, 0.0f, 1e-6f) << "t " << t;
    }
    // Guard 10 is the last one, about 0.973 from the hinge. Opening from 58° to 102° swings its
    // tip from (0.889, 0.316) to (1.132, 1.003).
    const Point closed = sig::war_fan_rim(58.0f * degrees, 10);
    EXPECT_NEAR(closed.x, 0.8893f, 1e-4f);
    EXPECT_NEAR(closed.y, 0.3156f, 1e-4f);
    const Point open = sig::war_fan_rim(102.0f * degrees, 10);
    EXPECT_NEAR(open.x, 1.1323f, 1e-4f);
    EXPECT_NEAR(open.y, 1.0031f, 1e-4f);
    const Point emblem = sig::war_fan_emblem_centre(sig::war_fan_spread(0.0f));
    EXPECT_NEAR(emblem.x, 0.4126f, 1e-4f);
    EXPECT_NEAR(emblem.y, 0.3483f, 1e-4f);
}

// A point `distance` from the hinge in the middle of panel j.
Point in_panel(float spread, int j, float distance) {
    // −1.735945 rad is the direction from the hinge to the hotspot, the first guard. Each of the
    // 10 panels spans spread/10, and j + 0.5 aims at a panel's middle.
    const float angle = -1.735945f + (float(j) + 0.5f) * spread / 10.0f;
    return {0.16f + distance * std::cos(angle), 0.96f + distance * std::sin(angle)};
}

TEST(WarFan, PanelsAlternateLightAndDarkAndTheDarkOnesShadeTheEmblem) {
    const motion::Canvas frame = sig_test::draw(war_fan, fan_room, 0.4f);
    const float spread = sig::war_fan_spread(0.4f);
    // 0.85 from the hinge is 0.8 of the way along each panel's gradient.
    for (int j : {0, 2, 8}) {
        // Panels 0, 2 and 8 read the same colour and 1, 3 and 9 a darker one. The colour therefore
        // depends only on whether the panel index is odd or even.
        const auto p = pixel_at(frame, in_panel(spread, j, 0.85f));
        EXPECT_NEAR(p[0], 54, 3) << "panel " << j;
        EXPECT_NEAR(p[1], 72, 3) << "panel " << j;
        EXPECT_NEAR(p[2], 132, 3) << "panel " << j;
        EXPECT_EQ(p[3], 255);
    }
    for (int j : {1, 3, 9}) {
        const auto p = pixel_at(frame, in_panel(spread, j, 0.85f));
        EXPECT_NEAR(p[0], 28, 3) << "panel " << j;
        EXPECT_NEAR(p[1], 38, 3) << "panel " << j;
        EXPECT_NEAR(p[2], 82, 3) << "panel " << j;
    }
    // The emblem straddles panels 4 and 5; the odd one darkens it.
    const auto even = pixel_at(frame, in_panel(spread, 4, 0.661804557f));
    const auto odd = pixel_at(frame, in_panel(spread, 5, 0.661804557f));
    EXPECT_GT(even[0], even[1] + 100);
    EXPECT_GT(odd[0], odd[2] + 50);
    EXPECT_GT(even[0] - odd[0], 40);
}

TEST(WarFan, TheClosedFanRepeatsExactlyAcrossTheLoopSeam) {
    const motion::Canvas start = sig_test::draw(war_fan, fan_room, 0.0f);
    // At t 0.95 the spread is back at the closed 58°, so the frame matches t 0 byte for byte. At t
    // 0.5 the fan is open and the frame differs.
    EXPECT_EQ(start.pixmap.data(), sig_test::draw(war_fan, fan_room, 0.95f).pixmap.data());
    EXPECT_NE(start.pixmap.data(), sig_test::draw(war_fan, fan_room, 0.5f).pixmap.data());
    // The rivet at the hinge and the hotspot's guard stick are always drawn.
    EXPECT_EQ(pixel_at(start, {0.16f, 0.96f})[3], 255);
    EXPECT_GT(pixel_at(start, {0.0f, 0.0f})[3], 0);
}

}  // namespace
