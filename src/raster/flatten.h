#pragma once
// Inside the raster module only: paths cut into straight-line contours in
// double precision, in the vertex-source form that AGG's converters and the
// rasteriser read (rewind, then vertex until path_cmd_stop).

#include <cstddef>
#include <vector>

#include <agg_basics.h>

#include "raster/path.h"

namespace raster::detail {

class FlatPath {
public:
    void clear() { vertices_.clear(); }
    bool empty() const { return vertices_.empty(); }

    void move_to(double x, double y) { vertices_.push_back({x, y, agg::path_cmd_move_to}); }
    void line_to(double x, double y) { vertices_.push_back({x, y, agg::path_cmd_line_to}); }
    void close() { vertices_.push_back({0.0, 0.0, unsigned(agg::path_cmd_end_poly) | unsigned(agg::path_flags_close)}); }

    // The summed length of every segment, closing segments included.
    double length() const;

    void rewind(unsigned) { next_ = 0; }
    unsigned vertex(double* x, double* y) {
        if (next_ >= vertices_.size()) return agg::path_cmd_stop;
        const Vertex& v = vertices_[next_++];
        *x = v.x;
        *y = v.y;
        return v.cmd;
    }

private:
    struct Vertex {
        double x;
        double y;
        unsigned cmd;
    };
    std::vector<Vertex> vertices_;
    std::size_t next_ = 0;
};

// How far, in the units of the output, a flattened curve may stray from the
// true curve: a tenth of a pixel when the output is in pixels.
inline constexpr double kPixelTolerance = 0.1;

// Every contour mapped through `to_device` and flattened (appended to `out`).
// False when a mapped point is not finite; `out` is then unusable.
bool flatten_for_fill(const Path& path, const Transform& to_device, double tolerance, FlatPath& out);

// The contours in the path's own coordinates, prepared for AGG's stroker
// (appended to `out`):
// - a closed contour of two distinct points becomes the open line there and
//   back (AGG would drop it; it strokes as the segment);
// - a contour with segments whose points all coincide goes to `dots` (AGG
//   would drop it; round and square caps still draw there).
// AGG orients every stroked band to wind +1 itself, so overlapping bands of
// contours wound either way never cancel under the non-zero rule.
// False when a point is not finite.
bool flatten_for_stroke(const Path& path, double tolerance, FlatPath& out, std::vector<Point>& dots);

}  // namespace raster::detail
