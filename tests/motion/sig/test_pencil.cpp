#include <gtest/gtest.h>

#include <cmath>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using raster::Point;

constexpr sig_test::Room pencil_room{1.06f, 1.14f, 0.12f, 0.12f};

// The lean is read from where the eraser lands: the middle of the pencil's
// far end, 1.08 down its axis.
TEST(Pencil, WigglesAboutTheLean) {
    struct Case {
        float t;
        float degrees;
    };
    // At the quarter and three-quarter loop the two wiggles add up to
    // +2.2 − 0.8 and −2.2 + 0.8 degrees.
    for (const Case c : {Case{0.0f, -42.0f}, Case{0.5f, -42.0f}, Case{0.25f, -40.6f}, Case{0.75f, -43.4f}}) {
        const sig_test::Frame f = sig_test::draw(sig::draw_pencil, pencil_room, c.t);
        const float r = c.degrees * 0.017453292f;
        const Point eraser{-1.08f * std::sin(r), 1.08f * std::cos(r)};
        const auto pink = f.at(eraser);
        EXPECT_EQ(pink[3], 255) << c.t;
        EXPECT_GT(pink[0], pink[1] + 40) << c.t;  // pink: red well above green
    }
    // One degree of difference is visible in the eraser's position.
    const sig_test::Frame still = sig_test::draw(sig::draw_pencil, pencil_room, 0.0f);
    const sig_test::Frame tipped = sig_test::draw(sig::draw_pencil, pencil_room, 0.25f);
    EXPECT_GT(sig_test::largest_difference(still, tipped), 100);
}

}  // namespace
