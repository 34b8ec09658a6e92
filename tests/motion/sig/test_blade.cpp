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

constexpr std::uint8_t blade = 20;
constexpr sig_test::Room blade_room{1.2f, 1.3f, 0.24f, 0.24f};

Point leaned(Point p) {
    const raster::Transform& m = sig::object_lean;
    return {m.a * p.x + m.b * p.y, m.c * p.x + m.d * p.y};
}

// A point inside slash k's crescent when fully grown: 0.3 of the way along
// it, between its two curves (bowed by g and g − 0.035).
Point on_slash(int k) {
    const Point p = k == 0 ? Point{-0.2f, -0.16f} : Point{-0.18f, 0.16f};
    const Point e = k == 0 ? Point{0.2f, 0.15f} : Point{0.2f, -0.15f};
    const float g = k == 0 ? 0.06f : -0.06f;
    const Point d{e.x - p.x, e.y - p.y};
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    const Point n{-d.y / l, d.x / l};
    const float s = 0.3f;
    const float bow = 2.0f * s * (1.0f - s) * (g - 0.0175f);
    return {p.x + d.x * s + n.x * bow, p.y + d.y * s + n.y * bow};
}

TEST(Blade, TwoSlashesCrossEarlyInTheLoop) {
    struct Case {
        float t;
        bool first;
        bool second;
    };
    const Case cases[] = {{0.0f, false, false}, {0.1f, true, false}, {0.2f, true, true}, {0.5f, false, false}};
    for (const Case& c : cases) {
        const motion::Canvas frame = draw(blade, blade_room, c.t);
        const auto first = pixel_at(frame, on_slash(0));
        const auto second = pixel_at(frame, on_slash(1));
        EXPECT_EQ(first[3] > 200 && first[0] > 200, c.first) << "t " << c.t;
        EXPECT_EQ(second[3] > 200 && second[0] > 200, c.second) << "t " << c.t;
    }
    // Fully grown and opaque at t = 0.1: white.
    const auto full = pixel_at(draw(blade, blade_room, 0.1f), on_slash(0));
    EXPECT_GE(full[3], 245);
    EXPECT_GE(full[2], 250);
}

TEST(Blade, ShineSlidesDownTheBladeThenRests) {
    // A point on the steel's darker side at y 0.375, where the band is
    // centred at t = 0.6.
    const Point steel = leaned({0.048f, 0.375f});
    const int resting = pixel_at(draw(blade, blade_room, 0.0f), steel)[0];
    const int passing = pixel_at(draw(blade, blade_room, 0.6f), steel)[0];
    EXPECT_GT(passing, resting + 30);
    // Nothing moves during t 0.85 … 1 and 0 … 0.04: those frames are the
    // same picture, and so the loop has no seam.
    const motion::Canvas start = draw(blade, blade_room, 0.0f);
    for (const float t : {0.02f, 0.86f, 0.9f, 0.99f}) {
        EXPECT_EQ(start.pixmap.data(), draw(blade, blade_room, t).pixmap.data()) << "t " << t;
    }
}

TEST(Blade, PointOnTheHotspotHandleWrappedInRed) {
    const motion::Canvas frame = draw(blade, blade_room, 0.0f);
    EXPECT_GT(pixel_at(frame, leaned({0.0f, 0.02f}))[3], 200);
    EXPECT_EQ(pixel_at(frame, leaned({0.0f, -0.04f}))[3], 0);
    // The middle of the first wrap diamond is red; the guard is gold.
    const auto wrap = pixel_at(frame, leaned({0.006f, 0.823f}));
    EXPECT_GT(wrap[0], wrap[1] + 80);
    const auto guard = pixel_at(frame, leaned({0.12f, 0.767f}));
    EXPECT_GT(guard[0], 150);
    EXPECT_LT(guard[2], 100);
    sig::override_arrow_with_square();
    const motion::Canvas overridden = draw(blade, blade_room, 0.0f);
    sig::clear_arrow_override();
    EXPECT_EQ(frame.pixmap.data(), overridden.pixmap.data());
}

}  // namespace
