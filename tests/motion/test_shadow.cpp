#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "fixtures.h"
#include "motion/blur.h"
#include "motion/color.h"
#include "motion/pen.h"

using namespace motion;
using namespace motion_test;

namespace {

constexpr std::uint32_t kShadow = rgba(0, 0, 0, 105);

// One box pass along rows or columns by direct sums, in double precision.
std::vector<double> box_pass(const std::vector<double>& in, int w, int h, int r, bool rows) {
    std::vector<double> out(in.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            for (int k = -r; k <= r; ++k) {
                const int xx = rows ? x + k : x, yy = rows ? y : y + k;
                if (xx >= 0 && xx < w && yy >= 0 && yy < h) sum += in[std::size_t(yy * w + xx)];
            }
            out[std::size_t(y * w + x)] = sum / (2 * r + 1);
        }
    }
    return out;
}

}  // namespace

TEST(ShadowBlur, RadiusFromBlurAndScale) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float blur, scale;
        std::uint32_t radius;
    } cases[] = {
        {0.0f, 20.0f, 1},      // max(0, 0.5) / 1.7 rounds to 0, raised to 1
        {0.045f, 200.0f, 5},   // round(9 / 1.7) = round(5.29)
        {0.045f, 24.0f, 1},    // 1.08 / 1.7 = 0.64
        {0.1f, 30.0f, 2},      // 3 / 1.7 = 1.76
        {1.0f, 1000.0f, 588},  // 1000 / 1.7 = 588.2
        {-3.0f, 50.0f, 1},
        {kNaN, 50.0f, 1},
    };
    for (const auto& t : cases) EXPECT_EQ(shadow_blur_radius(t.blur, t.scale), t.radius) << t.blur << " " << t.scale;
}

TEST(ShadowBlur, ThreeBoxPassesMatchDirectSums) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const struct {
        int w, h, r;
    } cases[] = {{9, 7, 1}, {16, 5, 2}, {5, 16, 3}, {12, 12, 5}, {1, 9, 2}, {7, 1, 1}, {6, 4, 20}};
    for (const auto& t : cases) {
        std::vector<float> values(std::size_t(t.w * t.h));
        for (float& v : values) v = unit(rng) < 0.4f ? 0.0f : unit(rng);
        std::vector<double> want(values.begin(), values.end());
        for (int pass = 0; pass < 3; ++pass) {
            want = box_pass(want, t.w, t.h, t.r, true);
            want = box_pass(want, t.w, t.h, t.r, false);
        }
        box_blur3(values, std::uint32_t(t.w), std::uint32_t(t.h), std::uint32_t(t.r));
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_NEAR(values[i], want[i], 1e-5) << t.w << "x" << t.h << " r " << t.r << " at " << i;
        }
    }
}

TEST(ShadowBlur, EnormousRadiusStaysLinearAndFinite) {
    std::vector<float> values(64 * 64, 1.0f);
    box_blur3(values, 64, 64, 2147483647u);
    for (float v : values) {
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1e-6f);
    }
}

TEST(PenShadow, OpaqueInsideAndSoftAtTheEdge) {
    // A 2 × 2 unit square at scale 20 with blur 0 (a 3-sample box, r = 1):
    // well inside, every window holds only 1s, so the shadow's own alpha
    // shows unchanged; around the edge it fades.
    Canvas c = canvas(60, 60, {0.5f, 0.5f}, 20.0f);
    Pen(c).shadow(rect(0, 0, 2, 2), 0, 0, 0, kShadow);
    EXPECT_EQ(px(c, 30, 30), rgba8(0, 0, 0, 105));
    EXPECT_EQ(alpha_at(c, 5, 5), 0);
    const std::uint8_t edge = alpha_at(c, 10, 30);  // the square starts at x = 10
    EXPECT_GT(edge, 10);
    EXPECT_LT(edge, 105);
    EXPECT_EQ(alpha_at(c, 6, 30), 0);  // beyond 3 × r of the edge
}

TEST(PenShadow, OnlyPathsAtMostFourUnitsWideCastOne) {
    // Bounds taken before any mapping: a Pen that shrinks the wide path to a
    // few pixels does not bring its shadow back, and height never matters.
    const struct {
        float left, width, height, pen_scale;
        bool shadowed;
    } cases[] = {
        {-2.5f, 4.5f, 0.2f, 1.0f, false}, {-2.5f, 4.5f, 0.2f, 0.1f, false}, {-2.0f, 4.0f, 0.2f, 1.0f, true},
        {-0.1f, 0.2f, 9.0f, 1.0f, true},
    };
    for (const auto& t : cases) {
        Canvas c = canvas(60, 60, {3.0f, 3.0f}, 10.0f);
        Pen(c, raster::Transform::from_scale(t.pen_scale, t.pen_scale))
            .shadow(rect(t.left, -t.height / 2, t.width, t.height), 0, 0, 0.05f, kShadow);
        EXPECT_EQ(!blank(c), t.shadowed) << t.left << " " << t.width << " " << t.pen_scale;
    }
}

TEST(PenShadow, OffsetStaysInCanvasAxesUnderATurnedPen) {
    // The designs' lean of −42° and their standard shadow offset at scale 200:
    // (0.035, 0.06) × 200 = (7, 12) pixels straight right and down, so the
    // shadow equals the unmoved one shifted by that (to one level: the
    // shifted edges may round a 256th of a pixel apart).
    const raster::Transform lean =
        raster::Transform::from_matrix(0.7431448f, 0.6691306f, -0.6691306f, 0.7431448f, 0, 0);
    const raster::Path body = rect(0.0f, 0.0f, 0.12f, 0.3f);
    Canvas moved = canvas(160, 160, {0.25f, 0.25f}, 200.0f);
    Canvas still = canvas(160, 160, {0.25f, 0.25f}, 200.0f);
    Pen(moved, lean).shadow(body, 0.035f, 0.06f, 0.045f, kShadow);
    Pen(still, lean).shadow(body, 0, 0, 0.045f, kShadow);
    ASSERT_FALSE(blank(still));
    for (std::uint32_t y = 0; y + 12 < 160; ++y) {
        for (std::uint32_t x = 0; x + 7 < 160; ++x) {
            ASSERT_NEAR(alpha_at(moved, x + 7, y + 12), alpha_at(still, x, y), 1) << x << "," << y;
        }
    }
}

TEST(PenShadow, NothingToCastNothingDrawn) {
    Canvas c = canvas(30, 30, {0, 0}, 10.0f);
    Pen(c).shadow(raster::Path{}, 0, 0, 0.1f, kShadow);
    Pen(c).shadow(rect(10, 10, 1, 1), 0, 0, 0.1f, kShadow);  // off the canvas
    Pen(c).shadow(rect(0, 0, 1, 1), 0, 0, 0.1f, rgba(0, 0, 0, 0));
    EXPECT_TRUE(blank(c));
}
