/*
 * Lightning, Comet, Orbit and Ripple Click frames, each drawn from its phase t. For Lightning,
 * lightning_frame seeds one LightningRandom from t and takes its values in a fixed order: the
 * flicker, the bolt count, then make_bolt's draws for each bolt in turn, so a frame's bolts depend
 * on t alone. Comet, Orbit and Ripple compute their shapes from the phase with comet_ball,
 * orbit_moon and ripple_ring. Each draw routine orders its layers around the arrow body so that
 * the body hides whatever lies beneath it.
 */
#include "motion/effects/lightning_comet_orbit_ripple.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "base/saturate.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/effects/building_blocks.h"
#include "motion/glow.h"
#include "motion/kit/arrow.h"
#include "motion/paths.h"

namespace motion {

namespace {

// Lightning's electric blue: the arrow's glow and each bolt's.
constexpr std::uint32_t kBoltGlow = rgba(0x50, 0xDC, 0xFF);

// Four halvings turn a bolt's two points into 17.
constexpr int kJagPasses = 4;

// The point a bolt leaves the arrow away from: inside the arrow, below the
// middle of its wing.
constexpr raster::Point kBoltCentre{0.25f, 0.55f};

// Takes u and v (edge and position along it), then p and q (direction and length), then one draw
// per new midpoint; changing this order changes every later bolt of the frame.
Bolt make_bolt(LightningRandom& random) {
    const auto& corners = sig::arrow_polygon;
    const float u = random.draw();
    const float v = random.draw();
    // draw stays below 1, so 7u is below 7 and the edge index is 0 … 6.
    const int edge = int(7.0f * u);
    const raster::Point from = corners[std::size_t(edge)];
    const raster::Point to = corners[std::size_t(edge + 1) % corners.size()];
    const raster::Point start{from.x + (to.x - from.x) * v, from.y + (to.y - from.y) * v};
    const float away = std::atan2(start.y - kBoltCentre.y, start.x - kBoltCentre.x);
    const float p = random.draw();
    const float q = random.draw();
    // q lies in 0 … 0.9999, so the length runs from 0.22 to about 0.44, and the angle strays at
    // most 0.6 radians either side of the direction pointing away from kBoltCentre.
    const float length = 0.22f + 0.22f * q;
    const float angle = away + (p - 0.5f) * 1.2f;
    const raster::Point end{start.x + length * std::cos(angle), start.y + length * std::sin(angle)};

    // Each pass puts a point between every two, pushed sideways by up to
    // J / 2^k: the largest offset halves with every pass.
    const float jag = 0.28f * length;
    std::vector<raster::Point> points{start, end};
    // Each pass turns n points into 2n − 1: 2 → 3 → 5 → 9 → 17.
    for (int k = 0; k < kJagPasses; ++k) {
        std::vector<raster::Point> next;
        next.reserve(points.size() * 2 - 1);
        next.push_back(points.front());
        for (std::size_t j = 0; j + 1 < points.size(); ++j) {
            const raster::Point p0 = points[j];
            const raster::Point p1 = points[j + 1];
            const float r = random.draw() - 0.5f;
            const float dx = p1.x - p0.x;
            const float dy = p1.y - p0.y;
            // (−dy, dx) / len is the unit normal to the segment; the 0.0001 floor keeps coinciding
            // points from dividing by zero.
            const float len = std::max(std::hypot(dx, dy), 0.0001f);
            const float halving = float(1 << k);
            next.push_back(raster::Point{(p0.x + p1.x) / 2.0f + -dy / len * (2.0f * r) * jag / halving,
                                         (p0.y + p1.y) / 2.0f + dx / len * (2.0f * r) * jag / halving});
            next.push_back(p1);
        }
        points = std::move(next);
    }
    Bolt bolt;
    bolt.edge = edge;
    // After four passes the vector holds exactly 17 points, which is the size of bolt.points.
    std::copy_n(points.begin(), bolt.points.size(), bolt.points.begin());
    return bolt;
}

raster::Path open_path(std::span<const raster::Point> points) {
    raster::Path path;
    path.move_to(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) path.line_to(points[i].x, points[i].y);
    return path;
}

}  // namespace

LightningRandom::LightningRandom(float t) {
    // Phases within the same thousandth share a seed: t = 0.0123 and t = 0.0129 both give 12.
    const std::uint32_t seed = morlo::saturate_u32(std::trunc(1000.0f * t));
    std::uint32_t s = (seed * 0x8DA6B343u) ^ 0xFEAEEB8Du;
    s ^= s >> 13;
    s *= 0x85EBCA6Bu;
    s ^= s >> 16;
    // Zero would stay zero under xorshift.
    state_ = s | 1u;
}

float LightningRandom::draw() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The remainder by 10000 gives values 0, 0.0001, … 0.9999.
    return float(state_ % 10000u) / 10000.0f;
}

LightningFrame lightning_frame(float t) {
    LightningRandom random(t);
    LightningFrame frame;
    frame.flicker = 0.5f + 0.5f * random.draw();
    // 3 × 0.9999 truncates to 2, so the count is 1, 2 or 3.
    const int count = int(3.0f * random.draw()) + 1;
    for (int b = 0; b < count; ++b) frame.bolts.push_back(make_bolt(random));
    return frame;
}

void draw_lightning(Canvas& canvas, const raster::Path& arrow, float t) {
    const LightningFrame frame = lightning_frame(t);
    const float f = frame.flicker;
    glow(canvas, arrow, kBoltGlow, 0.05f + 0.05f * f, 0.5f + 0.5f * f);
    for (const Bolt& bolt : frame.bolts) {
        const raster::Path path = open_path(bolt.points);
        glow(canvas, path, kBoltGlow, 0.05f, 0.9f);
        stroke_path(canvas, path, rgba(0x96, 0xEB, 0xFF), 0.03f);
        stroke_path(canvas, path, rgba(0xFF, 0xFF, 0xFF), 0.012f);
    }
    // Over the bolts: where one crosses the arrow, the body hides it.
    const ColorStop body[] = {{0.0f, rgba(0x1E, 0x32, 0x64)}, {1.0f, rgba(0x08, 0x0C, 0x1E)}};
    fill_path_paint(canvas, arrow, vertical_gradient(body));
    // f lies in 0.5 … 1, so 0.7 + 0.3f lies in 0.85 … 1, giving a rim alpha of 217 … 255.
    const std::uint8_t rim = morlo::round_u8(255.0f * std::min(1.0f, 0.7f + 0.3f * f));
    stroke_path(canvas, arrow, rgba(0xAA, 0xF0, 0xFF, rim), 0.05f);
}

Ball comet_ball(int i, float t) {
    // Successive balls are a tenth of a loop apart. Example: i = 3, t = 0.25 gives ph 0.55, radius
    // 0.06 × 0.45 + 0.012 = 0.039, and alpha 255 × 0.56 ≈ 143.
    const float ph = fract_trunc(float(i) / 10.0f + t);
    const float weave = std::sin((1.5f * ph + 0.37f * float(i)) * two_pi);
    Ball ball;
    ball.centre = raster::Point{0.34f + 0.42f * ph + 0.04f * weave, 0.72f + 0.48f * ph - 0.025f * weave};
    ball.radius = std::max(0.06f * (1.0f - ph) + 0.012f, 0.001f);
    ball.colour = hsv(0.52f + 0.25f * ph, 0.7f, 1.0f);
    ball.alpha = morlo::round_u8(255.0f * morlo::saturate_unit(1.0f - 0.8f * ph));
    ball.glow = 0.6f * (1.0f - ph);
    return ball;
}

void draw_comet(Canvas& canvas, const raster::Path& arrow, float t) {
    for (int i = 0; i < 10; ++i) {
        const Ball ball = comet_ball(i, t);
        auto circle = raster::Path::circle(ball.centre.x, ball.centre.y, ball.radius);
        if (!circle) continue;
        glow(canvas, *circle, ball.colour, 0.04f, ball.glow);
        fill_path(canvas, *circle, with_alpha(ball.colour, ball.alpha));
    }
    const ColorStop body[] = {{0.0f, rgba(0xFF, 0xFF, 0xFF)}, {1.0f, rgba(0xD6, 0xE2, 0xFF)}};
    standard_arrow_body(canvas, arrow, vertical_gradient(body), rgba(0x48, 0x34, 0xAA));
}

Moon orbit_moon(float t) {
    const float a = two_pi * t;
    const float ex = 0.46f * std::cos(a);
    const float ey = 0.16f * std::sin(a);
    // The ellipse turned by 0.5 radians: cos 0.5 and sin 0.5.
    constexpr float c = 0.8775825f;
    constexpr float s = 0.4794255f;
    // sin(2πt) ≥ 0 for the first half of each loop, so the moon is in front then and behind for
    // the second half.
    return Moon{raster::Point{0.30f + ex * c + ey * s, 0.52f - ex * s + ey * c}, !(std::sin(a) < 0.0f)};
}

void fill_with_cyan_glow(Canvas& canvas, const raster::Path& path) {
    glow(canvas, path, rgba(0x00, 0xDC, 0xFF), 0.07f, 1.0f);
    fill_path(canvas, path, rgba(0xBE, 0xFA, 0xFF));
}

void draw_orbit(Canvas& canvas, const raster::Path& arrow, float t) {
    const Moon moon = orbit_moon(t);
    auto circle = raster::Path::circle(moon.centre.x, moon.centre.y, 0.065f);
    // A moon behind the arrow is drawn first, so the body covers it; a moon in front is drawn
    // after the body.
    if (circle && !moon.in_front) fill_with_cyan_glow(canvas, *circle);
    standard_arrow_body(canvas, arrow, rgba(0xFF, 0xFF, 0xFF), rgba(0x14, 0x14, 0x1A));
    if (circle && moon.in_front) fill_with_cyan_glow(canvas, *circle);
}

Ring ripple_ring(int k, float t) {
    // The rings are half a loop apart. Example: k = 1, t = 0.2 gives ph 0.7, radius 0.215, alpha
    // 255 × 0.27 ≈ 69, and width 0.035 × 0.65 = 0.02275.
    const float ph = fract_trunc(0.5f * float(k) + t);
    return Ring{std::max(0.25f * ph + 0.04f, 0.001f),
                morlo::round_u8(255.0f * morlo::saturate_unit(0.9f * (1.0f - ph))), 0.035f * (1.0f - 0.5f * ph)};
}

void draw_ripple(Canvas& canvas, const raster::Path& arrow, float t) {
    for (int k = 0; k < 2; ++k) {
        const Ring ring = ripple_ring(k, t);
        // Both rings are centred on the design point (0, 0).
        auto circle = raster::Path::circle(0.0f, 0.0f, ring.radius);
        if (circle) stroke_path(canvas, *circle, rgba(0x50, 0xDC, 0xFF, ring.alpha), ring.width);
    }
    standard_arrow_body(canvas, arrow, rgba(0xFF, 0xFF, 0xFF), rgba(0x12, 0x16, 0x1E));
}

}  // namespace motion
