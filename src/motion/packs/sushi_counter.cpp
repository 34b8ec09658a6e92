// The Sushi Counter designs, food in place of the arrow: Onigiri (a rice
// ball in nori that squashes and stretches), Salmon Nigiri (leaning 42°)
// and Chopsticks (a pair that pinches shut and opens again once per loop).

#include "motion/packs/sushi_counter.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/packs/designs.h"

namespace packs {

using namespace sig::terms;

namespace {

using raster::Point;

// Where one sesame seed sits on the onigiri and how far its oval is turned, in degrees as
// turned_oval takes them.
struct Seed {
    float x;
    float y;
    float degrees;
};

// The body's triangle, tip first at the origin; the rice scatter in draw_onigiri repeats the other
// two corners as numbers, so both must change together.
constexpr std::array<Point, 3> onigiri_corners{{{0.0f, 0.0f}, {0.76f, 0.6f}, {0.26f, 0.98f}}};
// Corner radii in the same order as onigiri_corners, with the tip rounded least.
constexpr std::array<float, 3> onigiri_radii{0.05f, 0.16f, 0.16f};
constexpr std::array<Seed, 3> sesame{{{0.22f, 0.24f, 20.0f}, {0.34f, 0.36f, -30.0f}, {0.16f, 0.42f, 60.0f}}};

// Sparkle centres for Salmon Nigiri, one for each k in draw_nigiri's two-step loop, in the leaned
// pen's units.
constexpr std::array<Point, 2> nigiri_sparkles{{{0.06f, 0.3f}, {-0.05f, 0.72f}}};

// Unit vectors of the three strokes that flash out left of the tips.
constexpr std::array<Point, 3> snap_directions{{{-0.637424f, 0.770513f}, {-0.987688f, 0.156434f},
                                                {-0.844328f, -0.535827f}}};

// Colour stops across a chopstick's width: dark at one edge, brightest past the middle, dark again
// at the other edge.
constexpr std::array<motion::ColorStop, 4> lacquer{
    {{0.0f, hex(0x6E060E)}, {0.4f, hex(0xD01E26)}, {0.65f, hex(0xFF8874)}, {1.0f, hex(0x960E16)}}};
// The black cap and the gold rings take their stops across the stick in the same way.
constexpr std::array<motion::ColorStop, 3> black_tip{{{0.0f, hex(0x0A080A)}, {0.6f, hex(0x464046)}, {1.0f, hex(0x141214)}}};
constexpr std::array<motion::ColorStop, 3> gold{{{0.0f, hex(0xFFEA96)}, {0.5f, hex(0xD69E2A)}, {1.0f, hex(0x80540E)}}};

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point times(float s, Point a) { return {s * a.x, s * a.y}; }

// a + s·d + r·n, component by component in that order.
Point along(Point a, float s, Point d, float r, Point n) {
    return {a.x + s * d.x + r * n.x, a.y + s * d.y + r * n.y};
}


// Takes exactly four corners; the array is handed on as the span polygon_path takes, giving a
// closed quadrilateral.
raster::Path poly(const std::array<Point, 4>& points) { return motion::polygon_path(points); }

// A small oval w × h centred at (x, y), turned by `degrees` about its centre.
raster::Path turned_oval(float x, float y, float w, float h, float degrees) {
    // oval takes a top-left corner, so half the size is taken off to centre it on (x, y), and
    // rotate_path turns it about that same point.
    return motion::rotate_path(oval(x - 0.5f * w, y - 0.5f * h, w, h), degrees, x, y);
}

}  // namespace

// Clockwise on screen (y down): from the point at the origin down the right side, across the
// rounded bottom and up the left side. The bottom is not mirrored: it reaches y = 1.02 on the
// right and 1.0 on the left.
raster::Path nigiri_slice_path() {
    raster::Path path;
    path.move_to(0.0f, 0.0f);
    path.quad_to(0.16f, 0.1f, 0.155f, 0.38f);
    path.line_to(0.145f, 0.9f);
    path.quad_to(0.14f, 1.02f, 0.02f, 1.02f);
    path.line_to(-0.09f, 1.0f);
    path.quad_to(-0.16f, 0.99f, -0.155f, 0.9f);
    path.line_to(-0.15f, 0.38f);
    path.quad_to(-0.15f, 0.1f, 0.0f, 0.0f);
    path.close();
    return path;
}

// An open quadratic 0.4 wide with its middle higher on screen than its ends. That is wider than
// the slice, so it is only stroked through the slice's mask.
raster::Path fat_stripe_path(float y) {
    raster::Path path;
    path.move_to(-0.2f, y + 0.05f);
    path.quad_to(0.0f, y - 0.03f, 0.2f, y + 0.06f);
    return path;
}

// Everything is built from tip, the unit direction d and its normal n, so one routine draws a
// stick at any position and angle. The outline is filled first; cap, rings and rosette are laid
// inside its mask, and the edge is stroked over them.
void draw_chopstick(const motion::Pen& pen, Point tip, Point direction) {
    const Point d = direction;
    const Point n{d.y, -d.x};  // a quarter turn counter-clockwise on the pen's axes
    const Point end = along(tip, 1.15f, d, 0.0f, n);

    const raster::Path stick = rounded({along(tip, 0.0f, d, 0.011f, n), along(end, 0.0f, d, 0.03f, n),
                                        along(end, 0.0f, d, -0.03f, n), along(tip, 0.0f, d, -0.011f, n)},
                                       0.008f);
    sig::standard_shadow(pen, stick);
    // The lacquer gradient crosses the stick at half its length, from −0.03 to 0.03 on n, the full
    // width of the thick end.
    pen.fill_shader(stick, motion::linear_shader(along(tip, 0.575f, d, -0.03f, n), along(tip, 0.575f, d, 0.03f, n),
                                                 std::span<const motion::ColorStop>(lacquer)));

    // Without a mask the cap, rings and rosette are skipped; the stick is still filled and
    // stroked.
    if (const auto inside = pen.mask(stick)) {
        // Wider than the stick (0.05 each side) and starting 0.02 behind the tip; the mask trims
        // it to the stick's outline, so the cap follows the taper.
        const raster::Path cap = poly({along(tip, -0.02f, d, 0.05f, n), along(tip, 0.26f, d, 0.05f, n),
                                       along(tip, 0.26f, d, -0.05f, n), along(tip, -0.02f, d, -0.05f, n)});
        pen.fill_shader_masked(*inside, cap,
                               motion::linear_shader(along(tip, 0.13f, d, -0.02f, n), along(tip, 0.13f, d, 0.02f, n),
                                                     std::span<const motion::ColorStop>(black_tip)));
        for (const float r : {0.72f, 0.77f}) {
            // The stick's half-width at r, plus 0.01 so the ring stands proud.
            const float w = 0.011f + 0.019f * r / 1.15f + 0.01f;
            // At r = 0.72, w = 0.011 + 0.019·0.72/1.15 + 0.01 ≈ 0.0329. Each ring is 0.018 long on
            // the axis and is trimmed by the stick's mask.
            const raster::Path ring = poly({along(tip, r, d, w, n), along(tip, r + 0.018f, d, w, n),
                                            along(tip, r + 0.018f, d, -w, n), along(tip, r, d, -w, n)});
            pen.fill_shader_masked(*inside, ring,
                                   motion::linear_shader(along(tip, r, d, -0.03f, n), along(tip, r, d, 0.03f, n),
                                                         std::span<const motion::ColorStop>(gold)));
        }
        const Point q = along(tip, 0.9f, d, 0.0f, n);
        const raster::Shader petal = raster::Shader::solid(motion::raster_color(hex(0xFFD66E)));
        for (int k = 0; k < 5; ++k) {
            // Five dots of radius 0.008, 72° apart on a circle of radius 0.011 about q, 0.9 along
            // the axis.
            const float a = two_pi * float(k) / 5.0f;
            pen.fill_shader_masked(*inside, circle(q.x + 0.011f * std::cos(a), q.y + 0.011f * std::sin(a), 0.008f),
                                   petal);
        }
    }

    // Stroked last so the outline sits over the cap and rings.
    pen.stroke(stick, hex(0x2E0006, 0xDC), 0.01f);
}

void draw_onigiri(motion::Canvas& canvas, float t) {
    // A squash and stretch about the tip, 0 at t = 0 and t = 0.5.
    const float c = (0.6f + 0.4f * std::cos(four_pi * t)) * std::sin(two_pi * t);
    // The diagonal scale has no translation, so the tip at the origin stays put. For c > 0, x
    // widens and y shortens, and the reverse for c < 0. At t = 0.125, c = 0.6·sin 45° ≈ 0.42,
    // giving x × 1.013 and y × 0.989.
    const motion::Pen pen(canvas, raster::Transform{1.0f + 0.03f * c, 0.0f, 0.0f, 1.0f - 0.025f * c, 0.0f, 0.0f});

    const raster::Path body = rounded_corner_polygon_path(onigiri_corners, onigiri_radii);

    // The inward normal of the lower edge (0.76, 0.6)–(0.26, 0.98).
    const float edge = std::hypot(-0.5f, 0.38f);
    // edge ≈ 0.628, so m ≈ (−0.605, −0.796): the edge direction (−0.5, 0.38) turned to point back
    // towards the tip, into the body.
    const Point m{-(0.38f / edge), -(0.5f / edge)};
    // Points a quarter and three quarters of the way along that edge from (0.76, 0.6).
    const Point quarter{0.635f, 0.695f};
    const Point three_quarters{0.385f, 0.885f};
    // With s = 0 and both vectors m, along moves a point by r·m alone. The wrap runs from 0.1
    // outside the edge to 0.34 inside, and the body's mask cuts off the outer part.
    const raster::Path nori = poly({along(quarter, 0.0f, m, -0.1f, m), along(three_quarters, 0.0f, m, -0.1f, m),
                                    along(three_quarters, 0.0f, m, 0.34f, m), along(quarter, 0.0f, m, 0.34f, m)});

    sig::standard_shadow(pen, body);
    pen.fill_shader(body, linear({0.0f, 0.0f}, {0.5f, 1.0f},
                                 {{0.0f, hex(0xFFFFFF)}, {0.7f, hex(0xF0F2F6)}, {1.0f, hex(0xCCD2DE)}}));

    if (const auto inside = pen.mask(body)) {
        const raster::Shader rice = raster::Shader::solid(motion::raster_color(hex(0xFFFFFF, 0xDC)));
        // The rice grains go in before the nori, so the wrap covers the grains beneath it.
        for (std::uint32_t i = 0; i < 44; ++i) {
            float u = hash_unit(i * 0x3C6EF372u);
            float v = hash_unit(i * 0x3C6EF372u + 0x9E3779B9u);
            // Folded back into the triangle of the body's corners.
            if (u + v > 1.0f) {
                u = 1.0f - u;
                v = 1.0f - v;
            }
            // u and v weight the corners (0.76, 0.6) and (0.26, 0.98) against the tip at the
            // origin. With u and v in 0…1, the fold maps, for example, (0.7, 0.6) to (0.3, 0.4),
            // which keeps the sum at most 1 and the point inside the triangle.
            const float x = u * 0.76f + v * 0.26f;
            const float y = u * 0.6f + v * 0.98f;
            const raster::Path grain =
                turned_oval(x, y, 0.06f, 0.03f, hash_unit(i * 0x5384540Fu + 0xDAA66D2Bu) * 180.0f);
            pen.fill_shader_masked(*inside, grain, rice);
            pen.stroke_masked(*inside, grain, hex(0xAAB2C4, 0x6E), 0.006f);
        }
        // The midpoint of the lower edge; the nori darkens from its inner side towards the body's
        // edge.
        const Point mid{0.51f, 0.79f};
        pen.fill_shader_masked(*inside, nori,
                               linear(along(mid, 0.0f, m, 0.34f, m), mid, {{0.0f, hex(0x283C2C)}, {1.0f, hex(0x0C1610)}}));
    }

    // A fresh body mask narrowed to the nori, so the stripes, glint and nori outline stay where
    // the wrap lies on the rice.
    if (auto band = pen.mask(body)) {
        band->intersect_path(nori, raster::FillRule::NonZero, true, pen.mapping());
        for (int i = 0; i < 9; ++i) {
            // Nine lines parallel to the edge, 0.03 to 0.31 inside it. Their ends, at 0.2 and 0.8
            // of the edge, overshoot the wrap and are trimmed by the band.
            const float s = 0.03f + 0.035f * float(i);
            pen.stroke_masked(*band, segment(along({0.66f, 0.676f}, 0.0f, m, s, m), along({0.36f, 0.904f}, 0.0f, m, s, m)),
                              hex(0x5A785A, 0x28), 0.008f);
        }
        // Off the band's ends (d = −0.2 and 1.2) at both ends of the loop.
        const float d = 1.4f * smooth_step((t - 0.2f) / 0.55f) - 0.2f;
        // The glint centre sits at fraction d along the edge from (0.76, 0.6), 0.15 inside it; d =
        // 0.5 puts it over the edge's midpoint (0.51, 0.79).
        const Point centre = along({0.76f - 0.5f * d, 0.6f + 0.38f * d}, 0.0f, m, 0.15f, m);
        pen.fill_shader_masked(*band, nori, radial(centre, 0.16f, {{0.0f, hex(0xBEE6C8, 0x6E)}, {1.0f, hex(0xBEE6C8, 0x00)}}));
        // Stroked through the band, so only the inner half of the 0.02 line shows.
        pen.stroke_masked(*band, nori, hex(0x000000, 0xA0), 0.02f);
    }

    // The seeds and then the body outline are drawn without a mask, over everything else.
    for (const Seed& seed : sesame) pen.fill(turned_oval(seed.x, seed.y, 0.032f, 0.018f, seed.degrees), hex(0x1E1A16));

    pen.stroke(body, hex(0x8C94A6, 0xD2), 0.016f);
}

void draw_nigiri(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, sig::object_lean);

    // A rounded rice block 0.38 wide from y = 0.2 to 0.92, beneath the slice, which starts at the
    // origin.
    const raster::Path rice = rounded({{-0.19f, 0.2f}, {0.19f, 0.2f}, {0.19f, 0.92f}, {-0.19f, 0.92f}}, 0.12f);
    const raster::Path slice = nigiri_slice_path();

    sig::standard_shadow(pen, rice);
    pen.fill_shader(rice, linear({-0.19f, 0.0f}, {0.19f, 0.0f}, {{0.0f, hex(0xFFFFFF)}, {1.0f, hex(0xCED4E0)}}));
    if (const auto inside = pen.mask(rice)) {
        // Thirty grains, outlined only. For hash values h in 0…1, x = 0.34h − 0.17 and y = 0.66h +
        // 0.24 spread them over −0.17…0.17 and 0.24…0.9.
        for (std::uint32_t i = 0; i < 30; ++i) {
            const std::uint32_t q = i * 0xDAA66D2Bu;
            const float x = 0.34f * hash_unit(q + 0xCDAB8C44u) - 0.17f;
            const float y = 0.66f * hash_unit(q + 0x6BE305FDu) + 0.24f;
            pen.stroke_masked(*inside, turned_oval(x, y, 0.056f, 0.028f, hash_unit(q + 0x0A1A7FB6u) * 180.0f),
                              hex(0xAAB2C4, 0x8C), 0.006f);
        }
    }
    // The rice outline goes down before the slice, so the slice covers it where the two overlap.
    pen.stroke(rice, hex(0x969CAC, 0xD2), 0.014f);

    pen.shadow(slice, 0.02f, 0.035f, 0.03f, hex(0x3C0A00, 0x64));
    pen.fill_shader(slice, linear({-0.155f, 0.0f}, {0.155f, 0.0f},
                                  {{0.0f, hex(0xFFA470)}, {0.5f, hex(0xFA7646)}, {1.0f, hex(0xD24C2C)}}));
    if (const auto inside = pen.mask(slice)) {
        for (int i = 0; i < 8; ++i) {
            // Stripes at y = 0.1 to 1.01 in steps of 0.13, each a wide pale stroke with a narrower
            // brighter one on top.
            const raster::Path stripe = fat_stripe_path(0.1f + 0.13f * float(i));
            pen.stroke_masked(*inside, stripe, hex(0xFFE2CE, 0xAA), 0.026f);
            pen.stroke_masked(*inside, stripe, hex(0xFFF6EC, 0xBE), 0.009f);
        }
        // A translucent top-to-bottom wash over the stripes: white at the point, deep red at the
        // far end.
        pen.fill_shader_masked(*inside, slice,
                               linear({0.0f, 0.0f}, {0.0f, 1.02f}, {{0.0f, hex(0xFFFFFF, 0x28)}, {1.0f, hex(0x781400, 0x3C)}}));
    }

    // Outside the slice before t = 0.15 and after t = 0.65.
    const float gleam = 1.3f * smooth_step((t - 0.15f) / 0.5f) - 0.15f;
    horizontal_band(pen, slice, gleam, 0.09f, hex(0xFFFFFF, 0x96));

    for (int k = 0; k < 2; ++k) {
        // k = 1 runs half a loop behind, so the two sparkles peak alternately: k = 0 at t = 0.5
        // and k = 1 at t = 0.
        const float wave = 0.5f - 0.5f * std::cos(two_pi * (t + 0.5f * float(k)));
        // Cubing sharpens each pulse; below 0.02 (wave under about 0.27) the sparkle is skipped.
        const float s = wave * wave * wave;
        if (s > 0.02f) {
            const Point at = nigiri_sparkles[std::size_t(k)];
            pen.fill(sig::sparkle_path(at.x, at.y, 0.045f * s), hex(0xFFFFFF, alpha_of(s)));
        }
    }

    pen.stroke(slice, hex(0x96321E, 0xD2), 0.014f);
}

void draw_chopsticks(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);

    // Shut during 0.36 … 0.70; the gap between the tips is 0.15 open, 0.04 shut.
    const float close = smooth_step((t - 0.28f) / 0.08f) * (1.0f - smooth_step((t - 0.7f) / 0.22f));
    // smooth_step's argument runs 0 to 1 as t goes from 0.28 to 0.36, and the release runs over
    // 0.70 to 0.92. At full close the gap is 0.15 − 0.11 = 0.04.
    const float gap = 0.15f - 0.11f * close;

    // Square to the second stick, on its left.
    const Point first_tip = times(gap, {-0.908f, 0.419f});
    // The first stick always aims at the fixed point (0.35614, 0.91498), so a changing gap also
    // tilts it.
    const Point towards{0.35614f - first_tip.x, 0.91498f - first_tip.y};
    const float length = std::hypot(towards.x, towards.y);
    // Drawn first, so the second stick, with its tip at the origin, lies over it.
    draw_chopstick(pen, first_tip, {towards.x / length, towards.y / length});
    draw_chopstick(pen, {0.0f, 0.0f}, {0.419f, 0.908f});

    // The snap flash rises over 0.33 to 0.37 and falls over 0.38 to 0.50, around the moment the
    // tips close.
    const float f = smooth_step((t - 0.33f) / 0.04f) * (1.0f - smooth_step((t - 0.38f) / 0.12f));
    if (f > 0.0f) {
        // Halfway between the tips, since the second tip is at the origin.
        const Point mid = times(0.5f, first_tip);
        // Each stroke runs from 0.05 out to reach, which grows from 0.06 to 0.12 as f goes to 1.
        const float reach = 0.06f * (1.0f + f);
        for (const Point& u : snap_directions) {
            const raster::Path snap = segment(plus(mid, times(0.05f, u)), plus(mid, times(reach, u)));
            // A dark stroke under a thinner light one, the dark one at 0.7 of the flash's opacity.
            pen.stroke(snap, hex(0x28140A, alpha_of(0.7f * f)), 0.024f);
            pen.stroke(snap, hex(0xFFECB4, alpha_of(f)), 0.012f);
        }
    }
}

}  // namespace packs
