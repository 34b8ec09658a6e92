/*
 * Draws one scene that touches many drawing operations, first on the main thread for four phases
 * and then from eight threads at once, six scenes each, and requires every threaded result to
 * equal byte for byte the main-thread result of the same phase. Threads start at different phases,
 * so at any moment different scenes are in flight, and state that one thread's drawing changed
 * under another would show as differing pixels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "fixtures.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/glow.h"
#include "motion/gradient.h"
#include "motion/hue.h"
#include "motion/kit/sig_paths.h"
#include "motion/noise.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/shape_field.h"

using namespace motion;
using namespace motion_test;

namespace {

// Every kind of operation once, the way a frame of a design would: shadow,
// gradient body, clipped detail, strokes, dashes, glow, a shape field and
// per-pixel noise laid in through composite_mask, then a hue turn.
std::vector<std::uint8_t> draw_scene(float t) {
    Canvas c = canvas(80, 100, {0.14f, 0.14f}, 64.0f);
    const raster::Point arrow[] = {{0, 0}, {0, 0.84f}, {0.2f, 0.665f}, {0.335f, 1.0f},
                                   {0.47f, 0.945f}, {0.335f, 0.62f}, {0.6f, 0.62f}};
    const raster::Path body = sig::rounded_polygon_path(arrow, 0.045f);
    const raster::Transform sway = raster::Transform::from_rotate_at(8.0f * t, 0, 0);
    const Pen pen(c, sway);
    pen.shadow(body, 0.035f, 0.06f, 0.045f, rgba(0, 0, 0, 105));
    const ColorStop stops[] = {{0.0f, rgba(255, 200, 40)}, {0.6f, rgba(230, 90, 20)}, {1.0f, rgba(120, 20, 60)}};
    pen.fill_shader(body, linear_shader({0, 0}, {0.3f, 1.0f}, stops));
    pen.fill_shader_clipped(body, star_path(0.2f, 0.08f, t, 5),
                            radial_shader({0.2f, 0.5f}, 0, {0.2f, 0.5f}, 0.3f, stops, raster::SpreadMode::Repeat));
    pen.stroke_dashed(body, rgba(255, 255, 255, 200), 0.02f, 0.05f, 0.03f, t * 0.08f);
    pen.stroke(body, rgba(20, 10, 5, 230), 0.04f);
    glow(c, ring_arc_path(0.0f, pi), rgba(0, 220, 255), 0.07f, 1.0f);
    drop_shadow(c, heart_path(0.1f), 0.03f, 0.05f, 1.0f);

    const ShapeField field = shape_field(c, body);
    std::vector<float> haze(field.coverage.size(), 0.0f);
    for (std::size_t i = 0; i < haze.size(); ++i) {
        // Noise goes only into a band less than 0.1 design units outside the body; t shifts the
        // noise sample so each phase differs there too.
        if (field.outside_distance[i] > 0.0f && field.outside_distance[i] < 0.1f) {
            haze[i] = fbm_noise(float(i % field.width) * 0.1f + t, float(i / field.width) * 0.1f);
        }
    }
    c.composite_mask(rgba(255, 120, 0, 180), haze);
    // The bytes are taken out of the pixmap, and the hue turn then works on the raw bytes rather
    // than on the canvas.
    std::vector<std::uint8_t> pixels = c.pixmap.take_data();
    hue_rotate(pixels, 0.1f);
    return pixels;
}

}  // namespace

TEST(Threads, SameOperationsGiveTheSamePixelsOnEveryThread) {
    const float phases[] = {0.0f, 0.25f, 0.5f, 0.75f};
    std::vector<std::vector<std::uint8_t>> want;
    for (float t : phases) want.push_back(draw_scene(t));
    // Phases must give different pictures, or a thread drawing the wrong phase could still pass.
    EXPECT_NE(want[0], want[1]);

    constexpr int kThreads = 8;
    constexpr int kRounds = 6;
    std::vector<std::vector<std::vector<std::uint8_t>>> got(kThreads);
    std::vector<std::thread> threads;
    for (int k = 0; k < kThreads; ++k) {
        // k is captured by value and each thread writes only its own slot of the pre-sized got, so
        // no slot is shared and no lock is needed.
        threads.emplace_back([&, k] {
            // The (k + round) % 4 offset gives neighbouring threads different phases at the same
            // time.
            for (int round = 0; round < kRounds; ++round) got[k].push_back(draw_scene(phases[(k + round) % 4]));
        });
    }
    for (std::thread& th : threads) th.join();
    for (int k = 0; k < kThreads; ++k) {
        for (int round = 0; round < kRounds; ++round) {
            EXPECT_EQ(got[k][round], want[(k + round) % 4]) << "thread " << k << " round " << round;
        }
    }
}
