/*
 * Checks the boba design drawn by its dispatch id. Pixels are read at cup-frame points rotated by
 * the object lean. The tests check where the straw's cut end sits, that only the pearls change
 * between phases, and that the arrow override leaves the picture alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "design_canvas.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"

namespace {

using raster::Point;
using sig_test::draw;
using sig_test::pixel_at;

constexpr std::uint8_t boba = 13;
constexpr sig_test::Room cup_room{1.06f, 1.14f, 0.12f, 0.12f};

// Applies only the a to d part of object_lean; the e, f translation is left out.
Point leaned(Point p) {
    const raster::Transform& m = sig::object_lean;
    return {m.a * p.x + m.b * p.y, m.c * p.x + m.d * p.y};
}

// Just below the hotspot must be opaque pink straw, and just above it nothing.
TEST(Boba, StrawCutEndLiesOnTheHotspot) {
    const motion::Canvas frame = draw(boba, cup_room, 0.0f);
    const auto straw = pixel_at(frame, leaned({0.0f, 0.03f}));
    EXPECT_EQ(straw[3], 255);
    EXPECT_GT(straw[0], 200);
    EXPECT_GT(straw[0], straw[1] + 60);  // pink
    EXPECT_EQ(pixel_at(frame, leaned({0.0f, -0.03f}))[3], 0);
}

TEST(Boba, OnlyThePearlsMoveAndTheyStayInTheCup) {
    const motion::Canvas rest = draw(boba, cup_room, 0.0f);
    for (const float t : {0.25f, 0.5f, 0.8f}) {
        const motion::Canvas other = draw(boba, cup_room, t);
        int changed = 0;
        const auto& a = rest.pixmap.data();
        const auto& b = other.pixmap.data();
        for (std::uint32_t py = 0; py < rest.height(); ++py) {
            for (std::uint32_t px = 0; px < rest.width(); ++px) {
                const std::size_t i = 4 * (std::size_t(py) * rest.width() + px);
                if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2] && a[i + 3] == b[i + 3]) continue;
                ++changed;
                // Back into the cup's own frame (the lean is a rotation).
                const float X = (float(px) + 0.5f) / rest.scale - rest.origin.x;
                const float Y = (float(py) + 0.5f) / rest.scale - rest.origin.y;
                const raster::Transform& m = sig::object_lean;
                // A rotation's inverse is its transpose, so a and c and then b and d pair up here.
                const float x = m.a * X + m.c * Y;
                const float y = m.b * X + m.d * Y;
                // Every changed pixel must fall in the pearl band: 0.72 < y < 1.05 and |x| < 0.23
                // in the cup's frame.
                EXPECT_GT(y, 0.72f) << "t " << t << " at " << px << "," << py;
                EXPECT_LT(y, 1.05f) << "t " << t << " at " << px << "," << py;
                EXPECT_LT(std::fabs(x), 0.23f) << "t " << t << " at " << px << "," << py;
            }
        }
        // At least one pixel must change, or the pearls did not move.
        EXPECT_GT(changed, 0) << "t " << t;
    }
}

// The boba design paints no arrow, so swapping the arrow for the square must leave every byte
// equal.
TEST(Boba, ArrowOverrideChangesNothing) {
    const motion::Canvas plain = draw(boba, cup_room, 0.4f);
    sig::override_arrow_with_square();
    const motion::Canvas overridden = draw(boba, cup_room, 0.4f);
    sig::clear_arrow_override();
    EXPECT_EQ(plain.pixmap.data(), overridden.pixmap.data());
}

}  // namespace
