#pragma once
// The helpers that only the Kintsugi designs use: the gold-mended seam, the
// lengths along a seam (for runs that flow down it) and one piece of the
// porcelain arrow.

#include <span>
#include <vector>

#include "motion/canvas.h"
#include "motion/pen.h"
#include "raster/path.h"
#include "raster/transform.h"

namespace packs {

using Seam = std::span<const raster::Point>;

// Every seam stroked three times (dark bed, gold, highlight), each clipped to
// `clip`; shine 0 … 1 brightens the gold and the highlight.
void gold_seams(const motion::Pen& pen, const raster::Path& clip, std::span<const Seam> seams, float shine);

// n − 1 lengths for n points; none for fewer than two.
std::vector<float> segment_lengths(std::span<const raster::Point> points);

// The first `visible` design units of the seam, as an open path from its
// first point; `lengths` are the seam's segment_lengths.
raster::Path revealed_seam(Seam seam, std::span<const float> lengths, float visible);

// One piece of the porcelain arrow: the part of `body` that `piece` cuts out,
// both seen through `transform`, with every layer of the glaze kept inside it.
void draw_porcelain_body(motion::Canvas& canvas, const raster::Transform& transform, const raster::Path& piece,
                         const raster::Path& body);

}  // namespace packs
