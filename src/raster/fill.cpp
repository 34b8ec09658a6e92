#include "raster/fill.h"

#include "raster/shading.h"

namespace raster {

void fill_path(Pixmap& pixmap, const Path& path, const Paint& paint, FillRule rule, const Transform& transform,
               const Mask* mask) {
    if (path.empty() || pixmap.width() == 0 || !transform.is_finite()) return;
    try {
        detail::Scratch& s = detail::scratch();
        s.flat.clear();
        if (!detail::flatten_for_fill(path, transform, detail::kPixelTolerance, s.flat)) return;
        detail::paint_geometry(pixmap, paint, transform, rule, mask, [&](auto& sink) { sink.add_path(s.flat); });
    } catch (...) {
        // Only running out of memory lands here; the fill draws nothing more.
    }
}

}  // namespace raster
