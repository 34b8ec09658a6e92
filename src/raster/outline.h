#pragma once
// Inside the raster module only: the outline of an undashed stroke, vertex
// for vertex as AGG's conv_stroke gives it.
//
// conv_stroke reads a path contour by contour into a vertex store (dropping
// coincident points and measuring each edge), then its generator
// (vcgen_stroke) walks the store: for an open contour the start cap, the
// joins forward, the end cap and the joins backward, as one closed polygon;
// for a closed one the joins forward as one polygon and backward as another.
// StrokeOutline does the same walk over AGG's own store (vertex_sequence)
// and AGG's join and cap arithmetic (StrokeMaths), so the vertices are the
// same to the bit. It reads the contours once for all the widths a glow
// strokes a path at, and hands the outline on without the generator's
// per-vertex state machine.

#include <agg_basics.h>
#include <agg_vertex_sequence.h>

#include <cstddef>
#include <vector>

#include "raster/cell_grid.h"
#include "raster/flatten.h"
#include "raster/stroke_maths.h"

namespace raster::detail {

class StrokeOutline {
public:
    using Stroker = StrokeMaths;

    // The contours of `flat` as conv_stroke's reading leaves them. As there,
    // a contour starts from the last move seen: after a closed contour that
    // is the old start again, a contour of one point that strokes to
    // nothing.
    void read(FlatPath& flat) {
        used_ = 0;
        flat.rewind(0);
        double x = 0.0, y = 0.0, start_x = 0.0, start_y = 0.0;
        unsigned last = flat.vertex(&start_x, &start_y);
        while (!agg::is_stop(last)) {
            Contour& c = next_contour();
            c.store.modify_last(agg::vertex_dist(start_x, start_y));
            for (;;) {
                const unsigned cmd = flat.vertex(&x, &y);
                if (agg::is_vertex(cmd)) {
                    last = cmd;
                    if (agg::is_move_to(cmd)) {
                        start_x = x;
                        start_y = y;
                        break;
                    }
                    c.store.add(agg::vertex_dist(x, y));
                } else {
                    if (agg::is_stop(cmd)) {
                        last = agg::path_cmd_stop;
                        break;
                    }
                    if (agg::is_end_poly(cmd)) {
                        c.closed = agg::get_close_flag(cmd) != 0;
                        break;
                    }
                }
            }
            c.store.close(c.closed);
            if (c.store.size() < 3) c.closed = false;
        }
    }

    // The outline of every contour read, with the stroker's settings, to
    // `out.push(x, y, cmd)`.
    template <class Out>
    void write(const Stroker& stroker, Out& out) {
        for (std::size_t k = 0; k < used_; ++k) {
            Contour& c = contours_[k];
            auto& v = c.store;
            const unsigned n = v.size();
            if (n < 2 + unsigned(c.closed)) continue;
            Polygon<Out> polygon{out};
            if (!c.closed) {
                stroker.calc_cap(polygon, v[0], v[1], v[0].dist);
                for (unsigned i = 1; i + 1 < n; ++i) {
                    stroker.calc_join(polygon, v.prev(i), v.curr(i), v.next(i), v.prev(i).dist, v.curr(i).dist);
                }
                stroker.calc_cap(polygon, v[n - 1], v[n - 2], v[n - 2].dist);
                for (unsigned i = n - 1; i-- > 1;) {
                    stroker.calc_join(polygon, v.next(i), v.curr(i), v.prev(i), v.curr(i).dist, v.prev(i).dist);
                }
                out.push(0.0, 0.0, kEnd | agg::path_flags_cw);
            } else {
                for (unsigned i = 0; i < n; ++i) {
                    stroker.calc_join(polygon, v.prev(i), v.curr(i), v.next(i), v.prev(i).dist, v.curr(i).dist);
                }
                out.push(0.0, 0.0, kEnd | agg::path_flags_ccw);
                polygon.move = true;
                for (unsigned i = n; i-- > 0;) {
                    stroker.calc_join(polygon, v.next(i), v.curr(i), v.prev(i), v.curr(i).dist, v.prev(i).dist);
                }
                out.push(0.0, 0.0, kEnd | agg::path_flags_cw);
            }
        }
    }

private:
    static constexpr unsigned kEnd = unsigned(agg::path_cmd_end_poly) | unsigned(agg::path_flags_close);

    // The vertices of one outline polygon: the first moves, the rest draw.
    template <class Out>
    struct Polygon {
        Out& out;
        bool move = true;
        __attribute__((always_inline)) void add(double x, double y) {
            out.push(x, y, move ? unsigned(agg::path_cmd_move_to) : unsigned(agg::path_cmd_line_to));
            move = false;
        }
    };

    struct Contour {
        agg::vertex_sequence<agg::vertex_dist, 6> store;
        bool closed = false;
    };

    // Contours are reused, their stores kept allocated.
    Contour& next_contour() {
        if (used_ == contours_.size()) contours_.emplace_back();
        Contour& c = contours_[used_++];
        c.store.remove_all();
        c.closed = false;
        return c;
    }

    std::vector<Contour> contours_;
    std::size_t used_ = 0;
};

}  // namespace raster::detail
