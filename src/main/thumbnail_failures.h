#pragma once
// Gallery thumbnails that cannot be rendered. The thumbnail worker answers
// only with pictures; a render that fails would leave its tile waiting for
// ever, and the window repainting to see it arrive. The worker's renderer is
// wrapped so that each failure is told back on a channel of its own.

#include <vector>

#include "base/channel.h"
#include "config/cursor_config.h"
#include "library/gallery.h"
#include "render/thumbs/thumbnail_worker.h"

namespace app {

// The design whose thumbnail failed, as it was asked for.
struct ThumbnailFailure {
    config::CursorConfig design;
};

// The renderer, telling every failure on the channel as well as returning it.
render::RenderFn reporting_failures(render::RenderFn render, morlo::Sender<ThumbnailFailure> failures);

// Marks as failed every requested gallery item still lacking a thumbnail
// whose design is the failed one: a render depends on the design alone, so
// equal designs fail alike.
void mark_failed(const ThumbnailFailure& failure, const std::vector<library::GalleryItem>& gallery,
                 const std::vector<bool>& requested, std::vector<bool>& failed);

}  // namespace app
