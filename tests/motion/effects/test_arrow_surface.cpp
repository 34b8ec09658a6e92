#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "config/motion.h"
#include "motion/canvas.h"
#include "motion/color.h"
#include "motion/effects/arrow_surface.h"
#include "motion/effects/building_blocks.h"
#include "support/byte_difference.h"

namespace {

using motion::rgba;
using test_support::largest_difference;
using Draw = std::function<void(motion::Canvas&, const raster::Path&, float)>;

// The arrow-surface frame: 1.1 × 1.36 units, tip at (0.14, 0.14).
motion::Canvas frame(float s) {
    auto c = motion::Canvas::create(std::uint32_t(std::ceil(1.1f * s)), std::uint32_t(std::ceil(1.36f * s)),
                                    raster::Point{0.14f, 0.14f}, s);
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

std::vector<std::uint8_t> pixels(const Draw& draw, float t, float s = 40.0f) {
    motion::Canvas c = frame(s);
    draw(c, motion::arrow_polygon_path(), t);
    return c.pixmap.data();
}

raster::PremultipliedColor at(const motion::Canvas& c, float x, float y) {
    return c.pixmap.pixel(std::uint32_t((x + c.origin.x) * c.scale), std::uint32_t((y + c.origin.y) * c.scale));
}

Draw metal_of(MotionKind kind) {
    return [kind](motion::Canvas& c, const raster::Path& arrow, float t) {
        motion::draw_metal(c, arrow, t, motion::metal_finish(kind));
    };
}

TEST(Aurora, ThreeHuesGoRoundOncePerLoop) {
    const std::array<std::uint32_t, 3> start = motion::aurora_colours(0.0f);
    EXPECT_EQ(start[0], rgba(255, 63, 63));
    EXPECT_EQ(start[1], motion::hsv(0.22f, 0.8f, 1.0f));
    EXPECT_EQ(start[2], motion::hsv(0.45f, 0.8f, 0.95f));
    const std::array<std::uint32_t, 3> end = motion::aurora_colours(1.0f);
    for (int i = 0; i < 3; ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            EXPECT_NEAR(int(start[i] >> shift & 0xFF), int(end[i] >> shift & 0xFF), 1) << "colour " << i;
        }
    }
    const std::array<std::uint32_t, 3> half = motion::aurora_colours(0.5f);
    EXPECT_EQ(half[0], motion::hsv(0.5f, 0.75f, 1.0f));
}

TEST(Metals, TheShineCrossesInTheFirst55PercentOnly) {
    EXPECT_TRUE(motion::shine_band(0.0f).has_value());
    EXPECT_TRUE(motion::shine_band(0.5f).has_value());
    EXPECT_FALSE(motion::shine_band(0.55f).has_value());
    EXPECT_FALSE(motion::shine_band(0.9f).has_value());
    for (MotionKind kind : {MotionKind::LiquidGold, MotionKind::Chrome}) {
        const Draw metal = metal_of(kind);
        // At t = 0 the band lies wholly left of the arrow: nothing shows
        // through the clip, and the frame is the shineless one.
        const std::vector<std::uint8_t> plain = pixels(metal, 0.8f);
        EXPECT_EQ(pixels(metal, 0.0f), plain);
        EXPECT_EQ(pixels(metal, 0.55f), plain);
        EXPECT_NE(pixels(metal, 0.25f), plain);
    }
    EXPECT_NE(pixels(metal_of(MotionKind::Chrome), 0.8f), pixels(metal_of(MotionKind::LiquidGold), 0.8f));
}

TEST(Metals, TheShineLightensTheMiddleOfTheArrowMidSweep) {
    motion::Canvas c = frame(60.0f);
    motion::draw_metal(c, motion::arrow_polygon_path(), 0.0f, motion::metal_finish(MotionKind::LiquidGold));
    motion::Canvas shining = frame(60.0f);
    // p = 0.5 / 0.55: the band's centre line crosses y = 0.5 near x = 0.03 … 0.2.
    motion::draw_metal(shining, motion::arrow_polygon_path(), 0.25f, motion::metal_finish(MotionKind::LiquidGold));
    int lighter = 0;
    for (float x = 0.02f; x < 0.3f; x += 0.02f) lighter += at(shining, x, 0.5f).b > at(c, x, 0.5f).b + 40;
    EXPECT_GT(lighter, 2);
}

// The last frames run into the first: the stripes have slid by exactly one
// period and the dashes by one period of the dash pattern.
TEST(LoopSeams, CandyStripeAndMarchingNeonEndWhereTheyStart) {
    for (const Draw& draw : {Draw(motion::draw_candy_stripe), Draw(motion::draw_marching_neon)}) {
        for (float s : {8.0f, 40.0f}) {
            EXPECT_LE(largest_difference(pixels(draw, 0.0f, s), pixels(draw, 1.0f, s)), 2) << "scale " << s;
            EXPECT_GT(largest_difference(pixels(draw, 0.0f, s), pixels(draw, 0.5f, s)), 20) << "scale " << s;
        }
    }
}

TEST(CandyStripe, SixteenStripesCoverTheArrowWholeLoopLong) {
    // Stripe k spans x from 0.2 k + 0.2 t at the top to 0.9 further right at
    // the bottom: between them the sixteen reach across the whole arrow.
    for (float t : {0.0f, 0.999f}) {
        const raster::Rect first = motion::candy_stripe(-8, t).bounds();
        const raster::Rect last = motion::candy_stripe(7, t).bounds();
        EXPECT_LT(first.right, 0.0f);
        EXPECT_GT(last.left, 0.6f);
    }
    // Red and white alternate along a row through the arrow's body.
    motion::Canvas c = frame(60.0f);
    motion::draw_candy_stripe(c, motion::arrow_polygon_path(), 0.0f);
    int reds = 0, whites = 0;
    for (float x = 0.04f; x < 0.3f; x += 0.01f) {
        const raster::PremultipliedColor p = at(c, x, 0.45f);
        reds += p.r > 200 && p.g < 80;
        whites += p.r > 240 && p.g > 240;
    }
    EXPECT_GT(reds, 5);
    EXPECT_GT(whites, 5);
}

TEST(Echo, HiddenUnderTheArrowAtRestAndOutBehindItAtThePulse) {
    EXPECT_EQ(motion::echo_offset(2.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(motion::echo_offset(1.0f, 0.5f), 0.07f);
    EXPECT_FLOAT_EQ(motion::echo_offset(2.0f, 0.5f), 0.14f);

    const auto body_only = [](motion::Canvas& c, const raster::Path& arrow, float) {
        const motion::ColorStop body[] = {{0.0f, rgba(0xB4, 0x96, 0xFF)}, {1.0f, rgba(0x6E, 0x46, 0xF0)}};
        motion::standard_arrow_body(c, arrow, motion::vertical_gradient(body), rgba(0xFF, 0xFF, 0xFF));
    };
    // At rest only the rounding of a few anti-aliased edge pixels tells.
    EXPECT_LE(largest_difference(pixels(motion::draw_echo, 0.0f), pixels(body_only, 0.0f)), 1);
    const std::vector<std::uint8_t> pulsing = pixels(motion::draw_echo, 0.5f), body = pixels(body_only, 0.5f);
    int shown = 0;
    for (std::size_t i = 3; i < body.size(); i += 4) shown += pulsing[i] > body[i] + 20;
    EXPECT_GT(shown, 100);
}

TEST(Wiggle, RocksAboutTheTipNineDegreesEachWay) {
    EXPECT_FLOAT_EQ(motion::wiggle_degrees(0.25f), 9.0f);
    EXPECT_FLOAT_EQ(motion::wiggle_degrees(0.75f), -9.0f);
    EXPECT_NEAR(motion::wiggle_degrees(0.0f), 0.0f, 1e-5);
    EXPECT_NEAR(motion::wiggle_degrees(0.5f), 0.0f, 1e-5);

    // Leaning clockwise on screen swings the arrow's foot to the left: the
    // middle of the tail, (0.335, 0.8), turned 9 degrees about the tip, lies
    // left of the upright tail, clear of its outline and shadow.
    const float c9 = std::cos(9.0f * 0.017453292f), s9 = std::sin(9.0f * 0.017453292f);
    const raster::Point swung{0.335f * c9 - 0.8f * s9, 0.335f * s9 + 0.8f * c9};
    const auto body_at = [&](float t) {
        motion::Canvas c = frame(50.0f);
        motion::draw_wiggle(c, motion::arrow_polygon_path(), t);
        return at(c, swung.x, swung.y);
    };
    const raster::PremultipliedColor leaning = body_at(0.25f);
    EXPECT_EQ(leaning.a, 255);
    EXPECT_EQ(leaning.r, 255);
    for (float t : {0.0f, 0.5f, 0.75f}) EXPECT_LT(body_at(t).a, 128) << t;
}

}  // namespace
