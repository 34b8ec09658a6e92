/*
 * Wraps the thumbnail renderer so that each failed render also sends its design on a channel.
 * mark_failed then flags the gallery items whose design equals the failed one.
 */
#include "main/thumbnail_failures.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace app {

render::RenderFn reporting_failures(render::RenderFn render, morlo::Sender<ThumbnailFailure> failures) {
    // The renderer is copied into the worker's thread; the one sender goes with it.
    auto sender = std::make_shared<morlo::Sender<ThumbnailFailure>>(std::move(failures));
    return [render = std::move(render), sender](const config::CursorConfig& design, float scale) {
        auto rendered = render(design, scale);
        // The send's result is ignored, and the failed result is still returned to the worker.
        if (!rendered) (void)sender->send({design});
        return rendered;
    };
}

void mark_failed(const ThumbnailFailure& failure, const std::vector<library::GalleryItem>& gallery,
                 const std::vector<bool>& requested, std::vector<bool>& failed) {
    // Only the length the three vectors share is walked, so vectors of unequal length are never
    // indexed past their ends.
    const std::size_t n = std::min({gallery.size(), requested.size(), failed.size()});
    for (std::size_t i = 0; i < n; ++i)
        if (requested[i] && gallery[i].config == failure.design) failed[i] = true;
}

}  // namespace app
