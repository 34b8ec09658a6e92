#pragma once
// The library's tile pictures are rendered on one background thread while
// the UI keeps drawing. The UI sends a request per tile that came into view;
// the worker answers newest first, so the tiles on screen now come before
// those already scrolled past.

#include <cstdint>
#include <functional>

#include "base/channel.h"
#include "base/result.h"
#include "config/cursor_config.h"
#include "render/frame/frame.h"

namespace render {

struct ThumbnailRequest {
    config::CursorConfig design;
    std::uint64_t index = 0;  // the gallery item; copied into the result untouched
    float scale = 1.0f;
};

struct ThumbnailResult {
    std::uint64_t index = 0;
    std::vector<Frame> frames;  // never empty
    std::uint32_t frame_ms = 0;
    bool pixelated = false;
};

using RenderFn = std::function<morlo::Result<Rendered>(const config::CursorConfig&, float)>;

// Frames 0, 2, 4, … with twice the frame time, so the animation keeps its
// speed with half the pictures to upload.
Rendered every_other_frame(Rendered rendered);

// The thread's body. Returns when either channel is closed: with the request
// sender gone it still answers everything already asked for; with the result
// receiver gone it stops at its next answer. A design that fails to render
// gets no answer. A request for an index that is still waiting replaces the
// waiting one, so an item is rendered once however often it is asked for.
void thumbnail_worker(morlo::Receiver<ThumbnailRequest> requests, morlo::Sender<ThumbnailResult> results,
                      const RenderFn& render);

// The same with render_design.
void thumbnail_worker(morlo::Receiver<ThumbnailRequest> requests, morlo::Sender<ThumbnailResult> results);

}  // namespace render
