#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "motion/canvas.h"
#include "motion/kit/arrow.h"
#include "motion/kit/pack_helpers.h"
#include "motion/pen.h"
#include "motion/sig/object_frames.h"
#include "raster/path.h"

namespace {

using sig_test::Frame;

// Draws one band over the arrow on a blank arrow-sized frame.
template <typename Paint>
Frame over_arrow(Paint paint) {
    return sig_test::draw([&](motion::Canvas& canvas, float) { paint(motion::Pen(canvas), sig::arrow_path()); },
                          sig_test::Room{0.95f, 1.42f, 0.12f, 0.12f}, 0.0f);
}

bool all_clear(const Frame& f) {
    for (std::size_t i = 3; i < f.bytes().size(); i += 4)
        if (f.bytes()[i] != 0) return false;
    return true;
}

TEST(PackHelpers, HashUnitKnownSeeds) {
    const struct {
        std::uint32_t seed;
        int sixteen_bits;
    } cases[] = {{0u, 7684}, {1u, 40389}, {0x9E3779B9u, 1768}};
    for (const auto& c : cases) EXPECT_EQ(packs::hash_unit(c.seed), float(c.sixteen_bits) / 65535.0f) << c.seed;
}

TEST(PackHelpers, PolylineStaysOpen) {
    const raster::Point points[] = {{0, 0}, {1, 0}, {1, 1}};
    using V = raster::PathVerb;
    EXPECT_EQ(packs::polyline_path(points).verbs(), (std::vector<V>{V::Move, V::Line, V::Line}));
}

TEST(PackHelpers, RoundedCornersCutEachEdgeByItsOwnFraction) {
    // A 1 × 0.2 rectangle: corner 0 radius 0.05, corner 1 radius 0.3 (past
    // half the short edge), corner 2 sharp, corner 3 radius 10 (past both).
    const raster::Point points[] = {{0, 0}, {1, 0}, {1, 0.2f}, {0, 0.2f}};
    const float radii[] = {0.05f, 0.3f, 0.0f, 10.0f};
    const raster::Path p = packs::rounded_corner_polygon_path(points, radii);
    using V = raster::PathVerb;
    EXPECT_EQ(p.verbs(), (std::vector<V>{V::Move, V::Quad, V::Line, V::Quad, V::Line, V::Quad, V::Line, V::Quad,
                                         V::Close}));
    const auto& q = p.points();
    ASSERT_EQ(q.size(), 12u);
    auto expect_point = [](raster::Point got, raster::Point want, int index) {
        EXPECT_NEAR(got.x, want.x, 1e-6f) << index;
        EXPECT_NEAR(got.y, want.y, 1e-6f) << index;
    };
    expect_point(q[0], {0.0f, 0.05f}, 0);   // start on the edge towards the last point
    expect_point(q[1], {0.0f, 0.0f}, 1);    // control at the corner
    expect_point(q[2], {0.05f, 0.0f}, 2);
    expect_point(q[3], {0.7f, 0.0f}, 3);    // 0.3 along the long edge
    expect_point(q[5], {1.0f, 0.1f}, 5);    // the short edge cut at its midpoint
    expect_point(q[6], {1.0f, 0.2f}, 6);    // sharp: the cut points are the corner
    expect_point(q[8], {1.0f, 0.2f}, 8);
    expect_point(q[9], {0.5f, 0.2f}, 9);    // radius 10: both edges at their midpoints
    expect_point(q[11], {0.0f, 0.1f}, 11);
}

TEST(PackHelpers, SheenBandShowsOnlyWhereItCrossesTheBody) {
    struct Case {
        float p, w;
        bool visible;
    };
    for (const Case c : {Case{0.5f, 0.0f, false}, Case{-0.3f, 0.2f, false}, Case{1.7f, 0.2f, false},
                         Case{0.5f, 0.2f, true}}) {
        const Frame f = over_arrow([&](const motion::Pen& pen, const raster::Path& arrow) {
            packs::sheen_band(pen, arrow, c.p, c.w, 0xFFFFFFFFu);
        });
        EXPECT_EQ(!all_clear(f), c.visible) << c.p << " " << c.w;
    }
    // Full strength on the centre line x + y = p, nothing outside the body.
    const Frame canvas = over_arrow([](const motion::Pen& pen, const raster::Path& arrow) {
        packs::sheen_band(pen, arrow, 0.5f, 0.2f, 0xFFFFFFFFu);
    });
    EXPECT_GE(canvas.at({0.1f, 0.395f})[3], 245);  // pixel centre on x + y = 0.5
    EXPECT_EQ(canvas.at({0.5f, 0.0f})[3], 0);
    EXPECT_EQ(canvas.at({0.1f, 0.1f})[3], 0);  // inside the body, beyond the band
}

TEST(PackHelpers, HorizontalBandPeaksOnItsLine) {
    const Frame canvas = over_arrow([](const motion::Pen& pen, const raster::Path& arrow) {
        packs::horizontal_band(pen, arrow, 0.5f, 0.1f, 0xFFFFFFFFu);
    });
    EXPECT_GE(canvas.at({0.1f, 0.5f})[3], 240);
    EXPECT_EQ(canvas.at({0.1f, 0.3f})[3], 0);
    EXPECT_EQ(canvas.at({-0.05f, 0.5f})[3], 0);  // left of the arrow's edge
}

}  // namespace
