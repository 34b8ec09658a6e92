/*
 * Builds shaders and paints. Each gradient factory validates its arguments in check_common and in
 * its own checks. It then fills a Gradient with the geometry and a 256-entry premultiplied colour
 * table from build_table. The Gradient is held through a pointer to const, so copies of a Shader
 * share one table. A solid shader has no gradient at all.
 */
#include "raster/paint.h"

#include <cmath>
#include <utility>

#include "raster/gradient.h"

namespace raster {

namespace {

// Points closer than this make no usable gradient direction.
constexpr float kNearlyZero = 1.0f / 4096.0f;

bool finite(float v) { return std::isfinite(v); }

// Needs two or more stops with finite positions and an invertible transform; the first check that
// fails gives the message.
morlo::Status check_common(const std::vector<GradientStop>& stops, const Transform& transform) {
    if (stops.size() < 2) return morlo::fail("Gradient needs at least two stops");
    for (const GradientStop& stop : stops) {
        if (!finite(stop.position)) return morlo::fail("Gradient is not finite");
    }
    if (!transform.invert().ok()) return morlo::fail("Gradient transform cannot be inverted");
    return {};
}

float lerp(float a, float b, float w) { return a + (b - a) * w; }

// Takes the stops by value and rewrites their positions: each is clamped to 0…1 and raised to the
// one before it, so positions 0.5, 0.2, 1.4 become 0.5, 0.5, 1.0.
void build_table(std::vector<GradientStop> stops, Shader::Gradient& g) {
    float previous = 0.0f;
    for (GradientStop& stop : stops) {
        float p = stop.position < 0.0f ? 0.0f : (stop.position > 1.0f ? 1.0f : stop.position);
        if (p < previous) p = previous;
        stop.position = previous = p;
    }
    const std::size_t last = stops.size() - 1;
    for (int i = 0; i < Shader::Gradient::kTableSize; ++i) {
        // t runs from 0 at entry 0 to exactly 1 at entry 255, so the end stops land on the end
        // entries.
        const float t = float(i) / float(Shader::Gradient::kTableSize - 1);
        Color c;
        if (t <= stops[0].position) {
            c = stops[0].color;
        } else if (t >= stops[last].position) {
            c = stops[last].color;
        } else {
            // k stops at the first stop past t, which exists because t is below the last position,
            // so s0.position ≤ t < s1.position and the divisor is never 0. Stops that share a
            // position make a hard edge: with A at 0, B and C at 0.5 and D at 1, entry 127 (t ≈
            // 0.498) lies between A and B, and entry 128 (t ≈ 0.502) between C and D.
            std::size_t k = 1;
            while (stops[k].position <= t) ++k;
            const GradientStop& s0 = stops[k - 1];
            const GradientStop& s1 = stops[k];
            const float w = (t - s0.position) / (s1.position - s0.position);
            c = Color{lerp(s0.color.r, s1.color.r, w), lerp(s0.color.g, s1.color.g, w),
                      lerp(s0.color.b, s1.color.b, w), lerp(s0.color.a, s1.color.a, w)};
        }
        g.table[i] = premultiply(c);
    }
}

}  // namespace

Shader Shader::solid(Color color) {
    Shader shader;
    // gradient_ stays null, which is what makes is_solid true.
    shader.color_ = color;
    return shader;
}

morlo::Result<Shader> Shader::linear_gradient(Point start, Point end, std::vector<GradientStop> stops,
                                              SpreadMode spread, const Transform& transform) {
    // The shared checks come first, so with too few stops that message wins over a non-finite
    // point.
    if (auto status = check_common(stops, transform); !status) return std::move(status).take_error();
    if (!finite(start.x) || !finite(start.y) || !finite(end.x) || !finite(end.y)) {
        return morlo::fail("Gradient is not finite");
    }
    // The distance is measured in the shader's own coordinates, before its transform is applied.
    if (std::hypot(end.x - start.x, end.y - start.y) < kNearlyZero) {
        return morlo::fail("Gradient points are too close together");
    }
    // Created mutable to be filled in, then held as const by the shader; the radii stay 0 for a
    // linear gradient.
    auto g = std::make_shared<Gradient>();
    g->kind = Gradient::Kind::Linear;
    g->start = start;
    g->end = end;
    g->spread = spread;
    g->transform = transform;
    build_table(std::move(stops), *g);
    Shader shader;
    shader.gradient_ = std::move(g);
    return shader;
}

morlo::Result<Shader> Shader::radial_gradient(Point start, float start_radius, Point end, float end_radius,
                                              std::vector<GradientStop> stops, SpreadMode spread,
                                              const Transform& transform) {
    if (auto status = check_common(stops, transform); !status) return std::move(status).take_error();
    if (!finite(start.x) || !finite(start.y) || !finite(end.x) || !finite(end.y) || !finite(start_radius) ||
        !finite(end_radius)) {
        return morlo::fail("Gradient is not finite");
    }
    // A radius of 0 at one end is allowed, as in the common radial gradient with r0 = 0.
    if (start_radius < 0.0f || end_radius < 0.0f) return morlo::fail("Gradient radius is negative");
    if (start_radius < kNearlyZero && end_radius < kNearlyZero) return morlo::fail("Gradient radii are both zero");
    // Concentric circles are accepted when their radii differ, for example start = end with radii
    // 0 and 10. A pair is refused only when both the centres and the radii are nearly equal.
    if (std::hypot(end.x - start.x, end.y - start.y) < kNearlyZero &&
        std::fabs(end_radius - start_radius) < kNearlyZero) {
        return morlo::fail("Gradient circles are the same");
    }
    auto g = std::make_shared<Gradient>();
    g->kind = Gradient::Kind::Radial;
    g->start = start;
    g->end = end;
    g->start_radius = start_radius;
    g->end_radius = end_radius;
    g->spread = spread;
    g->transform = transform;
    build_table(std::move(stops), *g);
    Shader shader;
    shader.gradient_ = std::move(g);
    return shader;
}

// anti_alias and blend_mode keep their defaults in both factories.
Paint Paint::from_color(Color color) {
    Paint paint;
    paint.shader = Shader::solid(color);
    return paint;
}

Paint Paint::from_shader(Shader shader) {
    Paint paint;
    paint.shader = std::move(shader);
    return paint;
}

}  // namespace raster
