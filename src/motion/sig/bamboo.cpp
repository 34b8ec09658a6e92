// "Bamboo" of the Samurai collection: a slant-cut stalk with a swaying twig,
// drawn leaning like a cursor. It is modelled pointing down +y with its point
// at the hotspot and drawn through the object lean.

#include "motion/sig/bamboo.h"

#include <array>
#include <cmath>
#include <vector>

#include "motion/color.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/sig/designs.h"

namespace sig {

using namespace terms;

namespace {

constexpr std::array<Leaf, 3> bamboo_twig{{
    {-30.0f, 0.46f, 0.075f},
    {-66.0f, 0.4f, 0.068f},
    {-4.0f, 0.3f, 0.055f},
}};

constexpr raster::Point twig_stem{0.16f, 0.52f};

// A bamboo node: a shallow curve across the stalk, meant to be stroked.
raster::Path node_ring(float y) {
    raster::Path path;
    path.move_to(-0.01f, y);
    path.quad_to(0.085f, y + 0.03f, 0.18f, y);
    return path;
}

}  // namespace

raster::Path leaf_path(float length, float half_width) {
    raster::Path path;
    path.move_to(0.0f, 0.0f);
    path.quad_to(0.45f * length, -half_width, length, 0.0f);
    path.quad_to(0.45f * length, half_width, 0.0f, 0.0f);
    path.close();
    return path;
}

std::vector<raster::Path> bamboo_leaves(std::span<const Leaf> leaves, int first_index, float t, raster::Point stem) {
    std::vector<raster::Path> paths;
    paths.reserve(leaves.size());
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const float k = float(first_index + int(i));
        const Leaf& leaf = leaves[i];
        const float sway = 9.0f * std::sin(1.1f * k + two_pi * t) + 4.0f * std::sin(four_pi * t + k);
        const raster::Path turned = motion::rotate_path(leaf_path(leaf.length, leaf.half_width), leaf.angle + sway,
                                                        0.0f, 0.0f);
        paths.push_back(motion::translate_path(turned, stem.x, stem.y));
    }
    return paths;
}

void draw_bamboo(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    const raster::Path stalk = rounded({{0.0f, 0.0f}, {0.17f, 0.21f}, {0.17f, 1.12f}, {0.0f, 1.12f}}, 0.01f);

    // The leaves' gradient stays put while they sway.
    for (const raster::Path& leaf : bamboo_leaves(bamboo_twig, 0, t, twig_stem)) {
        standard_shadow(pen, leaf);
        pen.fill_shader(leaf, linear({0.16f, 0.32f}, {0.46f, 0.52f}, {{0.0f, hex(0xAADC64)}, {1.0f, hex(0x3C8228)}}));
        pen.stroke(leaf, hex(0x1E4614, 200), 0.01f);
    }
    for (int k = 0; k < 3; ++k) {
        const float kf = float(k);
        const Leaf& leaf = bamboo_twig[std::size_t(k)];
        const float a = (4.0f * std::sin(four_pi * t + kf) + 9.0f * std::sin(1.1f * kf + two_pi * t) + leaf.angle) *
                        degree;
        const float reach = 0.9f * leaf.length;
        pen.stroke(line(twig_stem, {twig_stem.x + reach * std::cos(a), twig_stem.y + reach * std::sin(a)}),
                   hex(0x32641E, 160), 0.006f);
    }

    standard_shadow(pen, stalk);
    pen.fill_shader(stalk, linear({0.0f, 0.0f}, {0.17f, 0.0f},
                                  {{0.0f, hex(0xBEDE78)}, {0.35f, hex(0x78B03C)}, {1.0f, hex(0x2E601E)}}));

    const auto inside = pen.mask(stalk);
    if (inside) {
        for (const float y : {0.5f, 0.92f}) {
            const raster::Path ring = node_ring(y);
            pen.stroke_masked(*inside, ring, hex(0x285014, 220), 0.03f);
            pen.stroke_masked(*inside, motion::translate_path(ring, 0.0f, 0.022f), hex(0xDCF0AA, 200), 0.01f);
        }
        for (int j = 0; j < 3; ++j) {
            const raster::Path turn = node_ring(0.43f + 0.022f * float(j));
            pen.stroke_masked(*inside, turn, hex(0x78541E), 0.022f);
            pen.stroke_masked(*inside, turn, hex(0xE2BA64), 0.012f);
        }
        // Rests above the stalk until t = 0.2 and at its foot from t = 0.8.
        const float c = 1.3f * smooth_step((t - 0.2f) / 0.6f) - 0.1f;
        pen.fill_shader_masked(*inside, rect(0.0f, c - 0.1f, 0.085f, c + 0.1f),
                               highlight_band(c - 0.1f, c + 0.1f, 0xFFFFE6, 110));
    }

    pen.stroke(stalk, hex(0x1A3810, 230), 0.016f);

    // The slant cut seen end-on: an oval of the cut's length turned to its
    // angle, atan2(0.21, 0.17), with the hollow inside it.
    constexpr float cut_degrees = 51.009003f;
    const raster::Path outer =
        motion::rotate_path(oval(-0.050092556f, 0.059999995f, 0.2701851f, 0.09f), cut_degrees, 0.085f, 0.105f);
    const raster::Path hollow =
        motion::rotate_path(oval(0.0031370595f, 0.084f, 0.18372588f, 0.052f), cut_degrees, 0.085f, 0.105f);
    pen.fill_shader(outer, linear({0.0f, 0.0f}, {0.17f, 0.21f}, {{0.0f, hex(0xFAEEB4)}, {1.0f, hex(0xD6C478)}}));
    pen.fill_shader(hollow, linear({0.0f, 0.0f}, {0.17f, 0.21f}, {{0.0f, hex(0x788232)}, {1.0f, hex(0x46561E)}}));
    pen.stroke(outer, hex(0x3C5A14, 220), 0.012f);

    pen.fill(oval(0.0f, 1.09f, 0.17f, 0.06f), hex(0x243C12));
}

}  // namespace sig
