#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "motion/canvas.h"
#include "motion/color.h"
#include "motion/effects/building_blocks.h"
#include "motion/effects/noise_fields.h"
#include "motion/shape_field.h"

namespace {

using motion::rgba;

// A canvas of the effects' frame at scale s: the plasma's 1.1 × 1.5 units
// with the tip at (0.25, 0.25), or the lava's and nebula's 1.12 × 1.38 with
// the tip at (0.16, 0.16).
motion::Canvas frame(float w, float h, float origin, float s) {
    auto c = motion::Canvas::create(std::uint32_t(std::ceil(w * s)), std::uint32_t(std::ceil(h * s)),
                                    raster::Point{origin, origin}, s);
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

// The effects make only the parts of the shape field they read; those parts
// must be the shape field's own, bit for bit.
TEST(NoiseFields, ReadTheShapeFieldsOwnCoverageAndOutsideDistance) {
    for (float s : {8.0f, 33.0f, 170.0f}) {
        const motion::Canvas c = frame(1.1f, 1.5f, 0.25f, s);
        const motion::ShapeField full = motion::shape_field(c, motion::arrow_polygon_path());
        const motion::ShapeField plasma = motion::arrow_coverage_field(c, motion::arrow_polygon_path(), true);
        const motion::ShapeField body = motion::arrow_coverage_field(c, motion::arrow_polygon_path(), false);
        EXPECT_EQ(plasma.coverage, full.coverage) << "scale " << s;
        EXPECT_EQ(plasma.outside_distance, full.outside_distance) << "scale " << s;
        EXPECT_EQ(body.coverage, full.coverage) << "scale " << s;
        EXPECT_TRUE(body.outside_distance.empty());
        EXPECT_EQ(body.width, full.width);
        EXPECT_EQ(body.height, full.height);
    }
}

TEST(PlasmaAura, PaintsOnlyTheBandOutsideTheArrow) {
    for (float s : {8.0f, 24.0f, 70.0f}) {
        for (float t : {0.0f, 0.35f, 0.975f}) {
            motion::Canvas c = frame(1.1f, 1.5f, 0.25f, s);
            const motion::ShapeField field = motion::shape_field(c, motion::arrow_polygon_path());
            motion::paint_plasma_band(c, field, t);
            int painted = 0;
            for (std::uint32_t y = 0; y < c.height(); ++y) {
                for (std::uint32_t x = 0; x < c.width(); ++x) {
                    if (c.pixmap.pixel(x, y).a == 0) continue;
                    ++painted;
                    const float d = field.outside_distance[std::size_t(y) * c.width() + x];
                    ASSERT_GT(d, 0.0f) << "inside the arrow at " << x << ", " << y << ", scale " << s;
                    ASSERT_LE(d, 0.24f) << "beyond the band at " << x << ", " << y << ", scale " << s;
                }
            }
            EXPECT_GT(painted, int(s)) << "scale " << s << ", t " << t;
        }
    }
}

TEST(PlasmaAura, AtTheBandsOuterEdgeNothingShows) {
    // Every cell exactly 0.24 units away: the falloff is 0 there.
    motion::Canvas c = frame(1.1f, 1.5f, 0.25f, 20.0f);
    motion::ShapeField field = motion::shape_field(c, motion::arrow_polygon_path());
    for (float& d : field.outside_distance) d = 0.24f;
    motion::paint_plasma_band(c, field, 0.5f);
    for (std::uint8_t byte : c.pixmap.data()) ASSERT_EQ(byte, 0);
}

// Over a transparent pixel the blend leaves the coverage byte as the alpha,
// so the body's alpha is trunc(coverage × 255) wherever the arrow reaches
// and 0 elsewhere: the outline stays anti-aliased.
TEST(LavaAndNebula, PaintOnlyWhatTheArrowCoversThroughItsCoverage) {
    for (auto paint : {motion::paint_lava_body, motion::paint_nebula_body}) {
        for (float s : {9.0f, 40.0f}) {
            motion::Canvas c = frame(1.12f, 1.38f, 0.16f, s);
            const motion::ShapeField field = motion::shape_field(c, motion::arrow_polygon_path());
            paint(c, field, 0.3f);
            int partial = 0;
            for (std::uint32_t y = 0; y < c.height(); ++y) {
                for (std::uint32_t x = 0; x < c.width(); ++x) {
                    const float cov = field.coverage[std::size_t(y) * c.width() + x];
                    const std::uint8_t want = std::uint8_t(std::min(cov * 255.0f, 255.0f));
                    ASSERT_EQ(c.pixmap.pixel(x, y).a, want) << x << ", " << y << ", scale " << s;
                    partial += want > 0 && want < 255;
                }
            }
            EXPECT_GT(partial, 10);
        }
    }
}

TEST(MoltenLava, SeamsGlowAndCrustLiesBetweenThem) {
    // n = 0.5 is the middle of a seam: the heat ramp's last colour, no crust.
    for (float p : {0.6f, 0.8f, 1.0f}) EXPECT_EQ(motion::lava_colour(0.5f, p), rgba(0xFF, 0xF5, 0xB4)) << p;
    // Far from a seam only the crust ramp shows, from its dark end to its light.
    EXPECT_EQ(motion::lava_colour(0.0f, 1.0f), rgba(0x1E, 0x08, 0x04));
    EXPECT_EQ(motion::lava_colour(1.0f, 1.0f), rgba(0x50, 0x16, 0x08));
    // At the seam's shoulder the throb brightens it.
    EXPECT_LT(motion::red(motion::lava_colour(0.35f, 0.6f)), motion::red(motion::lava_colour(0.35f, 1.0f)));
}

TEST(Nebula, StarsSitInOneCellInFiveAndTwinkle) {
    EXPECT_EQ(motion::nebula_star_hash(0, 0), 0u);
    // Cell (0, 0) always holds a star, at (0.3 / 16, 0.3 / 16); its twinkle
    // (remainder 0 by 13) peaks at t = 0.125 and is dark at t = 0.375.
    const float sx = 0.3f / 16.0f;
    EXPECT_NEAR(motion::nebula_starlight(sx, sx, 0.125f), 1.0f, 1e-6);
    EXPECT_NEAR(motion::nebula_starlight(sx, sx, 0.375f), 0.0f, 1e-6);
    // The light reaches 0.22 cell sizes (0.01375 units) from the centre.
    EXPECT_GT(motion::nebula_starlight(sx + 0.2f / 16.0f, sx, 0.125f), 0.0f);
    EXPECT_EQ(motion::nebula_starlight(sx + 0.23f / 16.0f, sx, 0.125f), 0.0f);

    // A cell whose hash leaves 21 by 100 has a star, one that leaves 22 has none.
    bool seen21 = false, seen22 = false;
    int stars = 0, cells = 0;
    for (std::int32_t cy = -40; cy < 40; ++cy) {
        for (std::int32_t cx = -40; cx < 40; ++cx) {
            const std::uint32_t h = motion::nebula_star_hash(cx, cy);
            const float x = (float(cx) + 0.3f + float(h % 7) / 18.0f) / 16.0f;
            const float y = (float(cy) + 0.3f + float((h / 7) % 7) / 18.0f) / 16.0f;
            float brightest = 0.0f;
            for (int i = 0; i < 13; ++i) {
                brightest = std::max(brightest, motion::nebula_starlight(x, y, float(i) / 26.0f));
            }
            ++cells;
            stars += brightest > 0.0f;
            if (h % 100 == 21) {
                seen21 = true;
                EXPECT_GT(brightest, 0.8f) << cx << ", " << cy;
            } else if (h % 100 == 22) {
                seen22 = true;
                EXPECT_EQ(brightest, 0.0f) << cx << ", " << cy;
            }
        }
    }
    EXPECT_TRUE(seen21 && seen22);
    EXPECT_NEAR(double(stars) / cells, 0.22, 0.03);
}

TEST(NoiseFields, AFrameIsAPureFunctionOfPhaseAndGeometry) {
    using Draw = void (*)(motion::Canvas&, const raster::Path&, float);
    for (Draw draw : {Draw(motion::draw_plasma_aura), Draw(motion::draw_molten_lava), Draw(motion::draw_nebula)}) {
        motion::Canvas a = frame(1.12f, 1.5f, 0.25f, 30.0f);
        motion::Canvas b = frame(1.12f, 1.5f, 0.25f, 30.0f);
        motion::Canvas later = frame(1.12f, 1.5f, 0.25f, 30.0f);
        draw(a, motion::arrow_polygon_path(), 0.425f);
        draw(b, motion::arrow_polygon_path(), 0.425f);
        draw(later, motion::arrow_polygon_path(), 0.45f);
        EXPECT_EQ(a.pixmap.data(), b.pixmap.data());
        EXPECT_NE(a.pixmap.data(), later.pixmap.data()) << "the texture moves";
    }
}

}  // namespace
