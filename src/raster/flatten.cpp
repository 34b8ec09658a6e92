/*
 * Turns a path of lines, quadratics and cubics into polylines held in a FlatPath. walk maps every
 * point first and rejects the whole path if any mapped point is not finite, then splits each curve
 * into straight pieces and hands every contour's points to a callback. flatten_for_fill maps into
 * device space and closes each contour of three or more points. flatten_for_stroke keeps path
 * coordinates, drops repeated points and reports contours that shrink to one point as dots.
 */
#include "raster/flatten.h"

#include <algorithm>
#include <cmath>

namespace raster::detail {

namespace {

struct P {
    double x;
    double y;
    bool operator==(const P&) const = default;
};

// A curve too large for the picture still gets at most this many pieces, so
// absurd coordinates cost bounded time.
constexpr int kMaxCurvePieces = 1000;

// Example: second difference 100, factor 0.25 and tolerance 0.25 give ceil(sqrt(100)) = 10 pieces.
// A straight curve (difference 0) or a not-a-number result fails n > 1 and gets 1 piece.
int pieces(double second_difference, double factor, double tolerance) {
    // Wang's bound: n pieces keep the polyline within tolerance of the curve.
    const double n = std::ceil(std::sqrt(factor * second_difference / tolerance));
    if (!(n > 1.0)) return 1;
    return n > kMaxCurvePieces ? kMaxCurvePieces : int(n);
}

double norm(double x, double y) { return std::sqrt(x * x + y * y); }

// Walks the path once, mapping points with `map` and calling
// `contour(points, closed, had_segments)` for each contour.
template <class Map, class Contour>
bool walk(const Path& path, double tolerance, Map&& map, Contour&& contour) {
    const auto& verbs = path.verbs();
    const auto& points = path.points();
    // Curves stay inside the hull of their points, so finite mapped points
    // mean finite flattened ones.
    for (const Point& p : points) {
        const P m = map(p);
        if (!std::isfinite(m.x) || !std::isfinite(m.y)) return false;
    }
    // Room for a path of lines at once; curves add pieces beyond it.
    std::vector<P> pts;
    pts.reserve(points.size() + 1);
    bool had_segments = false;
    std::size_t i = 0;
    // Sends the gathered contour, if any, then resets had_segments so the next contour starts
    // fresh.
    auto flush = [&](bool closed) {
        if (!pts.empty()) contour(pts, closed, had_segments);
        pts.clear();
        had_segments = false;
    };
    for (PathVerb verb : verbs) {
        switch (verb) {
        case PathVerb::Move:
            // A Move ends the previous contour as open.
            flush(false);
            pts.push_back(map(points[i++]));
            break;
        case PathVerb::Line:
            pts.push_back(map(points[i++]));
            had_segments = true;
            break;
        case PathVerb::Quad: {
            const P p0 = pts.back();
            const P p1 = map(points[i]);
            const P p2 = map(points[i + 1]);
            i += 2;
            // The loop pushes only the interior points k = 1 … n − 1; the endpoint is pushed
            // afterwards, so the polyline ends exactly on p2.
            const int n = pieces(norm(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y), 0.25, tolerance);
            for (int k = 1; k < n; ++k) {
                const double t = double(k) / n;
                const double u = 1.0 - t;
                pts.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                               u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
            }
            pts.push_back(p2);
            had_segments = true;
            break;
        }
        case PathVerb::Cubic: {
            const P p0 = pts.back();
            const P p1 = map(points[i]);
            const P p2 = map(points[i + 1]);
            const P p3 = map(points[i + 2]);
            i += 3;
            // A cubic uses the larger of its two second differences, with factor 0.75.
            const double dd = std::max(norm(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                                       norm(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
            const int n = pieces(dd, 0.75, tolerance);
            for (int k = 1; k < n; ++k) {
                const double t = double(k) / n;
                const double u = 1.0 - t;
                const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                pts.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
            }
            pts.push_back(p3);
            had_segments = true;
            break;
        }
        case PathVerb::Close:
            // A Move, a zero-length Line and a Close counts as having segments; a lone Move then
            // Close does not.
            had_segments = had_segments || pts.size() > 1;
            flush(true);
            break;
        }
    }
    // A final contour with no Close is flushed as open.
    flush(false);
    return true;
}

}  // namespace

// Any command that is neither move nor line is taken as a close: it adds the distance back to the
// contour's start and moves the pen there.
double FlatPath::length() const {
    double total = 0.0;
    double sx = 0.0, sy = 0.0, px = 0.0, py = 0.0;
    for (const Vertex& v : vertices_) {
        if (v.cmd == agg::path_cmd_move_to) {
            sx = px = v.x;
            sy = py = v.y;
        } else if (v.cmd == agg::path_cmd_line_to) {
            total += norm(v.x - px, v.y - py);
            px = v.x;
            py = v.y;
        } else {
            total += norm(sx - px, sy - py);
            px = sx;
            py = sy;
        }
    }
    return total;
}

bool flatten_for_fill(const Path& path, const Transform& to_device, double tolerance, FlatPath& out) {
    const double a = to_device.a, b = to_device.b, c = to_device.c, d = to_device.d, e = to_device.e,
                 f = to_device.f;
    // x' = a·x + b·y + e and y' = c·x + d·y + f.
    auto map = [&](const Point& p) { return P{a * p.x + b * p.y + e, c * p.x + d * p.y + f}; };
    return walk(path, tolerance, map, [&](const std::vector<P>& pts, bool, bool) {
        if (pts.size() < 3) return;  // encloses nothing
        out.move_to(pts[0].x, pts[0].y);
        for (std::size_t k = 1; k < pts.size(); ++k) out.line_to(pts[k].x, pts[k].y);
        out.close();
    });
}

bool flatten_for_stroke(const Path& path, double tolerance, FlatPath& out, std::vector<Point>& dots) {
    auto map = [](const Point& p) { return P{p.x, p.y}; };
    std::vector<P> distinct;
    distinct.reserve(path.points().size() + 1);
    return walk(path, tolerance, map, [&](const std::vector<P>& pts, bool closed, bool had_segments) {
        distinct.clear();
        for (const P& p : pts) {
            if (distinct.empty() || !(distinct.back() == p)) distinct.push_back(p);
        }
        // A closed contour that ends on its start drops that last point, so the closing edge is
        // not doubled by a zero-length segment.
        if (closed && distinct.size() > 1 && distinct.back() == distinct.front()) distinct.pop_back();
        // One distinct point becomes a dot only when the contour had a segment. For example, Move
        // then a Line to the same point gives a dot, but a lone Move gives nothing.
        if (distinct.size() == 1) {
            if (had_segments) dots.push_back(Point{float(distinct[0].x), float(distinct[0].y)});
            return;
        }
        // A closed contour of two distinct points is written as an open there-and-back polyline.
        if (closed && distinct.size() == 2) {
            out.move_to(distinct[0].x, distinct[0].y);
            out.line_to(distinct[1].x, distinct[1].y);
            out.line_to(distinct[0].x, distinct[0].y);
            return;
        }
        out.move_to(distinct[0].x, distinct[0].y);
        for (std::size_t k = 1; k < distinct.size(); ++k) out.line_to(distinct[k].x, distinct[k].y);
        // Open contours are left unclosed.
        if (closed) out.close();
    });
}

}  // namespace raster::detail
