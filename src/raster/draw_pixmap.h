#pragma once
// Drawing one pixmap onto another through an affine transform.

#include <cstdint>

#include "raster/mask.h"
#include "raster/paint.h"
#include "raster/pixmap.h"
#include "raster/transform.h"

namespace raster {

// How the source is sampled between its pixels. Bicubic is Catmull-Rom
// (interpolating), so a picture placed on whole pixels comes out exactly,
// unblurred, and a rotated one stays sharp; its overshoot is clamped.
enum class FilterQuality : std::uint8_t { Nearest, Bilinear, Bicubic };

struct PixmapPaint {
    // 0 … 1, multiplies the coverage.
    float opacity = 1.0f;
    FilterQuality quality = FilterQuality::Bicubic;
    BlendMode blend_mode = BlendMode::SourceOver;
    // Smooth edges of the placed picture; without, a pixel whose centre lies
    // inside the placed rectangle is drawn fully.
    bool anti_alias = true;
};

// The transform maps source pixel coordinates (pixel (i, j) spans
// [i, i + 1) × [j, j + 1)) onto the destination; the placed rectangle is
// filled with the source sampled at each destination pixel's centre, edge
// pixels repeated beyond the border. Drawing never fails: a transform that
// is not finite or does not invert, an empty source or opacity 0 draws
// nothing. Drawing a pixmap onto itself reads a copy.
void draw_pixmap(Pixmap& dst, const Pixmap& src, const Transform& transform, const PixmapPaint& paint = PixmapPaint{},
                 const Mask* mask = nullptr);

}  // namespace raster
