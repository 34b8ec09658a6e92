#pragma once
// The one entry point that turns a design into cursor pictures, and the
// still-shape renderer behind it.

#include <span>

#include "base/result.h"
#include "config/cursor_config.h"
#include "raster/path.h"
#include "render/frame/frame.h"

namespace render {

// Picks the renderer responsible for the design and returns its frames:
// pixel art, then motion, then an image, then a built-in animation, else the
// still shape. Stateless; safe to call from several threads at once.
morlo::Result<Rendered> render_design(const config::CursorConfig& design, float scale);

// One still cursor from the shape settings of the design. scale is device
// pixels per point.
morlo::Result<Frame> render_shape(const config::CursorConfig& design, float scale);

// The closed polygon through the points (never empty).
raster::Path polygon_path(std::span<const raster::Point> points);

// The largest canvas side a still shape may ask for. The largest designs the
// controls allow, at the highest display scale, stay far below it.
inline constexpr std::uint32_t max_shape_side = 4096;

}  // namespace render
