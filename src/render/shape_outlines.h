#pragma once
// The outlines of the 13 drawn shapes in design units: the cursor fills the
// unit square, x to the right, y downwards.

#include "config/design_enums.h"
#include "raster/path.h"

namespace render {

struct ShapeOutline {
    raster::Path path;
    raster::FillRule rule = raster::FillRule::NonZero;
    raster::Point hotspot;
};

// `thickness` is the design's line weight, clamped here to 0.04 … 0.45.
// Not for Shape::Image.
ShapeOutline shape_outline(config::Shape shape, float thickness);

}  // namespace render
