#pragma once
// The round trip of every Drawing-mode operation: a frame becomes a
// premultiplied pixmap for the rasteriser and comes back afterwards.

#include <cstdint>
#include <span>

#include "base/result.h"
#include "raster/pixmap.h"

namespace draw {

// A w × h pixmap holding the first min(w·h, frame length) pixels of the
// frame, each colour channel c × a / 255 rounded exactly in integers. Fails
// with "canvas size" when the rasteriser refuses a w × h pixmap.
morlo::Result<raster::Pixmap> to_pixmap(std::span<const std::uint32_t> frame, std::uint32_t w, std::uint32_t h);

// Writes the pixmap back into the first min(pixmap pixels, frame length)
// pixels of the frame: opaque pixels as they are, transparent ones as 0,
// the rest divided by their alpha (rounded, capped at 255).
void from_pixmap(const raster::Pixmap& pixmap, std::span<std::uint32_t> frame);

}  // namespace draw
