/*
 * Checks that the space blanket stays opaque and gold at three phases and three sample points: red
 * is at least green, green is above blue, and red stays at 120 or more.
 */
#include <gtest/gtest.h>

#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

TEST(SpaceBlanket, FacetsStayGold) {
    for (const float t : {0.0f, 0.3f, 0.7f}) {
        const Frame f = draw(tech::draw_space_blanket, room, t);
        for (const raster::Point p : {raster::Point{0.08f, 0.3f}, {0.2f, 0.5f}, {0.05f, 0.62f}}) {
            const auto c = f.at(p);
            SCOPED_TRACE(testing::Message() << t << " at " << p.x << ", " << p.y);
            EXPECT_EQ(c[3], 255);
            EXPECT_GE(c[0], c[1]);
            EXPECT_GT(c[1], c[2]);
            EXPECT_GE(c[0], 120);
        }
    }
}

}  // namespace
