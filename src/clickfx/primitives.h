#pragma once
// The drawing primitives every click effect paints with: anti-aliased,
// source-over, no transform and no mask. Alpha is a fraction (clamped to
// 0 … 1) that becomes the paint's alpha byte by truncation; each primitive
// skips shapes too small or too faint to show, as noted.

#include "clickfx/colors.h"
#include "clickfx/paths.h"
#include "raster/pixmap.h"

namespace clickfx {

// The circle of radius r around (x, y), filled. Nothing when r ≤ 0.2 or
// alpha ≤ 0.004.
void fill_disc(raster::Pixmap& pixmap, float x, float y, float r, Rgb color, float alpha);

// The path filled with the non-zero rule. Nothing when alpha ≤ 0.004.
void fill_path(raster::Pixmap& pixmap, const MaybePath& path, Rgb color, float alpha);

// The circle of radius r filled with a radial gradient from the colour at
// alpha in the centre to the same colour at alpha 0 at r. Nothing when
// r ≤ 0.5 or alpha ≤ 0.004.
void glow_disc(raster::Pixmap& pixmap, float x, float y, float r, Rgb color, float alpha);

// The path stroked with round caps and joins, miter limit 4. Nothing when
// width ≤ 0.05, alpha ≤ 0.004, or every point of the path is the same point
// (a line of length 0 draws no dot).
void stroke_path(raster::Pixmap& pixmap, const MaybePath& path, float width, Rgb color, float alpha);

// The segment from (x0, y0) to (x1, y1), stroked as stroke_path.
void stroke_line(raster::Pixmap& pixmap, float x0, float y0, float x1, float y1, float width, Rgb color,
                 float alpha);

// The circle of radius r around (x, y), stroked as stroke_path. Nothing when
// r ≤ 0.3.
void stroke_ring(raster::Pixmap& pixmap, float x, float y, float r, float width, Rgb color, float alpha);

// Four L-shaped corner brackets of a square of half-size h centred at
// (c, c), each arm L long and pointing back toward the centre, stroked as
// stroke_path, top-left first and then clockwise.
void stroke_corner_brackets(raster::Pixmap& pixmap, float c, float h, float arm, float width, Rgb color, float alpha);

}  // namespace clickfx
