/*
 * Tests frame_geometry, which turns a FrameSpec's design-unit size and hotspot, a cursor size and
 * a display scale into a pixel scale, a canvas size and a hotspot. It also spot-checks the effect
 * and sig spec tables, the frame time that a speed yields, and the worker count. One test sweeps
 * every built-in spec across extreme sizes and display scales to hold each side between 8 and 256
 * pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "config/motion.h"
#include "config/sig_names.h"
#include "motion/frame_geometry.h"
#include "motion/frame_spec.h"

namespace {

using motion::FrameGeometry;

TEST(FrameGeometry, ScaleCanvasAndHotspot) {
    struct Case {
        const char* name;
        MotionKind kind;
        float size, display_scale;
        float scale;
        std::uint32_t w, h, hx, hy;
    };
    const float nan = std::nanf("");
    // Scale is size × display scale, held at no less than 8 and no more than the cap ÷ the spec's
    // larger side. So 200 × 2 = 400 is cut to 256 / 1.6 = 160, and both 4 × 1 and −30 × 2 rise to
    // 8. A NaN size also gives 8, and an infinite size gives the top.
    const Case cases[] = {
        {"Hellfire at 24", MotionKind::Hellfire, 24, 1, 24, 25, 39, 7, 12},
        {"capped by 256 / 1.6", MotionKind::Hellfire, 200, 2, 160, 164, 256, 45, 80},
        {"never below 8 per unit", MotionKind::Hellfire, 4, 1, 8, 9, 13, 2, 4},
        {"size not a number", MotionKind::Hellfire, nan, 1, 8, 9, 13, 2, 4},
        {"negative size", MotionKind::Spinner, -30, 2, 8, 8, 8, 4, 4},
        {"infinite size", MotionKind::Spinner, INFINITY, 1, 256, 256, 256, 128, 128},
        // One float step above 1.14: ceil(57.000004) is 58.
        {"NeonBreath at 50", MotionKind::NeonBreath, 50, 1, 50, 58, 71, 9, 9},
        {"Wiggle at 50", MotionKind::Wiggle, 25, 2, 50, 59, 71, 10, 10},
    };
    for (const Case& c : cases) {
        const FrameGeometry g =
            motion::frame_geometry(motion::effect_frame_spec(c.kind), c.size, c.display_scale, 256.0f);
        EXPECT_EQ(g.scale, c.scale) << c.name;
        EXPECT_EQ(g.width, c.w) << c.name;
        EXPECT_EQ(g.height, c.h) << c.name;
        EXPECT_EQ(g.hot_x, c.hx) << c.name;
        EXPECT_EQ(g.hot_y, c.hy) << c.name;
    }
}

TEST(FrameGeometry, EveryFixedRowFitsBetween8And256Pixels) {
    std::vector<motion::FrameSpec> specs;
    // Gathers the spec of every built-in effect and every sig design, so the bounds are checked
    // over the whole table.
    for (MotionKind kind : motion::builtin_effects) specs.push_back(motion::effect_frame_spec(kind));
    for (int id = 0; id < sig::design_count; ++id) specs.push_back(motion::sig_frame_spec(std::uint8_t(id)));
    for (const motion::FrameSpec& spec : specs) {
        // Every spec's hotspot must sit exactly at its origin.
        EXPECT_EQ(spec.hotspot, spec.origin);
        EXPECT_GT(spec.frames, 0u);
        // Sizes run from 0 to 1e9 under three display scales, and both sides must stay within 8 to
        // 256 pixels under the real cap.
        for (float size : {0.0f, 8.0f, 24.0f, 64.0f, 256.0f, 1e9f}) {
            for (float display_scale : {1.0f, 1.5f, 4.0f}) {
                const FrameGeometry g = motion::frame_geometry(spec, size, display_scale, motion::render_size_cap());
                EXPECT_LE(std::max(g.width, g.height), 256u) << spec.width << " x " << spec.height << " at " << size;
                EXPECT_GE(std::min(g.width, g.height), 8u) << spec.width << " x " << spec.height << " at " << size;
            }
        }
    }
}

TEST(FrameSpecTables, SpotChecks) {
    const motion::FrameSpec lightning = motion::effect_frame_spec(MotionKind::Lightning);
    EXPECT_EQ(lightning.frames, 24u);
    EXPECT_EQ(lightning.base_ms, 55u);
    EXPECT_EQ(lightning.width, 1.3f);
    const motion::FrameSpec twinkle = motion::effect_frame_spec(MotionKind::Twinkle);
    EXPECT_EQ(twinkle.origin, (raster::Point{0.5f, 0.5f}));
    EXPECT_EQ(twinkle.frames, 40u);
    const motion::FrameSpec sashimono = motion::sig_frame_spec(23);
    EXPECT_EQ(sashimono.origin, (raster::Point{0.1f, 0.28f}));
    EXPECT_EQ(sashimono.width, 1.18f);
    const motion::FrameSpec laser = motion::sig_frame_spec(65);
    EXPECT_EQ(laser.height, 1.38f);
    EXPECT_EQ(laser.base_ms, 50u);
    // The render cap is 256 pixels, the same value ScaleCanvasAndHotspot passes by hand.
    EXPECT_EQ(motion::render_size_cap(), 256.0f);
}

TEST(FrameTime, SpeedIsLimitedThenTheTime) {
    struct Case {
        std::uint32_t base;
        float speed;
        std::uint32_t ms;
    };
    // Milliseconds are base ÷ speed, rounded, then held between 16 and 2000. A speed below 0.1
    // acts as 0.1, so 45 at 0.05, at 0 or at −3 gives 450. NaN and infinity fall to the 16 floor,
    // and 45 at 2 gives 22.5 → 23.
    const Case cases[] = {
        {45, 1.0f, 45},   {45, 2.0f, 23},    {45, 10.0f, 16},          {45, 0.05f, 450},
        {33, 0.01f, 330}, {45, 0.0f, 450},   {45, -3.0f, 450},         {45, std::nanf(""), 16},
        {45, INFINITY, 16}, {5000, 1.0f, 2000}, {1, 1.0f, 16},
    };
    for (const Case& c : cases) EXPECT_EQ(motion::frame_time_ms(c.base, c.speed), c.ms) << c.base << " at " << c.speed;
}

TEST(FrameWorkers, CountAndRoundRobinSplit) {
    // A count of 0 means none was reported and gives 4. Any other count is kept up to a limit of
    // 16.
    EXPECT_EQ(motion::worker_count(0), 4u) << "not reported";
    EXPECT_EQ(motion::worker_count(1), 1u);
    EXPECT_EQ(motion::worker_count(12), 12u);
    EXPECT_EQ(motion::worker_count(64), 16u);
    // frame_worker_count depends on the machine, so only its range of 1 to 16 is checked.
    const std::uint32_t k = motion::frame_worker_count();
    EXPECT_GE(k, 1u);
    EXPECT_LE(k, 16u);
}

}  // namespace
