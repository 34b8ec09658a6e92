/*
 * Tests two tech drawing helpers on their own canvases: how much alpha glass_body leaves at one
 * pixel for tints of differing alpha, and the bounds of the outline that stroke_to_path makes, or
 * its return of the input unchanged when the width is zero.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "motion/canvas.h"
#include "motion/kit/pack_helpers.h"
#include "motion/pen.h"
#include "motion/tech/tech_lab_helpers.h"
#include "raster/path.h"

namespace {


TEST(TechLabHelpers, GlassBodyKeepsOnlyTheSharedAlphaBits) {
    const raster::Path body = raster::Path::rect(0.0f, 0.0f, 1.2f, 1.2f).value();
    // (1.0, 1.1) lies past the gradient's end and outside the sheen, over the
    // shadow (#0A1428 a50).
    struct Case {
        std::uint32_t tint;
        int alpha;
    };
    for (const Case c : {Case{0xFFFF0000u, 176}, Case{0x80FF0000u, 168}, Case{0x70FF0000u, 80}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.tint);
        auto canvas = motion::Canvas::create(150, 150, raster::Point{0.1f, 0.1f}, 100.0f).value();
        tech::glass_body(motion::Pen(canvas), body, c.tint);
        // With origin 0.1 and scale 100, design point (1.0, 1.1) maps to pixel ((1.0 + 0.1) × 100,
        // (1.1 + 0.1) × 100) = (110, 120). Each pixel is four bytes, and rows are 150 pixels long.
        const std::uint8_t* px = canvas.pixmap.data().data() + 4 * (std::size_t(120) * 150 + 110);
        EXPECT_NEAR(int(px[3]), c.alpha, 3);
    }
}

TEST(TechLabHelpers, StrokeToPathOutlinesOrReturnsTheInput) {
    const std::array<raster::Point, 2> ends{{{0.0f, 0.0f}, {1.0f, 0.0f}}};
    const raster::Path line = packs::polyline_path(ends);
    // A 0.2-wide stroke reaches half its width, 0.1, past the line from (0, 0) to (1, 0) on every
    // side, so the box is −0.1 to 1.1 across and −0.1 to 0.1 down.
    const raster::Rect box = tech::stroke_to_path(line, 0.2f).bounds();
    EXPECT_NEAR(box.left, -0.1f, 1e-3f);
    EXPECT_NEAR(box.right, 1.1f, 1e-3f);
    EXPECT_NEAR(box.top, -0.1f, 1e-3f);
    EXPECT_NEAR(box.bottom, 0.1f, 1e-3f);
    // A width of 0 cannot be stroked.
    const raster::Path same = tech::stroke_to_path(line, 0.0f);
    // Both the points and the verbs must match, so the input path comes back as it was.
    EXPECT_EQ(same.points(), line.points());
    EXPECT_EQ(same.verbs(), line.verbs());
}

}  // namespace
