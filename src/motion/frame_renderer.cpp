#include "motion/frame_renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "motion/hue.h"
#include "motion/frame_workers.h"
#include "raster/scratch_lease.h"

namespace motion {

namespace {

// The frames of one render, drawn by whichever share is free: each share
// takes the next frame not yet taken, so that a share slowed by costlier
// frames or a busier processor leaves more to the others. The first frame
// that cannot be drawn fails the whole render, and the rest are skipped.
struct FrameRun {
    const FrameSpec& spec;
    const FrameGeometry& geometry;
    float anim_hue;
    const DrawFrame& draw;
    std::vector<render::Frame> frames;
    std::atomic<std::uint32_t> next{0};
    std::atomic<bool> failed{false};

    void share() {
        try {
            // One set of drawing buffers for all of this share's frames.
            const raster::ScratchLease buffers;
            for (;;) {
                const std::uint32_t i = next.fetch_add(1, std::memory_order_relaxed);
                if (i >= spec.frames || failed.load(std::memory_order_relaxed)) return;
                auto frame = render_frame(spec, geometry, anim_hue, i, draw);
                if (!frame) {
                    failed.store(true, std::memory_order_relaxed);
                    return;
                }
                frames[i] = std::move(frame).value();
            }
        } catch (const std::bad_alloc&) {
            failed.store(true, std::memory_order_relaxed);
        }
    }
};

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

    FrameRun run{spec, geometry, design.anim_hue, draw, {}, {}, {}};
    run.frames.resize(spec.frames);
    run_frame_shares(std::min(workers, spec.frames), [&run](std::uint32_t) { run.share(); });
    if (run.failed.load()) return morlo::fail("frame render");

    render::Rendered rendered;
    rendered.frames = std::move(run.frames);
    rendered.frame_ms = frame_time_ms(spec.base_ms, design.anim_speed);
    rendered.pixelated = false;
    return rendered;
}

morlo::Result<render::Rendered> render_frames(const FrameSpec& spec, const config::CursorConfig& design,
                                              float display_scale, const DrawFrame& draw) {
    return render_frames(spec, design, display_scale, draw, thread_frame_workers());
}

}  // namespace motion
