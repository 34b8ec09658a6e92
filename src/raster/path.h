#pragma once
// Vector paths: contours of straight lines and quadratic and cubic Bézier
// curves in single precision, with builders for circles, ovals and rectangles.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/result.h"
#include "raster/transform.h"

namespace raster {

enum class PathVerb : std::uint8_t { Move, Line, Quad, Cubic, Close };

// Which points a filled path covers: those it winds around a non-zero number
// of times, or an odd number of times. Open contours are closed for filling.
enum class FillRule : std::uint8_t { NonZero, EvenOdd };

struct Rect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    float width() const { return right - left; }
    float height() const { return bottom - top; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Points per verb: Move 1, Line 1, Quad 2 (control, end), Cubic 3 (control,
// control, end), Close 0. A segment added without a preceding move starts a
// contour at the last contour's start (at (0, 0) in an empty path), so the
// verb list always begins with Move.
class Path {
public:
    void move_to(float x, float y);
    void line_to(float x, float y);
    void quad_to(float x1, float y1, float x, float y);
    void cubic_to(float x1, float y1, float x2, float y2, float x, float y);
    // Closes the current contour back to its start; nothing without one.
    void close();

    // Closed contours appended to this path, clockwise on screen (y down),
    // each starting at its right-most point (ovals) or top-left corner
    // (rectangles). A rectangle needs finite numbers and a width and height
    // of 0 or more; an oval or circle finite numbers and sizes above 0.
    // Refused geometry adds nothing.
    morlo::Status push_rect(float x, float y, float width, float height);
    morlo::Status push_oval(float x, float y, float width, float height);
    morlo::Status push_circle(float cx, float cy, float radius);
    // Appends every contour of `other`.
    void push_path(const Path& other);

    static morlo::Result<Path> rect(float x, float y, float width, float height);
    static morlo::Result<Path> oval(float x, float y, float width, float height);
    static morlo::Result<Path> circle(float cx, float cy, float radius);

    bool empty() const { return verbs_.empty(); }
    void clear();
    // Room for this many verbs and points, so that building a path of a
    // known length allocates once.
    void reserve(std::size_t verbs, std::size_t points);

    // The box around every point, curve control points included ({0, 0, 0, 0}
    // for an empty path; not meaningful when a point is not a number).
    Rect bounds() const;

    // Every point mapped through the transform. Fails with "Path is not
    // finite after the transform" when any mapped coordinate is not finite.
    morlo::Result<Path> transform(const Transform& transform) const;

    const std::vector<PathVerb>& verbs() const { return verbs_; }
    const std::vector<Point>& points() const { return points_; }

private:
    void ensure_contour();

    std::vector<PathVerb> verbs_;
    std::vector<Point> points_;
    Point contour_start_;
    bool contour_open_ = false;
};

}  // namespace raster
