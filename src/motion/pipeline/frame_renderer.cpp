/*
 * Draws the frames of an animation on several threads and hands them back in frame order.
 * render_frames rejects a zero frame count, clamps the worker count to 1…16 and works out the
 * geometry once. It then starts one thread per worker, and each thread runs frames_worker over the
 * indices worker_frames gives for its k, calling render_frame for each index. A share whose thread
 * cannot start is drawn on the calling thread instead. The shares are then merged, sorted by index
 * and timed, and one failed share fails the whole render.
 */
#include "motion/pipeline/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "motion/hue.h"

namespace motion {

namespace {

using NumberedFrames = std::vector<std::pair<std::uint32_t, render::Frame>>;

// One worker's share. It stops at the first frame that cannot be drawn: the
// whole render fails then, so the rest would be thrown away.
struct WorkerResult {
    // Each frame keeps its index so the shares can be merged back into frame order.
    NumberedFrames frames;
    bool failed = false;
};

WorkerResult frames_worker(std::uint32_t k, std::uint32_t workers, const FrameSpec& spec,
                           const FrameGeometry& geometry, float anim_hue, const DrawFrame& draw) {
    WorkerResult out;
    for (std::uint32_t i : worker_frames(k, workers, spec.frames)) {
        auto frame = render_frame(spec, geometry, anim_hue, i, draw);
        if (!frame) {
            out.failed = true;
            break;
        }
        out.frames.emplace_back(i, std::move(frame).value());
    }
    return out;
}

}  // namespace

morlo::Result<render::Frame> render_frame(const FrameSpec& spec, const FrameGeometry& geometry, float anim_hue,
                                          std::uint32_t i, const DrawFrame& draw) {
    auto canvas = Canvas::create(geometry.width, geometry.height, spec.origin, geometry.scale);
    if (!canvas) return morlo::fail("cursor size");
    // t = i / frames stays in [0, 1): with 30 frames, frame 15 draws at t = 0.5 and the last frame
    // never repeats t = 0.
    draw(*canvas, float(i) / float(spec.frames));
    render::Frame frame = render::Frame::from_premultiplied(geometry.width, geometry.height,
                                                            canvas->pixmap.take_data(), 0.0f, 0.0f);
    // Hues within half a degree of zero are skipped, and degrees become turns here: 90 gives 0.25.
    if (std::fabs(anim_hue) > 0.5f) hue_rotate(frame.rgba, anim_hue / 360.0f);
    // Keeps the hotspot inside the frame: a width of 32 and a hot_x of 40 give 31.
    frame.hot_x = std::min(geometry.hot_x, geometry.width - 1);
    frame.hot_y = std::min(geometry.hot_y, geometry.height - 1);
    return frame;
}

morlo::Result<render::Rendered> render_frames(const FrameSpec& spec, const config::CursorConfig& design,
                                              float display_scale, const DrawFrame& draw,
                                              std::uint32_t workers) {
    // Returns before any thread starts, which also keeps the division in render_frame away from
    // zero.
    if (spec.frames == 0) return morlo::fail("frame render");
    // For example, 0 becomes 1 and 32 becomes 16.
    workers = std::clamp<std::uint32_t>(workers, 1, 16);
    const FrameGeometry geometry = frame_geometry(spec, design.size, display_scale, render_size_cap());
    const float anim_hue = design.anim_hue;

    // Sized before any thread starts so that no slot moves later, and each slot is written by
    // exactly one thread or by the caller, so no lock is needed.
    std::vector<WorkerResult> results(workers);
    std::vector<std::thread> threads;
    std::vector<std::uint32_t> refused;
    threads.reserve(workers);
    for (std::uint32_t k = 0; k < workers; ++k) {
        // k is copied because the loop goes on changing it, and everything else is shared by
        // reference.
        const auto run = [&, k] { results[k] = frames_worker(k, workers, spec, geometry, anim_hue, draw); };
        try {
            threads.emplace_back(run);
        } catch (const std::system_error&) {
            // The system would not start another thread: this share is drawn
            // here instead, with the same pixels.
            refused.push_back(k);
        }
    }
    // These shares run while the started threads are still drawing.
    for (std::uint32_t k : refused) {
        results[k] = frames_worker(k, workers, spec, geometry, anim_hue, draw);
    }
    // The results may only be read after every join.
    for (std::thread& thread : threads) thread.join();

    NumberedFrames numbered;
    numbered.reserve(spec.frames);
    for (WorkerResult& result : results) {
        // One failed share fails the whole render and throws away frames already drawn.
        if (result.failed) return morlo::fail("frame render");
        for (auto& entry : result.frames) numbered.push_back(std::move(entry));
    }
    // Sorting gives back frame order 0…frames−1, however the shares were split up.
    std::sort(numbered.begin(), numbered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    render::Rendered rendered;
    rendered.frames.reserve(numbered.size());
    for (auto& entry : numbered) rendered.frames.push_back(std::move(entry.second));
    rendered.frame_ms = frame_time_ms(spec.base_ms, design.anim_speed);
    rendered.pixelated = false;
    return rendered;
}

morlo::Result<render::Rendered> render_frames(const FrameSpec& spec, const config::CursorConfig& design,
                                              float display_scale, const DrawFrame& draw) {
    return render_frames(spec, design, display_scale, draw, frame_worker_count());
}

}  // namespace motion
