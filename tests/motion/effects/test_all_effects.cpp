// The 24 built-in effects through the renderer of designs, as the program
// and the development tool render them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/cursor_config.h"
#include "config/motion.h"
#include "motion/pipeline/draw_motion_frame.h"
#include "motion/frame_geometry.h"
#include "motion/frame_renderer.h"
#include "motion/pipeline/render_motion.h"
#include "render/render.h"

namespace {

// Runs every built-in effect, one test instance each, named after its variant. The first test
// renders a design through render_design twice at scales 1 and 2. It checks the frame count, frame
// time, size and hotspot against frame_geometry, and that both runs give the same bytes. It also
// checks that some frame differs from the first and that no frame is nearly empty. The second test
// renders frames directly with one worker and with sixteen and requires identical pixels.
class EveryEffect : public testing::TestWithParam<MotionKind> {};

std::string name_of(const testing::TestParamInfo<MotionKind>& info) {
    return std::string(motion::variant_name(info.param));
}

TEST_P(EveryEffect, RendersAtScalesOneAndTwoTheSameEveryTime) {
    const Motion m = Motion::effect(GetParam());
    config::CursorConfig design;
    design.motion = m;
    const motion::FrameSpec spec = motion::motion_frame_spec(m);
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        auto first = render::render_design(design, scale);
        ASSERT_TRUE(first.ok()) << first.error();
        auto again = render::render_design(design, scale);
        ASSERT_TRUE(again.ok()) << again.error();

        const motion::FrameGeometry g = motion::frame_geometry(spec, design.size, scale, 256.0f);
        ASSERT_EQ(first->frames.size(), spec.frames);
        EXPECT_EQ(first->frame_ms, spec.base_ms);
        EXPECT_FALSE(first->pixelated);
        bool animates = false;
        for (std::size_t i = 0; i < first->frames.size(); ++i) {
            const render::Frame& f = first->frames[i];
            ASSERT_EQ(f.width, g.width);
            ASSERT_EQ(f.height, g.height);
            EXPECT_EQ(f.hot_x, g.hot_x);
            EXPECT_EQ(f.hot_y, g.hot_y);
            EXPECT_EQ(f.rgba, again->frames[i].rgba) << "frame " << i << " differs from one run to the next";
            // Becomes true once any frame's bytes differ from frame 0, so an effect that never
            // changes fails.
            animates = animates || f.rgba != first->frames[0].rgba;
            std::size_t visible = 0;
            // Counts pixels whose alpha (the fourth byte of each pixel) is at least 64; a frame
            // must have more than one in twenty such pixels, e.g. over 500 of a 100 × 100 frame.
            for (std::size_t p = 3; p < f.rgba.size(); p += 4) visible += f.rgba[p] >= 64;
            EXPECT_GT(visible, f.rgba.size() / 4 / 20) << "frame " << i << " is nearly empty";
        }
        EXPECT_TRUE(animates);
    }
}

TEST_P(EveryEffect, OneWorkerDrawsWhatManyDraw) {
    const Motion m = Motion::effect(GetParam());
    config::CursorConfig design;
    design.motion = m;
    design.size = 30.0f;
    design.anim_hue = -40.0f;
    const motion::DrawFrame draw = [m](motion::Canvas& c, float t) { motion::draw_motion_frame(m, c, t); };
    // The last argument is the worker count; the same spec, design, scale and draw function go to
    // both calls, so only the splitting of the work differs.
    auto one = motion::render_frames(motion::motion_frame_spec(m), design, 1.25f, draw, 1);
    auto many = motion::render_frames(motion::motion_frame_spec(m), design, 1.25f, draw, 16);
    ASSERT_TRUE(one.ok() && many.ok());
    ASSERT_EQ(one->frames.size(), many->frames.size());
    for (std::size_t i = 0; i < one->frames.size(); ++i) EXPECT_EQ(one->frames[i].rgba, many->frames[i].rgba) << i;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, EveryEffect, testing::ValuesIn(motion::builtin_effects), name_of);

}  // namespace
