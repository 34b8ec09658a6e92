/*
 * Builds paths as parallel verb and point lists. Every segment builder calls ensure_contour first,
 * which reopens a contour at the last contour's start after a close or in an empty path. move_to,
 * close and push_path keep contour_start_ and contour_open_ in step for that. The shape builders
 * check their numbers before calling the public builders, so a refused shape leaves the path as it
 * was.
 */
#include "raster/path.h"

#include <cmath>

namespace raster {

namespace {

// The distance of cubic control points from the corner of a quarter circle
// of radius 1: 4/3 · (√2 − 1). The cubic stays within 0.03 % of the circle.
constexpr float kQuarterArc = 0.5522847498f;

bool finite(float v) { return std::isfinite(v); }

}  // namespace

// contour_open_ is false in an empty path and after a close, so line_to(5, 5) after a closed
// square from (0, 0) first moves back to (0, 0).
void Path::ensure_contour() {
    if (!contour_open_) move_to(contour_start_.x, contour_start_.y);
}

void Path::move_to(float x, float y) {
    // A move right after a move replaces it: an empty contour draws nothing.
    if (!verbs_.empty() && verbs_.back() == PathVerb::Move) {
        points_.back() = Point{x, y};
    } else {
        verbs_.push_back(PathVerb::Move);
        points_.push_back(Point{x, y});
    }
    // The start is updated in both branches, so a replaced move also changes where a later close
    // or reopened contour returns to.
    contour_start_ = Point{x, y};
    contour_open_ = true;
}

void Path::line_to(float x, float y) {
    ensure_contour();
    verbs_.push_back(PathVerb::Line);
    points_.push_back(Point{x, y});
}

void Path::quad_to(float x1, float y1, float x, float y) {
    ensure_contour();
    verbs_.push_back(PathVerb::Quad);
    points_.push_back(Point{x1, y1});
    points_.push_back(Point{x, y});
}

void Path::cubic_to(float x1, float y1, float x2, float y2, float x, float y) {
    ensure_contour();
    verbs_.push_back(PathVerb::Cubic);
    points_.push_back(Point{x1, y1});
    points_.push_back(Point{x2, y2});
    points_.push_back(Point{x, y});
}

void Path::close() {
    // A second close in a row adds nothing, because the first clears contour_open_; a close right
    // after a lone move still adds a Close.
    if (!contour_open_) return;
    verbs_.push_back(PathVerb::Close);
    contour_open_ = false;
}

morlo::Status Path::push_rect(float x, float y, float width, float height) {
    const float right = x + width;
    const float bottom = y + height;
    // right and bottom are summed before the checks so that a sum overflowing to infinity is
    // refused, and the !(… >= 0) form also refuses NaN sizes. A width or height of 0 is accepted
    // and gives a flat contour.
    if (!finite(x) || !finite(y) || !finite(right) || !finite(bottom) || !(width >= 0.0f) || !(height >= 0.0f)) {
        return morlo::fail("Rectangle is not a usable size");
    }
    // The corners are top-left, top-right, bottom-right, bottom-left: clockwise with y pointing
    // down. A bare move just before this call is replaced by this one.
    move_to(x, y);
    line_to(right, y);
    line_to(right, bottom);
    line_to(x, bottom);
    close();
    return {};
}

morlo::Status Path::push_oval(float x, float y, float width, float height) {
    const float rx = width * 0.5f;
    const float ry = height * 0.5f;
    const float cx = x + rx;
    const float cy = y + ry;
    // Testing cx + rx catches a right edge that overflows. For push_oval(0, 0, 20, 10): rx is 10,
    // ry is 5, the centre is (10, 5), kx ≈ 5.52 and ky ≈ 2.76.
    if (!finite(x) || !finite(y) || !finite(cx + rx) || !finite(cy + ry) || !(width > 0.0f) || !(height > 0.0f)) {
        return morlo::fail("Oval is not a usable size");
    }
    const float kx = rx * kQuarterArc;
    const float ky = ry * kQuarterArc;
    const float left = cx - rx;
    const float right = cx + rx;
    const float top = cy - ry;
    const float bottom = cy + ry;
    // Starts at the right middle, (20, 5) in that example. Each cubic covers one quarter: down to
    // the bottom, then left, up to the top and back, clockwise on screen.
    move_to(right, cy);
    cubic_to(right, cy + ky, cx + kx, bottom, cx, bottom);
    cubic_to(cx - kx, bottom, left, cy + ky, left, cy);
    cubic_to(left, cy - ky, cx - kx, top, cx, top);
    cubic_to(cx + kx, top, right, cy - ky, right, cy);
    close();
    return {};
}

morlo::Status Path::push_circle(float cx, float cy, float radius) {
    // !(radius > 0) also refuses NaN; a radius whose doubling overflows is refused by push_oval's
    // finite check.
    if (!finite(cx) || !finite(cy) || !(radius > 0.0f) || !finite(radius)) {
        return morlo::fail("Circle is not a usable size");
    }
    return push_oval(cx - radius, cy - radius, radius + radius, radius + radius);
}

void Path::push_path(const Path& other) {
    if (other.empty()) return;
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    // The contour state comes from `other`, so the next segment continues its last contour or
    // reopens at its start.
    contour_start_ = other.contour_start_;
    contour_open_ = other.contour_open_;
}

morlo::Result<Path> Path::rect(float x, float y, float width, float height) {
    Path path;
    if (auto status = path.push_rect(x, y, width, height); !status) return std::move(status).take_error();
    return path;
}

morlo::Result<Path> Path::oval(float x, float y, float width, float height) {
    Path path;
    if (auto status = path.push_oval(x, y, width, height); !status) return std::move(status).take_error();
    return path;
}

morlo::Result<Path> Path::circle(float cx, float cy, float radius) {
    Path path;
    if (auto status = path.push_circle(cx, cy, radius); !status) return std::move(status).take_error();
    return path;
}

void Path::reserve(std::size_t verbs, std::size_t points) {
    verbs_.reserve(verbs);
    points_.reserve(points);
}

void Path::clear() {
    verbs_.clear();
    points_.clear();
    // Resets the start to the origin, so a segment added next begins at (0, 0), as in a new path.
    contour_start_ = Point{};
    contour_open_ = false;
}

Rect Path::bounds() const {
    if (points_.empty()) return Rect{};
    // Starts from the first point rather than from zeros, so the box is not stretched to the
    // origin.
    Rect r{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (const Point& p : points_) {
        if (p.x < r.left) r.left = p.x;
        if (p.x > r.right) r.right = p.x;
        if (p.y < r.top) r.top = p.y;
        if (p.y > r.bottom) r.bottom = p.y;
    }
    return r;
}

morlo::Result<Path> Path::transform(const Transform& transform) const {
    // Works on a copy, so a failure leaves this path unchanged; it fails at the first point whose
    // mapping is not finite.
    Path out = *this;
    for (Point& p : out.points_) {
        p = transform.map_point(p);
        if (!finite(p.x) || !finite(p.y)) return morlo::fail("Path is not finite after the transform");
    }
    // The start is mapped too, so a segment added after a close reopens at the mapped start.
    out.contour_start_ = transform.map_point(contour_start_);
    return out;
}

}  // namespace raster
