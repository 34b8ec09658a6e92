/*
 * Fills a path by leasing scratch space, taking the drawable width and height from the pixmap and
 * mask, returning early when misses_clip reports true, and passing the coverage to paint_geometry.
 * Any exception ends the fill quietly.
 */
#include "raster/fill.h"

#include "raster/reach.h"
#include "raster/shading.h"

namespace raster {

void fill_path(Pixmap& pixmap, const Path& path, const Paint& paint, FillRule rule, const Transform& transform,
               const Mask* mask) {
    if (path.empty() || pixmap.width() == 0 || !transform.is_finite()) return;
    try {
        const ScratchLease lease;
        detail::Scratch& s = lease.scratch();
        int width = 0, height = 0;
        detail::clip_size(pixmap, mask, width, height);
        // The 0.0f reach is passed for a fill, where stroke calls pass their own value.
        if (detail::misses_clip(path, transform, 0.0f, width, height)) return;
        detail::draw_fill_coverage(s, path, rule, transform, width, height, paint.anti_alias,
                                   [&](auto&& add, detail::CoverageUse use) {
                                       // The use tells paint_geometry whether to replay kept rows
                                       // or record new ones.
                                       detail::paint_geometry(pixmap, paint, transform, rule, mask, add, use);
                                   });
    } catch (...) {
        // Only running out of memory lands here; the fill draws nothing more.
    }
}

}  // namespace raster
