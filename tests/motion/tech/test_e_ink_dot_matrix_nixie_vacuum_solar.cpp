#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "motion/packs/pack_helpers.h"
#include "motion/tech/e_ink_dot_matrix_nixie_vacuum_solar.h"
#include "motion/sig/designs.h"
#include "motion/sig/object_frames.h"
#include "motion/tech/designs.h"
#include "motion/pipeline/draw_motion_frame.h"

namespace {

using raster::Point;
using sig_test::draw;
using sig_test::Frame;
using sig_test::Room;

constexpr Room room{0.96f, 1.38f, 0.12f, 0.12f};

struct Design {
    const char* name;
    std::uint8_t id;
    void (*fn)(motion::Canvas&, float);
};
const Design designs[] = {
    {"EInk", 51, tech::draw_e_ink},         {"DotMatrix", 52, tech::draw_dot_matrix},
    {"Nixie", 53, tech::draw_nixie},        {"VacuumTube", 54, tech::draw_vacuum_tube},
    {"SolarArray", 55, tech::draw_solar_array},
};

TEST(EInkDotMatrixNixieVacuumSolar, LandedDesignsAreNotPending) {
    for (const Design& d : designs) EXPECT_FALSE(!motion::motion_drawn(Motion::of_sig(d.id))) << d.name;
}

TEST(EInkDotMatrixNixieVacuumSolar, DotGridAndDiagonalSelection) {
    const std::vector<Point> grid = tech::dot_grid_points(0, 13);
    ASSERT_EQ(grid.size(), 273u);
    EXPECT_FLOAT_EQ(grid[0].x, 0.02f);
    EXPECT_FLOAT_EQ(grid[0].y, 0.04f);
    // Column by column: the 22nd point starts the second column.
    EXPECT_FLOAT_EQ(grid[21].x, 0.07f);
    EXPECT_FLOAT_EQ(grid[21].y, 0.04f);
    EXPECT_NEAR(grid.back().x + grid.back().y, 1.66f, 1e-5f);

    EXPECT_TRUE(tech::dots_on_diagonal(grid, -0.4f).empty());
    EXPECT_TRUE(tech::dots_on_diagonal(grid, -0.03f).empty());
    EXPECT_TRUE(tech::dots_on_diagonal(grid, 1.75f).empty());
    const std::vector<Point> first = tech::dots_on_diagonal(grid, 0.0f);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0].x, 0.02f);
    // a = 0.46: x + y within (0.38, 0.54), i.e. the diagonals 0.41, 0.46 and 0.51.
    const std::vector<Point> band = tech::dots_on_diagonal(grid, 0.46f);
    EXPECT_EQ(band.size(), 8u + 9u + 10u);
    for (std::size_t i = 1; i < band.size(); ++i) EXPECT_LE(band[i - 1].x, band[i].x);
}

TEST(EInkDotMatrixNixieVacuumSolar, DotMatrixPrintHeadSweepsOnlyInsideItsWindow) {
    const Frame idle = draw(tech::draw_dot_matrix, room, 0.0f);
    // The head is the only moving layer: before it reaches the first dot and
    // after it leaves the last, the frame is the idle one.
    for (const float t : {0.17f, 0.975f, 0.999f}) EXPECT_EQ(draw(tech::draw_dot_matrix, room, t).bytes(), idle.bytes()) << t;
    EXPECT_NE(draw(tech::draw_dot_matrix, room, 0.18f).bytes(), idle.bytes());

    // The dot at (0.12, 0.34) has x + y = 0.46, under the head at t = 0.86 / 2.2.
    const Point dot{0.12f, 0.34f};
    const auto grey = idle.at(dot);
    EXPECT_NEAR(grey[0], 0x6E, 6);
    EXPECT_NEAR(grey[2], 0x5C, 6);
    const auto amber = draw(tech::draw_dot_matrix, room, 0.86f / 2.2f).at(dot);
    EXPECT_GT(amber[0], 240);
    EXPECT_NEAR(amber[1], 0xAA, 8);
    EXPECT_LT(amber[2], 60);
    // A grid dot beyond the arrow's right edge is clipped away.
    EXPECT_EQ(idle.at({0.57f, 0.04f})[3], 0);
}

TEST(EInkDotMatrixNixieVacuumSolar, EInkFlashesAndTurnsThePage) {
    const Point paper{0.3f, 0.585f};  // between two text lines
    const struct {
        float t;
        int low, high;  // brightness r + g + b
    } cases[] = {
        {0.3f, 3 * 0xC8, 3 * 0xE8}, {0.575f, 3 * 0xC8, 3 * 0xE8}, {0.61f, 0, 3 * 0x1C},
        {0.66f, 3 * 0xEA, 3 * 0xF2}, {0.72f, 3 * 0xC8, 3 * 0xE8}, {0.9f, 3 * 0xC8, 3 * 0xE8},
    };
    for (const auto& c : cases) {
        const int v = draw(tech::draw_e_ink, room, c.t).brightness(paper);
        EXPECT_GE(v, c.low) << c.t;
        EXPECT_LE(v, c.high) << c.t;
    }
    // Nothing but the flash and the page change moves.
    EXPECT_EQ(draw(tech::draw_e_ink, room, 0.1f).bytes(), draw(tech::draw_e_ink, room, 0.5799f).bytes());
    EXPECT_EQ(draw(tech::draw_e_ink, room, 0.73f).bytes(), draw(tech::draw_e_ink, room, 0.99f).bytes());

    // A text line whose end moves with the page: between the two ends the bar
    // is there on one page and bare paper on the other.
    const Frame before = draw(tech::draw_e_ink, room, 0.5f);
    const Frame after = draw(tech::draw_e_ink, room, 0.8f);
    int checked = 0;
    for (std::uint32_t i = 0; i < 6; ++i) {
        const float y = 0.2f + 0.07f * float(i);
        const float end0 = 0.19f + 0.35f * packs::hash_unit((5u * i) * 0x9E3779B9u);
        const float end1 = 0.19f + 0.35f * packs::hash_unit((5u * i + 50u) * 0x9E3779B9u);
        const float mid = (end0 + end1) / 2.0f;
        if (std::abs(end0 - end1) < 0.06f || mid > 0.85f * y) continue;
        const bool longer_before = end0 > end1;
        const int b0 = before.brightness({mid, y});
        const int b1 = after.brightness({mid, y});
        EXPECT_GT(longer_before ? b1 - b0 : b0 - b1, 150) << i;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(EInkDotMatrixNixieVacuumSolar, NixieLightsTheDigitTableSegments) {
    EXPECT_EQ(tech::nixie_digit(0.05f), 0u);
    EXPECT_EQ(tech::nixie_digit(0.95f), 9u);
    EXPECT_EQ(tech::nixie_digit(0.15f), 1u);
    EXPECT_EQ(tech::nixie_digit(1.0f), 0u);
    EXPECT_EQ(tech::nixie_digit(-0.2f), 0u);
    const auto one = tech::nixie_digit_segments(1);
    EXPECT_EQ(std::vector<std::uint8_t>(one.begin(), one.end()), (std::vector<std::uint8_t>{1, 2}));

    for (std::uint32_t digit = 0; digit < 10; ++digit) {
        const Frame f = draw(tech::draw_nixie, room, (float(digit) + 0.5f) / 10.0f);
        const auto lit = tech::nixie_digit_segments(digit);
        for (std::uint8_t s = 0; s < 7; ++s) {
            const tech::Segment& seg = tech::nixie_segments[s];
            const Point mid{(seg.from.x + seg.to.x) / 2.0f, (seg.from.y + seg.to.y) / 2.0f};
            const int green = f.at(mid)[1];
            if (std::find(lit.begin(), lit.end(), s) != lit.end()) {
                EXPECT_GT(green, 150) << "digit " << digit << " segment " << int(s);
            } else {
                EXPECT_LT(green, 110) << "digit " << digit << " segment " << int(s);
            }
        }
    }
}

TEST(EInkDotMatrixNixieVacuumSolar, SegmentPathsAndFilamentAreOpenLines) {
    const std::uint8_t indices[] = {6, 0};
    const std::vector<raster::Path> paths = tech::segment_paths(indices, tech::nixie_segments);
    ASSERT_EQ(paths.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(paths[k].points().size(), 2u);
        EXPECT_EQ(std::count(paths[k].verbs().begin(), paths[k].verbs().end(), raster::PathVerb::Close), 0);
    }
    EXPECT_FLOAT_EQ(paths[0].points()[0].y, 0.47f);  // the middle bar first
    EXPECT_FLOAT_EQ(paths[1].points()[0].y, 0.34f);

    const raster::Path filament = tech::filament_path();
    ASSERT_EQ(filament.points().size(), 8u);
    EXPECT_EQ(std::count(filament.verbs().begin(), filament.verbs().end(), raster::PathVerb::Close), 0);
    EXPECT_FLOAT_EQ(filament.points().front().y, 0.66f);
    EXPECT_FLOAT_EQ(filament.points().back().y, 0.32f);
}

TEST(EInkDotMatrixNixieVacuumSolar, VacuumTubeFilamentGlintAndBase) {
    // The middle of the filament's second run, away from the glint's path
    // early and late in the loop: the core colour stays between its dim
    // (208, 145, 85) and bright (255, 230, 160) ends.
    const Point core{0.16f, 0.595f};
    for (const float t : {0.0f, 0.05f, 0.083f, 0.12f, 0.17f, 0.75f, 0.8f, 0.9f, 0.95f}) {
        const auto c = draw(tech::draw_vacuum_tube, room, t).at(core);
        EXPECT_GE(c[0], 200) << t;
        EXPECT_GE(c[1], 137) << t;
        EXPECT_LE(c[1], 238) << t;
        EXPECT_GE(c[2], 77) << t;
        EXPECT_LE(c[2], 168) << t;
    }
    const Frame early = draw(tech::draw_vacuum_tube, room, 0.1f);
    const Point glass{0.4f, 0.5f};  // beyond the filament's glow
    EXPECT_EQ(early.at(glass), draw(tech::draw_vacuum_tube, room, 0.15f).at(glass));
    EXPECT_EQ(early.at(glass), draw(tech::draw_vacuum_tube, room, 0.75f).at(glass));
    // The glint's middle (x + y = 0.9) crosses it near t = 0.483.
    EXPECT_GT(draw(tech::draw_vacuum_tube, room, 0.483f).brightness(glass), early.brightness(glass) + 60);
    // Bakelite below y = 0.74.
    EXPECT_LT(early.brightness({0.03f, 0.78f}), 3 * 0x40);
}

TEST(EInkDotMatrixNixieVacuumSolar, SolarArrayCellsAndGlintWindow) {
    const Frame still = draw(tech::draw_solar_array, room, 0.0f);
    // The glint is the only moving layer and is gone for t ≤ 0.1 and t ≥ 0.7.
    for (const float t : {0.1f, 0.7f, 0.85f}) EXPECT_EQ(draw(tech::draw_solar_array, room, t).bytes(), still.bytes()) << t;
    EXPECT_NE(draw(tech::draw_solar_array, room, 0.4f).bytes(), still.bytes());

    // Cell (2, 4) lies on a tinted diagonal, (3, 4) next to it does not.
    const auto tinted = still.at({0.225f, 0.405f});
    const auto plain = still.at({0.315f, 0.405f});
    EXPECT_GT(tinted[2], plain[2] + 8);
    EXPECT_GT(tinted[0], plain[0] + 5);
    // A silver line on x = 0.27 is lighter than either cell beside it.
    EXPECT_GT(still.brightness({0.2705f, 0.405f}), still.brightness({0.315f, 0.405f}) + 100);
}

}  // namespace
