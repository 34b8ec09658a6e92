#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "design_canvas.h"

namespace {

using raster::Point;
using sig_test::draw;
using sig_test::largest_difference;
using sig_test::pixel_at;
using sig_test::swayed;

constexpr std::uint8_t paper_plane = 7;
constexpr sig_test::Room plane_room{1.4f, 1.4f, 0.14f, 0.14f};

float plane_angle(float t) { return 3.0f * std::sin(2.0f * 3.1415927f * t) - 45.0f; }

bool keel_coloured(const std::array<int, 4>& p) { return p[3] == 255 && p[0] >= 135 && p[0] <= 175; }

TEST(PaperPlane, RocksAboutA45DegreeLean) {
    // A point in the middle of the keel, the plane's darkest panel.
    const Point keel{0.04f, 0.8f};
    for (const float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
        const motion::Canvas frame = draw(paper_plane, plane_room, t);
        EXPECT_TRUE(keel_coloured(pixel_at(frame, swayed(plane_angle(t), keel)))) << "t " << t;
    }
    // At 42° and 48° the keel lies 0.08 apart, off each other's place.
    const motion::Canvas at42 = draw(paper_plane, plane_room, 0.25f);
    EXPECT_FALSE(keel_coloured(pixel_at(at42, swayed(-48.0f, keel))));
}

TEST(PaperPlane, DashesTravelWithoutASeam) {
    const motion::Canvas start = draw(paper_plane, plane_room, 0.0f);
    // Same lean, dash offset one whole period further: the same picture.
    EXPECT_LE(largest_difference(start, draw(paper_plane, plane_room, 0.5f)), 2);
    EXPECT_GT(largest_difference(start, draw(paper_plane, plane_room, 0.25f)), 50);
    // The flight line trails off the tail: a dash or gap at its far end,
    // but something of it below the plane.
    int line_pixels = 0;
    for (int i = 0; i <= 20; ++i) {
        const float s = float(i) / 20.0f;
        const Point p = swayed(-45.0f, {0.0f, 1.05f + 0.4f * s});
        line_pixels += pixel_at(start, p)[3] > 0 ? 1 : 0;
    }
    EXPECT_GT(line_pixels, 0);
}

TEST(PaperPlane, ArrowOverrideChangesNothing) {
    EXPECT_EQ(draw(paper_plane, plane_room, 0.2f).pixmap.data(),
              sig_test::draw_with_arrow_override(paper_plane, plane_room, 0.2f).pixmap.data());
}

}  // namespace
