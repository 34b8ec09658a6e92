/*
 * Tests how a form's bounds and aura become a frame spec (origin, hotspot, width, height, frame
 * count and base time), how frame_geometry turns that spec into a pixel grid at a requested size
 * with a cap and a floor, and how frames are composed and rendered. ComposedFrame builds the
 * canvas and shape field that draw_fx_frame needs from an effect, in a fixed order. The render
 * test runs render_fx for each aura and checks the number of frames and that the first one is
 * drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "motion/fx/fx_geometry.h"
#include "motion/fx/fx_parts.h"
#include "motion/fx/fx_render.h"
#include "motion/frame_geometry.h"
#include "motion/shape_field.h"

namespace {

// The arrow's and the orb's outlines, as the forms tests pin them.
constexpr raster::Rect arrow_bounds{0.0f, 0.0f, 0.6f, 1.0f};
constexpr raster::Rect orb_bounds{-0.36f, -0.36f, 0.36f, 0.36f};

TEST(FxFrameSpec, ArrowWithoutAuraAtSize24) {
    motion::FrameSpec spec = fx::frame_spec_for_bounds(arrow_bounds, FxAura::None);
    EXPECT_FLOAT_EQ(spec.origin.x, 0.06f);
    EXPECT_FLOAT_EQ(spec.origin.y, 0.06f);
    EXPECT_EQ(spec.hotspot, spec.origin);
    EXPECT_FLOAT_EQ(spec.width, 0.78f);
    EXPECT_FLOAT_EQ(spec.height, 1.2f);
    EXPECT_EQ(spec.frames, 36u);
    EXPECT_EQ(spec.base_ms, 45u);
    // At 24 px per unit, 0.78 × 24 = 18.72 gives 19 columns, 1.2 × 24 = 28.8 gives 29 rows, and
    // the 0.06 hotspot gives 0.06 × 24 = 1.44, pixel 1.
    motion::FrameGeometry grid = motion::frame_geometry(spec, 24.0f, 1.0f, motion::render_size_cap());
    EXPECT_FLOAT_EQ(grid.scale, 24.0f);
    EXPECT_EQ(grid.width, 19u);
    EXPECT_EQ(grid.height, 29u);
    EXPECT_EQ(grid.hot_x, 1u);
    EXPECT_EQ(grid.hot_y, 1u);
}

TEST(FxFrameSpec, FrameCountsAndTimes) {
    struct Case {
        FxAura aura;
        std::uint32_t frames, base_ms;
        float speed;
        std::uint32_t ms;
    };
    // A speed of 5 would give 60 / 5 = 12 ms but expects 16, and 0.05 would give 55 / 0.05 = 1100
    // ms but expects 550, so frame_time_ms holds the result inside limits at both ends for these
    // inputs.
    for (Case c : {Case{FxAura::Lightning, 24, 60, 1.0f, 60}, Case{FxAura::Lightning, 24, 60, 5.0f, 16},
                   Case{FxAura::Glitch, 30, 55, 1.0f, 55}, Case{FxAura::Glitch, 30, 55, 0.05f, 550},
                   Case{FxAura::Vortex, 36, 45, 1.0f, 45}}) {
        motion::FrameSpec spec = fx::frame_spec_for_bounds(arrow_bounds, c.aura);
        EXPECT_EQ(spec.frames, c.frames);
        EXPECT_EQ(spec.base_ms, c.base_ms);
        EXPECT_EQ(motion::frame_time_ms(spec.base_ms, c.speed), c.ms);
    }
    // Each aura except Lightning and Glitch keeps 36 frames at 45 ms.
    for (int i = 0; i < fx::aura_count; ++i) {
        auto aura = FxAura(i);
        if (aura == FxAura::Lightning || aura == FxAura::Glitch) continue;
        motion::FrameSpec spec = fx::frame_spec_for_bounds(arrow_bounds, aura);
        EXPECT_EQ(spec.frames, 36u) << i;
        EXPECT_EQ(spec.base_ms, 45u) << i;
    }
}

TEST(FxFrameSpec, ShockwaveReachesRoundTheHotspot) {
    // For the orb the shockwave's reach, 0.53 each way round the hotspot, sets the whole frame:
    // 1.06 = 2 × 0.53.
    motion::FrameSpec orb = fx::frame_spec_for_bounds(orb_bounds, FxAura::Shockwave);
    EXPECT_FLOAT_EQ(orb.width, 1.06f);
    EXPECT_FLOAT_EQ(orb.height, 1.06f);
    EXPECT_FLOAT_EQ(orb.origin.x, 0.53f);
    EXPECT_FLOAT_EQ(orb.origin.y, 0.53f);
    // The arrow keeps that 0.53 to the left and top, but its own length makes the frame wider and
    // taller than 1.06.
    motion::FrameSpec arrow = fx::frame_spec_for_bounds(arrow_bounds, FxAura::Shockwave);
    EXPECT_FLOAT_EQ(arrow.origin.x, 0.53f);
    EXPECT_FLOAT_EQ(arrow.origin.y, 0.53f);
    EXPECT_FLOAT_EQ(arrow.width, 1.25f);
    EXPECT_FLOAT_EQ(arrow.height, 1.65f);
}

TEST(FxFrameSpec, ScaleIsCappedAndFloored) {
    motion::FrameSpec spec = fx::frame_spec_for_bounds(arrow_bounds, FxAura::Trail);
    float longer = std::max(spec.width, spec.height);
    // Both 4096 × 1 and 48 × 100 would exceed the 256-pixel cap, so the scale is the cap over the
    // frame's longer side.
    EXPECT_FLOAT_EQ(motion::frame_geometry(spec, 4096.0f, 1.0f, 256.0f).scale, 256.0f / longer);
    EXPECT_FLOAT_EQ(motion::frame_geometry(spec, 48.0f, 100.0f, 256.0f).scale, 256.0f / longer);
    // Zero, negative and NaN sizes all fall back to 8 px per unit.
    for (float size : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FLOAT_EQ(motion::frame_geometry(spec, size, 1.0f, 256.0f).scale, 8.0f) << size;
    }
}

// A frame canvas for the effect at 24 px per unit, with its form and field.
struct ComposedFrame {
    // Members initialise in declaration order: form comes from effect, canvas from effect, and
    // field from canvas and form, so this order must be kept.
    Fx effect;
    raster::Path form = fx::form_path(effect.form);
    motion::Canvas canvas = make_canvas(effect);
    motion::ShapeField field = motion::shape_field(canvas, form);

    // 24 px per unit with a cap of 256; value() takes the canvas straight from the result.
    static motion::Canvas make_canvas(const Fx& effect) {
        motion::FrameSpec spec = fx::frame_spec(effect);
        motion::FrameGeometry g = motion::frame_geometry(spec, 24.0f, 1.0f, 256.0f);
        return std::move(motion::Canvas::create(g.width, g.height, spec.origin, g.scale)).value();
    }
    std::uint32_t painted_outside_form() const {
        std::uint32_t n = 0;
        const auto& px = canvas.pixmap.data();
        // The field was built on this canvas, so coverage index i is pixel i and its alpha byte is
        // i × 4 + 3; a pixel counts if the form leaves it fully uncovered but it was painted.
        for (std::size_t i = 0; i < field.coverage.size(); ++i) n += field.coverage[i] == 0.0f && px[i * 4 + 3] > 0;
        return n;
    }
};

TEST(FxFrameSpec, FromTheFormsOwnOutline) {
    // A default Fx gives the arrow with no aura, which is the same 0.78 × 1.2 frame as the bounds
    // test.
    motion::FrameSpec arrow = fx::frame_spec(Fx{});
    EXPECT_FLOAT_EQ(arrow.width, 0.78f);
    EXPECT_FLOAT_EQ(arrow.height, 1.2f);
    Fx orb{};
    orb.form = FxForm::Orb;
    orb.aura = FxAura::Shockwave;
    motion::FrameSpec ring = fx::frame_spec(orb);
    EXPECT_NEAR(ring.width, 1.06f, 1e-5f);
    EXPECT_NEAR(ring.origin.x, 0.53f, 1e-5f);
    // Fill, emblem, edge and tint leave the geometry alone.
    Fx dressed = orb;
    dressed.fill = FxFill::Galaxy;
    dressed.emblem = FxEmblem::Gem;
    dressed.edge = FxEdge::Bold;
    dressed.tint = FxTint::Prism;
    motion::FrameSpec same = fx::frame_spec(dressed);
    EXPECT_EQ(same.origin, ring.origin);
    EXPECT_EQ(same.width, ring.width);
    EXPECT_EQ(same.height, ring.height);
}

TEST(FxCompose, HollowWithNothingElseIsEmptyAndAShadowFallsOutsideSolidFills) {
    ComposedFrame hollow{Fx{}};
    fx::draw_fx_frame(hollow.effect, hollow.canvas, hollow.form, hollow.field, 0.25f);
    // The default effect is hollow with nothing else, so every byte must stay zero.
    for (std::uint8_t byte : hollow.canvas.pixmap.data()) ASSERT_EQ(byte, 0);

    Fx ink{};
    ink.fill = FxFill::Ink;
    ComposedFrame shadowed{ink};
    fx::draw_fx_frame(ink, shadowed.canvas, shadowed.form, shadowed.field, 0.25f);
    // With a solid Ink fill, some paint must land where the form's coverage is zero.
    EXPECT_GT(shadowed.painted_outside_form(), 0u);
}

TEST(FxCompose, FramesAreAPureFunctionOfThePhase) {
    Fx effect{FxForm::Star, FxFill::Galaxy, FxAura::Lightning, FxEmblem::Bolt, FxEdge::Marching, FxTint::Prism};
    ComposedFrame a{effect}, b{effect};
    fx::draw_fx_frame(effect, a.canvas, a.form, a.field, 0.4f);
    fx::draw_fx_frame(effect, b.canvas, b.form, b.field, 0.4f);
    // Two independent canvases drawn at the same phase must match byte for byte.
    EXPECT_EQ(a.canvas.pixmap.data(), b.canvas.pixmap.data());
}

TEST(FxRender, EveryAuraRendersItsFrameCount) {
    config::CursorConfig cfg;
    for (int i = 0; i < fx::aura_count; ++i) {
        Fx effect{};
        effect.aura = FxAura(i);
        effect.fill = FxFill::Gradient;
        effect.edge = FxEdge::Thin;
        // Default config and factor 1.0; Gradient fill and Thin edge make sure every frame draws
        // something whatever the aura.
        auto r = fx::render_fx(effect, cfg, 1.0f);
        ASSERT_TRUE(r.ok()) << i;
        EXPECT_EQ(r->frames.size(), fx::frame_spec(effect).frames) << i;
        bool drawn = false;
        // Starting at 3 and stepping by 4 reads only alpha bytes of the first frame.
        for (std::size_t k = 3; k < r->frames[0].rgba.size(); k += 4) drawn |= r->frames[0].rgba[k] > 0;
        EXPECT_TRUE(drawn) << i;
    }
}

}  // namespace
