/*
 * Checks the nixie design's time-to-digit mapping and digit-to-segment table, then that each drawn
 * frame lights exactly the table's segments, and that segment paths come out as open two-point
 * lines in the order asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "motion/tech/designs.h"
#include "motion/tech/nixie.h"
#include "tech_lab_frames.h"

namespace {

using raster::Point;
using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

TEST(Nixie, LightsTheDigitTableSegments) {
    EXPECT_EQ(tech::nixie_digit(0.05f), 0u);
    EXPECT_EQ(tech::nixie_digit(0.95f), 9u);
    EXPECT_EQ(tech::nixie_digit(0.15f), 1u);
    // A t of 1.0 and a t below zero both give digit 0.
    EXPECT_EQ(tech::nixie_digit(1.0f), 0u);
    EXPECT_EQ(tech::nixie_digit(-0.2f), 0u);
    const auto one = tech::nixie_digit_segments(1);
    EXPECT_EQ(std::vector<std::uint8_t>(one.begin(), one.end()), (std::vector<std::uint8_t>{1, 2}));

    for (std::uint32_t digit = 0; digit < 10; ++digit) {
        // Samples the middle of each tenth, e.g. digit 3 at t = 0.35, away from digit changes.
        const Frame f = draw(tech::draw_nixie, room, (float(digit) + 0.5f) / 10.0f);
        const auto lit = tech::nixie_digit_segments(digit);
        for (std::uint8_t s = 0; s < 7; ++s) {
            const tech::Segment& seg = tech::nixie_segments[s];
            const Point mid{(seg.from.x + seg.to.x) / 2.0f, (seg.from.y + seg.to.y) / 2.0f};
            const int green = f.at(mid)[1];
            // Lit needs green above 150 and unlit below 110, leaving a margin between them.
            if (std::find(lit.begin(), lit.end(), s) != lit.end()) {
                EXPECT_GT(green, 150) << "digit " << digit << " segment " << int(s);
            } else {
                EXPECT_LT(green, 110) << "digit " << digit << " segment " << int(s);
            }
        }
    }
}

TEST(Nixie, SegmentPathsAreOpenLines) {
    const std::uint8_t indices[] = {6, 0};
    const std::vector<raster::Path> paths = tech::segment_paths(indices, tech::nixie_segments);
    ASSERT_EQ(paths.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(paths[k].points().size(), 2u);
        EXPECT_EQ(std::count(paths[k].verbs().begin(), paths[k].verbs().end(), raster::PathVerb::Close), 0);
    }
    // Paths follow the index order, so segment 6 comes before segment 0.
    EXPECT_FLOAT_EQ(paths[0].points()[0].y, 0.47f);  // the middle bar first
    EXPECT_FLOAT_EQ(paths[1].points()[0].y, 0.34f);
}

}  // namespace
