/*
 * Tests render_frames, which draws every frame of a FrameSpec through a DrawFrame callback spread
 * over worker threads. It returns the frames as un-premultiplied RGBA together with a hotspot and
 * a frame time. Small callbacks stamp the phase into a pixel, record which thread drew which
 * frame, or write one fixed pixel. From these the results show frame order, the split across
 * threads, the unpremultiply step, hue turning, speed and failure. The last test repeats renders
 * on lasting and short-lived threads and compares each one byte for byte with a first render.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "config/cursor_config.h"
#include "motion/color.h"
#include "motion/frame_geometry.h"
#include "motion/frame_renderer.h"
#include "motion/kit/arrow.h"
#include "motion/pen.h"

namespace {

// 1 × 1 design units with the hotspot in the middle: 24 × 24 pixels at size 24.
motion::FrameSpec square_spec(std::uint32_t frames) {
    // The two points, origin and hotspot, both sit at the centre. Width and height are 1 unit,
    // followed by the frame count and a 40 ms base time.
    return motion::FrameSpec{{0.5f, 0.5f}, {0.5f, 0.5f}, 1.0f, 1.0f, frames, 40};
}

// Writes one premultiplied pixel at (0, 0).
motion::DrawFrame put_pixel(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    // The four bytes are captured by value, so the callback outlives the call that made it. The
    // phase is ignored, so every frame gets the same pixel.
    return [=](motion::Canvas& canvas, float) {
        std::uint8_t* p = canvas.pixmap.data().data();
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    };
}

std::vector<std::uint8_t> first_pixel(const render::Rendered& r) {
    // Only frame 0's first pixel, its first four bytes, is read.
    return {r.frames[0].rgba.begin(), r.frames[0].rgba.begin() + 4};
}

TEST(FrameRenderer, FramesComeBackInIndexOrderWhateverTheWorkers) {
    const config::CursorConfig design;
    // Each frame records its phase in its first pixel's red channel.
    const motion::DrawFrame stamp = [](motion::Canvas& canvas, float t) {
        std::uint8_t* p = canvas.pixmap.data().data();
        // Frame i has phase t = i / 40, so t × 40 + 0.5 truncates back to i. Alpha 255 keeps the
        // byte unchanged through unpremultiplying.
        p[0] = std::uint8_t(t * 40.0f + 0.5f);
        p[3] = 255;
    };
    for (std::uint32_t workers : {1u, 3u, 16u}) {
        auto r = motion::render_frames(square_spec(40), design, 1.0f, stamp, workers);
        ASSERT_TRUE(r.ok()) << r.error();
        ASSERT_EQ(r->frames.size(), 40u);
        for (std::uint32_t i = 0; i < 40; ++i) EXPECT_EQ(r->frames[i].rgba[0], i) << workers << " workers";
        // No speed is set, so the frame time equals the spec's 40 ms base.
        EXPECT_EQ(r->frame_ms, 40u);
        EXPECT_FALSE(r->pixelated);
    }
}

TEST(FrameRenderer, EveryFrameIsDrawnOnceAndEachThreadTakesThemInOrder) {
    const config::CursorConfig design;
    for (const std::uint32_t workers : {1u, 3u, 16u}) {
        std::mutex lock;
        // Each thread's frames are kept in the order it drew them. The mutex guards the map
        // because the callback runs on several threads at once.
        std::map<std::thread::id, std::vector<std::uint32_t>> drawn_by;
        const motion::DrawFrame record = [&](motion::Canvas&, float t) {
            std::lock_guard<std::mutex> hold(lock);
            // Recovers the frame index from the phase, t = i / 24.
            drawn_by[std::this_thread::get_id()].push_back(std::uint32_t(t * 24.0f + 0.5f));
        };
        ASSERT_TRUE(motion::render_frames(square_spec(24), design, 1.0f, record, workers).ok());
        // The caller draws too, alongside at most count − 1 workers.
        EXPECT_LE(drawn_by.size(), std::size_t(std::min(workers, motion::frame_worker_count())));
        std::map<std::uint32_t, int> frames_seen;
        for (const auto& [id, frames] : drawn_by) {
            // Every thread must take its frames in ascending order.
            EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end())) << workers << " workers";
            for (const std::uint32_t frame : frames) ++frames_seen[frame];
        }
        // All 24 indexes must appear, each exactly once across threads.
        EXPECT_EQ(frames_seen.size(), 24u);
        for (const auto& [frame, times] : frames_seen) EXPECT_EQ(times, 1) << "frame " << frame;
    }
}

TEST(FrameRenderer, PixelsAreUnpremultipliedAndTheHotspotPlaced) {
    config::CursorConfig design;
    struct Case {
        std::uint8_t in[4];
        std::uint8_t out[4];
    };
    // Each colour byte becomes byte × 255 ÷ alpha, rounded: 100 × 255 / 128 = 199.2 → 199 and 50 ×
    // 255 / 128 = 99.6 → 100. Alpha 0 stays all zero, alpha 255 is unchanged, and (1, 1, 1, 1)
    // becomes white at alpha 1.
    const Case cases[] = {
        {{100, 50, 0, 128}, {199, 100, 0, 128}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{30, 60, 90, 255}, {30, 60, 90, 255}},
        {{1, 1, 1, 1}, {255, 255, 255, 1}},
    };
    for (const Case& c : cases) {
        auto r = motion::render_frames(square_spec(2), design, 1.0f, put_pixel(c.in[0], c.in[1], c.in[2], c.in[3]), 2);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(first_pixel(*r), std::vector<std::uint8_t>(c.out, c.out + 4)) << int(c.in[0]);
        // With the default config a 1 × 1 spec renders 24 pixels wide, and a centred hotspot falls
        // on 0.5 × 24 = 12.
        EXPECT_EQ(r->frames[0].width, 24u);
        EXPECT_EQ(r->frames[0].hot_x, 12u);
        EXPECT_EQ(r->frames[0].hot_y, 12u);
    }
    // A hotspot at the far edge is kept inside the picture.
    motion::FrameSpec corner = square_spec(1);
    // 1.0 × 24 would be pixel 24, one past the last column and row, so the hotspot is held at 23.
    corner.hotspot = {1.0f, 1.0f};
    auto r = motion::render_frames(corner, design, 1.0f, put_pixel(0, 0, 0, 0), 1);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->frames[0].hot_x, 23u);
    EXPECT_EQ(r->frames[0].hot_y, 23u);
}

TEST(FrameRenderer, HueTurnsAfterUnpremultiplyingAndOnlyPastHalfADegree) {
    struct Case {
        float hue;
        std::uint8_t in[4];
        std::uint8_t out[4];
    };
    // anim_hue is in degrees, and a turn of 0.5 or less either way leaves the pixel alone. −90
    // turns red to (127, 0, 255) and 120 turns it to green, the same as hue_rotate's quarter and
    // third turns. Greys and NaN leave the pixel unchanged.
    const Case cases[] = {
        {0.4f, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {-0.5f, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {-90.0f, {255, 0, 0, 255}, {127, 0, 255, 255}},
        {120.0f, {255, 0, 0, 255}, {0, 255, 0, 255}},
        // Un-premultiplied first: (100, 0, 0, 100) is full red at alpha 100.
        {120.0f, {100, 0, 0, 100}, {0, 255, 0, 100}},
        {120.0f, {128, 128, 128, 255}, {128, 128, 128, 255}},
        {std::nanf(""), {255, 0, 0, 255}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        config::CursorConfig design;
        design.anim_hue = c.hue;
        auto r = motion::render_frames(square_spec(1), design, 1.0f, put_pixel(c.in[0], c.in[1], c.in[2], c.in[3]), 1);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(first_pixel(*r), std::vector<std::uint8_t>(c.out, c.out + 4)) << "hue " << c.hue;
    }
}

TEST(FrameRenderer, SpeedSetsTheFrameTime) {
    config::CursorConfig design;
    design.anim_speed = 2.0f;
    // Speed 2 halves the 40 ms base to 20.
    auto r = motion::render_frames(square_spec(3), design, 1.0f, put_pixel(0, 0, 0, 0), 4);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->frame_ms, 20u);
}

TEST(FrameRenderer, ACanvasThatCannotBeMadeFailsTheRender) {
    const config::CursorConfig design;
    // A spec with a zero side gives no canvas to draw on, so the render fails with the message
    // shown.
    const motion::FrameSpec empty{{0, 0}, {0, 0}, 0.0f, 1.0f, 4, 40};
    auto r = motion::render_frames(empty, design, 1.0f, put_pixel(0, 0, 0, 0), 2);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), "frame render");
}

// What a thread keeps for itself while it draws (drawing buffers, the arrow
// override) must be gone cleanly when the thread ends: on Windows a
// per-thread object with a destructor crashes the program then. Frame
// workers end with the program; threads that draw on their own (the
// thumbnail worker) end sooner. Many short renders, on the workers and on
// threads that end after one frame, also show the kept buffers carry nothing
// from one render into the next.
TEST(FrameRenderer, ManyShortRendersOnLastingAndEndingThreadsDrawTheSame) {
    const config::CursorConfig design;
    // Each frame sets the square override for one fill and clears it, then fills, strokes and
    // dashes the arrow. The stroke width and dash phase both follow t, so the frames differ.
    const motion::DrawFrame draw = [](motion::Canvas& canvas, float t) {
        const motion::Pen pen(canvas);
        sig::override_arrow_with_square();
        pen.fill(sig::arrow_path(), motion::rgba(40, 80, 200, 160));
        sig::clear_arrow_override();
        pen.fill(sig::arrow_path(), motion::rgba(255, 120, 0));
        pen.stroke(sig::arrow_path(), motion::rgba(255, 255, 255), 0.05f + 0.1f * t);
        pen.stroke_dashed(sig::arrow_path(), motion::rgba(0, 0, 0), 0.03f, 0.06f, 0.04f, t);
    };
    const motion::FrameSpec spec{{0.1f, 0.1f}, {0.1f, 0.1f}, 0.8f, 1.1f, 4, 40};
    // This is the reference render on 4 workers. Each later run uses 2 to 8 workers and must match
    // it byte for byte.
    auto first = motion::render_frames(spec, design, 1.0f, draw, 4);
    ASSERT_TRUE(first.ok()) << first.error();
    for (int run = 0; run < 150; ++run) {
        auto again = motion::render_frames(spec, design, 1.0f, draw, 2 + run % 7);
        ASSERT_TRUE(again.ok()) << again.error();
        ASSERT_EQ(again->frames.size(), first->frames.size());
        for (std::size_t i = 0; i < first->frames.size(); ++i)
            ASSERT_EQ(again->frames[i].rgba, first->frames[i].rgba) << "run " << run << ", frame " << i;
    }
    // Geometry is computed from the same spec, size, display scale and cap as render_frames gets,
    // so render_frame can be called on its own.
    const motion::FrameGeometry geometry = motion::frame_geometry(spec, design.size, 1.0f, motion::render_size_cap());
    for (int run = 0; run < 100; ++run) {
        const std::uint32_t i = std::uint32_t(run) % spec.frames;
        // The result starts as a failure, so a frame that was never written would fail the check
        // below.
        morlo::Result<render::Frame> frame = morlo::fail("not drawn");
        // The thread is joined before frame is read, so the write has finished and the thread's
        // own state has been torn down.
        std::thread([&] { frame = motion::render_frame(spec, geometry, design.anim_hue, i, draw); }).join();
        ASSERT_TRUE(frame.ok()) << frame.error();
        ASSERT_EQ(frame->rgba, first->frames[i].rgba) << "thread " << run;
    }
    // The calling thread also draws frames, so every override the callback set on it must have
    // been cleared.
    EXPECT_FALSE(sig::arrow_override()) << "the caller's arrow is untouched";
}

}  // namespace
