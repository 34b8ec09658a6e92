#pragma once
// Plasma Aura, Molten Lava and Nebula: textures computed pixel by pixel from
// fractal noise, in a band around the arrow (plasma) or inside its body
// (lava, nebula). Each draw function paints a whole frame; the paint_*
// functions are the per-pixel layers alone, laid over what the canvas holds.

#include <cstdint>

#include "motion/canvas.h"
#include "motion/shape_field.h"
#include "raster/path.h"

namespace motion {

void draw_plasma_aura(Canvas& canvas, const raster::Path& arrow, float t);
void draw_molten_lava(Canvas& canvas, const raster::Path& arrow, float t);
void draw_nebula(Canvas& canvas, const raster::Path& arrow, float t);

// The part of the arrow's ShapeField these effects read, made exactly as
// motion::shape_field makes it: the coverage, and the outside distance when
// asked (the plasma only). The inside distance and the edge points are left
// empty, which spares a distance transform or two per frame.
ShapeField arrow_coverage_field(const Canvas& canvas, const raster::Path& arrow, bool with_outside_distance);

// Plasma in the band from the arrow's edge out to 0.24 design units, fading
// outward; nothing inside the arrow. `field` is the arrow's on this canvas.
void paint_plasma_band(Canvas& canvas, const ShapeField& field, float t);

// Lava crust and glowing seams, and the nebula with its stars, on every pixel
// the arrow covers, through that pixel's coverage.
void paint_lava_body(Canvas& canvas, const ShapeField& field, float t);
void paint_nebula_body(Canvas& canvas, const ShapeField& field, float t);

// The lava's opaque colour for noise value n at a pixel whose throb factor is
// p (0.6 … 1, running across the arrow): crust where n is far from 0.5, the
// heat ramp along the seams where it is near.
std::uint32_t lava_colour(float n, float p);

// The nebula's star hash of the 1/16-unit cell (cx, cy); the cell holds a
// star when the hash mod 100 is below 22.
std::uint32_t nebula_star_hash(std::int32_t cx, std::int32_t cy);

// How much a star lightens design point (x, y) at phase t, 0 … 1: 0 outside
// 0.22 cell sizes of the star of its own cell, or when that cell has none.
float nebula_starlight(float x, float y, float t);

}  // namespace motion
