#pragma once
// Filling paths into pixmaps.

#include "raster/mask.h"
#include "raster/paint.h"
#include "raster/path.h"
#include "raster/pixmap.h"
#include "raster/transform.h"

namespace raster {

// Fills the path, mapped through the transform (which maps the paint's
// gradient too), with the rule. With paint.anti_alias each pixel is covered
// by the share of its area inside the path (to 1/256 pixel, taken linearly,
// no gamma: a half-covered pixel gets alpha × 128/255); without, a pixel is
// painted fully when its centre lies inside and not at all otherwise (a
// centre on an edge belongs to the shape on its right or lower side). Through a
// mask, coverage is multiplied by the mask and nothing outside the mask is
// painted. Drawing never fails: an empty path, a mapped point that is not
// finite or a gradient whose mapping does not invert draws nothing.
void fill_path(Pixmap& pixmap, const Path& path, const Paint& paint, FillRule rule,
               const Transform& transform = Transform{}, const Mask* mask = nullptr);

}  // namespace raster
