/*
 * Draws one aura per call to glow_aura, which picks the drawing for the layer's aura kind and the
 * pass (behind or in front of the form); Lightning draws in both passes, each other listed kind in
 * one, and any other kind draws nothing. The drawings stroke, fill and glow vector paths built in
 * design units, except Glitch, which moves the canvas pixels themselves. Random choices come from
 * fx::rand with the seed frame_seed(t) and numbered channels, and the channels are kept apart so
 * that no two choices in a frame share one.
 */
#include "motion/fx/fx_auras_glow.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/glow.h"
#include "motion/paths.h"

namespace fx {
namespace {

// Every channel full: the thin core stroked over each bolt's coloured stroke.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Left open, so a stroke does not join the last point back to the first; no points give an empty
// path.
raster::Path open_polyline(const std::vector<raster::Point>& points) {
    raster::Path path;
    if (points.empty()) return path;
    path.move_to(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) path.line_to(points[i].x, points[i].y);
    return path;
}

// Every point taken through x' = a x + c y + dx, y' = b x + d y + dy.
raster::Path mapped(const raster::Path& path, float a, float b, float c, float d, float dx, float dy) {
    // The transform takes its terms in the order a, c, b, d; a failed transform gives an empty
    // path.
    auto out = path.transform(raster::Transform{a, c, b, d, dx, dy});
    return out ? std::move(out).value() : raster::Path{};
}

}  // namespace

void neon_aura(motion::Canvas& canvas, const raster::Path& form, const FxPalette& palette, float t) {
    // The opacity breathes once per loop: 0.45 at t = 0, 0.85 at t = 0.5.
    motion::glow(canvas, form, palette[5], 0.13f, 0.45f + 0.4f * (0.5f - 0.5f * std::cos(morlo::two_pi * t)));
    motion::glow(canvas, form, palette[2], 0.06f, 0.5f);
}

void lightning_glow(motion::Canvas& canvas, const raster::Path& form, const FxPalette& palette, float t) {
    motion::glow(canvas, form, palette[5], 0.09f, 0.5f + 0.5f * fx::rand(frame_seed(t), 5));
}

// Midpoint displacement: each of four rounds puts a new point at every segment's middle, pushed
// along its normal by up to ±amplitude / reach, with reach 1, 2, 4 and 8, so the points go 2, 3,
// 5, 9, 17. The rounds use 1 + 2 + 4 + 8 = 15 channels.
std::vector<raster::Point> bolt_points(std::uint32_t seed, raster::Point p0, raster::Point p1, std::uint32_t& channel) {
    const float length = std::hypot(p1.x - p0.x, p1.y - p0.y);
    const float amplitude = 0.28f * length;
    std::vector<raster::Point> points{p0, p1};
    for (int round = 0; round < 4; ++round) {
        const float reach = float(1 << round);
        std::vector<raster::Point> next;
        next.reserve(points.size() * 2 - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const raster::Point q0 = points[i];
            const raster::Point q1 = points[i + 1];
            const float dx = q1.x - q0.x;
            const float dy = q1.y - q0.y;
            // The floor keeps the normal finite when two points coincide, as when p0 equals p1.
            const float norm = std::max(std::sqrt(dx * dx + dy * dy), 0.0001f);
            const float offset = (fx::rand(seed, channel) - 0.5f) * 2.0f * amplitude / reach;
            ++channel;
            next.push_back(q0);
            next.push_back({(q0.x + q1.x) / 2.0f + offset * (-dy / norm), (q0.y + q1.y) / 2.0f + offset * (dx / norm)});
        }
        next.push_back(points.back());
        points = std::move(next);
    }
    // Starting at channel 5, the 15 draws use 5 … 19; the counter ends at 20 and is stepped back
    // to 19.
    --channel;  // the last one used
    return points;
}

void lightning_bolts(motion::Canvas& canvas, const motion::ShapeField& field, const FxPalette& palette,
                     const raster::Rect& bounds, float t) {
    const auto& edge = field.edge_points;
    if (edge.empty()) return;
    const std::uint32_t n = std::uint32_t(edge.size());
    const std::uint32_t seed = frame_seed(t);
    const float cx = (bounds.left + bounds.right) / 2.0f;
    const float cy = (bounds.top + bounds.bottom) / 2.0f;
    // One to three bolts, from channel 1.
    const int bolts = int(std::floor(3.0f * fx::rand(seed, 1))) + 1;
    // Each bolt reads channels k + 1 … k + 3, then its points from k + 4; k is then set to the
    // last one used, so the next bolt starts on fresh channels. With k = 1: channels 2–4, points
    // 5–19, and the next bolt starts at 20.
    std::uint32_t k = 1;
    for (int b = 0; b < bolts; ++b) {
        // The modulo keeps the index below n should the draw come out at 1.
        const raster::Point p0 = edge[std::uint32_t(std::floor(fx::rand(seed, k + 1) * float(n))) % n];
        // Outward from the middle of the bounds, turned by up to 0.6 radians either way.
        const float a = std::atan2(p0.y - cy, p0.x - cx) + (fx::rand(seed, k + 2) - 0.5f) * 1.2f;
        const float length = 0.22f + 0.2f * fx::rand(seed, k + 3);
        const raster::Point p1{p0.x + length * std::cos(a), p0.y + length * std::sin(a)};
        std::uint32_t channel = k + 4;
        const raster::Path path = open_polyline(bolt_points(seed, p0, p1, channel));
        motion::glow(canvas, path, palette[5], 0.05f, 0.9f);
        motion::stroke_path(canvas, path, palette[3], 0.028f);
        motion::stroke_path(canvas, path, kWhite, 0.011f);
        k = channel;
    }
}

void shockwave_aura(motion::Canvas& canvas, const FxPalette& palette, float t) {
    // Three rings a third of a loop apart, each growing from radius 0.05 to 0.47 and fading as (1
    // − p)^1.5; at t = 0.5 ring 2 has p ≈ 0.17.
    for (int j = 0; j < 3; ++j) {
        const float v = t + float(j) / 3.0f;
        const float p = morlo::fract_trunc(v);
        auto ring = raster::Path::circle(0.0f, 0.0f, std::max(0.05f + 0.42f * p, 0.001f));
        if (!ring) continue;
        const float a = std::pow(1.0f - p, 1.5f);
        motion::glow(canvas, ring.value(), palette[5], 0.04f, 0.8f * a);
        motion::stroke_path(canvas, ring.value(), fx::at_opacity(palette[3], a), 0.008f + 0.025f * (1.0f - p));
    }
}

void halo_aura(motion::Canvas& canvas, const FxPalette& palette, const raster::Rect& bounds, float t) {
    const float w = bounds.right - bounds.left;
    // A flat oval 0.34 wide, centred at 40% of the width and bobbing by 0.025 above the top.
    auto halo = raster::Path::oval(bounds.left + 0.4f * w - 0.17f, bounds.top - 0.17f + 0.025f * std::sin(morlo::two_pi * t),
                                   0.34f, 0.1f);
    if (!halo) return;
    motion::glow(canvas, halo.value(), palette[3], 0.06f, 0.7f + 0.3f * (0.5f - 0.5f * std::cos(morlo::two_pi * t)));
    motion::stroke_path(canvas, halo.value(), palette[4], 0.028f);
}

std::array<GlitchSlice, 3> glitch_slices(std::uint32_t seed, int height, float scale) {
    std::array<GlitchSlice, 3> slices;
    for (std::uint32_t j = 0; j < 3; ++j) {
        GlitchSlice& s = slices[j];
        // With height 100, draws of 0.5 and 0.5 give start 50 and end 50 + 6 + 1 = 57; end never
        // passes height.
        s.start = int(std::floor(fx::rand(seed, 10 + j) * float(height)));
        s.end = std::min(s.start + int(std::floor(fx::rand(seed, 20 + j) * 0.12f * float(height))) + 1, height);
        // Up to 9% of the scale either way, truncated toward zero.
        const float shift = (fx::rand(seed, 30 + j) - 0.5f) * 0.18f * scale;
        // Not-a-number (a canvas scale that is not finite) shifts nothing.
        s.shift = std::isfinite(shift) ? int(std::trunc(shift)) : 0;
    }
    return slices;
}

void glitch_aura(motion::Canvas& canvas, float t) {
    const std::uint32_t seed = frame_seed(t);
    // Frames whose draw exceeds 0.5 are left untouched.
    if (fx::rand(seed, 1) > 0.5f) return;
    const int w = int(canvas.width());
    const int h = int(canvas.height());
    auto& data = canvas.pixmap.data();
    // Rows are read from this copy, since writing in place would let later pixels read ones
    // already moved.
    const std::vector<std::uint8_t> source = data;
    // The channel split: red is read ca pixels to the right of green's sample and blue ca to the
    // left. At scale 50 it is 1 to 3 pixels.
    const float split = std::round((0.02f + 0.03f * fx::rand(seed, 2)) * canvas.scale);
    const int ca = std::isfinite(split) ? int(split) : 0;
    const auto slices = glitch_slices(seed, h, canvas.scale);
    for (int y = 0; y < h; ++y) {
        int shift = 0;
        // Where slices overlap, the first in order sets the row's shift.
        for (const GlitchSlice& s : slices) {
            if (s.start <= y && y < s.end) {
                shift = s.shift;
                break;
            }
        }
        const std::uint8_t* row = &source[std::size_t(y) * std::size_t(w) * 4];
        // Transparent black off the row's ends.
        const auto sample = [&](long x) -> const std::uint8_t* {
            static constexpr std::uint8_t kClear[4] = {0, 0, 0, 0};
            return x >= 0 && x < w ? row + x * 4 : kClear;
        };
        for (int x = 0; x < w; ++x) {
            const long xs = long(x) - shift;
            const std::uint8_t* r = sample(xs + ca);
            const std::uint8_t* g = sample(xs);
            const std::uint8_t* b = sample(xs - ca);
            std::uint8_t* out = &data[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            // Alpha is the most opaque of the three samples, and each colour is held no greater
            // than it.
            const std::uint8_t a = std::max({r[3], g[3], b[3]});
            out[0] = std::min(r[0], a);
            out[1] = std::min(g[1], a);
            out[2] = std::min(b[2], a);
            out[3] = a;
        }
    }
}

void wings_aura(motion::Canvas& canvas, const FxPalette& palette, EmblemAnchor anchor, float t) {
    // The wings' width swings between 0.44 and 1 of full.
    const float flap = 0.72f + 0.28f * std::sin(morlo::two_pi * t);
    raster::Path wing;
    // Five feathers, each 0.06 shorter, rotated from −0.95 radians in steps of 0.28.
    for (int q = 0; q < 5; ++q) {
        auto feather = raster::Path::oval(0.0f, -0.05f, 0.5f - 0.06f * float(q), 0.1f);
        if (!feather) continue;
        const float theta = 0.28f * float(q) - 0.95f;
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        wing.push_path(mapped(feather.value(), c, s, -s, c, 0.0f, 0.0f));
    }
    for (float e : {-1.0f, 1.0f}) {
        // e = −1 mirrors the wing to the other side; both are scaled across by the flap and moved
        // to the anchor.
        const raster::Path side = mapped(wing, e * flap, 0.0f, 0.0f, 1.0f, anchor.x, anchor.y);
        motion::glow(canvas, side, palette[5], 0.05f, 0.6f);
        motion::fill_path(canvas, side, fx::at_opacity(palette[3], 0.92f));
        motion::stroke_path(canvas, side, fx::at_opacity(palette[2], 0.9f), 0.012f);
    }
}

std::vector<raster::Point> mirror_outline_points(const std::vector<raster::Point>& half) {
    std::vector<raster::Point> out = half;
    // i starts at size − 1 and the test steps it down first, so the body runs for size − 2 … 1;
    // ten points give eighteen. Under two points nothing is added.
    for (std::size_t i = half.size() >= 2 ? half.size() - 1 : 0; i-- > 1;) out.push_back({-half[i].x, half[i].y});
    return out;
}

void bats_aura(motion::Canvas& canvas, const FxPalette& palette, const raster::Rect& bounds, float t) {
    const float cx = (bounds.left + bounds.right) / 2.0f;
    const float cy = (bounds.top + bounds.bottom) / 2.0f;
    for (int j = 0; j < 3; ++j) {
        // The three bats circle an oval around a point 0.2 above the middle, a third of a loop
        // apart, growing and shrinking between 0.19 and 0.29 as they go, while each wing tip flaps
        // four times per loop.
        const float a = morlo::two_pi * (float(j) / 3.0f + t);
        const float px = cx + 0.55f * std::cos(a);
        const float py = cy - 0.2f + 0.32f * std::sin(a);
        const float g = 0.24f + 0.05f * std::sin(a);
        const float b = 0.3f * std::sin(morlo::two_pi * (0.3f * float(j) + 4.0f * t));
        const std::vector<raster::Point> half{{0.0f, -0.12f}, {0.08f, -0.2f}, {0.1f, -0.08f}, {0.35f, b - 0.2f},
                                              {0.42f, 0.5f * b + 0.02f}, {0.3f, 0.0f}, {0.24f, 0.1f},
                                              {0.14f, 0.02f}, {0.06f, 0.12f}, {0.0f, 0.06f}};
        const std::vector<raster::Point> outline = mirror_outline_points(half);
        const raster::Path bat = mapped(motion::polygon_path(outline), g, 0.0f, 0.0f, g, px, py);
        motion::glow(canvas, bat, palette[2], 0.03f, 0.6f);
        motion::fill_path(canvas, bat, palette[6]);
        motion::stroke_path(canvas, bat, palette[2], 0.01f);
    }
}

// front is false for the pass behind the form and true for the pass in front.
void glow_aura(motion::Canvas& canvas, const FxLayer& layer, bool front) {
    const FxPalette& palette = layer.palette;
    switch (layer.effect.aura) {
        case FxAura::Neon:
            if (!front) neon_aura(canvas, layer.form, palette, layer.t);
            break;
        case FxAura::Lightning:
            if (front) {
                lightning_bolts(canvas, layer.field, palette, layer.bounds, layer.t);
            } else {
                lightning_glow(canvas, layer.form, palette, layer.t);
            }
            break;
        case FxAura::Shockwave:
            if (!front) shockwave_aura(canvas, palette, layer.t);
            break;
        case FxAura::Halo:
            if (front) halo_aura(canvas, palette, layer.bounds, layer.t);
            break;
        case FxAura::Glitch:
            if (front) glitch_aura(canvas, layer.t);
            break;
        case FxAura::Wings:
            if (!front) wings_aura(canvas, palette, emblem_anchor(layer.effect.form), layer.t);
            break;
        case FxAura::Bats:
            if (!front) bats_aura(canvas, palette, layer.bounds, layer.t);
            break;
        default:
            break;
    }
}

}  // namespace fx
