#pragma once
// A Canvas seen through an affine transform: what the hand-drawn designs and
// the cursor-set pictures draw with. A design point p lands on pixel
// scale × (T(p) + origin). Every operation draws or, when the rasteriser
// refuses a mask, a mapped path or a dash, silently draws nothing. Widths,
// dash lengths, offsets and blur are design units; a shader passed in is
// consumed. Fills are anti-aliased, source-over, non-zero winding; strokes
// have round caps and joins and miter limit 4.

#include <cstdint>
#include <optional>

#include "motion/canvas.h"
#include "raster/mask.h"
#include "raster/paint.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace motion {

class Pen {
public:
    explicit Pen(Canvas& canvas, const raster::Transform& transform = raster::Transform{})
        : canvas_(&canvas), transform_(transform) {}

    Canvas& canvas() const { return *canvas_; }
    const raster::Transform& transform() const { return transform_; }

    // The Pen's transform first, then the canvas mapping.
    raster::Transform mapping() const;

    void fill(const raster::Path& path, std::uint32_t colour) const;
    // The shader's coordinates are mapped together with the path.
    void fill_shader(const raster::Path& path, raster::Shader shader) const;

    // A coverage mask of the canvas size holding the path; nothing when the
    // mask cannot be made (a canvas of zero size, or no memory for it).
    std::optional<raster::Mask> mask(const raster::Path& path) const;

    // Limited to the clip path's mask; without a mask, nothing is drawn (the
    // path is never drawn unclipped).
    void fill_shader_clipped(const raster::Path& clip, const raster::Path& path, raster::Shader shader) const;
    void fill_shader_masked(const raster::Mask& mask, const raster::Path& path, raster::Shader shader) const;

    // The path is mapped into pixels first and stroked there, width × canvas
    // scale pixels wide: the Pen's transform moves and bends the line but
    // never changes its width.
    void stroke(const raster::Path& path, std::uint32_t colour, float width) const;
    void stroke_clipped(const raster::Path& clip, const raster::Path& path, std::uint32_t colour,
                        float width) const;
    void stroke_masked(const raster::Mask& mask, const raster::Path& path, std::uint32_t colour,
                       float width) const;
    // Dashes of `on` then gaps of `off`, starting `offset` into the pattern;
    // a pattern the rasteriser refuses (both lengths 0, say) draws nothing.
    void stroke_dashed(const raster::Path& path, std::uint32_t colour, float width, float on, float off,
                       float offset) const;

    // A soft shadow or halo: the path's coverage moved by (dx, dy) × scale
    // pixels (in canvas axes: the offset does not turn with the Pen), blurred
    // by three box passes and laid over the canvas in the colour. Nothing for
    // a path whose own bounds are wider than 4 design units (the full-canvas
    // square that stands in for the arrow when role pictures are textured).
    void shadow(const raster::Path& path, float dx, float dy, float blur, std::uint32_t colour) const;

private:
    Canvas* canvas_;
    raster::Transform transform_;
};

}  // namespace motion
