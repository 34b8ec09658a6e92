// War Fan (id 22) and Sashimono (id 23) of the Samurai collection.

#include "motion/sig/war_fan_sashimono.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/sig/design_helpers.h"
#include "motion/sig/drawing_terms.h"
#include "motion/sig/designs.h"
#include "motion/sig/sig_paths.h"

namespace sig {

namespace {

using terms::clamp01;
using terms::linear;
using terms::radial;
using terms::smooth;
using terms::solid;

// A circle path about (cx, cy) with the given radius, used for fills, strokes and as a clip.
raster::Path circle(float cx, float cy, float radius) {
    raster::Path path;
    (void)path.push_circle(cx, cy, radius);
    return path;
}

// A two-point path from a to b, used for strokes.
raster::Path line(raster::Point a, raster::Point b) {
    const std::array<raster::Point, 2> points{a, b};
    return motion::polygon_path(points);
}

// ---- War Fan ---------------------------------------------------------------

constexpr raster::Point hinge{0.16f, 0.96f};
// sqrt(0.16² + 0.96²), so the rim end of rib 0 is the hotspot (0, 0).
constexpr float rim_radius = 0.973241985f;    // hinge to hotspot
constexpr float paper_radius = 0.350367129f;  // 0.36 of the rim radius
// atan2(−0.96, −0.16). Ribs add angle to this, so rib 0 never moves as the fan opens.
constexpr float first_rib = -1.735945f;       // direction from the hinge to the hotspot
constexpr float stick_length = 0.37036714f;   // a little past where the paper starts
// 0.68 of the rim radius, halfway between the paper's inner edge at 0.36 and the rim.
constexpr float emblem_distance = 0.661804557f;
constexpr float emblem_radius = 0.15f;

raster::Point from_hinge(float distance, float angle) {
    return {hinge.x + distance * std::cos(angle), hinge.y + distance * std::sin(angle)};
}

// Rib i of 0 … 10 lies at i tenths of the spread past rib 0.
float rib_angle(float spread, int i) { return first_rib + float(i) * spread / 10.0f; }

}  // namespace

// Returns i × length / n for i from first to last inclusive: last − first + 1 values, or none if
// last < first. For example, (0, 16, 0.56, 16) gives 0, 0.035, …, 0.56.
std::vector<float> spaced_values(int first, int last, float length, int n) {
    std::vector<float> values;
    for (int i = first; i <= last; ++i) values.push_back(float(i) * length / float(n));
    return values;
}

// 58° until t = 0.05, fully open at 102° from t = 0.3 to 0.62, and closed again by t = 0.9. At t =
// 0.4, a = 1 and b = 0, so 102° ≈ 1.780 rad.
float war_fan_spread(float t) {
    const float a = clamp01(4.0f * (t - 0.05f));
    const float b = clamp01((t - 0.62f) / (0.9f - 0.62f));
    const float degrees = 58.0f + 44.0f * smooth(a) * (1.0f - smooth(b));
    return degrees * (motion::kPi / 180.0f);
}

raster::Point war_fan_rim(float spread, int i) { return from_hinge(rim_radius, rib_angle(spread, i)); }

raster::Point war_fan_emblem_centre(float spread) {
    return from_hinge(emblem_distance, first_rib + 0.55f * spread);
}

void draw_war_fan(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const float spread = war_fan_spread(t);
    std::array<float, 11> rib{};
    for (int i = 0; i <= 10; ++i) rib[i] = rib_angle(spread, i);

    // The paper band only, rim out and inner edge back. It clips the emblem and takes the outline.
    raster::Path leaf;
    for (int i = 0; i <= 10; ++i) {
        const raster::Point p = from_hinge(rim_radius, rib[i]);
        if (i == 0) {
            leaf.move_to(p.x, p.y);
        } else {
            leaf.line_to(p.x, p.y);
        }
    }
    for (int i = 10; i >= 0; --i) {
        const raster::Point p = from_hinge(paper_radius, rib[i]);
        leaf.line_to(p.x, p.y);
    }
    leaf.close();

    // The full wedge from the hinge, used only for the shadow.
    raster::Path fan;
    fan.move_to(hinge.x, hinge.y);
    for (int i = 0; i <= 10; ++i) {
        const raster::Point p = from_hinge(rim_radius, rib[i]);
        fan.line_to(p.x, p.y);
    }
    fan.close();
    standard_shadow(pen, fan);

    // Sticks end 0.02 past the paper's inner edge, and the panels drawn next hide their tips.
    for (int i = 1; i <= 9; ++i) {
        const raster::Path stick = line(hinge, from_hinge(stick_length, rib[i]));
        pen.stroke(stick, motion::rgba(0x3C, 0x24, 0x0A, 230), 0.028f);
        pen.stroke(stick, motion::rgba(0xE2, 0xB2, 0x5C), 0.016f);
    }

    // Even panels carry the lighter blue; each darkens toward the hinge.
    static constexpr std::array<motion::ColorStop, 2> light{{{0.0f, motion::rgba(0x24, 0x32, 0x64)},
                                                             {1.0f, motion::rgba(0x3A, 0x4E, 0x8C)}}};
    static constexpr std::array<motion::ColorStop, 2> dark{{{0.0f, motion::rgba(0x12, 0x1A, 0x3C)},
                                                            {1.0f, motion::rgba(0x1E, 0x2A, 0x58)}}};
    std::array<raster::Path, 10> panels;
    // Each panel spans two neighbouring ribs. Its gradient follows the panel's middle angle, and
    // the paths are kept so the emblem can be darkened per panel.
    for (int j = 0; j < 10; ++j) {
        const std::array<raster::Point, 4> corners{from_hinge(paper_radius, rib[j]), from_hinge(rim_radius, rib[j]),
                                                   from_hinge(rim_radius, rib[j + 1]),
                                                   from_hinge(paper_radius, rib[j + 1])};
        panels[j] = motion::polygon_path(corners);
        const float middle = (rib[j] + rib[j + 1]) / 2.0f;
        pen.fill_shader(panels[j], linear(from_hinge(paper_radius, middle), from_hinge(rim_radius, middle),
                                          j % 2 == 0 ? light : dark));
    }

    const raster::Point centre = war_fan_emblem_centre(spread);
    const raster::Path emblem = circle(centre.x, centre.y, emblem_radius);
    static constexpr std::array<motion::ColorStop, 2> emblem_stops{{{0.0f, motion::rgba(0xFF, 0x5A, 0x46)},
                                                                    {1.0f, motion::rgba(0xC8, 0x14, 0x1E)}}};
    pen.fill_shader_clipped(leaf, emblem, radial({centre.x - 0.04f, centre.y - 0.05f}, 0.2f, emblem_stops));
    // Darkening the emblem on the odd, dark panels keeps the pleats visible through it.
    for (int j = 1; j < 10; j += 2) {
        pen.fill_shader_clipped(panels[j], emblem, solid(motion::rgba(0x14, 0x00, 0x1E, 80)));
    }

    for (int i = 1; i <= 9; ++i) {
        pen.stroke(line(from_hinge(paper_radius, rib[i]), from_hinge(rim_radius, rib[i])),
                   motion::rgba(0xD2, 0xAA, 0x5A, 140), 0.008f);
    }
    pen.stroke(leaf, motion::rgba(0x0C, 0x10, 0x24, 230), 0.016f);

    // The outer ribs become guards. Each starts 0.07 behind the hinge and is drawn last, over the
    // paper's side edges.
    for (const float angle : {rib[0], rib[10]}) {
        const raster::Path guard = line(from_hinge(-0.07f, angle), from_hinge(rim_radius, angle));
        pen.stroke(guard, motion::rgba(0x0A, 0x08, 0x0A, 245), 0.05f);
        pen.stroke(guard, motion::rgba(0xE8, 0xBE, 0x64), 0.026f);
        pen.stroke(guard, motion::rgba(0xFF, 0xEC, 0xB4), 0.008f);
    }

    const raster::Path rivet = circle(hinge.x, hinge.y, 0.042f);
    static constexpr std::array<motion::ColorStop, 2> rivet_stops{{{0.0f, motion::rgba(0xFF, 0xF0, 0xB4)},
                                                                   {1.0f, motion::rgba(0xAA, 0x6E, 0x14)}}};
    pen.fill_shader(rivet, radial({0.15f, 0.948f}, 0.05f, rivet_stops));
    pen.stroke(rivet, motion::rgba(0x3C, 0x22, 0x04, 230), 0.012f);
}

// ---- Sashimono -------------------------------------------------------------

namespace {

// The banner's length along x, from the pole side to the tips of the tail.
constexpr float banner_length = 0.56f;
constexpr float pole_gap = 0.02f;  // the banner hangs this far right of the pole's axis
// The notch cuts this far in from the tips, so it sits at x = 0.44.
constexpr float notch_depth = 0.12f;

// Passes the corners to rounded_polygon_path in the order top-left, top-right, bottom-right,
// bottom-left, with the given corner radius.
raster::Path rounded_box(float left, float top, float right, float bottom, float radius) {
    const std::array<raster::Point, 4> corners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    return rounded_polygon_path(corners, radius);
}

}  // namespace

// Top edge at x along the banner. u runs from 0 at the pole to 1 at the tip, so the wave amplitude
// 0.045u is zero at the pole and full at the tip, while 0.03u² lets the tip sag. The phase 1.5x −
// t moves crests toward the tip as t grows, with a wavelength of 1/1.5 ≈ 0.67. At x = 0 the edge
// is 0.32 for every t.
float sashimono_top(float x, float t) {
    const float u = x / banner_length;
    return 0.32f + 0.045f * u * std::sin(motion::kTwoPi * (1.5f * x - t)) + 0.03f * (u * u);
}

// Bottom edge: the same wave shifted by 0.5 rad around 0.66. It sags 0.05u², more than the top, so
// the tip droops. At x = 0 it is 0.66 for every t.
float sashimono_bottom(float x, float t) {
    const float u = x / banner_length;
    return 0.66f + 0.045f * u * std::sin(motion::kTwoPi * (1.5f * x - t) + 0.5f) + 0.05f * (u * u);
}

// Shade of strip c. Here 0.75(x0 + x1) equals 1.5 × the strip's midpoint, so colour follows the
// same travelling wave as the edges, shifted by 1.3 rad. s runs 0 … 1, blending from (132, 10, 22)
// to (236, 52, 48).
std::uint32_t sashimono_strip_colour(int c, float t) {
    const std::vector<float> x = spaced_values(c, c + 1, banner_length, 16);
    const float s = 0.5f + 0.5f * std::cos(motion::kTwoPi * (0.75f * (x[0] + x[1]) - t) + 1.3f);
    return motion::rgba(std::uint8_t(std::round(132.0f + 104.0f * s)), std::uint8_t(std::round(10.0f + 42.0f * s)),
                        std::uint8_t(std::round(22.0f + 26.0f * s)));
}

// A flash at the finial. It rises over t 0.5 … 0.56, stays full until 0.58, fades out by 0.72, and
// is zero outside 0.5 … 0.72.
float sashimono_glint(float t) {
    return smooth(clamp01((t - 0.5f) / (0.56f - 0.5f))) * (1.0f - smooth(clamp01((t - 0.58f) / (0.72f - 0.58f))));
}

void draw_sashimono(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);
    // 17 sample xs, 0.035 apart, shared by the outline, the strips and their colours.
    const std::vector<float> x = spaced_values(0, 16, banner_length, 16);

    raster::Path banner;
    // Starts at the pole-side top corner, where the top edge is 0.32 for every t, so this corner
    // never moves.
    banner.move_to(pole_gap, 0.32f);
    for (int k = 1; k <= 16; ++k) banner.line_to(pole_gap + x[k], sashimono_top(x[k], t));
    // The swallowtail notch lies 0.12 in from the tip, midway between the tip's top and bottom.
    // The wave nudges it with a phase of 0.25, between the top's 0 and the bottom's 0.5.
    const float notch_x = banner_length - notch_depth;
    const float notch_y = (sashimono_top(banner_length, t) + sashimono_bottom(banner_length, t)) / 2.0f +
                          0.045f * (notch_x / banner_length) * std::sin(motion::kTwoPi * (1.5f * notch_x - t) + 0.25f);
    banner.line_to(pole_gap + notch_x, notch_y);
    banner.line_to(pole_gap + banner_length, sashimono_bottom(banner_length, t));
    // Returns along the bottom from sample 15, because the tip's bottom point was just added.
    for (int k = 15; k >= 0; --k) banner.line_to(pole_gap + x[k], sashimono_bottom(x[k], t));
    banner.close();
    standard_shadow(pen, banner);

    // Strips reach 0.05 past both edges and overlap the next by 0.002, so the
    // clip alone shapes the cloth and no seam shows between them.
    for (int c = 0; c < 16; ++c) {
        // Each strip follows the top and bottom edges at its own two xs, so it bends with the
        // cloth at this t.
        const std::array<raster::Point, 4> corners{{
            {x[c] + 0.02f, sashimono_top(x[c], t) - 0.05f},
            {x[c + 1] + 0.022f, sashimono_top(x[c + 1], t) - 0.05f},
            {x[c + 1] + 0.022f, sashimono_bottom(x[c + 1], t) + 0.05f},
            {x[c] + 0.02f, sashimono_bottom(x[c], t) + 0.05f},
        }};
        pen.fill_shader_clipped(banner, motion::polygon_path(corners), solid(sashimono_strip_colour(c, t)));
    }

    // The crest sits 0.25 along the banner and halfway between its edges there, so it rides the
    // wave.
    const float crest_x = pole_gap + 0.25f;
    const float crest_y = (sashimono_top(0.25f, t) + sashimono_bottom(0.25f, t)) / 2.0f;
    const std::uint32_t crest_red = motion::rgba(0xBE, 0x18, 0x20);
    pen.fill(circle(crest_x, crest_y, 0.088f), motion::rgba(0xFA, 0xF4, 0xE8));
    pen.stroke(circle(crest_x, crest_y, 0.072f), crest_red, 0.012f);
    // Three dots at radius 0.033 from the crest centre: the first toward −y, then one every 120°.
    for (int i = 0; i < 3; ++i) {
        const float a = -motion::kHalfPi + motion::kTwoPi * float(i) / 3.0f;
        pen.fill(circle(crest_x + 0.033f * std::cos(a), crest_y + 0.033f * std::sin(a), 0.024f), crest_red);
    }
    // Stroked after the strips and the crest, over every fill of the banner.
    pen.stroke(banner, motion::rgba(0x46, 0x00, 0x0A, 220), 0.016f);

    // Drawn after the banner: the pole's right side at 0.024 overlaps the banner's pole edge at
    // pole_gap 0.02 and hides it.
    const raster::Path pole = rounded_box(-0.024f, 0.22f, 0.024f, 1.14f, 0.012f);
    standard_shadow(pen, pole);
    static constexpr std::array<motion::ColorStop, 3> wood{{{0.0f, motion::rgba(0x5A, 0x3C, 0x28)},
                                                            {0.5f, motion::rgba(0x28, 0x18, 0x10)},
                                                            {1.0f, motion::rgba(0x0E, 0x08, 0x06)}}};
    pen.fill_shader(pole, linear({-0.024f, 0.0f}, {0.024f, 0.0f}, wood));
    // Gold bands at three heights, ±0.03 wide against the pole's ±0.024, so they stand proud of
    // it.
    for (const float y : {0.33f, 0.65f, 1.0f}) {
        pen.fill(rounded_box(-0.03f, y - 0.014f, 0.03f, y + 0.014f, 0.008f), motion::rgba(0xD6, 0xA0, 0x3C));
    }
    pen.stroke(pole, motion::rgba(0x0A, 0x06, 0x04, 220), 0.012f);

    // The spearhead runs from the hotspot at (0, 0) down to 0.21, with curved sides up to 0.13.
    raster::Path finial;
    finial.move_to(0.0f, 0.0f);
    finial.quad_to(0.05f, 0.08f, 0.05f, 0.13f);
    finial.line_to(0.022f, 0.21f);
    finial.line_to(-0.022f, 0.21f);
    finial.line_to(-0.05f, 0.13f);
    finial.quad_to(-0.05f, 0.08f, 0.0f, 0.0f);
    finial.close();
    standard_shadow(pen, finial);
    // The two halves are straight-sided and sit inside the curved outline.
    static constexpr std::array<raster::Point, 4> left_half{
        {{0.0f, 0.0f}, {-0.05f, 0.13f}, {-0.022f, 0.21f}, {0.0f, 0.21f}}};
    static constexpr std::array<raster::Point, 4> right_half{
        {{0.0f, 0.0f}, {0.0f, 0.21f}, {0.022f, 0.21f}, {0.05f, 0.13f}}};
    static constexpr std::array<motion::ColorStop, 2> lit{{{0.0f, motion::rgba(0xFF, 0xFF, 0xFF)},
                                                           {1.0f, motion::rgba(0xC8, 0xCE, 0xDC)}}};
    static constexpr std::array<motion::ColorStop, 2> shaded{{{0.0f, motion::rgba(0xBE, 0xC6, 0xD6)},
                                                              {1.0f, motion::rgba(0x6E, 0x76, 0x88)}}};
    // Left half lit, right half shaded. Both gradients darken from the point toward the base.
    pen.fill_shader(motion::polygon_path(left_half), linear({0.0f, 0.0f}, {0.0f, 0.21f}, lit));
    pen.fill_shader(motion::polygon_path(right_half), linear({0.0f, 0.0f}, {0.0f, 0.21f}, shaded));
    pen.stroke(finial, motion::rgba(0x1E, 0x22, 0x2E, 220), 0.014f);

    // A collar over the finial's base at 0.21 and the pole's top at 0.22, covering the gap between
    // them.
    pen.fill(rounded_box(-0.03f, 0.2f, 0.03f, 0.245f, 0.01f), motion::rgba(0xDC, 0xAA, 0x3C));

    const float glint = sashimono_glint(t);
    // Skipped while the glint is zero. Size and alpha both scale with it: a glint of 0.5 gives
    // radius 0.045 and alpha 127.
    if (glint > 0.0f) {
        const auto a = std::uint8_t(std::clamp(255.0f * glint, 0.0f, 255.0f));
        pen.fill(sparkle_path(0.0f, 0.03f, 0.09f * glint), motion::rgba(0xFF, 0xFF, 0xFF, a));
    }
}

}  // namespace sig
