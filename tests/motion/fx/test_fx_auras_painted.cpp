#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../fixtures.h"
#include "motion/fx/fx_auras_painted.h"
#include "motion/fx/fx_parts.h"
#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/noise.h"
#include "motion/shape_field.h"

namespace {

using motion_test::alpha_at;
using motion_test::canvas;

// Design (−1, −1) … (1, 1) at 64 pixels a unit.
constexpr float kScale = 64.0f;
motion::Canvas frame() { return canvas(128, 128, {1.0f, 1.0f}, kScale); }

std::uint32_t px(float design) { return std::uint32_t((design + 1.0f) * kScale); }

const fx::FxPalette kPalette{0xFF00003C, 0xFF0018A0, 0xFF0068FF, 0xFF32C8FF, 0xFFDCFAFF, 0xFF1E8CFF, 0xFF00002A};

TEST(FlameAura, BurnsAboveAndInsideTheFormNeverFarBelowIt) {
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        motion::Canvas c = frame();
        const auto field = motion::shape_field(c, motion_test::rect(-0.3f, -0.2f, 0.6f, 0.4f));
        fx::flame_aura(c, field, kPalette, 0.25f, flag);
        // Inside the form the first sample sits on the silhouette: o = 1.
        EXPECT_GT(alpha_at(c, px(0.0f), px(0.0f)), 0);
        // Well below the form no sample reaches it, and sparks only rise.
        for (std::uint32_t x = 0; x < c.width(); ++x) EXPECT_EQ(alpha_at(c, x, px(0.45f)), 0) << x;
        // Far off to the side nothing burns.
        EXPECT_EQ(alpha_at(c, px(-0.9f), px(0.0f)), 0);
        // Above the form the fire rises.
        int above = 0;
        for (std::uint32_t x = px(-0.3f); x < px(0.3f); ++x) above += alpha_at(c, x, px(-0.3f)) > 0;
        EXPECT_GT(above, 0);
    }
}

TEST(FlameAura, SameFrameSamePixelsAndNoFormNothing) {
    motion::Canvas a = frame();
    motion::Canvas b = frame();
    const auto field = motion::shape_field(a, motion_test::circle(0.0f, 0.0f, 0.3f));
    fx::flame_aura(a, field, kPalette, 0.6f, 0);
    fx::flame_aura(b, field, kPalette, 0.6f, 0);
    EXPECT_EQ(a.pixmap.data(), b.pixmap.data());
    EXPECT_FALSE(motion_test::blank(a));

    motion::Canvas empty = frame();
    const auto none = motion::shape_field(empty, raster::Path{});
    ASSERT_TRUE(none.edge_points.empty());
    fx::flame_aura(empty, none, kPalette, 0.3f, 1);
    EXPECT_TRUE(motion_test::blank(empty));
}

TEST(FlameField, SampleColumnLeftOfTheCanvasGivesNoFlame) {
    // A form hugging the left border: pixels whose wobbled column falls left
    // of the canvas get nothing even though the form is right there.
    motion::Canvas c = frame();
    const auto field = motion::shape_field(c, motion_test::rect(-1.0f, -1.0f, 2.0f, 2.0f));
    fx::FlameFieldParams params;
    params.field = &field;
    params.flame_stops = {{0.0f, 0xFFFFFFFF}, {1.0f, 0xFFFFFFFF}};
    params.smoke_stops = params.flame_stops;
    params.samples = 12;
    fx::flame_field(c, params);
    // Columns 0 and 1 are within 0.11 units (the widest wobble) of the edge,
    // so some of their pixels sample left of the canvas.
    int unburnt = 0;
    for (std::uint32_t y = 0; y < c.height(); ++y) unburnt += alpha_at(c, 0, y) == 0;
    EXPECT_GT(unburnt, 0);
    EXPECT_GT(alpha_at(c, 64, 64), 0);
}

// The flame field pixel by pixel as its rule reads, noise first and every
// sample weighed, for comparison with the field that skips work it can
// prove useless.
void plain_flame_field(motion::Canvas& canvas, const fx::FlameFieldParams& p) {
    const auto loop = [](float a, float b, float t) {
        const float u = 1.0f - t;
        return std::clamp((a * u + b * t - 0.5f) / std::sqrt(t * t + u * u) + 0.5f, 0.0f, 1.0f);
    };
    const auto smooth = [](float e) { return e * e * (3.0f - 2.0f * e); };
    const bool smoke = p.flag != 0;
    const float amplitude = smoke ? 0.34f : 0.22f;
    const float s = canvas.scale, ox = canvas.origin.x, oy = canvas.origin.y, t = p.t;
    const std::uint32_t w = canvas.width(), h = canvas.height();
    for (std::uint32_t row = 0; row < h; ++row) {
        for (std::uint32_t col = 0; col < w; ++col) {
            const float x = (float(col) + 0.5f) / s - ox;
            const float y = (float(row) + 0.5f) / s - oy;
            const float n = loop(motion::fbm_noise(4.0f * x, 4.0f * (y + 1.2f * t)),
                                 motion::fbm_noise(4.0f * x, 4.0f * (y + 1.2f * (t - 1.0f))), t);
            const float sx = (x + ox + (n - 0.5f) * amplitude) * s;
            float o = 0.0f;
            for (int j = 0; j < p.samples; ++j) {
                const float sy = (y + oy + float(j) * p.step) * s;
                float d = 9.0f;
                if (sx >= 0.0f && sy >= 0.0f && sx < float(w) && sy < float(h)) {
                    d = p.field->outside_distance[std::size_t(sy) * w + std::size_t(sx)];
                }
                const float fade = std::pow(1.0f - float(j) / float(p.samples), 0.85f);
                o = std::max(o, fade * std::clamp(1.0f - d / p.reach, 0.0f, 1.0f));
            }
            if (o <= 0.01f) continue;
            const float q = loop(motion::fbm_noise(10.0f * x + 5.3f, 10.0f * (y + 2.4f * t)),
                                 motion::fbm_noise(10.0f * x + 5.3f, 10.0f * (y + 2.4f * (t - 1.0f))), t);
            const float u = std::clamp(o * (1.35f * q + 0.3f), 0.0f, 1.0f);
            const std::uint32_t c = motion::sample_gradient(smoke ? p.smoke_stops : p.flame_stops, u);
            const float strength = smoke ? 0.92f * smooth(std::clamp((u - 0.1f) / 0.35f, 0.0f, 1.0f))
                                         : smooth(std::clamp((u - 0.14f) / 0.27999997f, 0.0f, 1.0f));
            const float a = std::clamp(std::round(std::clamp(strength, 0.0f, 1.0f) * float(motion::alpha(c))), 0.0f, 255.0f);
            if (a == 0.0f) continue;
            motion::blend_pixel(&canvas.pixmap.data()[(std::size_t(row) * w + col) * 4], motion::red(c),
                                motion::green(c), motion::blue(c), std::uint8_t(a));
        }
    }
}

TEST(FlameField, SkippedWorkChangesNoPixel) {
    // Forms in the middle, against the left and right borders and poking out
    // of the top, at both kinds' constants and several phases; the canvas
    // starts half covered so that blending shows too.
    const raster::Path forms[] = {motion_test::circle(0.0f, 0.2f, 0.3f), motion_test::rect(-1.0f, -0.2f, 0.1f, 0.5f),
                                  motion_test::rect(0.85f, 0.3f, 0.3f, 0.3f), motion_test::rect(-0.2f, -1.2f, 0.4f, 0.5f)};
    for (const raster::Path& form : forms) {
        for (int flag : {0, 1}) {
            for (float t : {0.0f, 0.37f, 0.9f}) {
                motion::Canvas quick = frame();
                motion::Canvas plain = frame();
                for (auto* c : {&quick, &plain}) {
                    auto& data = c->pixmap.data();
                    for (std::size_t i = 0; i < data.size(); i += 8) data[i + 1] = data[i + 3] = 100;
                }
                const auto field = motion::shape_field(quick, form);
                fx::FlameFieldParams params;
                params.t = t;
                params.flag = std::uint8_t(flag);
                params.field = &field;
                params.step = flag ? 0.055f : 0.05f;
                params.reach = flag ? 0.09f : 0.075f;
                params.flame_stops = {{0.0f, kPalette[0]}, {0.3f, kPalette[1]}, {0.55f, kPalette[2]},
                                      {0.8f, kPalette[3]}, {1.0f, kPalette[4]}};
                params.smoke_stops = {{0.0f, kPalette[0]}, {0.4f, kPalette[1]}, {1.0f, kPalette[2]}};
                fx::flame_field(quick, params);
                plain_flame_field(plain, params);
                EXPECT_EQ(quick.pixmap.data(), plain.pixmap.data()) << "flag " << flag << " t " << t;
            }
        }
    }
}

TEST(OrbitAura, BodiesOnTheNearHalfDrawInFrontTheOthersBehind) {
    const raster::Rect bounds{-0.3f, -0.5f, 0.3f, 0.5f};
    const float r = 0.62f * 1.0f;
    const auto head = [r](float theta) {
        const float c = r * std::cos(theta);
        const float e = 0.32f * r * std::sin(theta);
        return raster::Point{0.8253356f * c + 0.5646425f * e, -0.5646425f * c + 0.8253356f * e};
    };
    motion::Canvas front = frame();
    motion::Canvas behind = frame();
    fx::orbit_aura(front, kPalette, bounds, 0.0f, 1);
    fx::orbit_aura(behind, kPalette, bounds, 0.0f, 0);
    // Body 0 at θ = 0 (s = 0 counts as the near half), body 1 at 2π/3 near,
    // body 2 at 4π/3 far.
    const raster::Point b0 = head(0.0f);
    const raster::Point b1 = head(2.0943952f);
    const raster::Point b2 = head(4.1887903f);
    EXPECT_NEAR(b0.x, 0.5117081f, 1e-5f);
    EXPECT_EQ(alpha_at(front, px(b0.x), px(b0.y)), 255);
    EXPECT_EQ(alpha_at(front, px(b1.x), px(b1.y)), 255);
    EXPECT_EQ(alpha_at(behind, px(b1.x), px(b1.y)), 0);
    EXPECT_GT(alpha_at(behind, px(b2.x), px(b2.y)), 0);
    EXPECT_EQ(alpha_at(front, px(b2.x), px(b2.y)), 0);
    // The head is filled with colour 4 over its glow.
    const auto p = motion_test::px(front, px(b1.x), px(b1.y));
    EXPECT_EQ(p.r, 0xFF);
    EXPECT_EQ(p.g, 0xFA);
    EXPECT_EQ(p.b, 0xDC);
}

TEST(FireflyAura, EvenLightsInFrontOddLightsBehind) {
    const raster::Rect bounds{-0.3f, -0.4f, 0.3f, 0.4f};
    const float ax = 0.3f + 0.18f;
    const float ay = 0.4f + 0.18f;
    motion::Canvas front = frame();
    motion::Canvas behind = frame();
    fx::firefly_aura(front, kPalette[3], kPalette[4], bounds, 0.0f, 1);
    fx::firefly_aura(behind, kPalette[3], kPalette[4], bounds, 0.0f, 0);
    constexpr float kTau = 6.2831855f;
    for (std::uint32_t j = 0; j < 8; ++j) {
        const float x = ax * std::sin(kTau * fx::rand(j, 1));
        const float y = ay * std::cos(kTau * fx::rand(j, 2));
        const motion::Canvas& own = j % 2 == 0 ? front : behind;
        EXPECT_GT(alpha_at(own, px(x), px(y)), 0) << j;
    }
}

}  // namespace
