#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

#include "motion/canvas.h"
#include "motion/kit/arrow.h"
#include "motion/packs/designs.h"
#include "motion/packs/kintsugi.h"
#include "motion/pen.h"
#include "motion/sig/object_frames.h"
#include "raster/path.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using sig_test::largest_difference;

constexpr sig_test::Room arrow_room{0.9f, 1.32f, 0.12f, 0.12f};
constexpr sig_test::Room porcelain_room{0.96f, 1.38f, 0.12f, 0.12f};

TEST(Kintsugi, SegmentLengths) {
    const raster::Point one[] = {{1, 1}};
    EXPECT_TRUE(packs::segment_lengths({}).empty());
    EXPECT_TRUE(packs::segment_lengths(one).empty());
    const raster::Point walk[] = {{0, 0}, {3, 4}, {3, 4}, {3, 5}};
    EXPECT_EQ(packs::segment_lengths(walk), (std::vector<float>{5.0f, 0.0f, 1.0f}));
}

TEST(Kintsugi, RevealedSeamStopsWhereTheLengthRunsOut) {
    const raster::Point seam[] = {{0, 0}, {1, 0}, {1, 2}};
    const std::vector<float> lengths = packs::segment_lengths(seam);
    const struct {
        float visible;
        std::size_t points;
        raster::Point end;
    } cases[] = {
        {0.25f, 2, {0.25f, 0.0f}},
        {1.0f, 2, {1.0f, 0.0f}},  // exactly on the vertex: the run ends there
        {2.0f, 3, {1.0f, 1.0f}},
        {9.0f, 3, {1.0f, 2.0f}},  // longer than the seam: the whole seam
    };
    for (const auto& c : cases) {
        const raster::Path path = packs::revealed_seam(seam, lengths, c.visible);
        const auto& points = path.points();
        ASSERT_GE(points.size(), 2u) << c.visible;
        EXPECT_EQ(points.front().x, 0.0f);
        EXPECT_EQ(points.back().x, c.end.x) << c.visible;
        EXPECT_EQ(points.back().y, c.end.y) << c.visible;
        // Points after the end would be zero-length stubs with caps of their own.
        EXPECT_LE(points.size(), c.points + 1) << c.visible;
    }
}

// A straight seam on a 1000-pixel-per-unit canvas: 0.006 off its centre
// line is inside the gold (0.01 each side) and outside the highlight.
TEST(Kintsugi, GoldFollowsTheShine) {
    const struct {
        float shine;
        int r, g, b;
    } cases[] = {{0.0f, 206, 148, 36}, {0.5f, 231, 188, 83}, {1.0f, 255, 228, 130}};
    for (const auto& c : cases) {
        auto made = motion::Canvas::create(200, 200, raster::Point{0.1f, 0.1f}, 1000.0f);
        ASSERT_TRUE(made.ok());
        motion::Canvas canvas = std::move(made).value();
        const motion::Pen pen(canvas);
        const raster::Point line[] = {{-0.09f, 0.0f}, {0.09f, 0.0f}};
        const packs::Seam seams[] = {line};
        auto clip = raster::Path::rect(-0.1f, -0.1f, 0.2f, 0.2f);
        packs::gold_seams(pen, clip.value(), seams, c.shine);
        const std::uint8_t* px = canvas.pixmap.data().data() + 4 * (std::size_t(106) * 200 + 100);
        EXPECT_EQ(int(px[0]), c.r) << c.shine;
        EXPECT_EQ(int(px[1]), c.g) << c.shine;
        EXPECT_EQ(int(px[2]), c.b) << c.shine;
        EXPECT_EQ(int(px[3]), 255) << c.shine;
    }
}

TEST(Kintsugi, BlackRunsFlowAndFadeAway) {
    const Frame start = draw(packs::draw_kintsugi_black, arrow_room, 0.0f);
    // Faded out completely: the runs are drawn, but transparent.
    EXPECT_EQ(largest_difference(start, draw(packs::draw_kintsugi_black, arrow_room, 0.96f)), 0);
    EXPECT_EQ(largest_difference(start, draw(packs::draw_kintsugi_black, arrow_room, 0.999f)), 0);

    // At t = 0.5 run 1 is complete and run 4 covers half its seam, which
    // ends around (0.3525, 0.854); a point further down seam 4 is only lit
    // once its run gets there.
    const Frame half = draw(packs::draw_kintsugi_black, arrow_room, 0.5f);
    const raster::Point on_seam_1{0.23f, 0.49f};
    const raster::Point on_seam_4_early{0.35f, 0.74f};
    const raster::Point on_seam_4_late{0.388f, 0.952f};
    EXPECT_GT(half.brightness(on_seam_1), start.brightness(on_seam_1) + 30);
    EXPECT_GT(half.brightness(on_seam_4_early), start.brightness(on_seam_4_early) + 30);
    EXPECT_LE(std::abs(half.brightness(on_seam_4_late) - start.brightness(on_seam_4_late)), 6);
    const Frame full = draw(packs::draw_kintsugi_black, arrow_room, 0.68f);
    EXPECT_GT(full.brightness(on_seam_4_late), start.brightness(on_seam_4_late) + 30);
}

TEST(Kintsugi, JadeShinePulses) {
    const Frame start = draw(packs::draw_kintsugi_jade, arrow_room, 0.0f);
    // On seam 3, between its second and third point.
    const raster::Point seam{0.27f, 0.78f};
    EXPECT_GT(draw(packs::draw_kintsugi_jade, arrow_room, 0.5f).brightness(seam), start.brightness(seam) + 20);
}

TEST(Kintsugi, PorcelainOpensSnapsShutAndFlashes) {
    const Frame whole = draw(packs::draw_kintsugi_porcelain, porcelain_room, 0.0f);
    const Frame open = draw(packs::draw_kintsugi_porcelain, porcelain_room, 0.3f);
    // Under the tail after it has swung 7° and moved by (0.035, 0.06): only
    // the standing shadow there while the arrow is whole.
    const raster::Point below_tail{0.38f, 1.02f};
    EXPECT_LT(whole.at(below_tail)[3], 200);
    EXPECT_EQ(open.at(below_tail)[3], 255);
    // The tip never moves.
    for (const float t : {0.0f, 0.3f, 0.52f, 0.7f})
        EXPECT_EQ(draw(packs::draw_kintsugi_porcelain, porcelain_room, t).at({0.01f, 0.03f}), whole.at({0.01f, 0.03f}))
            << t;
    // Closed and unlit again once the flash has died away.
    EXPECT_EQ(largest_difference(whole, draw(packs::draw_kintsugi_porcelain, porcelain_room, 0.9f)), 0);
    // Lit at the crack while the flash is up.
    const raster::Point crack{0.2f, 0.688f};
    EXPECT_GT(draw(packs::draw_kintsugi_porcelain, porcelain_room, 0.56f).brightness(crack),
              whole.brightness(crack) + 20);
}

TEST(Kintsugi, SubstitutedSilhouetteTakesTheLayers) {
    const raster::Point outside_arrow{0.5f, 0.1f};
    for (const auto design : {packs::draw_kintsugi_black, packs::draw_kintsugi_jade, packs::draw_kintsugi_porcelain}) {
        EXPECT_EQ(draw(design, porcelain_room, 0.3f).at(outside_arrow)[3], 0);
        sig::override_arrow_with_square();
        const Frame textured = draw(design, porcelain_room, 0.3f);
        sig::clear_arrow_override();
        EXPECT_EQ(textured.at(outside_arrow)[3], 255);
    }
}

}  // namespace
