#include "motion/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "motion/hue.h"
#include "motion/frame_workers.h"
#include "raster/scratch_lease.h"

namespace motion {

namespace {

using NumberedFrames = std::vector<std::pair<std::uint32_t, render::Frame>>;

// One worker's share. It stops at the first frame that cannot be drawn: the
// whole render fails then, so the rest would be thrown away.
struct WorkerResult {
    NumberedFrames frames;
    bool failed = false;
};

WorkerResult frames_worker(std::uint32_t k, std::uint32_t workers, const FrameSpec& spec,
                           const FrameGeometry& geometry, float anim_hue, const DrawFrame& draw) {
    WorkerResult out;
    try {
        // One set of drawing buffers for all of this worker's frames.
        const raster::ScratchLease buffers;
        for (std::uint32_t i : worker_frames(k, workers, spec.frames)) {
            auto frame = render_frame(spec, geometry, anim_hue, i, draw);
            if (!frame) {
                out.failed = true;
                break;
            }
            out.frames.emplace_back(i, std::move(frame).value());
        }
    } catch (const std::bad_alloc&) {
        out.failed = true;
    }
    return out;
}

}  // namespace

morlo::Result<render::Frame> render_frame(const FrameSpec& spec, const FrameGeometry& geometry, float anim_hue,
                                          std::uint32_t i, const DrawFrame& draw) {
    auto canvas = Canvas::create(geometry.width, geometry.height, spec.origin, geometry.scale);
    if (!canvas) return morlo::fail("cursor size");
    draw(*canvas, float(i) / float(spec.frames));
    render::Frame frame = render::Frame::from_premultiplied(geometry.width, geometry.height,
                                                            canvas->pixmap.take_data(), 0.0f, 0.0f);
    if (std::fabs(anim_hue) > 0.5f) hue_rotate(frame.rgba, anim_hue / 360.0f);
    frame.hot_x = std::min(geometry.hot_x, geometry.width - 1);
    frame.hot_y = std::min(geometry.hot_y, geometry.height - 1);
    return frame;
}

morlo::Result<render::Rendered> render_frames(const FrameSpec& spec, const config::CursorConfig& design,
                                              float display_scale, const DrawFrame& draw,
                                              std::uint32_t workers) {
    if (spec.frames == 0) return morlo::fail("frame render");
    workers = std::clamp<std::uint32_t>(workers, 1, 16);
    const FrameGeometry geometry = frame_geometry(spec, design.size, display_scale, render_size_cap());
    const float anim_hue = design.anim_hue;

    std::vector<WorkerResult> results(workers);
    run_frame_shares(workers, [&](std::uint32_t k) {
        results[k] = frames_worker(k, workers, spec, geometry, anim_hue, draw);
    });

    NumberedFrames numbered;
    numbered.reserve(spec.frames);
    for (WorkerResult& result : results) {
        if (result.failed) return morlo::fail("frame render");
        for (auto& entry : result.frames) numbered.push_back(std::move(entry));
    }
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
    return render_frames(spec, design, display_scale, draw, thread_frame_workers());
}

}  // namespace motion
