/*
 * Draws the trail-like auras and chooses the sparkle points. trail_aura sends Trail, RainbowTrail
 * and Vortex to the pass with front false and Sparkles and Pixels to the pass with front true, so
 * each kind draws in one of the two calls. Trail and Pixels start from the shape field's edge
 * points, Sparkles from field cells chosen by sparkle_points, and RainbowTrail and Vortex from the
 * layer bounds. Every motion depends only on indices, seeds and t, and it repeats when t grows by
 * 1.
 */
#include "motion/fx/fx_auras_trails.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "motion/color.h"
#include "motion/draw.h"
#include "motion/fx/fx_layer_paint.h"
#include "motion/fx/fx_parts.h"
#include "motion/glow.h"
#include "motion/gradient.h"
#include "motion/paths.h"

namespace fx {
namespace {

using paint::fract_trunc;
using paint::smooth_step;

using morlo::two_pi;

void trail(motion::Canvas& canvas, const FxPalette& pal, float t, const motion::ShapeField& field) {
    // Without edge points there is no box to anchor the particles to, so nothing is drawn.
    if (field.edge_points.empty()) return;
    float minx = std::numeric_limits<float>::max(), miny = minx;
    float maxx = std::numeric_limits<float>::lowest(), maxy = maxx;
    for (const raster::Point& e : field.edge_points) {
        minx = std::min(minx, e.x), maxx = std::max(maxx, e.x);
        miny = std::min(miny, e.y), maxy = std::max(maxy, e.y);
    }
    const float xspan = maxx - minx;
    const float yspan = maxy - miny;
    for (std::uint32_t i = 0; i < 16; ++i) {
        // Using 2t makes each particle run its life twice per loop.
        const float p = fract_trunc(float(i) / 16.0f + 2.0f * t);
        const float y0 = miny + (0.3f + 0.6f * fx::rand(i, 2)) * yspan;
        // The drift g moves the particle equally right and down, growing with p up to 0.35 +
        // 0.15·rand units.
        const float g = p * (0.35f + 0.15f * fx::rand(i, 3));
        // The wobble s is added to x and taken from y, so it shakes the particle across its
        // diagonal path.
        const float s = 0.03f * std::sin(two_pi * (fx::rand(i, 4) + 2.0f * p));
        const float x = minx + (0.2f + 0.6f * fx::rand(i, 1)) * xspan + g + s;
        const float y = y0 + g - s;
        // The radius is 0.036 at birth and shrinks to 0.004 at p = 1.
        auto c = paint::circle(x, y, std::max(0.004f + 0.032f * (1.0f - p), 0.001f));
        if (!c) continue;
        motion::glow(canvas, *c, pal[5], 0.035f, 0.6f * (1.0f - p));
        motion::fill_path(canvas, *c, at_opacity(mix(pal[4], pal[2], p), 1.0f - 0.8f * p));
    }
}

void rainbow_trail(motion::Canvas& canvas, float t, const raster::Rect& b) {
    // HSV of hue b/6 at saturation 0.8, value 1, truncated: the low channel is 50.
    static constexpr std::uint32_t bands[6] = {
        motion::rgba(255, 50, 50), motion::rgba(255, 255, 50), motion::rgba(50, 255, 50),
        motion::rgba(50, 255, 255), motion::rgba(50, 50, 255), motion::rgba(255, 50, 255),
    };
    const float w = b.right - b.left;
    const float h = b.bottom - b.top;
    // The ribbon starts at 45% across and 55% down the bounds and runs down and to the right.
    const float ax = b.left + 0.45f * w;
    const float ay = b.top + 0.55f * h;
    // u is the unit direction at 45 degrees and n is perpendicular to it; 0.7071 is about 1/√2.
    const float ux = 0.7071f, uy = 0.7071f;
    const float nx = -0.7071f, ny = 0.7071f;
    for (int band = 0; band < 6; ++band) {
        // Band offsets run from −0.065 to +0.065 across the ribbon, 0.026 apart and centred on the
        // axis.
        const float o = (float(band) - 2.5f) * 0.026f;
        auto point = [&](float e) {
            // The same wave is added to every band's offset, so the bands bend together and stay
            // parallel; −two_pi·t moves the wave along the ribbon, once per loop.
            const float l = o + 0.03f * std::sin(12.0f * e - two_pi * t);
            return raster::Point{ax + e * ux + l * nx, ay + e * uy + l * ny};
        };
        // Twelve segments of 0.05 make the ribbon 0.6 long, fading from full opacity at the anchor
        // to 1/12 at the tail.
        for (int s = 0; s < 12; ++s) {
            const raster::Point a = point(0.05f * float(s));
            const raster::Point z = point(0.05f * float(s + 1));
            raster::Path seg;
            seg.move_to(a.x, a.y);
            seg.line_to(z.x, z.y);
            motion::stroke_path(canvas, seg, at_opacity(bands[band], 1.0f - float(s) / 12.0f), 0.028f);
        }
    }
}

void vortex(motion::Canvas& canvas, const FxPalette& pal, float t, const raster::Rect& b) {
    const float w = b.right - b.left;
    const float h = b.bottom - b.top;
    const float cx = (b.left + b.right) / 2.0f;
    const float cy = (b.top + b.bottom) / 2.0f;
    // The starting radius clears half the larger side of the bounds by 0.22.
    const float r0 = std::max(w, h) / 2.0f + 0.22f;
    for (std::uint32_t k = 0; k < 20; ++k) {
        const float p = fract_trunc(t + float(k) / 20.0f);
        const float a = two_pi * (1.5f * p + fx::rand(k, 1));
        // Spirals in from r0 + 0.04 to 0.04 while turning 1.5 times over a life.
        const float rho = (1.0f - p) * r0 + 0.04f;
        const float x = cx + rho * std::cos(a);
        // The vertical radius is 0.85 of the horizontal one, which flattens the spiral.
        const float y = cy + 0.85f * rho * std::sin(a);
        const float fade = smooth_step(p / 0.2f) * smooth_step((1.0f - p) / 0.2f);
        if (auto halo = paint::circle(x, y, 0.012f)) motion::glow(canvas, *halo, pal[5], 0.03f, fade);
        if (auto mote = paint::circle(x, y, std::max(0.01f + 0.012f * p, 0.001f))) {
            motion::fill_path(canvas, *mote, at_opacity(mix(pal[2], pal[4], p), fade));
        }
    }
}

void sparkles(motion::Canvas& canvas, const FxPalette& pal, float t, const raster::Rect& b,
              const motion::ShapeField& field) {
    for (const SparklePoint& sp : sparkle_points(b, field)) {
        // Only the positive half of the sine lights a star, so each star is dark half of every
        // cycle; the power 1.5 sharpens the flash.
        const float wave = std::max(std::sin(two_pi * (fx::rand(sp.seed, 3) + 2.0f * t)), 0.0f);
        const float tau = std::pow(wave, 1.5f);
        // A star below 0.02 would be hardly visible and is skipped.
        if (tau < 0.02f) continue;
        raster::Path star = motion::translate_path(
            motion::star_path(0.005f + 0.055f * tau, 0.002f + 0.012f * tau, 0.0f, 4), sp.at.x, sp.at.y);
        motion::glow(canvas, star, pal[3], 0.03f, tau);
        motion::fill_path(canvas, star, pal[4]);
    }
}

void pixels(motion::Canvas& canvas, const FxPalette& pal, float t, const motion::ShapeField& field) {
    const std::size_t n = field.edge_points.size();
    if (n == 0) return;
    const motion::ColorStop stops[] = {
        {0.0f, pal[0]}, {0.3f, pal[1]}, {0.55f, pal[2]},
        {0.8f, pal[3]}, {1.0f, pal[4]},
    };
    for (std::uint32_t k = 0; k < 18; ++k) {
        const float p = fract_trunc(float(k) / 18.0f + t);
        // The % n keeps the index inside edge_points even if rand·n reaches n.
        const auto index = std::size_t(std::floor(fx::rand(k, 1) * float(n))) % n;
        const raster::Point e = field.edge_points[index];
        const float x = e.x + p * (0.2f + 0.2f * fx::rand(k, 2));
        const float y = e.y - p * (0.15f + 0.2f * fx::rand(k, 3));
        const float a = 0.03f * (1.0f - 0.5f * p);
        const raster::Point corners[] = {{x, y}, {x + a, y}, {x + a, y + a}, {x, y + a}};
        const std::uint32_t colour = motion::sample_gradient(stops, 0.4f + 0.6f * fx::rand(k, 4));
        motion::fill_path(canvas, motion::polygon_path(corners),
                          at_opacity(colour, 1.0f - p));
    }
}

}  // namespace

// Tries up to 60 seeded positions in the bounds widened by 0.18 and maps each one to a field cell
// using the field's origin and scale. It keeps a position when that cell's outside distance lies
// in [0.05, 0.22), a ring just outside the form, and stops at 9 points. The seed i is kept with
// each point, so a point twinkles the same way on every frame.
std::vector<SparklePoint> sparkle_points(const raster::Rect& b, const motion::ShapeField& field) {
    std::vector<SparklePoint> out;
    for (std::uint32_t i = 0; i < 60 && out.size() < 9; ++i) {
        const float qx = b.left - 0.18f + fx::rand(i, 1) * (b.right - b.left + 0.36f);
        const float qy = b.top - 0.18f + fx::rand(i, 2) * (b.bottom - b.top + 0.36f);
        const float px = std::floor((qx + field.origin.x) * field.scale);
        const float py = std::floor((qy + field.origin.y) * field.scale);
        if (!(px >= 0.0f && py >= 0.0f && px < float(field.width) && py < float(field.height))) continue;
        const float d = field.outside_distance[std::size_t(py) * field.width + std::size_t(px)];
        if (d >= 0.05f && d < 0.22f) out.push_back({{qx, qy}, i});
    }
    return out;
}

void trail_aura(motion::Canvas& canvas, const FxLayer& layer, bool front) {
    const FxPalette& pal = layer.palette;
    switch (layer.effect.aura) {
        case FxAura::Trail: if (!front) trail(canvas, pal, layer.t, layer.field); break;
        case FxAura::RainbowTrail: if (!front) rainbow_trail(canvas, layer.t, layer.bounds); break;
        case FxAura::Vortex: if (!front) vortex(canvas, pal, layer.t, layer.bounds); break;
        case FxAura::Sparkles: if (front) sparkles(canvas, pal, layer.t, layer.bounds, layer.field); break;
        case FxAura::Pixels: if (front) pixels(canvas, pal, layer.t, layer.field); break;
        default: break;
    }
}

}  // namespace fx
