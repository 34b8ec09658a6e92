#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "design_canvas.h"
#include "motion/sig/arrow.h"
#include "raster/transform.h"

namespace {

using raster::Point;
using sig_test::draw;
using sig_test::largest_difference;
using sig_test::pixel_at;

constexpr std::uint8_t paper_plane = 7;
constexpr std::uint8_t strawberry = 12;
constexpr sig_test::Room plane_room{1.4f, 1.4f, 0.14f, 0.14f};
constexpr sig_test::Room berry_room{1.02f, 1.08f, 0.12f, 0.12f};

// Object point p on screen at a sway of θ degrees.
Point swayed(float degrees, Point p) {
    const raster::Transform m = raster::Transform::from_rotate(degrees);
    return {m.a * p.x + m.b * p.y, m.c * p.x + m.d * p.y};
}

float plane_angle(float t) { return 3.0f * std::sin(2.0f * 3.1415927f * t) - 45.0f; }
float berry_angle(float t) { return 2.0f * std::sin(2.0f * 3.1415927f * t) - 42.0f; }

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

TEST(Strawberry, SeedsSitInRowsAsWideAsTheBerry) {
    const motion::Canvas frame = draw(strawberry, berry_room, 0.5f);
    auto seed = [](const std::array<int, 4>& p) { return p[0] > 230 && p[1] > 190 && p[2] < 160; };
    const float theta = berry_angle(0.5f);
    // Row 6 (y 0.69): five seeds 0.105 apart; row 2 (y 0.31): three, 0.1138 apart.
    for (const float x : {-0.21f, -0.105f, 0.0f, 0.105f, 0.21f}) {
        EXPECT_TRUE(seed(pixel_at(frame, swayed(theta, {x, 0.69f})))) << "row 6 x " << x;
        EXPECT_FALSE(seed(pixel_at(frame, swayed(theta, {x + 0.0525f, 0.69f})))) << "row 6 gap " << x;
    }
    // (Its left seed lies under the white highlight, so only two are read.)
    for (const float x : {0.0f, 0.1138f}) {
        EXPECT_TRUE(seed(pixel_at(frame, swayed(theta, {x, 0.31f})))) << "row 2 x " << x;
    }
    // Row 5's shifted last candidate (x = h + 0.02) is left out.
    EXPECT_TRUE(seed(pixel_at(frame, swayed(theta, {0.1242f, 0.595f}))));
    EXPECT_FALSE(seed(pixel_at(frame, swayed(theta, {0.2285f, 0.595f}))));
}

TEST(Strawberry, TwinklesOnceEarlyInTheLoop) {
    struct Case {
        float t;
        bool twinkle;
    };
    for (const Case& c : {Case{0.0f, false}, Case{0.1f, true}, Case{0.3f, false}, Case{0.6f, false}}) {
        const motion::Canvas frame = draw(strawberry, berry_room, c.t);
        const auto p = pixel_at(frame, swayed(berry_angle(c.t), {-0.1f, 0.3f}));
        EXPECT_EQ(p[0] >= 250 && p[1] >= 250 && p[2] >= 250, c.twinkle) << "t " << c.t;
    }
}

TEST(PaperPlaneStrawberry, ArrowOverrideChangesNothing) {
    for (const std::uint8_t id : {paper_plane, strawberry}) {
        const sig_test::Room& room = id == paper_plane ? plane_room : berry_room;
        const motion::Canvas plain = draw(id, room, 0.2f);
        sig::override_arrow_with_square();
        const motion::Canvas overridden = draw(id, room, 0.2f);
        sig::clear_arrow_override();
        EXPECT_EQ(plain.pixmap.data(), overridden.pixmap.data()) << int(id);
    }
}

}  // namespace
