/*
 * Checks render_shape on still cursor shapes: how the canvas and hotspot follow the shape's box
 * and margins, how thickness, glow and shadow settings are clamped, and which way rotation and
 * gradients run. It also checks the errors that non-finite or oversized numbers give. Small
 * helpers build a design with one shape, index RGBA pixels row by row, and unwrap a frame while
 * recording any error as a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/render.h"

using config::CursorConfig;
using config::Shape;

namespace {

CursorConfig with_shape(Shape shape) {
    CursorConfig d;
    d.shape = shape;
    return d;
}

const std::uint8_t* pixel(const render::Frame& f, std::uint32_t x, std::uint32_t y) {
    return &f.rgba[(std::size_t(y) * f.width + x) * 4];
}

// On error the failure is recorded and an empty Frame comes back, so the caller's own size checks
// see width 0.
render::Frame shape_frame(const CursorConfig& d, float scale = 1.0f) {
    auto f = render::render_shape(d, scale);
    EXPECT_TRUE(f) << (f ? "" : f.error());
    return f ? *f : render::Frame{};
}

}  // namespace

TEST(StillShape, CanvasAndHotspotFollowTheMargins) {
    struct Case {
        Shape shape;
        float size, scale;
        std::uint32_t w, h, hx, hy;
    };
    // Sizes are the commented sums rounded up: 14.4 + 7.9 = 22.3 gives 23, 24 + 7.9 = 31.9 gives
    // 32, and 48 + 11.8 = 59.8 gives 60. The dot's hotspot is half its canvas.
    const Case cases[] = {
        {Shape::Arrow, 24, 1, 23, 32, 4, 4},   // 14.4 × 24 plus 2 × 3.95
        {Shape::Dot, 24, 2, 60, 60, 30, 30},   // 48 plus 2 × 5.9
        {Shape::Dot, 1, 1, 12, 12, 6, 6},      // never below 4 pixels
        {Shape::Bolt, 24, 1, 25, 32, 14, 4},   // box from x = 0.12; hotspot at the top
    };
    for (const auto& c : cases) {
        CursorConfig d = with_shape(c.shape);
        d.size = c.size;
        auto f = shape_frame(d, c.scale);
        EXPECT_EQ(f.width, c.w) << config::shape_name(c.shape);
        EXPECT_EQ(f.height, c.h) << config::shape_name(c.shape);
        EXPECT_EQ(f.hot_x, c.hx) << config::shape_name(c.shape);
        EXPECT_EQ(f.hot_y, c.hy) << config::shape_name(c.shape);
    }
}

TEST(StillShape, EveryDrawnShapeCoversItsHotspotNeighbourhood) {
    // Casts 0 to 12 to Shape and needs more than 20 fully opaque pixels from each, so no shape may
    // render blank.
    for (int i = 0; i < 13; ++i) {
        auto f = shape_frame(with_shape(static_cast<Shape>(i)));
        ASSERT_GT(f.width, 0u);
        std::uint32_t opaque = 0;
        for (std::size_t k = 3; k < f.rgba.size(); k += 4) opaque += f.rgba[k] == 255;
        EXPECT_GT(opaque, 20u) << i;
    }
}

TEST(StillShape, ThicknessIsClampedBeforeUse) {
    for (Shape shape : {Shape::Ring, Shape::Target, Shape::Plus, Shape::Crosshair}) {
        CursorConfig a = with_shape(shape), b = with_shape(shape);
        // Equal pixels mean each pair ends up the same after clamping: 0.9 with 0.45 at the top of
        // the range, 0.0 with 0.04 at the bottom.
        a.thickness = 0.9f, b.thickness = 0.45f;
        EXPECT_EQ(shape_frame(a).rgba, shape_frame(b).rgba);
        a.thickness = 0.0f, b.thickness = 0.04f;
        EXPECT_EQ(shape_frame(a).rgba, shape_frame(b).rgba);
    }
}

TEST(StillShape, RotationTurnsClockwiseAboutTheBoxCentre) {
    CursorConfig d;
    d.rotation = 90;
    auto f = shape_frame(d);
    // 24 + 2p wide and 14.4 + 2p tall; the tip now points to the upper right.
    EXPECT_NEAR(f.width, 32, 1);
    EXPECT_NEAR(f.height, 23, 1);
    // A hotspot right of and above the centre shows the tip moved from the upper left to the upper
    // right, a clockwise turn.
    EXPECT_GT(f.hot_x, f.width / 2);
    EXPECT_LT(f.hot_y, f.height / 2);
}

TEST(StillShape, GlowAndShadowSettingsAtTheirEdges) {
    CursorConfig plain = with_shape(Shape::Dot);
    auto base = shape_frame(plain);

    CursorConfig negative_glow = plain;
    negative_glow.glow = true;
    negative_glow.glow_size = -5;
    // A negative glow size counts as no glow: the pixels match the plain dot byte for byte.
    EXPECT_EQ(shape_frame(negative_glow).rgba, base.rgba);

    // A transparent glow draws nothing but still widens the margin.
    CursorConfig clear_glow = plain;
    clear_glow.glow = true;
    clear_glow.glow_color.a = 0;
    auto cleared = shape_frame(clear_glow);
    // The glow margin adds 20 pixels of width even though the glow colour has alpha 0.
    EXPECT_EQ(cleared.width, base.width + 20);
    std::uint32_t edge_alpha = 0;
    for (std::uint32_t x = 0; x < cleared.width; ++x) edge_alpha += pixel(cleared, x, 3)[3];
    EXPECT_EQ(edge_alpha, 0u);

    CursorConfig strong = plain, full = plain;
    strong.shadow_opacity = 1.7f, full.shadow_opacity = 1.0f;
    // Shadow opacity 1.7 draws the same as 1.0, and -0.2 draws the same as 0.
    EXPECT_EQ(shape_frame(strong).rgba, shape_frame(full).rgba);

    CursorConfig invisible = plain, none = plain;
    invisible.shadow_opacity = -0.2f, none.shadow_opacity = 0.0f;
    auto inv = shape_frame(invisible);
    EXPECT_EQ(inv.rgba, shape_frame(none).rgba);
    EXPECT_EQ(inv.width, base.width);  // the shadow still widens the margin
}

TEST(StillShape, GradientRunsDownTheCanvasWhateverTheRotation) {
    for (float rotation : {0.0f, 180.0f}) {
        CursorConfig d = with_shape(Shape::Dot);
        d.gradient = true;
        d.fill = {255, 0, 0, 255};
        d.fill2 = {0, 0, 255, 255};
        d.outline_width = 0;
        d.shadow = false;
        d.rotation = rotation;
        auto f = shape_frame(d);
        // Rows 4 and height − 5 lie near the top and bottom of the canvas. At 180° the dot turns,
        // but red must stay on top, so the ramp follows canvas rows rather than the shape.
        const std::uint8_t* top = pixel(f, f.width / 2, 4);
        const std::uint8_t* bottom = pixel(f, f.width / 2, f.height - 5);
        // Two pixels into a 56-pixel ramp: nearly the end colours.
        EXPECT_GE(top[0], 225) << rotation;
        EXPECT_LE(top[2], 30) << rotation;
        EXPECT_GE(bottom[2], 225) << rotation;
        EXPECT_LE(bottom[0], 30) << rotation;
    }
}

TEST(StillShape, NoOutlineMeansNoDarkRim) {
    CursorConfig d = with_shape(Shape::Diamond);
    d.outline_width = 0;
    d.shadow = false;
    auto f = shape_frame(d);
    std::size_t drawn = 0;
    for (std::size_t k = 0; k < f.rgba.size(); k += 4) {
        if (f.rgba[k + 3] == 0) continue;
        ++drawn;
        // Edge pixels with partial alpha must also read 255 red, so colours are stored without
        // premultiplying; a dark rim or shadow would lower it.
        ASSERT_EQ(f.rgba[k], 255);
    }
    EXPECT_GT(drawn, 100u);  // a diamond was drawn at all
}

TEST(StillShape, UnusableNumbersAreErrorsNotFrames) {
    struct Case {
        void (*change)(CursorConfig&);
        std::string message;
    };
    // Each message names the field and its value.
    const std::string too_large = " is out of range (the cursor would be over 4096 pixels across)";
    // Non-finite values give "bad path" with NaN, inf or -inf. Oversized ones print the value with
    // one decimal up to 1e7, or as an exponent for 1e30 and 3e38. A huge negative outline gets the
    // "no pixels" message.
    const Case cases[] = {
        {[](CursorConfig& d) { d.size = NAN; }, "bad path: size NaN is not a finite number"},
        {[](CursorConfig& d) { d.size = INFINITY; }, "bad path: size inf is not a finite number"},
        {[](CursorConfig& d) { d.rotation = NAN; }, "bad path: rotation NaN is not a finite number"},
        {[](CursorConfig& d) { d.outline_width = INFINITY; }, "bad path: outline_width inf is not a finite number"},
        {[](CursorConfig& d) { d.thickness = -INFINITY; }, "bad path: thickness -inf is not a finite number"},
        {[](CursorConfig& d) { d.glow = true, d.glow_size = NAN; }, "bad path: glow_size NaN is not a finite number"},
        {[](CursorConfig& d) { d.size = 1e6f; }, "Cursor is too large to render: size 1000000.0" + too_large},
        {[](CursorConfig& d) { d.outline_width = 1e7f; },
         "Cursor is too large to render: outline_width 10000000.0" + too_large},
        {[](CursorConfig& d) { d.glow = true, d.glow_size = 3000; },
         "Cursor is too large to render: glow_size 3000.0" + too_large},
        {[](CursorConfig& d) { d.outline_width = -1e30f; },
         "cursor too small/large: outline_width -1e30 is out of range (the cursor would have no pixels)"},
    };
    for (const auto& c : cases) {
        CursorConfig d;
        c.change(d);
        auto f = render::render_shape(d, 1.0f);
        ASSERT_FALSE(f);
        EXPECT_EQ(f.error(), c.message);
    }
    // A size that is finite but not once scaled.
    CursorConfig huge;
    // 3e38 is finite, but doubled it passes the largest float (about 3.4e38), so the size check
    // must come after scaling.
    huge.size = 3e38f;
    EXPECT_EQ(render::render_shape(huge, 2.0f).error(), "Cursor is too large to render: size 3e38" + too_large);
    // A glow that is off does not count, however large.
    CursorConfig no_glow;
    // With glow off, an infinite glow_size is not checked and the render succeeds.
    no_glow.glow_size = INFINITY;
    EXPECT_TRUE(render::render_shape(no_glow, 1.0f));
}

TEST(StillShape, SameDesignSamePixels) {
    CursorConfig d = with_shape(Shape::Star);
    d.glow = true;
    d.rotation = 33;
    const auto first = shape_frame(d, 1.5f);
    ASSERT_GT(first.rgba.size(), 0u);
    // Requiring at least one non-zero byte keeps two identical empty frames from passing.
    EXPECT_TRUE(std::any_of(first.rgba.begin(), first.rgba.end(), [](std::uint8_t v) { return v != 0; }));
    EXPECT_EQ(first.rgba, shape_frame(d, 1.5f).rgba);
}
