/*
 * Runs the thumbnail thread's loop: it blocks only when nothing is waiting, drains every queued
 * request into a pending list keyed by index, then renders the most recently added one and sends
 * it back, halving long animations first.
 */
#include "render/thumbs/thumbnail_worker.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "render/render.h"

namespace render {
namespace {

// Animations this long are halved before they travel to the UI.
constexpr std::size_t halve_from_frames = 17;

// Newest last. A repeated index takes the place of the one already waiting.
void add_pending(std::vector<ThumbnailRequest>& pending, ThumbnailRequest request) {
    // Removing before appending moves a re-requested index to the back, so it is rendered next.
    std::erase_if(pending, [&](const ThumbnailRequest& r) { return r.index == request.index; });
    pending.push_back(std::move(request));
}

}  // namespace

Rendered every_other_frame(Rendered rendered) {
    std::vector<Frame> kept;
    kept.reserve((rendered.frames.size() + 1) / 2);
    for (std::size_t i = 0; i < rendered.frames.size(); i += 2) kept.push_back(std::move(rendered.frames[i]));
    rendered.frames = std::move(kept);
    // For example, 20 frames at 40 ms become frames 0, 2, …, 18: ten frames at 80 ms.
    rendered.frame_ms = rendered.frame_ms * 2u;
    return rendered;
}

void thumbnail_worker(morlo::Receiver<ThumbnailRequest> requests, morlo::Sender<ThumbnailResult> results,
                      const RenderFn& render) {
    std::vector<ThumbnailRequest> pending;
    for (;;) {
        if (pending.empty()) {
            auto first = requests.recv();
            if (!first) return;
            add_pending(pending, std::move(*first));
        }
        std::optional<ThumbnailRequest> more;
        while (requests.try_recv(more) == morlo::Poll::Value) add_pending(pending, std::move(*more));

        // back() is the newest request, because add_pending always appends.
        ThumbnailRequest request = std::move(pending.back());
        pending.pop_back();
        auto rendered = render(request.design, request.scale);
        // A failed render is dropped, and the loop moves on to the next waiting request.
        if (!rendered) continue;
        Rendered pictures = std::move(*rendered);
        if (pictures.frames.size() >= halve_from_frames) pictures = every_other_frame(std::move(pictures));
        ThumbnailResult result{request.index, std::move(pictures.frames), pictures.frame_ms, pictures.pixelated};
        if (!results.send(std::move(result))) return;
    }
}

void thumbnail_worker(morlo::Receiver<ThumbnailRequest> requests, morlo::Sender<ThumbnailResult> results) {
    thumbnail_worker(std::move(requests), std::move(results), RenderFn(render_design));
}

}  // namespace render
