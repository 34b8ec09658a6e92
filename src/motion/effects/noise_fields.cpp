// Plasma Aura, Molten Lava and Nebula.
//
//   ramps and shared pieces   colour ramps, pixel positions, star twinkles
//   arrow_coverage_field      the parts of the shape field the layers read,
//                             shared by the frames of one geometry
//   paint_plasma_band         the plasma, tested cheapest first, its noise
//                             made row by row in batches
//   lava_colour, paint_lava_body
//   nebula stars, paint_nebula_body
//   draw_*                    the three frames, layer by layer

#include "motion/effects/noise_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "base/saturate.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/distance_transform.h"
#include "motion/effects/building_blocks.h"
#include "motion/glow.h"
#include "motion/gradient.h"
#include "motion/kept_per_geometry.h"
#include "motion/paths.h"
#include "raster/mask.h"

namespace motion {

namespace {

constexpr ColorStop kPlasma[] = {
    {0.0f, rgba(0x3C, 0x00, 0x8C)},
    {0.4f, rgba(0x96, 0x28, 0xFF)},
    {0.7f, rgba(0x3C, 0xC8, 0xFF)},
    {1.0f, rgba(0xF0, 0xFA, 0xFF)},
};
constexpr ColorStop kLavaHeat[] = {
    {0.0f, rgba(0xFF, 0x3C, 0x00)},
    {0.6f, rgba(0xFF, 0xAA, 0x14)},
    {1.0f, rgba(0xFF, 0xF5, 0xB4)},
};
constexpr ColorStop kLavaCrust[] = {
    {0.0f, rgba(0x1E, 0x08, 0x04)},
    {1.0f, rgba(0x50, 0x16, 0x08)},
};
constexpr ColorStop kNebula[] = {
    {0.0f, rgba(0x08, 0x06, 0x1E)},
    {0.45f, rgba(0x3C, 0x14, 0x78)},
    {0.7f, rgba(0xC8, 0x3C, 0xAA)},
    {1.0f, rgba(0x78, 0xC8, 0xFF)},
};

// The plasma reaches this far beyond the arrow, in design units.
constexpr float kPlasmaReach = 0.24f;

// Design x of every column and design y of every row: a pixel's position
// depends on its column and its row alone, so neither is recomputed per pixel.
struct PixelPositions {
    std::vector<float> x;
    std::vector<float> y;

    explicit PixelPositions(const Canvas& canvas) : x(canvas.width()), y(canvas.height()) {
        for (std::uint32_t px = 0; px < canvas.width(); ++px) x[px] = pixel_design_point(canvas, px, 0).x;
        for (std::uint32_t py = 0; py < canvas.height(); ++py) y[py] = pixel_design_point(canvas, 0, py).y;
    }
};

// Whether the field was made for this canvas and holds what the layer
// reads: the per-pixel layers index both with the same pixel number.
bool fits(const Canvas& canvas, const ShapeField& field, const std::vector<float>& read) {
    return field.width == canvas.width() && field.height == canvas.height() &&
           read.size() >= std::size_t(canvas.width()) * canvas.height();
}

// (1.4 n m × 1.6 + 0.2) × fo at its largest for this n, at m = 1: every
// step is monotonic in single precision, so no m can lift a pixel above it.
float plasma_ceiling(float n, float fo) { return (1.4f * n * 1.0f * 1.6f + 0.2f) * fo; }

// Whether a pixel whose v is at most `ceiling` stays unpainted: its alpha,
// 255 × smooth_step((v − 0.05) / 0.45) rounded, is 0 (kept well below the half
// that rounds up).
bool plasma_unseen(float ceiling) { return 255.0f * smooth_step((ceiling - 0.05f) / 0.45f) < 0.25f; }

// The twinkle of a star whose hash leaves remainder r by 13, for each r: a
// frame has only these thirteen.
std::array<float, 13> twinkles(float t) {
    std::array<float, 13> out{};
    for (std::uint32_t r = 0; r < 13; ++r) {
        out[r] = 0.5f + 0.5f * std::sin(two_pi * (2.0f * t + float(r) / 13.0f));
    }
    return out;
}

float starlight(float x, float y, const std::array<float, 13>& twinkle) {
    const std::int32_t cx = morlo::saturate_i32(std::floor(16.0f * x));
    const std::int32_t cy = morlo::saturate_i32(std::floor(16.0f * y));
    const std::uint32_t h = nebula_star_hash(cx, cy);
    if (h % 100u >= 22u) return 0.0f;
    const float sx = (float(cx) + 0.3f + float(h % 7u) / 18.0f) / 16.0f;
    const float sy = (float(cy) + 0.3f + float((h / 7u) % 7u) / 18.0f) / 16.0f;
    // In cell sizes: the light reaches 0.22 of a cell.
    const float dist = 16.0f * std::hypot(x - sx, y - sy);
    return morlo::saturate_unit(1.0f - dist / 0.22f) * twinkle[h % 13u];
}

}  // namespace

ShapeField arrow_coverage_field(const Canvas& canvas, const raster::Path& arrow, bool with_outside_distance) {
    ShapeField field;
    field.width = canvas.width();
    field.height = canvas.height();
    field.scale = canvas.scale;
    field.origin = canvas.origin;
    const std::size_t count = std::size_t(field.width) * field.height;
    if (count == 0) return field;
    field.coverage.assign(count, 0.0f);
    if (auto mask = raster::Mask::create(field.width, field.height)) {
        mask->fill_path(arrow, raster::FillRule::NonZero, true, canvas.mapping());
        const std::vector<std::uint8_t>& cover = mask->data();
        for (std::size_t i = 0; i < count; ++i) field.coverage[i] = float(cover[i]) / 255.0f;
    }
    if (with_outside_distance) {
        std::vector<std::uint8_t> inside(count);
        for (std::size_t i = 0; i < count; ++i) inside[i] = field.coverage[i] > 0.5f ? 1 : 0;
        field.outside_distance = distance_transform(inside, field.width, field.height);
        for (float& d : field.outside_distance) d = std::sqrt(d) / field.scale;
    }
    return field;
}

namespace {

// Every frame of a render has the same canvas geometry and arrow, and so the
// same field.
std::shared_ptr<const ShapeField> shared_arrow_field(const Canvas& canvas, const raster::Path& arrow,
                                                     bool with_outside_distance) {
    static KeptPerGeometry<ShapeField> kept;
    return kept.get(canvas, arrow, with_outside_distance ? 1u : 0u,
                    [&] { return arrow_coverage_field(canvas, arrow, with_outside_distance); });
}

}  // namespace

// Noise that loops with the animation (see looping_noise) at many points of
// a row, worked out together: the sample points at t and at t − 1 are
// gathered first and their noise made in one batch.
struct LoopingNoiseBatch {
    std::vector<float> now_x, now_y, ago_x, ago_y, now, ago;

    void clear() {
        for (auto* v : {&now_x, &now_y, &ago_x, &ago_y}) v->clear();
    }
    void add(raster::Point at_now, raster::Point at_ago) {
        now_x.push_back(at_now.x);
        now_y.push_back(at_now.y);
        ago_x.push_back(at_ago.x);
        ago_y.push_back(at_ago.y);
    }
    void run() {
        now.resize(now_x.size());
        ago.resize(ago_x.size());
        fbm_noise_many(now_x, now_y, now);
        fbm_noise_many(ago_x, ago_y, ago);
    }
    float value(std::size_t i, float t) const { return loop_blend(now[i], ago[i], t); }
};

void paint_plasma_band(Canvas& canvas, const ShapeField& field, float t) {
    if (!fits(canvas, field, field.outside_distance)) return;
    std::uint8_t* pixels = canvas.pixmap.data().data();
    const std::uint32_t width = canvas.width();
    const PixelPositions at(canvas);
    const float s = field.scale;
    const float ago = t - 1.0f;
    // The pixels of a row still in play, with their falloff and first noise.
    std::vector<std::uint32_t> columns, kept;
    std::vector<float> falloff, first;
    LoopingNoiseBatch n_batch, m_batch;
    for (std::uint32_t py = 0; py < canvas.height(); ++py) {
        const float y = at.y[py];
        const float gy = (y + field.origin.y) * s;
        if (!(gy >= 0.0f && gy < float(field.height))) continue;
        const std::size_t row = std::size_t(std::uint32_t(gy)) * field.width;
        columns.clear();
        falloff.clear();
        n_batch.clear();
        for (std::uint32_t px = 0; px < width; ++px) {
            const float x = at.x[px];
            const float gx = (x + field.origin.x) * s;
            if (!(gx >= 0.0f && gx < float(field.width))) continue;
            // Both tests before any noise: most of the canvas is inside the
            // arrow or beyond the band.
            const float d = field.outside_distance[row + std::uint32_t(gx)];
            if (d <= 0.0f || d > kPlasmaReach) continue;
            const float fo = std::pow(1.0f - d / kPlasmaReach, 1.7f);
            // Near the band's outer edge the falloff alone keeps the alpha
            // at 0 whatever the noise, and elsewhere a low first noise often
            // does: the noises that cannot change the pixel are not computed.
            if (plasma_unseen(plasma_ceiling(1.0f, fo))) continue;
            columns.push_back(px);
            falloff.push_back(fo);
            n_batch.add({5.0f * x + 1.5f * t, 5.0f * y - t}, {5.0f * x + 1.5f * ago, 5.0f * y - ago});
        }
        if (columns.empty()) continue;
        n_batch.run();
        kept.clear();
        first.clear();
        m_batch.clear();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const float n = n_batch.value(i, t);
            if (plasma_unseen(plasma_ceiling(n, falloff[i]))) continue;
            const float x = at.x[columns[i]];
            kept.push_back(std::uint32_t(i));
            first.push_back(n);
            m_batch.add({11.0f * x - 2.0f * t, 11.0f * y + 7.0f}, {11.0f * x - 2.0f * ago, 11.0f * y + 7.0f});
        }
        if (kept.empty()) continue;
        m_batch.run();
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const float fo = falloff[kept[k]];
            const float n = first[k];
            const float m = m_batch.value(k, t);
            const float v = morlo::saturate_unit((1.4f * n * m * 1.6f + 0.2f) * fo);
            const std::uint32_t c = sample_gradient(kPlasma, v + 0.15f * m);
            const std::uint8_t a = morlo::round_u8(float(alpha(c)) * smooth_step((v - 0.05f) / 0.45f));
            if (a == 0) continue;
            lay_pixel(pixels + 4 * (std::size_t(py) * width + columns[kept[k]]), c, a);
        }
    }
}

std::uint32_t lava_colour(float n, float p) {
    // 1 along the seams, where the noise crosses 0.5.
    const float r = 1.0f - std::fabs(2.0f * n - 1.0f);
    const float s1 = smooth_step((r - 0.8f) / 0.18f);
    const float s2 = 0.35f * smooth_step((r - 0.6f) / 0.2f);
    const float g = s1 + p * s2;
    const std::uint32_t hot = sample_gradient(kLavaHeat, g);
    const std::uint32_t crust = sample_gradient(kLavaCrust, n);
    const float w = std::min(g, 1.0f);
    const auto mix = [&](std::uint8_t h, std::uint8_t c) {
        return morlo::saturate_u8(morlo::saturate(float(h) * w + float(c) * (1.0f - w), 0.0f, 255.0f));
    };
    return rgba(mix(red(hot), red(crust)), mix(green(hot), green(crust)), mix(blue(hot), blue(crust)));
}

void paint_lava_body(Canvas& canvas, const ShapeField& field, float t) {
    if (!fits(canvas, field, field.coverage)) return;
    std::uint8_t* pixels = canvas.pixmap.data().data();
    const std::uint32_t width = canvas.width();
    const PixelPositions at(canvas);
    // The throb runs across the arrow from left to right: one value per column.
    std::vector<float> throb(width);
    for (std::uint32_t px = 0; px < width; ++px) {
        throb[px] = 0.6f + 0.4f * (0.5f - 0.5f * std::cos(two_pi * (at.x[px] + t)));
    }
    for (std::uint32_t py = 0; py < canvas.height(); ++py) {
        const float y = at.y[py];
        for (std::uint32_t px = 0; px < width; ++px) {
            const std::size_t i = std::size_t(py) * width + px;
            const float cov = field.coverage[i];
            if (!(cov > 0.0f)) continue;
            const std::uint8_t a = morlo::saturate_u8(morlo::saturate(cov * 255.0f, 0.0f, 255.0f));
            if (a == 0) continue;
            const float x = at.x[px];
            // The pattern sinks by 0.5 design units per loop.
            const float n = looping_noise(t, [&](float tau) {
                return raster::Point{4.5f * x, 4.5f * (y - 0.5f * tau)};
            });
            lay_pixel(pixels + 4 * i, lava_colour(n, throb[px]), a);
        }
    }
}

std::uint32_t nebula_star_hash(std::int32_t cx, std::int32_t cy) {
    std::uint32_t h = (std::uint32_t(cx) * 0x8DA6B343u) ^ (std::uint32_t(cy) * 0xD8163841u);
    h ^= h >> 13;
    h *= 0x85EBCA6Bu;
    h ^= h >> 16;
    return h;
}

float nebula_starlight(float x, float y, float t) { return starlight(x, y, twinkles(t)); }

void paint_nebula_body(Canvas& canvas, const ShapeField& field, float t) {
    if (!fits(canvas, field, field.coverage)) return;
    std::uint8_t* pixels = canvas.pixmap.data().data();
    const std::uint32_t width = canvas.width();
    const PixelPositions at(canvas);
    const std::array<float, 13> twinkle = twinkles(t);
    for (std::uint32_t py = 0; py < canvas.height(); ++py) {
        const float y = at.y[py];
        for (std::uint32_t px = 0; px < width; ++px) {
            const std::size_t i = std::size_t(py) * width + px;
            const float cov = field.coverage[i];
            if (!(cov > 0.0f)) continue;
            const std::uint8_t a = morlo::saturate_u8(morlo::saturate(cov * 255.0f, 0.0f, 255.0f));
            if (a == 0) continue;
            const float x = at.x[px];
            const float n = looping_noise(t, [&](float tau) {
                return raster::Point{4.0f * x + 0.8f * tau, 4.0f * y - 0.4f * tau};
            });
            const float m = looping_noise(t, [&](float tau) {
                return raster::Point{7.0f * x - 0.6f * tau + 9.0f, 7.0f * y};
            });
            std::uint32_t c = sample_gradient(kNebula, 0.8f * n + 0.4f * m);
            const float k = starlight(x, y, twinkle);
            if (k > 0.0f) {
                const auto lighten = [k](std::uint8_t ch) {
                    return morlo::saturate_u8(morlo::saturate(float(ch) + (255.0f - float(ch)) * k, 0.0f, 255.0f));
                };
                c = rgba(lighten(red(c)), lighten(green(c)), lighten(blue(c)));
            }
            lay_pixel(pixels + 4 * i, c, a);
        }
    }
}

void draw_plasma_aura(Canvas& canvas, const raster::Path& arrow, float t) {
    paint_plasma_band(canvas, *shared_arrow_field(canvas, arrow, true), t);
    const ColorStop body[] = {{0.0f, rgba(0x78, 0x50, 0xFF)}, {1.0f, rgba(0x28, 0x0A, 0x6E)}};
    fill_path_paint(canvas, arrow, linear_shader(raster::Point{0.0f, 0.0f}, raster::Point{0.6f, 1.0f}, body));
    stroke_path(canvas, arrow, rgba(0xEB, 0xE1, 0xFF), 0.045f);
}

void draw_molten_lava(Canvas& canvas, const raster::Path& arrow, float t) {
    // Held for the whole frame: another render may push it out of the keeper.
    const std::shared_ptr<const ShapeField> field = shared_arrow_field(canvas, arrow, false);
    const float beat = pulse(t);
    glow(canvas, arrow, rgba(0xFF, 0x5A, 0x00), 0.05f + 0.03f * beat, 0.6f + 0.3f * beat);
    paint_lava_body(canvas, *field, t);
    stroke_path(canvas, arrow, rgba(0x1E, 0x08, 0x02), 0.05f);
}

void draw_nebula(Canvas& canvas, const raster::Path& arrow, float t) {
    const std::shared_ptr<const ShapeField> field = shared_arrow_field(canvas, arrow, false);
    drop_shadow(canvas, arrow, 0.03f, 0.05f, 1.0f);
    glow(canvas, arrow, rgba(0x96, 0x5A, 0xFF), 0.05f, 0.5f);
    paint_nebula_body(canvas, *field, t);
    stroke_path(canvas, arrow, rgba(0xF0, 0xEB, 0xFF), 0.045f);
}

}  // namespace motion
