#pragma once
// Affine transforms in single precision, in the program's own convention:
// (a, b, c, d, e, f) takes (x, y) to (a·x + b·y + e, c·x + d·y + f). With y
// pointing down, a positive rotation turns +x toward +y: clockwise on screen.

#include "base/result.h"

namespace raster {

struct Point {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Transform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float e = 0.0f;
    float f = 0.0f;

    static Transform from_matrix(float a, float b, float c, float d, float e, float f);
    static Transform from_translate(float tx, float ty);
    static Transform from_scale(float sx, float sy);
    // Degrees; (cos θ, −sin θ, sin θ, cos θ).
    static Transform from_rotate(float degrees);
    // A rotation by degrees about the point (cx, cy).
    static Transform from_rotate_at(float degrees, float cx, float cy);
    // (x, y) → (x + kx·y, ky·x + y).
    static Transform from_skew(float kx, float ky);

    // The transform that applies `other` first and then this one.
    Transform pre_concat(const Transform& other) const;
    // The transform that applies this one first and then `other`.
    Transform post_concat(const Transform& other) const;

    Transform pre_translate(float tx, float ty) const;
    Transform post_translate(float tx, float ty) const;
    Transform pre_scale(float sx, float sy) const;
    Transform post_scale(float sx, float sy) const;
    Transform pre_rotate(float degrees) const;

    // Fails with "Transform cannot be inverted" when the determinant is 0 or
    // any number (of the transform or of its inverse) is not finite.
    morlo::Result<Transform> invert() const;

    // (a·x + b·y) + e and (c·x + d·y) + f, evaluated in that order.
    Point map_point(Point p) const;

    bool is_finite() const;
    // True when the transform only moves (a = d = 1, b = c = 0).
    bool is_translate() const;
    // How far the transform stretches at most, a little over-estimated: the
    // longer of its two column vectors. Used to pick the curve tolerance.
    float max_scale() const;

    friend bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace raster
