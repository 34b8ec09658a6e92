#pragma once
// Inside the raster module only: anti-aliased coverage summed on a dense
// grid of cells instead of in AGG's sorted cell lists.
//
//   VertexRecord   the vertices a drawing feeds the rasteriser, kept so that
//                  they can go either way
//   CellGrid       AGG's cell arithmetic on a grid covering the geometry's
//                  box, then its scanline sweep over that box
//
// AGG's rasteriser cuts every edge into cells (a cover and an area per pixel
// crossed, in 24.8 fixed point), sorts all cells by row and column and sums
// those of each pixel while it sweeps. The sums are of whole numbers, so the
// order in which cells arrive does not matter: adding each cell into its own
// slot of a grid gives the same sums, and sweeping the grid row by row gives
// the same coverage, byte for byte, without the sort. That pays for small
// geometry, whose cells crowd a small box (the strokes of glows and sparks);
// long thin geometry over a large box is left to AGG. The cell arithmetic
// below (line, render_hline, calculate_alpha) is AGG's own, from
// agg_rasterizer_cells_aa.h and agg_rasterizer_scanline_aa.h (BSD-3-clause),
// kept exactly; only where a cell's sums go differs.

#include <agg_basics.h>
#include <agg_rasterizer_sl_clip.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "raster/path.h"

namespace raster::detail {

struct RecordedVertex {
    double x = 0.0;
    double y = 0.0;
    unsigned cmd = 0;
};

// A sink with the rasteriser's add_path: it keeps the vertices instead.
class VertexRecord {
public:
    void clear() { size_ = 0; }
    std::span<const RecordedVertex> vertices() const { return {store_.data(), size_}; }

    template <class VertexSource>
    void add_path(VertexSource& vs) {
        vs.rewind(0);
        double x = 0.0, y = 0.0;
        unsigned cmd;
        while (!agg::is_stop(cmd = vs.vertex(&x, &y))) push(x, y, cmd);
    }

    // One vertex as add_path would keep it. The store only grows, and is
    // written in place: this runs for every vertex of every drawing.
    __attribute__((always_inline)) void push(double x, double y, unsigned cmd) {
        if (size_ == store_.size()) store_.resize(std::max<std::size_t>(256, 2 * store_.size()));
        store_[size_++] = RecordedVertex{x, y, cmd};
    }

    // The vertices as a vertex source (rewind, then vertex until stop).
    class Source {
    public:
        explicit Source(const VertexRecord& record) : record_(record) {}
        void rewind(unsigned) { next_ = 0; }
        unsigned vertex(double* x, double* y) {
            if (next_ >= record_.size_) return agg::path_cmd_stop;
            const RecordedVertex& v = record_.store_[next_++];
            *x = v.x;
            *y = v.y;
            return v.cmd;
        }

    private:
        const VertexRecord& record_;
        std::size_t next_ = 0;
    };

    // Hands the vertices to a rasteriser as add_path would have.
    template <class Rasterizer>
    void replay(Rasterizer& ras) const {
        for (const RecordedVertex& v : vertices()) ras.add_vertex(v.x, v.y, v.cmd);
    }

private:
    std::vector<RecordedVertex> store_;
    std::size_t size_ = 0;
};

class CellGrid {
public:
    // Takes the vertices when the grid gives AGG's coverage for them and is
    // worth it; false leaves them to AGG. The grid's way needs every vertex
    // inside the clip box 0 … width × 0 … height (AGG then clips nothing and
    // hands each edge to its cells as it is), a first vertex that starts a
    // contour (AGG would otherwise draw from where its last drawing ended),
    // fewer cells than AGG keeps (it drops any past its limit) and a box
    // not much larger than the cells it holds.
    bool prepare(std::span<const RecordedVertex> vertices, int width, int height) {
        if (vertices.empty() || !agg::is_move_to(vertices.front().cmd)) return false;
        if (width >= kMaxSide || height >= kMaxSide) return false;
        points_.resize(vertices.size());
        const double right = double(width), bottom = double(height);
        int min_x = kMaxSide, min_y = kMaxSide, max_x = 0, max_y = 0;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const RecordedVertex& v = vertices[i];
            Point24& p = points_[i];
            p.cmd = v.cmd;
            if (!agg::is_vertex(v.cmd)) continue;
            if (!(v.x >= 0.0 && v.x <= right && v.y >= 0.0 && v.y <= bottom)) return false;
            p.x = agg::ras_conv_dbl::xi(v.x);
            p.y = agg::ras_conv_dbl::yi(v.y);
            const int ex = p.x >> agg::poly_subpixel_shift;
            const int ey = p.y >> agg::poly_subpixel_shift;
            min_x = std::min(min_x, ex);
            max_x = std::max(max_x, ex);
            min_y = std::min(min_y, ey);
            max_y = std::max(max_y, ey);
        }
        min_x_ = min_x;
        min_y_ = min_y;
        columns_ = max_x - min_x + 1;
        rows_ = max_y - min_y + 1;
        const double box = double(columns_) * double(rows_);
        // A bound on the cells: each edge makes at most two per cell it
        // crosses, and the closing edges stay within the same bound doubled.
        // Between two vertices of the box that is at most its columns and
        // rows; the first edge is counted from (0, 0). Small geometry is
        // clear of AGG's limit by far, and its box is taken whatever the
        // count, which is then only summed edge by edge for large boxes.
        const double vertex_count = double(vertices.size());
        const double loose = 2.0 * vertex_count * (double(columns_) + double(rows_) + 1.0) +
                             2.0 * (double(max_x) + double(max_y) + 1.0);
        if (box > kSmallBox || loose > kAggCellLimit) {
            long long cells = 0;
            int last_ex = 0, last_ey = 0;
            for (const Point24& p : points_) {
                if (!agg::is_vertex(p.cmd)) continue;
                const int ex = p.x >> agg::poly_subpixel_shift;
                const int ey = p.y >> agg::poly_subpixel_shift;
                cells += 2 * (std::abs(ex - last_ex) + std::abs(ey - last_ey) + 1);
                last_ex = ex;
                last_ey = ey;
            }
            if (double(cells) > kAggCellLimit) return false;
            if (box > kSmallBox && box > kCellsPerBoxCell * double(cells)) return false;
        }
        if (grid_.size() < std::size_t(box)) grid_.resize(std::size_t(box));
        return true;
    }

    // The coverage of the prepared vertices, row by row to the renderer, as
    // agg::render_scanlines hands AGG's.
    template <class Scanline, class Renderer>
    void render(bool even_odd, Scanline& sl, Renderer& renderer) {
        add_edges();
        sl.reset(min_x_, min_x_ + columns_ - 1);
        renderer.prepare();
        if (alphas_.size() < std::size_t(columns_)) alphas_.resize(std::size_t(columns_));
        for (int row = 0; row < rows_; ++row) {
            Cell* cells = grid_.data() + std::size_t(row) * std::size_t(columns_);
            sl.reset_spans();
            int cover = 0;
            int run = -1;  // where the current run of covered pixels began
            for (int column = 0; column < columns_; ++column) {
                // Each slot is read once and left clear for the next drawing.
                Cell& c = cells[column];
                cover += c.cover;
                const int area = c.area;
                c = Cell{};
                const unsigned alpha =
                    area != 0 ? calculate_alpha((cover << (agg::poly_subpixel_shift + 1)) - area, even_odd)
                              : (cover != 0 ? calculate_alpha(cover << (agg::poly_subpixel_shift + 1), even_odd) : 0);
                if (alpha != 0) {
                    if (run < 0) run = column;
                    alphas_[std::size_t(column)] = std::uint8_t(alpha);
                } else if (run >= 0) {
                    sl.add_cells(min_x_ + run, unsigned(column - run), alphas_.data() + run);
                    run = -1;
                }
            }
            if (run >= 0) sl.add_cells(min_x_ + run, unsigned(columns_ - run), alphas_.data() + run);
            if (sl.num_spans() != 0) {
                sl.finalize(min_y_ + row);
                renderer.render(sl);
            }
        }
    }

private:
    struct Cell {
        int cover = 0;
        int area = 0;
    };
    struct Point24 {
        int x;
        int y;
        unsigned cmd;
    };

    // Sides from which AGG's line() splits long edges in a way the grid does
    // not follow.
    static constexpr int kMaxSide = 16384;
    // AGG keeps at most 1024 blocks of 4096 cells.
    static constexpr double kAggCellLimit = 1024.0 * 4096.0;
    // Boxes up to this many cells always take the grid; larger ones only
    // while they are no more than this many times the cells drawn.
    static constexpr double kSmallBox = 4096.0;
    static constexpr double kCellsPerBoxCell = 16.0;

    // The edges in the order AGG's rasteriser takes them: a contour closes
    // back to its start before the next begins and at the end, as with
    // auto-close.
    void add_edges() {
        enum { kInitial, kMoveTo, kLineTo, kClosed } status = kInitial;
        int start_x = 0, start_y = 0, x1 = 0, y1 = 0;
        const auto close = [&] {
            if (status == kLineTo) {
                line(x1, y1, start_x, start_y);
                x1 = start_x;
                y1 = start_y;
                status = kClosed;
            }
        };
        for (const Point24& p : points_) {
            if (agg::is_move_to(p.cmd)) {
                close();
                start_x = x1 = p.x;
                start_y = y1 = p.y;
                status = kMoveTo;
            } else if (agg::is_vertex(p.cmd)) {
                line(x1, y1, p.x, p.y);
                x1 = p.x;
                y1 = p.y;
                status = kLineTo;
            } else if (agg::is_close(p.cmd)) {
                close();
            }
        }
        close();
    }

    void set_curr_cell(int x, int y) {
        curr_ = grid_.data() + std::size_t(y - min_y_) * std::size_t(columns_) + std::size_t(x - min_x_);
    }

    unsigned calculate_alpha(int area, bool even_odd) const {
        int cover = area >> (agg::poly_subpixel_shift * 2 + 1 - kAaShift);
        if (cover < 0) cover = -cover;
        if (even_odd) {
            cover &= kAaMask2;
            if (cover > kAaScale) cover = kAaScale2 - cover;
        }
        if (cover > kAaMask) cover = kAaMask;
        return unsigned(cover);  // the identity gamma of the rasteriser
    }

    static constexpr int kAaShift = 8;
    static constexpr int kAaScale = 1 << kAaShift;
    static constexpr int kAaMask = kAaScale - 1;
    static constexpr int kAaScale2 = kAaScale * 2;
    static constexpr int kAaMask2 = kAaScale2 - 1;

    // AGG's rasterizer_cells_aa::render_hline, along the row curr_ is in
    // (curr_ steps from cell to cell instead of being found anew). Its 64-bit
    // products and quotients are taken in 32 bits: inside the grid's sides
    // (below 2^22 in 24.8 fixed point) none of them passes 2^30, and 32-bit
    // division truncates as the 64-bit one does, so the sums are the same.
    __attribute__((always_inline)) void render_hline(int x1, int y1, int x2, int y2) {
        using agg::poly_subpixel_mask;
        using agg::poly_subpixel_scale;
        using agg::poly_subpixel_shift;
        int ex1 = x1 >> poly_subpixel_shift;
        const int ex2 = x2 >> poly_subpixel_shift;
        const int fx1 = x1 & poly_subpixel_mask;
        const int fx2 = x2 & poly_subpixel_mask;
        int delta, p, first;
        int dx;
        int incr, lift, mod, rem;
        // A flat piece adds nothing; AGG moves to its last cell, which the
        // grid need not: every caller points curr_ anew before it adds.
        if (y1 == y2) return;
        if (ex1 == ex2) {
            delta = y2 - y1;
            curr_->cover += delta;
            curr_->area += (fx1 + fx2) * delta;
            return;
        }
        p = (poly_subpixel_scale - fx1) * (y2 - y1);
        first = poly_subpixel_scale;
        incr = 1;
        dx = x2 - x1;
        if (dx < 0) {
            p = fx1 * (y2 - y1);
            first = 0;
            incr = -1;
            dx = -dx;
        }
        delta = p / dx;
        mod = p % dx;
        if (mod < 0) {
            delta--;
            mod += dx;
        }
        curr_->cover += delta;
        curr_->area += (fx1 + first) * delta;
        ex1 += incr;
        curr_ += incr;
        y1 += delta;
        if (ex1 != ex2) {
            p = poly_subpixel_scale * (y2 - y1 + delta);
            lift = p / dx;
            rem = p % dx;
            if (rem < 0) {
                lift--;
                rem += dx;
            }
            mod -= dx;
            while (ex1 != ex2) {
                delta = lift;
                mod += rem;
                if (mod >= 0) {
                    mod -= dx;
                    delta++;
                }
                curr_->cover += delta;
                curr_->area += poly_subpixel_scale * delta;
                y1 += delta;
                ex1 += incr;
                curr_ += incr;
            }
        }
        delta = y2 - y1;
        curr_->cover += delta;
        curr_->area += (fx2 + poly_subpixel_scale - first) * delta;
    }

    // AGG's rasterizer_cells_aa::line, for edges shorter than its split
    // length (kMaxSide keeps them so), in 32 bits as render_hline. Where AGG
    // sets a fresh cell's sums the grid adds to them: the slot may hold
    // other edges' cells.
    __attribute__((always_inline)) void line(int x1, int y1, int x2, int y2) {
        using agg::poly_subpixel_mask;
        using agg::poly_subpixel_scale;
        using agg::poly_subpixel_shift;
        const int dx = x2 - x1;
        int dy = y2 - y1;
        const int ex1 = x1 >> poly_subpixel_shift;
        int ey1 = y1 >> poly_subpixel_shift;
        const int ey2 = y2 >> poly_subpixel_shift;
        const int fy1 = y1 & poly_subpixel_mask;
        const int fy2 = y2 & poly_subpixel_mask;
        int x_from, x_to;
        int rem, mod, lift, delta, first, incr;
        int p;
        set_curr_cell(ex1, ey1);
        if (ey1 == ey2) {
            render_hline(x1, fy1, x2, fy2);
            return;
        }
        incr = 1;
        if (dx == 0) {
            const int ex = x1 >> poly_subpixel_shift;
            const int two_fx = (x1 - (ex << poly_subpixel_shift)) << 1;
            first = poly_subpixel_scale;
            if (dy < 0) {
                first = 0;
                incr = -1;
            }
            delta = first - fy1;
            curr_->cover += delta;
            curr_->area += two_fx * delta;
            ey1 += incr;
            curr_ += std::ptrdiff_t(incr) * columns_;
            delta = first + first - poly_subpixel_scale;
            const int area = two_fx * delta;
            while (ey1 != ey2) {
                curr_->cover += delta;
                curr_->area += area;
                ey1 += incr;
                curr_ += std::ptrdiff_t(incr) * columns_;
            }
            delta = fy2 - poly_subpixel_scale + first;
            curr_->cover += delta;
            curr_->area += two_fx * delta;
            return;
        }
        p = (poly_subpixel_scale - fy1) * dx;
        first = poly_subpixel_scale;
        if (dy < 0) {
            p = fy1 * dx;
            first = 0;
            incr = -1;
            dy = -dy;
        }
        delta = p / dy;
        mod = p % dy;
        if (mod < 0) {
            delta--;
            mod += dy;
        }
        x_from = x1 + delta;
        render_hline(x1, fy1, x_from, first);
        ey1 += incr;
        set_curr_cell(x_from >> poly_subpixel_shift, ey1);
        if (ey1 != ey2) {
            p = poly_subpixel_scale * dx;
            lift = p / dy;
            rem = p % dy;
            if (rem < 0) {
                lift--;
                rem += dy;
            }
            mod -= dy;
            while (ey1 != ey2) {
                delta = lift;
                mod += rem;
                if (mod >= 0) {
                    mod -= dy;
                    delta++;
                }
                x_to = x_from + delta;
                render_hline(x_from, poly_subpixel_scale - first, x_to, first);
                x_from = x_to;
                ey1 += incr;
                set_curr_cell(x_from >> poly_subpixel_shift, ey1);
            }
        }
        render_hline(x_from, poly_subpixel_scale - first, x2, fy2);
    }

    std::vector<Point24> points_;
    std::vector<Cell> grid_;
    std::vector<std::uint8_t> alphas_;  // one row's coverage
    Cell* curr_ = nullptr;
    int min_x_ = 0;
    int min_y_ = 0;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace raster::detail
