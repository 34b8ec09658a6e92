// The Kintsugi collection: the arrow as black lacquer, jade or porcelain
// mended with gold. Black Kintsugi lets molten gold run down its seams one
// after the other; Jade Kintsugi pulses its seams' shine and sweeps a glint;
// Porcelain Kintsugi breaks along a crack, swings its lower piece open,
// snaps it shut and lights the crack.

#include "motion/packs/kintsugi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/packs/designs.h"
#include "motion/paths.h"

namespace packs {

using namespace sig::terms;

namespace {

// An unclosed path through the seam's points; every gold line, run and crack here goes through it.
raster::Path open_polyline(Seam points) { return packs::polyline_path(points); }

// --- Black Kintsugi -------------------------------------------------------

constexpr std::array<raster::Point, 6> black_seam_1{{
    {-0.05f, 0.12f}, {0.06f, 0.2f}, {0.1f, 0.33f}, {0.2f, 0.42f}, {0.26f, 0.56f}, {0.36f, 0.66f}}};
// Seams 2, 3 and 4 start at the points (0.1, 0.33), (0.2, 0.42) and (0.36, 0.66) of seam 1, so
// they branch off it.
constexpr std::array<raster::Point, 4> black_seam_2{{{0.1f, 0.33f}, {0.03f, 0.46f}, {0.08f, 0.6f}, {-0.05f, 0.78f}}};
constexpr std::array<raster::Point, 4> black_seam_3{{{0.2f, 0.42f}, {0.34f, 0.47f}, {0.46f, 0.56f}, {0.66f, 0.6f}}};
constexpr std::array<raster::Point, 3> black_seam_4{{{0.36f, 0.66f}, {0.34f, 0.82f}, {0.42f, 1.04f}}};
// Seam k runs from run_starts[k].
constexpr std::array<Seam, 4> black_seams{{black_seam_1, black_seam_2, black_seam_3, black_seam_4}};
// When each seam's run sets off; every run takes 0.32 of the loop.
constexpr std::array<float, 4> run_starts{{0.04f, 0.16f, 0.22f, 0.34f}};

// --- Jade Kintsugi --------------------------------------------------------

constexpr std::array<raster::Point, 6> jade_seam_1{{
    {0.4f, 0.3f}, {0.3f, 0.4f}, {0.18f, 0.44f}, {0.12f, 0.58f}, {0.0f, 0.66f}, {-0.05f, 0.7f}}};
// Seams 2 and 3 branch from the points (0.18, 0.44) and (0.12, 0.58) of seam 1.
constexpr std::array<raster::Point, 4> jade_seam_2{{{0.18f, 0.44f}, {0.1f, 0.3f}, {0.02f, 0.22f}, {-0.05f, 0.2f}}};
constexpr std::array<raster::Point, 4> jade_seam_3{{{0.12f, 0.58f}, {0.24f, 0.7f}, {0.3f, 0.86f}, {0.5f, 0.96f}}};
constexpr std::array<Seam, 3> jade_seams{{jade_seam_1, jade_seam_2, jade_seam_3}};

// --- Porcelain Kintsugi ---------------------------------------------------

constexpr std::array<raster::Point, 6> crack{{
    {-0.1f, 0.72f}, {0.08f, 0.66f}, {0.16f, 0.72f}, {0.26f, 0.64f}, {0.4f, 0.62f}, {0.7f, 0.52f}}};

// The crack closed round one side: `far_y` is where the piece's polygon
// reaches beyond the arrow (above it for the upper piece, below for the lower).
raster::Path piece_polygon(float far_y) {
    // The crack's six points, then (0.7, far_y) and (−0.1, far_y); closing the path returns to the
    // crack's first point.
    std::array<raster::Point, crack.size() + 2> points{};
    for (std::size_t i = 0; i < crack.size(); ++i) points[i] = crack[i];
    points[crack.size()] = {0.7f, far_y};
    points[crack.size() + 1] = {-0.1f, far_y};
    return motion::polygon_path(points);
}

// The centre of a leaf and its turn in degrees.
struct Leaf {
    float x;
    float y;
    float degrees;
};
constexpr std::array<Leaf, 5> leaves{{
    {0.08f, 0.42f, 40.0f}, {0.27f, 0.42f, -30.0f}, {0.12f, 0.3f, 70.0f}, {0.22f, 0.8f, 20.0f}, {0.36f, 0.78f, -50.0f}}};

// A brush stroke along the circle about (cx, cy) of radius r, from a0 to a1.
struct Arc {
    float cx, cy, r, a0, a1;
};
constexpr std::array<Arc, 3> brush_arcs{{
    {0.18f, 0.5f, 0.15f, 3.4f, 5.6f}, {0.02f, 0.24f, 0.12f, -0.6f, 1.4f}, {0.3f, 0.86f, 0.12f, 3.6f, 5.4f}}};

}  // namespace

// The gold's three channels run from 206, 148, 36 at shine 0 to 255, 228, 130 at shine 1, packed
// low byte first with full alpha in the top byte.
void gold_seams(const motion::Pen& pen, const raster::Path& clip, std::span<const Seam> seams, float shine) {
    const std::uint32_t gold = std::uint32_t(channel(206.0f + 49.0f * shine)) |
                               std::uint32_t(channel(148.0f + 80.0f * shine)) << 8 |
                               std::uint32_t(channel(36.0f + 94.0f * shine)) << 16 | 0xFF000000u;
    // The highlight's alpha is cut to a whole number, not rounded.
    const float highlight_alpha = std::min(std::max(110.0f + 130.0f * shine, 0.0f), 255.0f);
    // Shine 0.25 gives 142.5, so alpha 142.
    const std::uint32_t highlight = hex(0xFFF8D6, std::uint8_t(highlight_alpha));
    // Three strokes per seam, widest first: a dark edge, the gold, then the highlight. All are
    // clipped, so seams stop at the clip's edge.
    for (const Seam seam : seams) {
        const raster::Path path = open_polyline(seam);
        pen.stroke_clipped(clip, path, hex(0x603E0A, 230), 0.034f);
        pen.stroke_clipped(clip, path, gold, 0.02f);
        pen.stroke_clipped(clip, path, highlight, 0.007f);
    }
}

// n points give n − 1 lengths; zero or one point gives none.
std::vector<float> segment_lengths(std::span<const raster::Point> points) {
    std::vector<float> lengths;
    for (std::size_t i = 1; i < points.size(); ++i)
        lengths.push_back(std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
    return lengths;
}

// Walks the segments, spending visible on each whole one and stopping partway into the first that
// is longer than what is left. Lengths 0.1 and 0.2 with visible 0.15 give the first segment whole
// and a quarter of the second. A visible length at or past the total gives the whole seam.
raster::Path revealed_seam(Seam seam, std::span<const float> lengths, float visible) {
    raster::Path path;
    if (seam.empty()) return path;
    path.move_to(seam[0].x, seam[0].y);
    // Stops at the shorter of lengths and the seam's segments.
    for (std::size_t i = 0; i < lengths.size() && i + 1 < seam.size(); ++i) {
        const raster::Point a = seam[i];
        const raster::Point b = seam[i + 1];
        const float length = lengths[i];
        if (visible >= length) {
            path.line_to(b.x, b.y);
            visible -= length;
            continue;
        }
        // visible < length here, so length > 0.
        const float f = visible / length;
        path.line_to(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
        break;
    }
    return path;
}

// Under the given transform this draws the body clipped to one piece of the crack, so each piece
// carries its own share of the picture and moves with the transform. An empty mask draws nothing.
void draw_porcelain_body(motion::Canvas& canvas, const raster::Transform& transform, const raster::Path& piece,
                         const raster::Path& body) {
    const motion::Pen pen(canvas, transform);
    auto mask = pen.mask(body);
    if (!mask) return;
    // The piece is intersected through the pen's mapping, so it moves with the body.
    mask->intersect_path(piece, raster::FillRule::NonZero, true, pen.mapping());

    pen.fill_shader_masked(*mask, body, linear({0.0f, 0.0f}, {0.5f, 1.0f}, {{0.0f, hex(0xFFFFFF)}, {1.0f, hex(0xDEE4F0)}}));
    for (const Arc& arc : brush_arcs)
        pen.stroke_masked(*mask, sig::arc_path24(arc.cx, arc.cy, arc.r, arc.a0, arc.a1), hex(0x1E3CA0, 220), 0.016f);
    for (const Leaf& leaf : leaves) {
        const raster::Path leaf_path =
            motion::rotate_path(oval(leaf.x - 0.04f, leaf.y - 0.018f, 0.08f, 0.036f), leaf.degrees, leaf.x, leaf.y);
        pen.fill_shader_masked(*mask, leaf_path, solid(hex(0x2E54BE, 200)));
    }
    // The mask keeps the inner half of each rim stroke: a white line along
    // the edge with a blue band inside it.
    pen.stroke_masked(*mask, body, hex(0x2846AA, 200), 0.06f);
    pen.stroke_masked(*mask, body, hex(0xFFFFFF), 0.03f);
    pen.fill_shader_masked(*mask, body,
                           radial({0.08f, 0.16f}, 0.4f, {{0.0f, hex(0xFFFFFF, 120)}, {1.0f, hex(0xFFFFFF, 0)}}));
    // Each piece strokes the whole crack in its own position, so when the pieces part each carries
    // half of the gold line.
    const raster::Path seam = open_polyline(crack);
    pen.stroke_masked(*mask, seam, hex(0xE2AA32), 0.034f);
    pen.stroke_masked(*mask, seam, hex(0xFFECA0), 0.012f);
    // The grey rim goes last, over the white line and the gold.
    pen.stroke_masked(*mask, body, hex(0x5A6482, 230), 0.034f);
}

// Static gold seams at shine 0.25, then molten runs that spread along each seam and fade out
// together.
void draw_kintsugi_black(motion::Canvas& canvas, float t) {
    const raster::Path arrow = sig::arrow_path();
    const motion::Pen pen(canvas);

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f},
                                  {{0.0f, hex(0x3A383E)}, {0.5f, hex(0x161518)}, {1.0f, hex(0x060608)}}));
    pen.fill_shader_clipped(arrow, arrow,
                            radial({0.1f, 0.2f}, 0.45f, {{0.0f, hex(0xFFFFFF, 46)}, {1.0f, hex(0xFFFFFF, 0)}}));
    pen.fill_shader_clipped(arrow, polygon({{0.025f, 0.1f}, {0.06f, 0.12f}, {0.05f, 0.48f}, {0.03f, 0.54f}}),
                            solid(hex(0xFFFFFF, 60)));
    gold_seams(pen, arrow, black_seams, 0.25f);

    // The argument of smooth_step goes from 0 to 1 as t goes from 0.7 to 0.95.
    const float fade = 1.0f - smooth_step((t - 0.7f) * 4.0f);
    const std::uint32_t glow = hex(0xFFC850, alpha_of(0.85f * fade));
    const std::uint32_t core = hex(0xFFFAE0, alpha_of(fade));
    for (std::size_t k = 0; k < black_seams.size(); ++k) {
        const std::vector<float> lengths = segment_lengths(black_seams[k]);
        float total = 0.0f;
        for (const float length : lengths) total += length;
        // A run covers its whole seam 0.32 after its start; seam 4, for example, from t = 0.34 to
        // 0.66.
        const float visible = smooth_step((t - run_starts[k]) / 0.32f) * total;
        // Nothing is drawn before a run has visibly started.
        if (visible < 0.001f) continue;
        const raster::Path run = revealed_seam(black_seams[k], lengths, visible);
        // The glow is not clipped and can spill past the arrow's edge; the core is clipped.
        soft_fill(pen, run, 0.03f, glow);
        pen.stroke_clipped(arrow, run, core, 0.013f);
    }

    pen.stroke(arrow, hex(0x000000, 240), 0.035f);
    pen.stroke(arrow, hex(0xC49846, 210), 0.012f);
}

void draw_kintsugi_jade(motion::Canvas& canvas, float t) {
    const raster::Path arrow = sig::arrow_path();
    const motion::Pen pen(canvas);

    pen.shadow(arrow, 0.03f, 0.06f, 0.05f, hex(0x002814, 110));
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f},
                                  {{0.0f, hex(0xAAE6BA)}, {0.5f, hex(0x3CA068)}, {1.0f, hex(0x0E5636)}}));
    pen.fill_shader_clipped(arrow, arrow,
                            radial({0.22f, 0.6f}, 0.32f, {{0.0f, hex(0xC8FFD2, 90)}, {1.0f, hex(0xC8FFD2, 0)}}));
    // Six soft spots whose places depend on k alone, not on t: x from 0.05 across 0.3 and y from
    // 0.2 across 0.6 of the hash.
    for (std::uint32_t k = 0; k < 6; ++k) {
        const float x = 0.05f + 0.3f * hash_unit(k * 0x9E3779B9u + 0xB8AB04E8u);
        const float y = 0.2f + 0.6f * hash_unit(k * 0x9E3779B9u + 0x1500875Cu);
        pen.fill_shader_clipped(arrow, circle(x, y, 0.08f),
                                radial({x, y}, 0.08f, {{0.0f, hex(0xEBFFF0, 50)}, {1.0f, hex(0xEBFFF0, 0)}}));
    }
    // Shine is 0 at t = 0 and 1 at t = 0.5.
    gold_seams(pen, arrow, jade_seams, 0.5f - 0.5f * std::cos(two_pi * t));

    const float g = smooth_step((t - 0.2f) / 0.6f);
    // Drawn only strictly inside the sweep; the band's place goes from −0.3 to 1.7 as t goes from
    // 0.2 to 0.8.
    if (g > 0.0f && g < 1.0f) sheen_band(pen, arrow, 2.0f * g - 0.3f, 0.24f, hex(0xF0FFF5, 120));

    pen.stroke(arrow, hex(0x0A3C22, 235), 0.035f);
    pen.stroke(arrow, hex(0xDCFFE6, 200), 0.012f);
}

void draw_kintsugi_porcelain(motion::Canvas& canvas, float t) {
    const raster::Path arrow = sig::arrow_path();
    const motion::Pen pen(canvas);

    // The argument of the first smooth_step goes from 0 to 1 over t 0.08 … 0.30, and that of the
    // second over 0.44 … 0.54; between the two the piece is fully open.
    const float opening = smooth_step((t - 0.08f) / 0.22f) * (1.0f - smooth_step((t - 0.44f) / 0.1f));
    // Fully open, the lower piece is turned 7° about (0.3, 0.64) and then moved by (0.035, 0.06).
    const raster::Transform lower =
        raster::Transform::from_rotate_at(7.0f * opening, 0.3f, 0.64f).post_translate(0.035f * opening, 0.06f * opening);

    sig::standard_shadow(pen, arrow);
    // The upper piece stays put and reaches y = −0.3; the lower one reaches 1.3 and moves.
    draw_porcelain_body(canvas, raster::Transform{}, piece_polygon(-0.3f), arrow);
    draw_porcelain_body(canvas, lower, piece_polygon(1.3f), arrow);

    // The light's first argument goes from 0 to 1 over t 0.5 … 0.55, after the piece has shut, and
    // its second over 0.56 … 0.85.
    const float a = smooth_step((t - 0.5f) / 0.05f) * (1.0f - smooth_step((t - 0.56f) / 0.29f));
    if (a > 0.0f) {
        // Points 1 … 4 of the crack, leaving out both of its end points.
        const raster::Path lit = open_polyline(Seam(crack).subspan(1, 4));
        const std::uint8_t alpha = alpha_of(std::min(a, 1.0f));
        soft_fill(pen, lit, 0.035f, hex(0xFFD25A, alpha));
        pen.stroke_clipped(arrow, lit, hex(0xFFFCE6, alpha), 0.014f);
    }
}

}  // namespace packs
