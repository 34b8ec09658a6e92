// Sections: shared shapes, one drawing per emblem, dispatch.
#include "motion/fx/fx_emblems.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/fx/fx_layer_paint.h"
#include "motion/fx/fx_parts.h"
#include "motion/glow.h"
#include "motion/paths.h"

namespace fx {

// With the forms (fx_forms.h): the Moon's crescent, outer radius `size`.
raster::Path crescent_path(float size);

namespace {

using morlo::two_pi;
constexpr std::uint32_t kWhite = motion::rgba(255, 255, 255, 255);

using paint::circle;

// ---- shared shapes ------------------------------------------------------------

// r, g and b multiplied by f and truncated, alpha kept.
std::uint32_t scaled(std::uint32_t c, float f) {
    // The clamp stops a factor above 1 from wrapping past 255. Truncation means 200 × 0.3 gives
    // exactly 60, and 201 × 0.3 = 60.3 also gives 60.
    auto ch = [f](std::uint8_t v) { return std::uint8_t(std::clamp(std::trunc(float(v) * f), 0.0f, 255.0f)); };
    return motion::rgba(ch(motion::red(c)), ch(motion::green(c)), ch(motion::blue(c)), motion::alpha(c));
}

// Views the initializer list as a span for polygon_path. The list's storage lasts until the full
// call ends, so the view stays valid while the path is built.
raster::Path polygon(std::initializer_list<raster::Point> points) {
    return motion::polygon_path(std::span<const raster::Point>(points.begin(), points.size()));
}

raster::Path segment(float x0, float y0, float x1, float y1) {
    raster::Path path;
    path.move_to(x0, y0);
    path.line_to(x1, y1);
    return path;
}

// Floors circle radii at 0.001, so an emblem of size 0 still asks for a positive radius. Each
// circle call is checked, and nothing is drawn when it yields no path.
float r001(float r) { return std::max(r, 0.001f); }

// ---- emblems ------------------------------------------------------------------

void eye(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    // The glow goes under everything else, so the almond and its layers sit on top of it.
    if (auto g = circle(x, y, r001(0.7f * s))) motion::glow(canvas, *g, pal[2], 0.9f * s, 0.8f);
    // The blink is centred at t = 0.86 with half-width 0.05. The eye is shut at 0.86 and fully
    // open outside 0.81 to 0.91.
    const float open = blink_weight(t, 0.86f, 0.05f);
    // Below 0.1 openness the lids are drawn as one flat line, instead of an almond too thin to
    // read.
    if (open < 0.1f) {
        motion::stroke_path(canvas, segment(x - s, y, x + s, y), pal[3], 0.02f);
        return;
    }
    // The lid control points rise to 0.78 s above and below the centre line when fully open, and
    // shrink with openness.
    const float lid = 0.78f * s * open;
    raster::Path shape;
    shape.move_to(x - s, y);
    shape.cubic_to(x - 0.45f * s, y - lid, x + 0.45f * s, y - lid, x + s, y);
    shape.cubic_to(x + 0.45f * s, y + lid, x - 0.45f * s, y + lid, x - s, y);
    shape.close();
    motion::fill_path(canvas, shape, pal[4]);
    // The iris swings 0.22 s left and right once per loop, starting centred at t = 0.
    const float ix = x + 0.22f * s * std::sin(two_pi * t);
    // Iris, pupil, slit and glint are clipped to the almond, so they never spill past the lids
    // while the eye is half closed.
    if (auto iris = circle(ix, y, r001(0.52f * s))) motion::fill_path_clipped(canvas, shape, *iris, pal[2]);
    if (auto pupil = circle(ix, y, r001(0.34f * s))) motion::fill_path_clipped(canvas, shape, *pupil, pal[1]);
    if (auto slit = paint::ellipse(ix - 0.09f * s, y - 0.44f * s, 0.18f * s, 0.88f * s)) {
        motion::fill_path_clipped(canvas, shape, *slit, scaled(pal[0], 0.3f));
    }
    if (auto glint = circle(ix + 0.18f * s, y - 0.2f * s, r001(0.1f * s))) {
        motion::fill_path_clipped(canvas, shape, *glint, kWhite);
    }
    // The outline is stroked last so it covers the clipped edges of the inner layers.
    motion::stroke_path(canvas, shape, scaled(pal[0], 0.4f), 0.022f);
}

void face(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    // The face blinks at mid-loop. The 0.15 floor on m keeps the closed eyes as thin slits rather
    // than letting them vanish.
    const float open = blink_weight(t, 0.5f, 0.04f);
    const float m = std::max(open, 0.15f);
    const std::uint32_t ink = scaled(pal[0], 0.5f);
    for (float e : {-1.0f, 1.0f}) {
        // The box is centred at (x ± 0.42 s, y − 0.08 s) for every m, so the blink squeezes each
        // eye about its middle instead of from the top.
        if (auto eye = paint::ellipse(x + 0.42f * s * e - 0.13f * s, y - 0.08f * s - 0.16f * s * m, 0.26f * s,
                                      0.32f * s * m)) {
            motion::fill_path(canvas, *eye, ink);
        }
        // The white catch-light shows only while the eyes are more than half open.
        if (open > 0.5f) {
            if (auto dot = circle(x + 0.42f * s * e + 0.04f * s, y - 0.14f * s, r001(0.05f * s))) {
                motion::fill_path(canvas, *dot, kWhite);
            }
        }
        if (auto cheek = circle(x + 0.72f * s * e, y + 0.2f * s, r001(0.15f * s))) {
            motion::fill_path(canvas, *cheek, motion::rgba(255, 110, 150, 140));
        }
    }
    raster::Path mouth;
    mouth.move_to(x - 0.16f * s, y + 0.2f * s);
    mouth.quad_to(x - 0.08f * s, y + 0.34f * s, x, y + 0.22f * s);
    mouth.quad_to(x + 0.08f * s, y + 0.34f * s, x + 0.16f * s, y + 0.2f * s);
    // The stroke width adds a fixed 0.004 so the mouth stays visible when s is tiny.
    motion::stroke_path(canvas, mouth, ink, 0.05f * s + 0.004f);
}

void sigil(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    if (auto ring = circle(x, y, r001(s))) {
        motion::glow(canvas, *ring, pal[2], 0.05f, 0.8f);
        motion::stroke_path(canvas, *ring, pal[3], 0.016f);
    }
    if (auto inner = circle(x, y, r001(0.78f * s))) {
        motion::stroke_path(canvas, *inner, at_opacity(pal[3], 0.6f), 0.008f);
    }
    // Eight ticks, 45° apart, run between radii 0.78 s and s. They advance by t × 45°, so at t = 1
    // each tick lands where the next one began and the loop joins.
    for (int j = 0; j < 8; ++j) {
        const float a = (float(j) + t) * morlo::pi / 4.0f;
        const float c = std::cos(a), sn = std::sin(a);
        motion::stroke_path(canvas, segment(x + 0.78f * s * c, y + 0.78f * s * sn, x + s * c, y + s * sn),
                            pal[3], 0.012f);
    }
    const auto tri = triangle_points(t, x, y, s);
    motion::stroke_path(canvas, motion::polygon_path(tri), pal[4], 0.014f);
    if (auto dot = circle(x, y, r001(0.14f * s))) motion::fill_path(canvas, *dot, pal[4]);
}

void core(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    // The radius breathes from 0.55 s at t = 0 to 0.75 s at t = 0.5 and back.
    const float r = (0.55f + 0.2f * (0.5f - 0.5f * std::cos(two_pi * t))) * s;
    if (auto g = circle(x, y, r001(0.6f * r))) motion::glow(canvas, *g, pal[2], 1.1f * s, 1.0f);
    if (auto orb = circle(x, y, r001(r))) motion::fill_path(canvas, *orb, pal[3]);
    if (auto heart = circle(x, y, r001(0.55f * r))) motion::fill_path(canvas, *heart, pal[4]);
}

void sparkle(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    // The star pulses twice per loop, between 0.8 s and 1.05 s. It also turns a quarter turn per
    // loop, which a four-pointed star repeats exactly.
    const float r = (0.8f + 0.25f * (0.5f - 0.5f * std::cos(2.0f * two_pi * t))) * s;
    raster::Path star = motion::translate_path(motion::star_path(r, 0.28f * r, morlo::pi * t / 2.0f, 4), x, y);
    motion::glow(canvas, star, pal[3], 0.05f, 1.0f);
    motion::fill_path(canvas, star, pal[4]);
}

void heart(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    // u is the fractional part of 2t, giving two beats per loop. Each beat is a strong bump at u =
    // 0 and a weaker 0.6 bump at u = 0.22. At u = 0, beat ≈ 1, so the heart grows to 0.8 s × 1.18
    // ≈ 0.94 s.
    const float u = 2.0f * t - std::trunc(2.0f * t);
    const float a = u / 0.08f;
    const float b = (u - 0.22f) / 0.08f;
    const float beat = std::exp(-(a * a)) + 0.6f * std::exp(-(b * b));
    raster::Path shape = motion::translate_path(motion::heart_path((1.0f + 0.18f * beat) * 0.8f * s), x, y);
    motion::glow(canvas, shape, pal[2], 0.05f, 0.6f + 0.4f * beat);
    motion::fill_path(canvas, shape, pal[2]);
    if (auto hl = circle(x - 0.3f * s, y - 0.25f * s, r001(0.16f * s))) {
        motion::fill_path(canvas, *hl, at_opacity(pal[4], 0.85f));
    }
}

void gem(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    // Five corners make the stone's outline. The table facet drawn next shares its two top
    // corners.
    raster::Path outline = polygon({{x - 0.8f * s, y - 0.2f * s}, {x - 0.45f * s, y - 0.62f * s},
                                    {x + 0.45f * s, y - 0.62f * s}, {x + 0.8f * s, y - 0.2f * s},
                                    {x, y + 0.85f * s}});
    motion::glow(canvas, outline, pal[3], 0.04f, 0.6f + 0.4f * (0.5f - 0.5f * std::cos(two_pi * t)));
    motion::fill_path(canvas, outline, pal[2]);
    raster::Path table = polygon({{x - 0.45f * s, y - 0.62f * s}, {x + 0.45f * s, y - 0.62f * s},
                                  {x + 0.25f * s, y - 0.2f * s}, {x - 0.25f * s, y - 0.2f * s}});
    motion::fill_path(canvas, table, at_opacity(pal[4], 0.7f));
    motion::stroke_path(canvas, outline, pal[4], 0.008f);
    // The glint shows only during the first half-loop, while the sine is positive. The 0.001 added
    // to both radii keeps the star valid when g is 0.
    const float g = std::max(std::sin(two_pi * t), 0.0f);
    raster::Path glint = motion::translate_path(
        motion::star_path(0.5f * s * g + 0.001f, 0.12f * s * g + 0.001f, 0.0f, 4), x + 0.5f * s, y - 0.55f * s);
    motion::fill_path(canvas, glint, kWhite);
}

void crescent(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    // The crescent is rocked by up to 12 either way about its own origin, then moved to (x, y).
    // Turning before moving keeps the pivot at the emblem's centre.
    raster::Path moon = motion::rotate_path(crescent_path(0.85f * s), 12.0f * std::sin(two_pi * t), 0.0f, 0.0f);
    moon = motion::translate_path(moon, x, y);
    motion::glow(canvas, moon, pal[3], 0.05f, 0.8f);
    motion::fill_path(canvas, moon, pal[4]);
}

void flower(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    // One petal is built once, offset from the origin, so turning it about the origin fans the
    // copies out. Five copies sit 72° apart and advance 72 t degrees, so at t = 1 each petal
    // reaches the next one's place.
    auto petal = paint::ellipse(0.1f * s, -0.28f * s, 0.9f * s, 0.56f * s);
    if (petal) {
        for (int k = 0; k < 5; ++k) {
            const float theta = (72.0f * float(k) + 72.0f * t) * morlo::pi / 180.0f;
            raster::Path placed = paint::turn_and_place(*petal, theta, x, y);
            motion::fill_path(canvas, placed, pal[3]);
            motion::stroke_path(canvas, placed, at_opacity(pal[2], 0.8f), 0.008f);
        }
    }
    if (auto centre = circle(x, y, r001(0.3f * s))) {
        // The flower centre is colour 4 moved 60% of the way toward a fixed warm yellow.
        motion::fill_path(canvas, *centre, mix(pal[4], motion::rgba(255, 210, 80, 255), 0.6f));
    }
}

void bolt(motion::Canvas& canvas, const FxPalette& pal, float t, float x, float y, float s) {
    raster::Path shape = polygon({{x + 0.15f * s, y - s}, {x - 0.45f * s, y + 0.1f * s}, {x - 0.02f * s, y + 0.1f * s},
                                  {x - 0.2f * s, y + s}, {x + 0.45f * s, y - 0.15f * s}, {x + 0.02f * s, y - 0.15f * s}});
    // The glow strength is 0.6 plus 0.4 times a value drawn from the frame's seed, so the flicker
    // changes from frame to frame.
    motion::glow(canvas, shape, pal[3], 0.05f, 0.6f + 0.4f * fx::rand(fx::frame_seed(t), 9));
    motion::fill_path(canvas, shape, pal[4]);
}

}  // namespace

// ---- dispatch -----------------------------------------------------------------

float blink_weight(float t, float c, float w) {
    // b is the distance from c in widths, capped at 1, then eased. For example, t = 0.835 with c =
    // 0.86 and w = 0.05 gives b = 0.5, halfway through the blink.
    const float b = std::min(std::abs(t - c) / w, 1.0f);
    return morlo::smooth_step_unclamped(b);
}

std::array<raster::Point, 3> triangle_points(float t, float x, float y, float s) {
    std::array<raster::Point, 3> out;
    for (int i = 0; i < 3; ++i) {
        // The first vertex starts at −π/2. Subtracting t × 2π/3 turns the triangle backwards, so
        // at t = 1 each vertex sits where its neighbour began and the loop has no seam.
        const float a = float(i) * two_pi / 3.0f - t * two_pi / 3.0f - morlo::half_pi;
        out[std::size_t(i)] = {x + 0.72f * s * std::cos(a), y + 0.72f * s * std::sin(a)};
    }
    return out;
}

void draw_emblem(motion::Canvas& canvas, FxEmblem emblem, const EmblemAnchor& anchor, const FxPalette& palette,
                 float t) {
    const float x = anchor.x, y = anchor.y, s = anchor.size;
    switch (emblem) {
        // None draws nothing. Every other emblem is drawn around the anchor point at the anchor's
        // size.
        case FxEmblem::None: break;
        case FxEmblem::Eye: eye(canvas, palette, t, x, y, s); break;
        case FxEmblem::Face: face(canvas, palette, t, x, y, s); break;
        case FxEmblem::Sigil: sigil(canvas, palette, t, x, y, s); break;
        case FxEmblem::Core: core(canvas, palette, t, x, y, s); break;
        case FxEmblem::Sparkle: sparkle(canvas, palette, t, x, y, s); break;
        case FxEmblem::Heart: heart(canvas, palette, t, x, y, s); break;
        case FxEmblem::Gem: gem(canvas, palette, t, x, y, s); break;
        case FxEmblem::Crescent: crescent(canvas, palette, t, x, y, s); break;
        case FxEmblem::Flower: flower(canvas, palette, t, x, y, s); break;
        case FxEmblem::Bolt: bolt(canvas, palette, t, x, y, s); break;
    }
}

}  // namespace fx
