// Three leaning objects of the Signature collection: a wiggling Pencil, a
// Rocket with a flickering flame and exhaust puffs, and an Ice Cream cone
// with twinkling sprinkles and a bobbing cherry. Each is modelled pointing
// down +y with its point at the hotspot.

#include "motion/sig/pencil_rocket_ice_cream.h"

#include <array>
#include <cmath>

#include "motion/color.h"
#include "motion/paths.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/designs.h"
#include "motion/sig/drawing_terms.h"

namespace sig {

using namespace terms;

namespace {

// 6πt and 10πt as single-precision products.
constexpr float six_pi = 6.0f * motion::kPi;
// One step below 10 × kPi in single precision: the value the flicker was
// timed with.
constexpr float ten_pi = 31.415926f;

// Shared colour of the final outline stroke on all three objects; the second argument of hex is
// the alpha, as the zero-alpha gradient stops elsewhere show.
constexpr std::uint32_t outline_ink = hex(0x18141E, 150);

// One sprinkle: its centre in the object's frame and its turn in radians, which the draw loop
// turns into degrees before rotating about the centre.
struct Sprinkle {
    raster::Point centre;
    float rotation;  // radians
};

// A sprinkle's index k also picks its colour (k % 5) and its twinkle phase (k / 7 of a loop).
constexpr std::array<Sprinkle, 7> sprinkles{{
    {{-0.12f, 0.74f}, 0.6f},
    {{0.1f, 0.7f}, -0.4f},
    {{-0.02f, 0.86f}, 1.2f},
    {{0.15f, 0.88f}, 0.2f},
    {{-0.16f, 0.9f}, -1.0f},
    {{0.04f, 0.78f}, 2.0f},
    {{0.0f, 0.97f}, 0.8f},
}};

// Five colours for seven sprinkles, so sprinkles 5 and 6 repeat colours 0 and 1.
constexpr std::array<std::uint32_t, 5> sprinkle_palette{
    hex(0xFFFFFF), hex(0x78C8FF), hex(0xFFE65A), hex(0x82DC96), hex(0xBE8CFF),
};

// A left-to-right gradient across the object's width.
raster::Shader across(float x0, float x1, std::initializer_list<motion::ColorStop> stops) {
    // Both end points share y = 0, so the colour varies only with x: x0 takes the first stop and
    // x1 the last.
    return linear({x0, 0.0f}, {x1, 0.0f}, stops);
}

}  // namespace

// Starts at (−w, 0.76), curves to the tip (0, 0.76 + len) and back to (w, 0.76); close adds the
// straight top edge. Controls at half and four-fifths of len keep the sides near full width before
// they pinch. For example, w = 0.085 and len = 0.25 put the tip at 1.01.
raster::Path rocket_flame_path(float w, float len) {
    raster::Path path;
    path.move_to(-w, 0.76f);
    path.cubic_to(-w, 0.76f + 0.5f * len, -0.2f * w, 0.76f + 0.8f * len, 0.0f, 0.76f + len);
    path.cubic_to(0.2f * w, 0.76f + 0.8f * len, w, 0.76f + 0.5f * len, w, 0.76f);
    path.close();
    return path;
}

// The pencil is drawn in one rotated frame, and each layer paints over the earlier ones, so the
// order of calls decides what shows.
void draw_pencil(motion::Canvas& canvas, float t) {
    // Degrees: the −42° lean with a slow and a three-times-faster wiggle.
    const float theta = 2.2f * std::sin(two_pi * t) + 0.8f * std::sin(six_pi * t) - 42.0f;
    // At t = 0 both sines vanish and the lean is exactly −42°; the wiggles add at most 3°, so it
    // stays within −45° … −39°.
    const motion::Pen pen(canvas, rotation(theta * degree));

    // One outline for the whole pencil, used twice: its shadow goes under everything and its
    // stroke goes on last, over every layer.
    const raster::Path silhouette =
        rounded({{0.0f, 0.0f}, {0.1f, 0.27f}, {0.1f, 1.14f}, {-0.1f, 1.14f}, {-0.1f, 0.27f}}, 0.012f);
    standard_shadow(pen, silhouette);

    pen.fill_shader(polygon({{0.0f, 0.0f}, {0.1f, 0.27f}, {-0.1f, 0.27f}}),
                    across(-0.1f, 0.1f, {{0.0f, hex(0xFADEB6)}, {1.0f, hex(0xD6AA78)}}));
    // The graphite keeps the wood cone's slope (0.034 / 0.092 ≈ 0.1 / 0.27), so it reads as the
    // cone's front.
    pen.fill_shader(polygon({{0.0f, 0.0f}, {0.034f, 0.092f}, {-0.034f, 0.092f}}),
                    across(-0.03f, 0.03f, {{0.0f, hex(0x5C5C64)}, {1.0f, hex(0x28282E)}}));

    // Painted body, its sharpened end three scallops; the paired stops make
    // three flat faces with hard edges.
    raster::Path body;
    // Each arc has control y 0.22 between ends at 0.27, so it reaches y 0.245 and bites into the
    // wood cone. The three arcs are 1/15 wide and join at x = ±1/30.
    body.move_to(-0.1f, 0.93f);
    body.line_to(-0.1f, 0.27f);
    body.quad_to(-0.1f + 1.0f / 30.0f, 0.22f, -0.1f + 2.0f / 30.0f, 0.27f);
    body.quad_to(0.0f, 0.22f, 1.0f / 30.0f, 0.27f);
    body.quad_to(2.0f / 30.0f, 0.22f, 0.1f, 0.27f);
    body.line_to(0.1f, 0.93f);
    body.close();
    // The jumps at 0.33/0.34 and 0.66/0.67 fall at x ≈ ±1/30, the scallop joins, so each face owns
    // one scallop.
    pen.fill_shader(body, across(-0.1f, 0.1f,
                                 {{0.0f, hex(0xFFDE5C)},
                                  {0.33f, hex(0xFFD23C)},
                                  {0.34f, hex(0xFABE24)},
                                  {0.66f, hex(0xF4B21A)},
                                  {0.67f, hex(0xDE9410)},
                                  {1.0f, hex(0xC8800A)}}));
    // Each ridge starts at 0.21, above the body, so clipping to the body sets where it begins.
    for (const float x : {-1.0f / 30.0f, 1.0f / 30.0f})
        pen.stroke_clipped(body, line({x, 0.21f}, {x, 0.93f}), hex(0x965A00, 90), 0.008f);

    // The ferrule is 0.006 wider than the body on each side, so it hides the body's side edges.
    pen.fill_shader(rect(-0.106f, 0.93f, 0.106f, 1.02f),
                    across(-0.1f, 0.1f, {{0.0f, hex(0xECEEF2)}, {0.45f, hex(0xC4C8D2)}, {1.0f, hex(0x828896)}}));
    for (const float y : {0.955f, 0.99f}) pen.stroke(line({-0.1f, y}, {0.1f, y}), hex(0x6E7382, 180), 0.01f);

    // The eraser meets the ferrule at 1.02; its 0.04 corner radius rounds the pencil's end.
    pen.fill_shader(rounded({{-0.1f, 1.02f}, {0.1f, 1.02f}, {0.1f, 1.14f}, {-0.1f, 1.14f}}, 0.04f),
                    across(-0.1f, 0.1f, {{0.0f, hex(0xFFAAB8)}, {1.0f, hex(0xDC6E84)}}));

    pen.stroke(silhouette, outline_ink, 0.022f);
}

// The rocket uses the fixed object_lean; only the puffs and the flame move.
void draw_rocket(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    // Four puffs a quarter loop apart, each transparent at both ends of its
    // life so that it can wrap from u = 1 to u = 0 unseen.
    for (int k = 0; k < 4; ++k) {
        // The puff's age is a value in [0, 1); for example, t = 0.9 and k = 1 give u = 0.15. The
        // puffs are drawn before the flame and hull, which cover them.
        const float u = frac(t + float(k) / 4.0f);
        const raster::Path puff =
            circle(0.05f * std::sin(3.0f * u + 1.7f * float(k)), 0.92f + 0.42f * u, std::max(0.05f + 0.08f * u, 0.0005f));
        // The clamped 4u term fades the puff in over the first quarter of its life, and (1 − u)
        // fades it out to zero at u = 1.
        const float a = 0.45f * smooth(clamp01(4.0f * u)) * (1.0f - u);
        soft_fill(pen, puff, 0.03f + 0.04f * u, hex(0xC8CEDC, alpha_of(a)));
    }

    // Between 0.2 and 0.3.
    const float flame = 0.2f + 0.1f * (0.5f + 0.25f * std::sin(six_pi * t) + 0.25f * std::sin(ten_pi * t + 1.0f));
    // The outer flame's half-width of 0.085 matches the nozzle's, so it hangs from the nozzle's
    // full width.
    const raster::Path outer = rocket_flame_path(0.085f, flame);
    soft_fill(pen, outer, 0.05f, hex(0xFF8C28, 200));
    pen.fill_shader(outer, linear({0.0f, 0.76f}, {0.0f, 0.76f + flame},
                                  {{0.0f, hex(0xFFD250)}, {0.6f, hex(0xFF781E)}, {1.0f, hex(0xE6321E, 0)}}));
    const float inner_length = 0.6f * flame;
    pen.fill_shader(rocket_flame_path(0.04f, inner_length),
                    linear({0.0f, 0.76f}, {0.0f, 0.76f + inner_length}, {{0.0f, hex(0xFFFFF0)}, {1.0f, hex(0xFFE68C, 0)}}));

    raster::Path hull;
    hull.move_to(0.0f, 0.0f);
    hull.cubic_to(0.09f, 0.07f, 0.13f, 0.2f, 0.13f, 0.36f);
    hull.line_to(0.115f, 0.72f);
    hull.line_to(-0.115f, 0.72f);
    hull.line_to(-0.13f, 0.36f);
    hull.cubic_to(-0.13f, 0.2f, -0.09f, 0.07f, 0.0f, 0.0f);
    hull.close();
    // The fins' inner corners lie on the hull's sides, and the hull is filled after the fins so it
    // covers their roots.
    const raster::Path left_fin = rounded({{-0.12f, 0.5f}, {-0.25f, 0.72f}, {-0.25f, 0.8f}, {-0.115f, 0.71f}}, 0.02f);
    const raster::Path right_fin = rounded({{0.12f, 0.5f}, {0.25f, 0.72f}, {0.25f, 0.8f}, {0.115f, 0.71f}}, 0.02f);
    // All shadows go down before any fill, so no shadow darkens another part.
    standard_shadow(pen, hull);
    standard_shadow(pen, left_fin);
    standard_shadow(pen, right_fin);

    // Both fins light on their left, like the hull.
    pen.fill_shader(left_fin, across(-0.25f, -0.12f, {{0.0f, hex(0xFF6E6E)}, {1.0f, hex(0xBE1E32)}}));
    pen.fill_shader(right_fin, across(0.12f, 0.25f, {{0.0f, hex(0xFF6E6E)}, {1.0f, hex(0xBE1E32)}}));
    pen.fill_shader(hull, across(-0.13f, 0.13f, {{0.0f, hex(0xFFFFFF)}, {0.55f, hex(0xE8ECF4)}, {1.0f, hex(0xAAB2C4)}}));

    // The rectangle overhangs the hull except at its bottom edge, 0.19, so only that edge bounds
    // the red nose cone.
    pen.fill_shader_clipped(hull, rect(-0.2f, -0.1f, 0.2f, 0.19f),
                            across(-0.13f, 0.13f, {{0.0f, hex(0xFF6E6E)}, {1.0f, hex(0xBE1E32)}}));
    pen.stroke_clipped(hull, line({-0.2f, 0.19f}, {0.2f, 0.19f}), hex(0x8C1428, 200), 0.012f);

    // The nozzle (0.71 … 0.78) is drawn after the flame and hull, so it covers the flame's
    // straight top at 0.76 and the hull's base at 0.72.
    pen.fill_shader(rounded({{-0.085f, 0.71f}, {0.085f, 0.71f}, {0.085f, 0.78f}, {-0.085f, 0.78f}}, 0.015f),
                    across(-0.085f, 0.085f, {{0.0f, hex(0x787E8C)}, {1.0f, hex(0x323640)}}));

    pen.fill(circle(0.0f, 0.38f, 0.075f), hex(0x969EB0));
    pen.fill_shader(circle(0.0f, 0.38f, 0.058f),
                    radial({-0.02f, 0.36f}, 0.07f, {{0.0f, hex(0xAAE6FF)}, {1.0f, hex(0x1E6EC8)}}));
    pen.fill(oval(-0.034f, 0.338f, 0.032f, 0.044f), hex(0xFFFFFF, 220));

    pen.stroke(hull, outline_ink, 0.02f);
    pen.stroke(left_fin, outline_ink, 0.018f);
    pen.stroke(right_fin, outline_ink, 0.018f);
}

void draw_ice_cream(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    const raster::Path cone = rounded({{0.0f, 0.0f}, {0.19f, 0.6f}, {-0.19f, 0.6f}}, 0.01f);

    // Five scallops along the cone's rim, then the round of the scoop.
    raster::Path scoop;
    scoop.move_to(-0.24f, 0.62f);
    // Five arcs of 0.096 span −0.24 … 0.24 exactly. With control y 0.55, each arc reaches 0.585,
    // overlapping the cone's rim at 0.6 so no gap shows.
    for (int s = 0; s < 5; ++s) {
        const float x = -0.24f + 0.096f * float(s);
        scoop.quad_to(x + 0.048f, 0.55f, x + 0.096f, 0.62f);
    }
    scoop.cubic_to(0.3f, 0.8f, 0.2f, 1.02f, 0.0f, 1.03f);
    scoop.cubic_to(-0.2f, 1.02f, -0.3f, 0.8f, -0.24f, 0.62f);
    scoop.close();

    // The cherry bobs once per loop.
    const float cy = 1.06f + 0.012f * std::sin(two_pi * t);
    // The stem and the glint follow cy. The cherry's top, at about cy − 0.065, overlaps the
    // scoop's top at 1.03.
    const raster::Path cherry = circle(0.03f, cy, 0.065f);

    standard_shadow(pen, cone);
    standard_shadow(pen, scoop);
    standard_shadow(pen, cherry);

    pen.fill_shader(cone, across(-0.19f, 0.19f, {{0.0f, hex(0xF4C478)}, {1.0f, hex(0xC88440)}}));
    if (const auto inside = pen.mask(cone)) {
        // Thirteen shifts 0.07 apart span ±0.42, and each diagonal spans 0.8 in both x and y, so
        // both sets of lines cross the whole cone; the mask trims them.
        for (int i = -6; i <= 6; ++i) {
            const float shift = 0.07f * float(i);
            pen.stroke_masked(*inside, line({-0.4f + shift, 0.0f}, {0.4f + shift, 0.8f}), hex(0xA06024, 150), 0.012f);
            pen.stroke_masked(*inside, line({0.4f + shift, 0.0f}, {-0.4f + shift, 0.8f}), hex(0xA06024, 150), 0.012f);
        }
    }
    pen.stroke(cone, hex(0x784618, 200), 0.018f);

    // The scoop is filled after the cone's outline, so its scalloped edge covers the cone's rim.
    pen.fill_shader(scoop, radial({-0.08f, 0.72f}, 0.36f,
                                  {{0.0f, hex(0xFFD6E2)}, {0.6f, hex(0xFFA0BE)}, {1.0f, hex(0xE66E96)}}));

    // Each sprinkle twinkles between alpha 102 and 255, one after another.
    for (std::size_t k = 0; k < sprinkles.size(); ++k) {
        const auto [c, turn] = sprinkles[k];
        // The capsule is 0.06 × 0.018 with a corner radius of 0.009, half its height, so its ends
        // are fully round.
        const raster::Path capsule = rounded({{c.x - 0.03f, c.y - 0.009f},
                                              {c.x + 0.03f, c.y - 0.009f},
                                              {c.x + 0.03f, c.y + 0.009f},
                                              {c.x - 0.03f, c.y + 0.009f}},
                                             0.009f);
        // 57.3, not 180/π: the sprinkles' turn as it has always been drawn.
        const raster::Path placed = motion::rotate_path(capsule, turn * 57.3f, c.x, c.y);
        // a runs from 0.4 to 1.0, and the k / 7 phase staggers the peaks; for example, k = 0 at t
        // = 0.25 gives a = 1.
        const float a = 0.7f + 0.3f * std::sin(two_pi * (float(k) / 7.0f + t));
        pen.fill(placed, motion::with_alpha(sprinkle_palette[k % 5], alpha_of(a)));
    }

    // The scoop outline goes on after the sprinkles, so it covers any that cross the edge.
    pen.stroke(scoop, hex(0xB43C64, 200), 0.018f);
    // The stem is drawn before the cherry, so the cherry's fill hides the stem's start at its
    // centre.
    pen.stroke(line({0.03f, cy}, {0.08f, cy + 0.1f}), hex(0x508228), 0.016f);
    pen.fill_shader(cherry, radial({0.0f, cy - 0.02f}, 0.08f,
                                   {{0.0f, hex(0xFF7878)}, {0.7f, hex(0xD21428)}, {1.0f, hex(0x960014)}}));
    pen.fill(oval(-0.014f, cy - 0.04f, 0.028f, 0.04f), hex(0xFFFFFF, 220));
}

}  // namespace sig
