/*
 * Checks motion::render_motion and motion::draw_motion_frame. It covers frame count, frame time,
 * size and hotspot for an effect and for a composed effect. It also checks that the bytes stay the
 * same whatever the worker count, and when many sizes render at once on separate threads. The
 * helpers build a default CursorConfig carrying only the motion, and a canvas laid out from the
 * motion's own frame spec.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "config/cursor_config.h"
#include "motion/pipeline/draw_motion_frame.h"
#include "motion/frame_renderer.h"
#include "motion/pipeline/render_motion.h"
#include "motion/sig/dispatch/draw_design.h"

namespace {

// Every other config setting stays at its default. The render tests therefore see only the motion
// unless a test changes size or hue itself.
config::CursorConfig design_of(Motion m) {
    config::CursorConfig c;
    c.motion = m;
    return c;
}

// Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros only work in functions
// that return void.
motion::Canvas canvas_for(const Motion& m, float size) {
    const motion::FrameSpec spec = motion::motion_frame_spec(m);
    const motion::FrameGeometry g = motion::frame_geometry(spec, size, 1.0f, 256.0f);
    auto c = motion::Canvas::create(g.width, g.height, spec.origin, g.scale);
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

// At the default size and scale 1, each frame is 25 × 39 pixels, so every RGBA buffer must hold 25
// · 39 · 4 = 3900 bytes.
TEST(RenderMotion, HellfireAtSize24) {
    const Motion hellfire = Motion::effect(MotionKind::Hellfire);
    auto r = motion::render_motion(hellfire, design_of(hellfire), 1.0f);
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->frames.size(), 32u);
    EXPECT_EQ(r->frame_ms, 45u);
    EXPECT_FALSE(r->pixelated);
    for (const render::Frame& f : r->frames) {
        EXPECT_EQ(f.width, 25u);
        EXPECT_EQ(f.height, 39u);
        EXPECT_EQ(f.hot_x, 7u);
        EXPECT_EQ(f.hot_y, 12u);
        EXPECT_EQ(f.rgba.size(), 25u * 39u * 4u);
    }
    // Frames 0 and 16 are half of the 32-frame loop apart.
    EXPECT_NE(r->frames[0].rgba, r->frames[16].rgba) << "the fire moves";
}

// Compares every frame's bytes from one worker and from sixteen, for each kind of render listed.
TEST(RenderMotion, OneWorkerAndSixteenGiveTheSameBytes) {
    Fx flaming;
    flaming.aura = FxAura::Flame;
    Fx smoking;
    smoking.aura = FxAura::Smoke;
    smoking.form = FxForm::Orb;
    // Effects, the two heaviest hand-drawn designs and composed effects with
    // the painted auras: every kind of render the workers share.
    const Motion motions[] = {Motion::effect(MotionKind::Hellfire), Motion::effect(MotionKind::ShadowFlame),
                              Motion::of_sig(24), Motion::of_sig(25), Motion::of_fx(flaming),
                              Motion::of_fx(smoking)};
    for (const Motion& m : motions) {
        config::CursorConfig design = design_of(m);
        design.size = 40.0f;
        design.anim_hue = 33.0f;
        motion::set_thread_frame_workers(1);
        auto one = motion::render_motion(m, design, 1.5f);
        motion::set_thread_frame_workers(16);
        auto many = motion::render_motion(m, design, 1.5f);
        // The worker count is set back to 0 before the ASSERT below. A failing ASSERT returns
        // early, and this order keeps a forced count from leaking into later tests.
        motion::set_thread_frame_workers(0);
        ASSERT_TRUE(one.ok() && many.ok());
        ASSERT_EQ(one->frames.size(), many->frames.size());
        for (std::size_t i = 0; i < one->frames.size(); ++i) {
            EXPECT_EQ(one->frames[i].rgba, many->frames[i].rgba) << motion::variant_name(m.kind) << " frame " << i;
        }
    }
}

// The effects that share one arrow field among their frames keep a few such
// fields. Renders of more sizes at once than are kept push fields out while
// other frames still draw from them: every frame must hold on to its own.
TEST(RenderMotion, RendersOfManySizesAtOnceMatchEachAlone) {
    // Eight sizes rendered together are more than the number of shared fields the comment above
    // says are kept.
    const Motion motions[] = {Motion::effect(MotionKind::MoltenLava), Motion::effect(MotionKind::Nebula),
                              Motion::effect(MotionKind::PlasmaAura)};
    const float sizes[] = {24.0f, 30.0f, 36.0f, 44.0f, 52.0f, 60.0f, 72.0f, 90.0f};
    for (const Motion& m : motions) {
        // alone holds the reference frames rendered one size at a time. together has one slot per
        // size, so each thread writes only its own slot.
        std::vector<std::vector<render::Frame>> alone, together(std::size(sizes));
        for (float size : sizes) {
            config::CursorConfig design = design_of(m);
            design.size = size;
            auto r = motion::render_motion(m, design, 1.0f);
            ASSERT_TRUE(r.ok()) << r.error();
            alone.push_back(std::move(r->frames));
        }
        // Three rounds, because whether a field is evicted while still in use depends on thread
        // timing.
        for (int round = 0; round < 3; ++round) {
            std::vector<std::thread> renders;
            for (std::size_t k = 0; k < std::size(sizes); ++k) {
                // k is captured by value because the loop variable changes before the thread runs.
                // If a render fails in the first round its slot stays empty, and the size check
                // below then fails.
                renders.emplace_back([&, k] {
                    config::CursorConfig design = design_of(m);
                    design.size = sizes[k];
                    auto r = motion::render_motion(m, design, 1.0f);
                    if (r.ok()) together[k] = std::move(r->frames);
                });
            }
            // Every thread is joined before together is read, so all writes are finished before
            // the comparison.
            for (std::thread& t : renders) t.join();
            for (std::size_t k = 0; k < std::size(sizes); ++k) {
                ASSERT_EQ(together[k].size(), alone[k].size()) << motion::variant_name(m.kind) << " size " << sizes[k];
                for (std::size_t i = 0; i < alone[k].size(); ++i)
                    ASSERT_EQ(together[k][i].rgba, alone[k][i].rgba)
                        << motion::variant_name(m.kind) << " size " << sizes[k] << " frame " << i;
            }
        }
    }
}

TEST(RenderMotion, ComposedEffectsRenderThroughTheComposer) {
    // Arrow, no aura: 0.78 × 1.2 units at 24 px per unit, tip at (0.06, 0.06).
    const Motion plain = Motion::of_fx(Fx{});
    EXPECT_TRUE(motion::motion_drawn(plain));
    auto r = motion::render_motion(plain, design_of(plain), 1.0f);
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->frames.size(), 36u);
    EXPECT_EQ(r->frame_ms, 45u);
    for (const render::Frame& f : r->frames) {
        EXPECT_EQ(f.width, 19u);
        EXPECT_EQ(f.height, 29u);
        EXPECT_EQ(f.hot_x, 1u);
        EXPECT_EQ(f.hot_y, 1u);
    }
    const motion::FrameSpec spec = motion::motion_frame_spec(plain);
    EXPECT_FLOAT_EQ(spec.width, 0.78f);
    EXPECT_FLOAT_EQ(spec.height, 1.2f);
}

// For a composed effect, draw_motion_frame leaves the canvas all zero. For the three design ids,
// its output must match sig::draw_design byte for byte on a canvas laid out the same way.
TEST(DrawMotionFrame, FxDrawsNothingAndSigOnlyTheDesign) {
    motion::Canvas fx = canvas_for(Motion::of_fx(Fx{}), 24.0f);
    motion::draw_motion_frame(Motion::of_fx(Fx{}), fx, 0.25f);
    for (std::uint8_t byte : fx.pixmap.data()) ASSERT_EQ(byte, 0);

    for (std::uint8_t id : {std::uint8_t(0), std::uint8_t(30), std::uint8_t(65)}) {
        const Motion m = Motion::of_sig(id);
        motion::Canvas through_motion = canvas_for(m, 32.0f);
        motion::draw_motion_frame(m, through_motion, 0.5f);
        motion::Canvas direct = canvas_for(m, 32.0f);
        sig::draw_design(id, direct, 0.5f);
        EXPECT_EQ(through_motion.pixmap.data(), direct.pixmap.data()) << int(id);
    }
}

}  // namespace
