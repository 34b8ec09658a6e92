#pragma once
// Inside the raster module only: coverage without anti-aliasing. A pixel is
// covered (255) exactly when its centre lies inside the geometry; a centre on
// an edge counts for the edge's right and lower side (the top-left rule), so
// two fills sharing an edge never both take, nor both miss, a pixel there.
// Each contour is closed for filling. Rows go to the renderer in order.

#include <algorithm>
#include <cmath>
#include <vector>

#include <agg_basics.h>
#include <agg_scanline_u.h>

#include "raster/path.h"

namespace raster::detail {

class CentreSampler {
public:
    void reset(int width, int height, FillRule rule) {
        width_ = width;
        height_ = height;
        rule_ = rule;
        edges_.clear();
        open_ = false;
    }

    template <class VertexSource>
    void add_path(VertexSource& vs) {
        vs.rewind(0);
        double x = 0.0, y = 0.0;
        unsigned cmd;
        while (!agg::is_stop(cmd = vs.vertex(&x, &y))) {
            if (agg::is_move_to(cmd)) {
                close_contour();
                start_x_ = last_x_ = x;
                start_y_ = last_y_ = y;
                open_ = true;
            } else if (agg::is_vertex(cmd)) {
                add_edge(last_x_, last_y_, x, y);
                last_x_ = x;
                last_y_ = y;
            } else if (agg::is_end_poly(cmd)) {
                close_contour();
            }
        }
        close_contour();
    }

    template <class Scanline, class Renderer>
    void render(Scanline& sl, Renderer& renderer) {
        if (edges_.empty()) return;
        std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.row0 < b.row0; });
        sl.reset(0, width_ - 1);
        renderer.prepare();
        active_.clear();
        std::size_t next = 0;
        int row = edges_[0].row0;
        while (next < edges_.size() || !active_.empty()) {
            if (active_.empty() && edges_[next].row0 > row) row = edges_[next].row0;
            while (next < edges_.size() && edges_[next].row0 <= row) active_.push_back(&edges_[next++]);
            std::erase_if(active_, [row](const Edge* e) { return e->row1 <= row; });
            if (active_.empty()) continue;
            emit_row(row, sl, renderer);
            ++row;
        }
    }

private:
    struct Edge {
        double x_top;  // x where the edge meets y_top
        double y_top;
        double dxdy;
        int dir;   // +1 going down, −1 going up
        int row0;  // first row whose centre the edge crosses
        int row1;  // one past the last
    };
    struct Crossing {
        double x;
        int dir;
    };

    void close_contour() {
        if (open_) add_edge(last_x_, last_y_, start_x_, start_y_);
        open_ = false;
        last_x_ = start_x_;
        last_y_ = start_y_;
    }

    // The row whose centre is the first at or below y, limited to 0 … height.
    int row_at(double y) const {
        const double r = std::ceil(y - 0.5);
        if (!(r > 0.0)) return 0;
        return r > height_ ? height_ : int(r);
    }

    void add_edge(double x0, double y0, double x1, double y1) {
        if (y0 == y1) return;  // a horizontal edge crosses no row centre
        Edge e;
        e.dir = y1 > y0 ? 1 : -1;
        if (y1 < y0) {
            std::swap(x0, x1);
            std::swap(y0, y1);
        }
        e.x_top = x0;
        e.y_top = y0;
        e.dxdy = (x1 - x0) / (y1 - y0);
        e.row0 = row_at(y0);
        e.row1 = row_at(y1);
        if (e.row0 < e.row1) edges_.push_back(e);
    }

    bool inside(int winding) const { return rule_ == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0; }

    // The first pixel whose centre is at or right of x, limited to 0 … width.
    int column_at(double x) const {
        const double c = std::ceil(x - 0.5);
        if (!(c > 0.0)) return 0;
        return c > width_ ? width_ : int(c);
    }

    template <class Scanline, class Renderer>
    void emit_row(int row, Scanline& sl, Renderer& renderer) {
        const double yc = row + 0.5;
        crossings_.clear();
        for (const Edge* e : active_) crossings_.push_back({e->x_top + (yc - e->y_top) * e->dxdy, e->dir});
        std::sort(crossings_.begin(), crossings_.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        sl.reset_spans();
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings_.size(); ++i) {
            winding += crossings_[i].dir;
            if (!inside(winding)) continue;
            const int from = column_at(crossings_[i].x);
            const int to = column_at(crossings_[i + 1].x);
            if (to > from) sl.add_span(from, unsigned(to - from), 255);
        }
        if (sl.num_spans() == 0) return;
        sl.finalize(row);
        renderer.render(sl);
    }

    int width_ = 0;
    int height_ = 0;
    FillRule rule_ = FillRule::NonZero;
    std::vector<Edge> edges_;
    std::vector<Edge*> active_;
    std::vector<Crossing> crossings_;
    double start_x_ = 0.0, start_y_ = 0.0, last_x_ = 0.0, last_y_ = 0.0;
    bool open_ = false;
};

}  // namespace raster::detail
