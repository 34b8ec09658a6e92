#pragma once
// Inside the raster module only: the objects every drawing call needs, kept
// per thread and reused, so that drawing allocates only while a buffer still
// grows. Frame workers draw on several threads at once; each has its own.

#include <cstdint>
#include <vector>

#include <agg_rasterizer_scanline_aa.h>
#include <agg_rasterizer_sl_clip.h>
#include <agg_renderer_scanline.h>
#include <agg_scanline_u.h>

#include "raster/centre_sampler.h"
#include "raster/color.h"
#include "raster/flatten.h"

namespace raster::detail {

struct Scratch {
    // Clipping in double precision before the 24.8 fixed-point conversion, so
    // coordinates far outside the pixmap cannot overflow it.
    agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl> rasterizer;
    agg::scanline32_u8 scanline;
    CentreSampler sampler;
    FlatPath flat;
    FlatPath dots;
    std::vector<Point> dot_centres;
    std::vector<std::uint8_t> covers;
    std::vector<PremultipliedColor> colors;
};

Scratch& scratch();

// Coverage of the geometry that `add(sink)` feeds in (sink.add_path(vertex
// source), possibly several times), clipped to width × height, handed row by
// row to `renderer`. Anti-aliased coverage is the exact area of each pixel
// covered, in 1/256-pixel precision, linear (no gamma): a half-covered pixel
// gets 128, a covered one 255. Without anti-aliasing a pixel is covered
// (255) or not by its centre.
template <class Add, class Renderer>
void rasterise(Scratch& s, int width, int height, FillRule rule, bool anti_alias, Add&& add, Renderer& renderer) {
    if (anti_alias) {
        auto& ras = s.rasterizer;
        ras.reset();
        ras.clip_box(0.0, 0.0, double(width), double(height));
        ras.filling_rule(rule == FillRule::EvenOdd ? agg::fill_even_odd : agg::fill_non_zero);
        add(ras);
        agg::render_scanlines(ras, s.scanline, renderer);
    } else {
        s.sampler.reset(width, height, rule);
        add(s.sampler);
        s.sampler.render(s.scanline, renderer);
    }
}

}  // namespace raster::detail
