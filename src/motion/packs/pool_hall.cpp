// The Pool Hall collection: a wooden racking triangle whose six balls jostle
// once and settle, a chalked cue that puffs chalk from its tip, and the arrow
// as a little pool table with the 8-ball rolling down it and back. The rack
// and the cue are objects with their own outlines, hotspot at the apex and
// the top of the tip; only the felt arrow uses the arrow silhouette.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/packs/designs.h"
#include "motion/paths.h"

namespace packs {

using namespace sig::terms;

namespace {

raster::Shader repeating(raster::Point from, raster::Point to, std::initializer_list<motion::ColorStop> stops) {
    return motion::linear_shader(from, to, std::span<const motion::ColorStop>(stops.begin(), stops.size()),
                                 raster::SpreadMode::Repeat);
}

// The integer behind hash_unit: 0 … 65535.
float hash16(std::uint32_t seed) { return std::round(hash_unit(seed) * 65535.0f); }

// Each channel of an opaque #RRGGBB through f, at the given alpha.
template <typename F>
std::uint32_t per_channel(std::uint32_t rrggbb, std::uint8_t alpha, F f) {
    const float r = float(rrggbb >> 16 & 0xFFu);
    const float g = float(rrggbb >> 8 & 0xFFu);
    const float b = float(rrggbb & 0xFFu);
    return motion::rgba(channel(f(r)), channel(f(g)), channel(f(b)), alpha);
}

// A diamond of half-width w and half-height h about (x, y).
raster::Path diamond(float x, float y, float w, float h) {
    return polygon({{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}});
}

// --- Triangle Rack --------------------------------------------------------

// The rack's axis points down and 24° to the right.
constexpr raster::Transform rack_tilt{0.9135454f, 0.4067366f, -0.4067366f, 0.9135454f, 0.0f, 0.0f};

struct Ball {
    raster::Point base;
    std::uint32_t rrggbb;
};
constexpr std::array<Ball, 6> rack_balls{{
    {{0.0f, 0.45f}, 0xFAC81E},
    {{-0.088f, 0.605f}, 0x1E46C8},
    {{0.088f, 0.605f}, 0xDC1E1E},
    {{-0.176f, 0.76f}, 0x7828A0},
    {{0.0f, 0.76f}, 0x161618},
    {{0.176f, 0.76f}, 0xF06E14},
}};
constexpr float ball_radius = 0.085f;

// How far every ball is knocked from its place: a quick push over the first
// tenth of the loop, then a damped swing (u in radians for the cosine) that
// has died to under 0.00001 by t = 1.
float jostle(float t) {
    if (t < 0.1f) return 0.014f * smooth_step(t / 0.1f);
    const float u = t - 0.1f;
    return 0.014f * std::exp(-7.0f * u) * std::cos(30.0f * u);
}

// --- Chalked Cue ----------------------------------------------------------

constexpr std::uint32_t puff_particles = 10;

// --- Felt Arrow -----------------------------------------------------------

constexpr float felt_ball_radius = 0.052f;

}  // namespace

void draw_rack(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, rack_tilt);
    const std::array<raster::Point, 3> corners{{{0.0f, 0.0f}, {0.42f, 0.95f}, {-0.42f, 0.95f}}};
    const std::array<float, 3> radii{{0.035f, 0.1f, 0.1f}};
    const raster::Path frame = rounded_corner_polygon_path(corners, radii);
    const raster::Path felt = rounded({{0.0f, 0.17f}, {0.31f, 0.87f}, {-0.31f, 0.87f}}, 0.045f);

    sig::standard_shadow(pen, frame);
    pen.fill_shader(frame, linear({-0.3f, 0.2f}, {0.3f, 0.9f}, {{0.0f, hex(0xCE8C4A)}, {1.0f, hex(0x743C18)}}));
    pen.fill_shader_clipped(
        frame, frame,
        repeating({0.0f, 0.0f}, {0.05f, 0.012f},
                  {{0.0f, hex(0x3C1800, 0)}, {0.5f, hex(0x3C1800, 40)}, {1.0f, hex(0x3C1800, 0)}}));
    pen.fill_shader(felt, radial({0.0f, 0.5f}, 0.5f, {{0.0f, hex(0x2CA05A)}, {1.0f, hex(0x0E522C)}}));
    pen.stroke(felt, hex(0x3C1E0A, 230), 0.016f);

    const float a = jostle(t);
    for (std::uint32_t k = 0; k < rack_balls.size(); ++k) {
        const Ball& ball = rack_balls[k];
        const float theta = two_pi * hash16(k * 0x1715609Du + 0x9E3779B9u) / 65535.0f;
        const float cx = ball.base.x + a * std::cos(theta);
        const float cy = ball.base.y + a * std::sin(theta);
        const raster::Path disc = circle(cx, cy, ball_radius);
        pen.shadow(disc, 0.015f, 0.025f, 0.025f, hex(0x000000, 110));
        const std::uint32_t light = per_channel(ball.rrggbb, 255, [](float v) { return v + (255.0f - v) * 0.45f; });
        const std::uint32_t dark = per_channel(ball.rrggbb, 255, [](float v) { return 0.45f * v; });
        pen.fill_shader(disc, radial({cx - 0.03f, cy - 0.035f}, 0.119f,
                                     {{0.0f, light}, {0.5f, hex(ball.rrggbb)}, {1.0f, dark}}));
        pen.fill(circle(cx + 0.004f, cy + 0.004f, 0.031f), hex(0xFAFAF6, 240));
        pen.fill(oval(cx - 0.049f, cy - 0.052f, 0.038f, 0.024f), hex(0xFFFFFF, 200));
        pen.stroke(disc, per_channel(ball.rrggbb, 153, [](float v) { return 0.3f * v; }), 0.008f);
    }

    pen.stroke_clipped(frame, motion::translate_path(frame, 0.0f, 0.02f), hex(0xFFDCAA, 110), 0.016f);
    pen.stroke(frame, hex(0x3C1E0A, 235), 0.018f);
}

void draw_cue(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, sig::object_lean);
    const raster::Path tip = rounded({{-0.021f, 0.0f}, {0.021f, 0.0f}, {0.021f, 0.045f}, {-0.021f, 0.045f}}, 0.014f);
    const raster::Path ferrule = rect(-0.022f, 0.04f, 0.022f, 0.085f);
    const raster::Path shaft = polygon({{-0.022f, 0.085f}, {0.022f, 0.085f}, {0.034f, 0.62f}, {-0.034f, 0.62f}});
    const raster::Path butt = rounded({{-0.034f, 0.62f}, {0.034f, 0.62f}, {0.045f, 1.12f}, {-0.045f, 1.12f}}, 0.01f);
    const raster::Path silhouette =
        rounded({{-0.021f, 0.0f}, {0.021f, 0.0f}, {0.045f, 1.12f}, {-0.045f, 1.12f}}, 0.012f);

    sig::standard_shadow(pen, silhouette);
    pen.fill_shader(shaft, linear({-0.03f, 0.0f}, {0.03f, 0.0f},
                                  {{0.0f, hex(0xFFF0CE)}, {0.5f, hex(0xE6C48C)}, {1.0f, hex(0xB08854)}}));
    pen.fill_shader(butt, linear({-0.045f, 0.0f}, {0.045f, 0.0f},
                                 {{0.0f, hex(0x503228)}, {0.4f, hex(0x281610)}, {1.0f, hex(0x0C0604)}}));
    for (const float x : {-0.034f, 0.0f, 0.034f}) {
        pen.fill_shader_clipped(butt, polygon({{x - 0.016f, 0.62f}, {x + 0.016f, 0.62f}, {0.7f * x, 0.8f}}),
                                linear({x - 0.02f, 0.0f}, {x + 0.02f, 0.0f},
                                       {{0.0f, hex(0xF0D6A0)}, {1.0f, hex(0xB48C54)}}));
    }
    // Stripes 0.016 apart.
    pen.fill_shader_clipped(butt, rect(-0.06f, 0.84f, 0.06f, 1.02f),
                            repeating({0.0f, 0.84f}, {0.0f, 0.856f},
                                      {{0.0f, hex(0x1E1E22)}, {0.5f, hex(0x404048)}, {1.0f, hex(0x1E1E22)}}));
    for (const float y : {0.74f, 1.06f})
        pen.fill_shader_clipped(butt, diamond(0.0f, y, 0.012f, 0.02f), solid(hex(0xDCECFF)));
    pen.fill(rounded({{-0.046f, 1.1f}, {0.046f, 1.1f}, {0.046f, 1.14f}, {-0.046f, 1.14f}}, 0.014f), hex(0x0E0E10));
    pen.fill_shader(ferrule, linear({-0.022f, 0.0f}, {0.022f, 0.0f}, {{0.0f, hex(0xFFFFFA)}, {1.0f, hex(0xC8C8C2)}}));
    pen.fill_shader(tip, linear({-0.021f, 0.0f}, {0.021f, 0.0f}, {{0.0f, hex(0x6EAAFF)}, {1.0f, hex(0x1E50BE)}}));
    pen.stroke(silhouette, hex(0x1E1006, 220), 0.012f);

    // The puff is drawn untilted so that it bursts up and to the left on
    // screen whatever the cue's lean.
    const motion::Pen screen(canvas);
    const float burst = smooth_step(t / 0.06f);
    const float life = smooth_step(t / 0.85f);
    const std::uint8_t alpha = alpha_of(0.85f * (1.0f - life) * burst);
    if (alpha == 0) return;
    const std::uint32_t dust = hex(0x96C4FF, alpha);
    const float spread = std::pow(life, 0.6f);
    const float drop = 0.05f * life * life;
    const float radius = std::max(0.014f * (1.0f - 0.4f * life), 0.0005f);
    for (std::uint32_t j = 0; j < puff_particles; ++j) {
        const std::uint32_t seed = j * 0x9E3779B9u;
        const float h0 = hash16(seed) / 65535.0f;
        const float h1 = hash16(seed + 0xE6D5C622u) / 65535.0f;
        // Up and to the left, within ±0.95 rad of the diagonal.
        const float theta = (h0 - 0.5f) * 1.9f - 2.356194f;
        const float d = (0.4f + 0.6f * h1) * 0.14f * spread + 0.03f;
        screen.fill(circle(d * std::cos(theta), d * std::sin(theta) + drop, radius), dust);
    }
}

void draw_felt(motion::Canvas& canvas, float t) {
    const raster::Path arrow = sig::arrow_path();
    const motion::Pen pen(canvas);
    // The bed is the silhouette shrunk to 0.72 about the tip and moved in.
    const auto bed_or = arrow.transform(raster::Transform{0.72f, 0.0f, 0.0f, 0.72f, 0.045f, 0.146f});
    const raster::Path bed = bed_or ? bed_or.value() : raster::Path{};

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0xB06832)}, {1.0f, hex(0x5C2E12)}}));
    pen.fill_shader(bed, radial({0.18f, 0.44f}, 0.5f, {{0.0f, hex(0x34AA62)}, {1.0f, hex(0x0E562E)}}));
    pen.stroke(bed, hex(0x083218, 230), 0.02f);
    for (const raster::Point c : {raster::Point{0.0225f, 0.36f}, raster::Point{0.0225f, 0.58f},
                                  raster::Point{0.28f, 0.34f}})
        pen.fill(diamond(c.x, c.y, 0.01f, 0.016f), hex(0xFAF4E2));

    const float r = 0.5f - 0.5f * std::cos(two_pi * t);
    const float cx = 0.13f + 0.09f * r;
    const float cy = 0.4f + 0.22f * r;
    const raster::Path ball = circle(cx, cy, felt_ball_radius);
    pen.shadow(ball, 0.012f, 0.02f, 0.02f, hex(0x000000, 120));
    pen.fill_shader(ball, radial({cx - 0.015f, cy - 0.018f}, 0.0728f,
                                 {{0.0f, hex(0x5A5A60)}, {0.5f, hex(0x161618)}, {1.0f, hex(0x000000)}}));

    // The number turns with the roll: φ is the distance rolled over the
    // radius; the disc slides along the travel and shrinks as it turns away,
    // hidden while it faces the far side.
    const float travel = std::hypot(0.09f, 0.22f);
    const float phi = r * travel / felt_ball_radius;
    const float cos_phi = std::cos(phi);
    if (cos_phi > -0.3f) {
        const float slide = 0.0338f * std::sin(phi);
        const float dx = 0.09f / travel * slide;
        const float dy = 0.22f / travel * slide;
        const float disc_radius = std::max(0.022f * (0.4f + 0.6f * std::max(cos_phi, 0.0f)), 0.0005f);
        pen.fill_shader_clipped(ball, circle(cx + dx, cy + dy, disc_radius), solid(hex(0xFAFAF6)));
    }
    pen.fill(oval(cx - 0.03f, cy - 0.03f, 0.024f, 0.016f), hex(0xFFFFFF, 200));

    pen.fill_shader_clipped(bed, bed,
                            radial({0.18f, 0.42f}, 0.35f, {{0.0f, hex(0xFFFFD2, 50)}, {1.0f, hex(0xFFFFD2, 0)}}));
    pen.stroke_clipped(arrow, arrow, hex(0xFFDCAA, 90), 0.02f);
    pen.stroke(arrow, hex(0x321606, 235), 0.03f);
}

}  // namespace packs
