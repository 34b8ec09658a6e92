/*
 * Runs paint_fill over a grid on which every pixel has the same coverage and inside distance,
 * painting one style with a fixed seven-colour palette and reading the premultiplied RGBA bytes
 * back. Uncovered pixels and the Hollow style must never be written, and no channel may end above
 * alpha. Camo, Glass and Ink are checked against exact worked colours. A NaN inside distance must
 * paint like a deep one, and every style must close its loop without a visible jump while still
 * being repeatable and moving.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "motion/canvas.h"
#include "motion/color.h"
#include "motion/fx/fx_fills.h"
#include "motion/shape_field.h"

namespace {

using config::FxFill;

// The loops below walk this list of 18 styles; a style not listed here is not tested.
constexpr FxFill kAllFills[] = {
    FxFill::Hollow, FxFill::Ink,     FxFill::Gradient, FxFill::Glass,  FxFill::Chrome,  FxFill::Pearl,
    FxFill::Swirl,  FxFill::Veins,   FxFill::Galaxy,   FxFill::Plasma, FxFill::Holo,    FxFill::Rainbow,
    FxFill::Circuit, FxFill::Marble, FxFill::Stripes,  FxFill::Camo,   FxFill::Water,   FxFill::Pixel,
};

// Colours 0, 1 and 2, (20, 10, 40), (70, 30, 120) and (140, 60, 200), are the ones the Ink and
// Glass cases work their numbers from.
const fx::FxPalette kPalette = {
    motion::rgba(20, 10, 40),   motion::rgba(70, 30, 120), motion::rgba(140, 60, 200), motion::rgba(200, 140, 240),
    motion::rgba(250, 240, 255), motion::rgba(255, 80, 160), motion::rgba(14, 7, 28),
};

// A 40 × 40 grid at 40 px per unit spanning design −0.5 … 0.5, with one
// coverage and inside distance for every pixel.
struct Grid {
    motion::Canvas canvas;
    motion::ShapeField field;
};

// The canvas and field share width, height, origin (0.5, 0.5) and scale 40, so pixel column x
// covers design x / 40 − 0.5 and field index y × 40 + x is the same pixel; 1600 is 40 × 40.
Grid grid(float coverage, float inside_distance) {
    auto c = motion::Canvas::create(40, 40, {0.5f, 0.5f}, 40.0f);
    EXPECT_TRUE(c.ok());
    Grid g{std::move(c).value(), {}};
    g.field.width = 40;
    g.field.height = 40;
    g.field.scale = 40.0f;
    g.field.origin = {0.5f, 0.5f};
    g.field.coverage.assign(1600, coverage);
    g.field.inside_distance.assign(1600, inside_distance);
    g.field.outside_distance.assign(1600, 0.0f);
    return g;
}

void paint(Grid& g, FxFill fill, float t, const fx::FxPalette& palette = kPalette) {
    // The geometry arguments after t are the same in every test, so only coverage, inside
    // distance, style, palette and t change between tests.
    fx::paint_fill(g.canvas, g.field, fill, palette, t, -0.5f, -0.5f, 1.0f, 1.0f, 0.0f, 0.0f);
}

const std::uint8_t* pixel(const Grid& g, std::uint32_t x, std::uint32_t y) {
    // Four bytes per pixel in RGBA order, rows of 40; pixel (20, 20) starts at byte (20 × 40 + 20)
    // × 4 = 3280.
    return &g.canvas.pixmap.data()[(std::size_t(y) * 40 + x) * 4];
}

// Fills a canvas with a premultiplied pattern so blends over old pixels show.
void pattern(Grid& g) {
    // Alpha is (i × 37) mod 256 and red is 0, half or all of it by pixel index mod 3, so each
    // channel stays at or below alpha. For example byte 4 gives a = 148, red 74, green 74, blue
    // 148.
    auto& d = g.canvas.pixmap.data();
    for (std::size_t i = 0; i < d.size(); i += 4) {
        const auto a = std::uint8_t((i * 37) % 256);
        d[i] = std::uint8_t(a * ((i / 4) % 3) / 2);
        d[i + 1] = std::uint8_t(a / 2);
        d[i + 2] = a;
        d[i + 3] = a;
    }
}

TEST(FxFills, HollowAndUncoveredPixelsAreNeverWritten) {
    for (const FxFill fill : kAllFills) {
        // Coverage 0 everywhere: no style may change a single byte of the pattern.
        Grid g = grid(0.0f, 0.0f);
        pattern(g);
        const auto before = g.canvas.pixmap.data();
        paint(g, fill, 0.3f);
        EXPECT_EQ(g.canvas.pixmap.data(), before) << fx::name(fill);
    }
    // Hollow must write nothing even where the shape fully covers the pixel.
    Grid g = grid(1.0f, 0.2f);
    pattern(g);
    const auto before = g.canvas.pixmap.data();
    paint(g, FxFill::Hollow, 0.3f);
    EXPECT_EQ(g.canvas.pixmap.data(), before);
}

TEST(FxFills, BlendNeverLeavesAChannelAboveAlpha) {
    // Painting over the varied pattern at partial and full coverage; an ASSERT stops at the first
    // pixel with a colour channel above its alpha.
    for (const float coverage : {0.2f, 0.5f, 1.0f}) {
        for (const FxFill fill : kAllFills) {
            Grid g = grid(coverage, 0.04f);
            pattern(g);
            paint(g, fill, 0.45f);
            const auto& d = g.canvas.pixmap.data();
            for (std::size_t i = 0; i < d.size(); i += 4) {
                ASSERT_LE(d[i], d[i + 3]) << fx::name(fill) << " at " << i / 4;
                ASSERT_LE(d[i + 1], d[i + 3]) << fx::name(fill);
                ASSERT_LE(d[i + 2], d[i + 3]) << fx::name(fill);
            }
        }
    }
}

TEST(FxFills, HalfCoverageLaysAnOpaqueColourAtHalfStrength) {
    // Camo mixes its patch with colour 1; with one colour everywhere the style
    // colour is that colour whatever the noise.
    const std::uint32_t c = motion::rgba(200, 100, 50);
    // Seven copies of one colour make the style colour (200, 100, 50) whatever the noise picks.
    const fx::FxPalette flat = {c, c, c, c, c, c, c};
    Grid g = grid(0.5f, 0.2f);
    paint(g, FxFill::Camo, 0.0f, flat);
    const auto* p = pixel(g, 20, 20);
    // f = 128 / 255 over a transparent pixel.
    EXPECT_EQ(p[3], 128);
    EXPECT_EQ(p[0], std::lround(200.0f * 128.0f / 255.0f));
    EXPECT_EQ(p[1], std::lround(100.0f * 128.0f / 255.0f));
    EXPECT_EQ(p[2], std::lround(50.0f * 128.0f / 255.0f));
}

TEST(FxFills, GlassIsTranslucentDeepInside) {
    // Inside distance 0.5: rim 0. At t = 0 the shine band sits far up left.
    Grid g = grid(1.0f, 0.5f);
    paint(g, FxFill::Glass, 0.0f);
    const auto* p = pixel(g, 20, 20);
    // Deep inside, Glass lays colour 2 at alpha 97, so red is round(140 × 97 / 255) = 53.
    EXPECT_EQ(p[3], 97);
    EXPECT_EQ(p[0], std::lround(140.0f * 97.0f / 255.0f));
    EXPECT_EQ(p[1], std::lround(60.0f * 97.0f / 255.0f));
    EXPECT_EQ(p[2], std::lround(200.0f * 97.0f / 255.0f));
}

TEST(FxFills, InkRimBreathes) {
    // On the edge (inside distance 0) rim = 1: halfway to colour 1 at t = 0,
    // colour 1 itself at t = 0.5. Dark body = colour 0 × 0.55 = (11, 5, 22).
    struct Case {
        float t;
        std::uint8_t r, g, b;
    };
    // At t = 0 the mix is halfway from the body (11, 5, 22) to colour 1: (11 + 70) / 2 = 40.5 →
    // 41, 17.5 → 18, (22 + 120) / 2 = 71. At t = 0.5 it is colour 1 itself.
    const Case cases[] = {{0.0f, 41, 18, 71}, {0.5f, 70, 30, 120}};
    for (const auto& c : cases) {
        Grid g = grid(1.0f, 0.0f);
        paint(g, FxFill::Ink, c.t);
        const auto* p = pixel(g, 5, 5);
        EXPECT_EQ(p[0], c.r) << c.t;
        EXPECT_EQ(p[1], c.g) << c.t;
        EXPECT_EQ(p[2], c.b) << c.t;
        EXPECT_EQ(p[3], 255);
    }
}

TEST(FxFills, AnInsideDistanceThatIsNotANumberPaintsAsDeepInside) {
    // The rim, worked out from the inside distance, is 0 deep inside.
    for (const FxFill fill : kAllFills) {
        // NaN in every inside distance must give the same bytes as 0.5 for every style.
        Grid unknown = grid(1.0f, std::numeric_limits<float>::quiet_NaN());
        Grid deep = grid(1.0f, 0.5f);
        paint(unknown, fill, 0.3f);
        paint(deep, fill, 0.3f);
        EXPECT_EQ(unknown.canvas.pixmap.data(), deep.canvas.pixmap.data()) << fx::name(fill);
    }
}

TEST(FxFills, EveryStyleLoopsWithoutAJump) {
    for (const FxFill fill : kAllFills) {
        Grid start = grid(1.0f, 0.05f);
        Grid end = grid(1.0f, 0.05f);
        paint(start, fill, 0.0f);
        // 0.99999 stands just short of the loop's end, which should look like t = 0.
        paint(end, fill, 0.99999f);
        const auto& a = start.canvas.pixmap.data();
        const auto& b = end.canvas.pixmap.data();
        long total = 0;
        for (std::size_t i = 0; i < a.size(); ++i) total += std::abs(int(a[i]) - int(b[i]));
        // A pixel on a threshold (a camo patch border, a trace) may flip; the
        // picture as a whole must not move.
        EXPECT_LT(double(total) / double(a.size()), 0.5) << fx::name(fill);
    }
}

TEST(FxFills, StylesAreDeterministicAndMove) {
    for (const FxFill fill : kAllFills) {
        // Hollow draws nothing, so it cannot be seen to move.
        if (fill == FxFill::Hollow) continue;
        Grid a = grid(1.0f, 0.05f);
        Grid b = grid(1.0f, 0.05f);
        Grid c = grid(1.0f, 0.05f);
        paint(a, fill, 0.4f);
        paint(b, fill, 0.4f);
        paint(c, fill, 0.7f);
        EXPECT_EQ(a.canvas.pixmap.data(), b.canvas.pixmap.data()) << fx::name(fill);
        EXPECT_NE(a.canvas.pixmap.data(), c.canvas.pixmap.data()) << fx::name(fill);
    }
}

}  // namespace
