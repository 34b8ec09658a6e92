// Pen::shadow: coverage of the path, blurred, laid over the canvas.

#include <algorithm>
#include <vector>

#include "motion/blur.h"
#include "motion/color.h"
#include "motion/pen.h"

namespace motion {

void Pen::shadow(const raster::Path& path, float dx, float dy, float blur, std::uint32_t colour) const {
    // Only the width counts, in the path's own units before any mapping.
    const raster::Rect bounds = path.bounds();
    if (bounds.right - bounds.left > 4.0f) return;
    if (alpha(colour) == 0) return;
    auto mask = raster::Mask::create(canvas_->width(), canvas_->height());
    if (!mask) return;
    const float s = canvas_->scale;
    // The offset is added in pixels after the whole mapping, so it keeps its
    // direction however the Pen turns.
    mask->fill_path(path, raster::FillRule::NonZero, true, mapping().post_translate(dx * s, dy * s));
    const std::vector<std::uint8_t>& cover = mask->data();
    if (std::all_of(cover.begin(), cover.end(), [](std::uint8_t c) { return c == 0; })) return;
    std::vector<float> m(cover.size());
    for (std::size_t i = 0; i < cover.size(); ++i) m[i] = float(cover[i]) / 255.0f;
    box_blur3(m, canvas_->width(), canvas_->height(), shadow_blur_radius(blur, s));
    canvas_->composite_mask(colour, m);
}

}  // namespace motion
