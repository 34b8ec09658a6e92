#pragma once
// Inside the raster module only: gradient colour sources and the dispatch
// from a Paint to the renderer. Gradients are evaluated at pixel centres in
// double precision and looked up in the shader's 256-step table.

#include <cmath>

#include "raster/blend.h"
#include "raster/gradient.h"

namespace raster::detail {

// An affine map in double precision: (x, y) → (a·x + b·y + e, c·x + d·y + f).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine of(const Transform& t) { return Affine{t.a, t.b, t.c, t.d, t.e, t.f}; }

    // This map after `first`.
    Affine after(const Affine& o) const {
        return Affine{a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c,
                      c * o.b + d * o.d, a * o.e + b * o.f + e, c * o.e + d * o.f + f};
    }

    bool invert(Affine& out) const {
        const double det = a * d - b * c;
        if (det == 0.0 || !std::isfinite(det)) return false;
        const double k = 1.0 / det;
        out = Affine{d * k, -b * k, -c * k, a * k, (b * f - d * e) * k, (c * e - a * f) * k};
        return std::isfinite(out.a) && std::isfinite(out.b) && std::isfinite(out.c) && std::isfinite(out.d) &&
               std::isfinite(out.e) && std::isfinite(out.f);
    }
};

inline PremultipliedColor lookup(const Shader::Gradient& g, double t) {
    constexpr int last = Shader::Gradient::kTableSize - 1;
    int index = 0;
    if (g.spread == SpreadMode::Repeat) {
        if (std::isfinite(t)) {
            t -= std::floor(t);
            index = int(t * last + 0.5);
        }
    } else if (t >= 1.0) {
        index = last;
    } else if (t > 0.0) {
        index = int(t * last + 0.5);
    }
    return g.table[index];
}

// t = (q − start)·(end − start) / |end − start|², q the pixel centre in
// gradient space; affine in the pixel position, so it steps along a span.
class LinearSource {
public:
    static constexpr bool kSolid = false;

    bool prepare(const Shader::Gradient& g, const Transform& to_device) {
        g_ = &g;
        Affine inverse;
        if (!Affine::of(to_device).after(Affine::of(g.transform)).invert(inverse)) return false;
        const double dx = double(g.end.x) - g.start.x;
        const double dy = double(g.end.y) - g.start.y;
        const double len2 = dx * dx + dy * dy;
        const double ux = dx / len2, uy = dy / len2;
        step_x_ = inverse.a * ux + inverse.c * uy;
        step_y_ = inverse.b * ux + inverse.d * uy;
        base_ = (inverse.e - g.start.x) * ux + (inverse.f - g.start.y) * uy;
        return true;
    }

    void generate(PremultipliedColor* out, int x, int y, unsigned len) const {
        for (unsigned i = 0; i < len; ++i) {
            const double t = step_x_ * (x + i + 0.5) + step_y_ * (y + 0.5) + base_;
            out[i] = lookup(*g_, t);
        }
    }

private:
    const Shader::Gradient* g_ = nullptr;
    double step_x_ = 0, step_y_ = 0, base_ = 0;
};

// The two-point conical gradient: the largest t with |q − c(t)| = r(t) ≥ 0,
// c(t) = c0 + t·(c1 − c0), r(t) = r0 + t·(r1 − r0). Squaring gives
// A·t² − 2·B·t + C = 0 with A = |c1 − c0|² − (r1 − r0)², B = (q − c0)·(c1 − c0)
// + r0·(r1 − r0), C = |q − c0|² − r0². Pixels without such a t stay unpainted.
class RadialSource {
public:
    static constexpr bool kSolid = false;

    bool prepare(const Shader::Gradient& g, const Transform& to_device) {
        g_ = &g;
        if (!Affine::of(to_device).after(Affine::of(g.transform)).invert(inverse_)) return false;
        cx_ = g.start.x;
        cy_ = g.start.y;
        r0_ = g.start_radius;
        dcx_ = double(g.end.x) - g.start.x;
        dcy_ = double(g.end.y) - g.start.y;
        dr_ = double(g.end_radius) - g.start_radius;
        concentric_ = dcx_ == 0.0 && dcy_ == 0.0;
        a_ = dcx_ * dcx_ + dcy_ * dcy_ - dr_ * dr_;
        // A touching pair of circles makes A vanish: one root left.
        linear_ = std::fabs(a_) <= 1e-9 * (dcx_ * dcx_ + dcy_ * dcy_ + dr_ * dr_);
        return true;
    }

    void generate(PremultipliedColor* out, int x, int y, unsigned len) const {
        const double py = y + 0.5;
        for (unsigned i = 0; i < len; ++i) {
            const double px = x + i + 0.5;
            const double qx = inverse_.a * px + inverse_.b * py + inverse_.e - cx_;
            const double qy = inverse_.c * px + inverse_.d * py + inverse_.f - cy_;
            double t = 0.0;
            out[i] = position(qx, qy, t) ? lookup(*g_, t) : PremultipliedColor{};
        }
    }

private:
    bool reaches(double t) const { return r0_ + t * dr_ >= 0.0; }

    bool position(double qx, double qy, double& t) const {
        if (concentric_) {
            t = (std::sqrt(qx * qx + qy * qy) - r0_) / dr_;
            return true;
        }
        const double b = qx * dcx_ + qy * dcy_ + r0_ * dr_;
        const double c = qx * qx + qy * qy - r0_ * r0_;
        if (linear_) {
            if (b == 0.0) return false;
            t = c / (2.0 * b);
            return reaches(t);
        }
        const double disc = b * b - a_ * c;
        if (disc < 0.0) return false;
        const double root = std::sqrt(disc);
        double hi = (b + root) / a_;
        double lo = (b - root) / a_;
        if (hi < lo) std::swap(hi, lo);
        if (reaches(hi)) {
            t = hi;
            return true;
        }
        if (reaches(lo)) {
            t = lo;
            return true;
        }
        return false;
    }

    const Shader::Gradient* g_ = nullptr;
    Affine inverse_;
    double cx_ = 0, cy_ = 0, r0_ = 0, dcx_ = 0, dcy_ = 0, dr_ = 0, a_ = 0;
    bool concentric_ = false;
    bool linear_ = false;
};

// Paints the coverage of `add`'s geometry (or the kept coverage `use` names)
// with `paint`; the shader's coordinates are mapped to pixels by
// `to_device`. A gradient that cannot be placed (the mapping does not
// invert) paints nothing.
template <class Add>
void paint_geometry(Pixmap& dst, const Paint& paint, const Transform& to_device, FillRule rule, const Mask* mask,
                    Add&& add, CoverageUse use = {}) {
    const Shader::Gradient* g = paint.shader.gradient();
    if (!g) {
        SolidSource source{premultiply(paint.shader.color())};
        if (paint.blend_mode == BlendMode::SourceOver && source.color.a == 0) return;
        render_source(dst, source, paint.blend_mode, 255, paint.anti_alias, rule, mask, add, use);
    } else if (g->kind == Shader::Gradient::Kind::Linear) {
        LinearSource source;
        if (source.prepare(*g, to_device)) {
            render_source(dst, source, paint.blend_mode, 255, paint.anti_alias, rule, mask, add, use);
        }
    } else {
        RadialSource source;
        if (source.prepare(*g, to_device)) {
            render_source(dst, source, paint.blend_mode, 255, paint.anti_alias, rule, mask, add, use);
        }
    }
}

}  // namespace raster::detail
