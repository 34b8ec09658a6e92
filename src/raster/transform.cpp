/*
 * Builds and combines the single-precision affine transforms declared alongside. The from_
 * constructors fill the six coefficients directly, and every pre_ and post_ helper except
 * post_translate ends in pre_concat, which multiplies two coefficient sets. invert works in double
 * precision and refuses singular or non-finite results, map_point applies the coefficients to one
 * point, and max_scale reads the stretch from the column lengths.
 */
#include "base/numbers.h"
#include "raster/transform.h"

#include <cmath>

namespace raster {

Transform Transform::from_matrix(float a, float b, float c, float d, float e, float f) {
    return Transform{a, b, c, d, e, f};
}

Transform Transform::from_translate(float tx, float ty) { return Transform{1.0f, 0.0f, 0.0f, 1.0f, tx, ty}; }

Transform Transform::from_scale(float sx, float sy) { return Transform{sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }

Transform Transform::from_rotate(float degrees) {
    // For 90 degrees cos is about 0 and sin is 1, so the matrix (0, −1, 1, 0) takes (1, 0) to (0,
    // 1): +x turns toward +y.
    const float radians = degrees * (morlo::pi / 180.0f);
    const float cos_v = std::cos(radians);
    const float sin_v = std::sin(radians);
    return Transform{cos_v, -sin_v, sin_v, cos_v, 0.0f, 0.0f};
}

Transform Transform::from_rotate_at(float degrees, float cx, float cy) {
    // In application order a point is first moved by (−cx, −cy), rotated about the origin, then
    // moved back by (cx, cy), so (cx, cy) itself stays put.
    return from_translate(cx, cy).pre_concat(from_rotate(degrees)).pre_translate(-cx, -cy);
}

Transform Transform::from_skew(float kx, float ky) { return Transform{1.0f, kx, ky, 1.0f, 0.0f, 0.0f}; }

// The 2×2 parts multiply as matrices, and o's translation passes through this linear part before e
// and f are added; e.g. translate(5, 0) pre_concat scale(2, 2) gives (2, 0, 0, 2, 5, 0), taking
// (1, 0) to (7, 0).
Transform Transform::pre_concat(const Transform& o) const {
    // this ∘ o: o is applied first.
    return Transform{a * o.a + b * o.c,       a * o.b + b * o.d,       c * o.a + d * o.c,
                     c * o.b + d * o.d,       a * o.e + b * o.f + e,   c * o.e + d * o.f + f};
}

Transform Transform::post_concat(const Transform& other) const { return other.pre_concat(*this); }

Transform Transform::pre_translate(float tx, float ty) const { return pre_concat(from_translate(tx, ty)); }

Transform Transform::post_translate(float tx, float ty) const {
    // Adding to the translation alone keeps it exact.
    Transform t = *this;
    t.e += tx;
    t.f += ty;
    return t;
}

Transform Transform::pre_scale(float sx, float sy) const { return pre_concat(from_scale(sx, sy)); }

Transform Transform::post_scale(float sx, float sy) const { return post_concat(from_scale(sx, sy)); }

Transform Transform::pre_rotate(float degrees) const { return pre_concat(from_rotate(degrees)); }

morlo::Result<Transform> Transform::invert() const {
    // Double precision: a nearly singular float matrix keeps its digits.
    const double det = double(a) * d - double(b) * c;
    // The determinant test alone would miss a non-finite e or f, which do not enter it.
    if (!is_finite() || det == 0.0 || !std::isfinite(det)) return morlo::fail("Transform cannot be inverted");
    const double inv = 1.0 / det;
    // Adjugate over determinant, with the new translation −inverse·(e, f); e.g. (2, 0, 0, 2, 4, 0)
    // has det 4 and inverts to (0.5, 0, 0, 0.5, −2, 0).
    const Transform r{float(d * inv),
                      float(-b * inv),
                      float(-c * inv),
                      float(a * inv),
                      float((double(b) * f - double(d) * e) * inv),
                      float((double(c) * e - double(a) * f) * inv)};
    // Narrowing to float can still overflow when the double determinant is tiny, so the result is
    // checked again.
    if (!r.is_finite()) return morlo::fail("Transform cannot be inverted");
    return r;
}

Point Transform::map_point(Point p) const { return Point{a * p.x + b * p.y + e, c * p.x + d * p.y + f}; }

bool Transform::is_finite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
           std::isfinite(f);
}

bool Transform::is_translate() const { return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f; }

float Transform::max_scale() const {
    // Squared lengths of the images of (1, 0) and (0, 1); e.g. scale(3, 2) gives 9 and 4, hence 3.
    const float col_x = a * a + c * c;
    const float col_y = b * b + d * d;
    return std::sqrt(col_x > col_y ? col_x : col_y);
}

}  // namespace raster
