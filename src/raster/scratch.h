#pragma once
// Inside the raster module only: the objects every drawing call needs, lent
// to one thread at a time (scratch_lease.h) and reused, so that drawing
// allocates only while a buffer still grows. Frame workers draw on several
// threads at once; each holds a set of its own.

#include <cstdint>
#include <vector>

#include <agg_rasterizer_scanline_aa.h>
#include <agg_rasterizer_sl_clip.h>
#include <agg_renderer_scanline.h>
#include <agg_scanline_u.h>

#include "raster/cell_grid.h"
#include "raster/centre_sampler.h"
#include "raster/color.h"
#include "raster/coverage_memo.h"
#include "raster/flatten.h"
#include "raster/outline.h"
#include "raster/path.h"
#include "raster/scratch_lease.h"

namespace raster::detail {

// The last path cut into lines for stroking, kept so that a path stroked
// again straight away (the layers of a glow, one width after another) is
// not cut again. Paths are compared bit for bit: one with −0 where the kept
// one has +0 is another path.
struct StrokeInput {
    FlatPath flat;
    std::vector<Point> dot_centres;
    // The contours of `flat` as the stroker reads them.
    StrokeOutline outline;

    bool matches(const Path& path, double tolerance) const;
    void remember(const Path& path, double tolerance);
    void forget() { valid_ = false; }

private:
    std::vector<PathVerb> verbs_;
    std::vector<Point> points_;
    double tolerance_ = 0.0;
    bool valid_ = false;
};

struct Scratch {
    // Clipping in double precision before the 24.8 fixed-point conversion, so
    // coordinates far outside the pixmap cannot overflow it.
    agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl> rasterizer;
    agg::scanline32_u8 scanline;
    CentreSampler sampler;
    FlatPath flat;
    FlatPath dots;
    std::vector<std::uint8_t> covers;
    std::vector<PremultipliedColor> colors;
    VertexRecord record;
    CellGrid grid;
    CoverageMemo coverage;
    StrokeInput stroke_input;
    // The joins and caps of undashed strokes, and the outline they make.
    StrokeOutline::Stroker stroker;
    VertexRecord outline;
    // The next idle set while this one is in the pool.
    Scratch* next_idle = nullptr;
};

// Coverage of the geometry that `add(sink)` feeds in (sink.add_path(vertex
// source), possibly several times), clipped to width × height, handed row by
// row to `renderer`. Anti-aliased coverage is the exact area of each pixel
// covered, in 1/256-pixel precision, linear (no gamma): a half-covered pixel
// gets 128, a covered one 255. Without anti-aliasing a pixel is covered
// (255) or not by its centre.
template <class Add, class Renderer>
void rasterise_geometry(Scratch& s, int width, int height, FillRule rule, bool anti_alias, Add&& add,
                        Renderer& renderer) {
    if (anti_alias) {
        // The geometry is kept first, then summed on the cell grid or, when
        // that cannot give AGG's coverage or does not pay, by AGG itself.
        s.record.clear();
        add(s.record);
        if (s.grid.prepare(s.record.vertices(), width, height)) {
            s.grid.render(rule == FillRule::EvenOdd, s.scanline, renderer);
            return;
        }
        auto& ras = s.rasterizer;
        ras.reset();
        ras.clip_box(0.0, 0.0, double(width), double(height));
        ras.filling_rule(rule == FillRule::EvenOdd ? agg::fill_even_odd : agg::fill_non_zero);
        s.record.replay(ras);
        agg::render_scanlines(ras, s.scanline, renderer);
    } else {
        s.sampler.reset(width, height, rule);
        add(s.sampler);
        s.sampler.render(s.scanline, renderer);
    }
}

// As rasterise_geometry; with `use`, kept rows are laid instead (the
// geometry is not looked at), or the rows made are kept as well as laid.
template <class Add, class Renderer>
void rasterise(Scratch& s, int width, int height, FillRule rule, bool anti_alias, Add&& add, Renderer& renderer,
               CoverageUse use = {}) {
    if (use.replay) {
        use.replay->replay(s.scanline, renderer);
    } else if (use.record) {
        RecordingRenderer<Renderer> recording(renderer, *use.record);
        rasterise_geometry(s, width, height, rule, anti_alias, add, recording);
        use.record->mark_complete();
    } else {
        rasterise_geometry(s, width, height, rule, anti_alias, add, renderer);
    }
}

// A filled path's coverage handed to `draw(add, use)`, which rasterises
// what `add` feeds in with `use`: the kept rows when the same fill (path,
// rule, transform, area, smoothing) was kept before, otherwise the path
// flattened, with its rows kept when it is asked for the second time. Draws
// nothing when a mapped point is not finite.
template <class Draw>
void draw_fill_coverage(Scratch& s, const Path& path, FillRule rule, const Transform& transform, int width,
                        int height, bool anti_alias, Draw&& draw) {
    const CoverageKey key(path, rule, transform, width, height, anti_alias);
    CoverageUse use;
    if (const CoverageRows* rows = s.coverage.find(key)) {
        use.replay = rows;
        draw([](auto&) {}, use);
        return;
    }
    use.record = s.coverage.record_if_repeated(key);
    s.flat.clear();
    if (!flatten_for_fill(path, transform, kPixelTolerance, s.flat)) return;
    draw([&s](auto& sink) { sink.add_path(s.flat); }, use);
    if (use.record) s.coverage.keep(key);
}

}  // namespace raster::detail
