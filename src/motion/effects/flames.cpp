#include "motion/effects/flames.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/saturate.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/effects/building_blocks.h"
#include "motion/glow.h"

namespace motion {

namespace {

constexpr float kTwoPi = 6.2831855f;

constexpr FlamePalette kHellfire{
    {{{0.0f, rgba(0x5A, 0x00, 0x00)},
      {0.30f, rgba(0xD2, 0x1E, 0x00)},
      {0.55f, rgba(0xFF, 0x78, 0x00)},
      {0.78f, rgba(0xFF, 0xD2, 0x3C)},
      {1.0f, rgba(0xFF, 0xFF, 0xDC)}}},
    rgba(0xFF, 0x82, 0x14), rgba(48, 30, 24), rgba(12, 6, 4)};
constexpr FlamePalette kBlueFlame{
    {{{0.0f, rgba(0x0A, 0x14, 0x78)},
      {0.35f, rgba(0x14, 0x5A, 0xFF)},
      {0.6f, rgba(0x3C, 0xC8, 0xFF)},
      {0.85f, rgba(0xC8, 0xF5, 0xFF)},
      {1.0f, rgba(0xFF, 0xFF, 0xFF)}}},
    rgba(0x5A, 0xC8, 0xFF), rgba(30, 40, 70), rgba(8, 10, 24)};
constexpr FlamePalette kSoulFire{
    {{{0.0f, rgba(0x00, 0x3C, 0x28)},
      {0.35f, rgba(0x00, 0xAA, 0x6E)},
      {0.6f, rgba(0x3C, 0xFF, 0xAA)},
      {0.85f, rgba(0xC8, 0xFF, 0xE6)},
      {1.0f, rgba(0xFF, 0xFF, 0xFF)}}},
    rgba(0x50, 0xFF, 0xB4), rgba(20, 50, 44), rgba(4, 14, 12)};
constexpr FlamePalette kShadowFlame{
    {{{0.0f, rgba(0x14, 0x00, 0x28)},
      {0.35f, rgba(0x46, 0x0A, 0x78)},
      {0.6f, rgba(0xAA, 0x28, 0xFF)},
      {0.85f, rgba(0xFF, 0x8C, 0xFF)},
      {1.0f, rgba(0xFF, 0xE6, 0xFF)}}},
    rgba(0xC8, 0x5A, 0xFF), rgba(30, 18, 44), rgba(6, 2, 12)};

// Fire reaches 0.075 design units beyond the arrow.
constexpr float kReach = 0.075f;
// Heat is sampled from the pixel's own height down to 0.55 units below it.
constexpr int kHeatSamples = 12;

// (1 − j / 12)^0.85: how much the arrow j steps of 0.05 below still heats.
const std::array<float, kHeatSamples>& heat_falloff() {
    static const std::array<float, kHeatSamples> table = [] {
        std::array<float, kHeatSamples> w{};
        for (int j = 0; j < kHeatSamples; ++j) w[j] = std::pow(1.0f - float(j) / 12.0f, 0.85f);
        return w;
    }();
    return table;
}

// Where the fire's alpha ramps up: from f = 0.14 over 0.42 − 0.14 in single
// precision (0.27999997, not 0.28).
constexpr float kAlphaStart = 0.14f;
constexpr float kAlphaRamp = 0.2799999713897705f;

constexpr std::array<float, 7> kSparkColumns{0.05f, 0.25f, 0.45f, 0.12f, 0.35f, 0.55f, 0.2f};

// Which cells of the field lie near enough to the arrow to heat anything,
// summed over every rectangle from the top left corner: any rectangle's
// count takes four reads. A pixel whose sampled cells all lie in a rectangle
// without such a cell gets no fire whatever its noise, so its noise is never
// computed: the frame is the same, only cheaper.
class HotCells {
public:
    explicit HotCells(const ShapeField& field)
        : width_(field.width + 1), sums_((field.width + 1) * std::size_t(field.height + 1), 0) {
        for (std::uint32_t y = 0; y < field.height; ++y) {
            std::uint32_t row = 0;
            for (std::uint32_t x = 0; x < field.width; ++x) {
                const float d = field.outside_distance[std::size_t(y) * field.width + x];
                row += (1.0f - d / kReach) > 0.0f ? 1 : 0;
                sums_[(y + 1) * width_ + x + 1] = sums_[y * width_ + x + 1] + row;
            }
        }
    }

    // Whether any cell in columns c0 … c1 and rows r0 … r1 (inclusive) is hot.
    bool any(std::uint32_t c0, std::uint32_t c1, std::uint32_t r0, std::uint32_t r1) const {
        const std::uint32_t inside = sums_[(r1 + 1) * width_ + c1 + 1] - sums_[r0 * width_ + c1 + 1] -
                                     sums_[(r1 + 1) * width_ + c0] + sums_[r0 * width_ + c0];
        return inside != 0;
    }

private:
    std::size_t width_;
    std::vector<std::uint32_t> sums_;
};

// A span of cells a pixel may sample along one axis; empty when the span
// lies wholly off the field.
struct CellSpan {
    bool empty = true;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

// The cells between grid positions lo and hi (lo ≤ hi), clipped to 0 … n − 1.
CellSpan cell_span(float lo, float hi, std::uint32_t n) {
    if (!(hi >= 0.0f) || !(lo < float(n))) return CellSpan{};
    return CellSpan{false, lo < 0.0f ? 0u : std::uint32_t(lo), hi >= float(n) ? n - 1 : std::uint32_t(hi)};
}

void paint_fire(Canvas& canvas, const ShapeField& field, float t, const FlamePalette& palette) {
    std::uint8_t* pixels = canvas.pixmap.data().data();
    const std::uint32_t width = canvas.width();
    const std::uint32_t height = canvas.height();
    if (field.width != width || field.height != height ||
        field.outside_distance.size() < std::size_t(width) * height) {
        return;
    }
    const HotCells hot(field);
    const float s = field.scale;
    // The noise lies in 0 … 1, and every step from it to the column is
    // monotonic in single precision, so a pixel's wobbled column lies
    // between those of noise 0 and noise 1; its rows run from the first
    // sample to the twelfth.
    std::vector<CellSpan> columns(width), rows(height);
    for (std::uint32_t px = 0; px < width; ++px) {
        const float x = pixel_design_point(canvas, px, 0).x;
        columns[px] = cell_span(((0.0f - 0.5f) * 0.22f + x + field.origin.x) * s,
                                ((1.0f - 0.5f) * 0.22f + x + field.origin.x) * s, field.width);
    }
    for (std::uint32_t py = 0; py < height; ++py) {
        const float y = pixel_design_point(canvas, 0, py).y;
        rows[py] = cell_span((0.0f * 0.05f + y + field.origin.y) * s,
                             (float(kHeatSamples - 1) * 0.05f + y + field.origin.y) * s, field.height);
    }
    for (std::uint32_t py = 0; py < height; ++py) {
        if (rows[py].empty) continue;
        for (std::uint32_t px = 0; px < width; ++px) {
            if (columns[px].empty ||
                !hot.any(columns[px].first, columns[px].last, rows[py].first, rows[py].last)) {
                continue;
            }
            const raster::Point p = pixel_design_point(canvas, px, py);
            const float n = looping_noise(t, [&](float tau) {
                return raster::Point{4.0f * p.x, 4.0f * (p.y + 1.2f * tau)};
            });
            const float heat = flame_heat(field, p.x, p.y, n);
            if (heat <= 0.01f) continue;
            const float m = looping_noise(t, [&](float tau) {
                return raster::Point{10.0f * p.x + 5.3f, 10.0f * (p.y + 2.4f * tau)};
            });
            const float f = morlo::saturate_unit(heat * (1.35f * m + 0.3f));
            const std::uint32_t c = sample_gradient(palette.stops, f);
            const std::uint8_t a = morlo::round_u8(float(alpha(c)) * smooth((f - kAlphaStart) / kAlphaRamp));
            if (a == 0) continue;
            lay_pixel(pixels + 4 * (std::size_t(py) * width + px), c, a);
        }
    }
}

void draw_sparks(Canvas& canvas, float t, const FlamePalette& palette) {
    const std::uint32_t c = sample_gradient(palette.stops, 0.85f);
    for (int i = 0; i < 7; ++i) {
        const Spark spark = flame_spark(i, t);
        auto circle = raster::Path::circle(spark.centre.x, spark.centre.y, spark.radius);
        if (!circle) continue;
        glow(canvas, *circle, c, 0.03f, 0.7f * (1.0f - spark.age));
        const float fade = morlo::saturate_unit(1.0f - spark.age);
        fill_path(canvas, *circle, with_alpha(c, morlo::round_u8(float(alpha(c)) * fade)));
    }
}

}  // namespace

const FlamePalette& flame_palette(MotionKind kind) {
    switch (kind) {
    case MotionKind::BlueFlame: return kBlueFlame;
    case MotionKind::SoulFire: return kSoulFire;
    case MotionKind::ShadowFlame: return kShadowFlame;
    default: return kHellfire;
    }
}

float flame_heat(const ShapeField& field, float x, float y, float n) {
    if (field.outside_distance.size() < std::size_t(field.width) * field.height) return 0.0f;
    const float s = field.scale;
    const float cx = ((n - 0.5f) * 0.22f + x + field.origin.x) * s;
    if (!(cx >= 0.0f && cx < float(field.width))) return 0.0f;
    const std::uint32_t col = std::uint32_t(cx);
    const std::array<float, kHeatSamples>& falloff = heat_falloff();
    float heat = 0.0f;
    // The falloff only shrinks with j: once the heat reaches it, no later
    // sample can raise the maximum.
    for (int j = 0; j < kHeatSamples && heat < falloff[j]; ++j) {
        const float row = (float(j) * 0.05f + y + field.origin.y) * s;
        // A row off the field counts as 9 units away: no heat.
        if (!(row >= 0.0f && row < float(field.height))) continue;
        const float d = field.outside_distance[std::size_t(std::uint32_t(row)) * field.width + col];
        const float v = morlo::saturate_unit(1.0f - d / kReach) * falloff[j];
        heat = std::max(heat, v);
    }
    return heat;
}

Spark flame_spark(int i, float t) {
    const float shifted = float(i) / 7.0f + t;
    const float ph = shifted - std::trunc(shifted);
    const float bx = kSparkColumns[std::size_t(i) % kSparkColumns.size()];
    Spark spark;
    spark.centre = raster::Point{bx + 0.05f * std::sin((1.3f * ph + 0.31f * float(i)) * kTwoPi),
                                 0.35f - 0.8f * ph + 0.4f * bx};
    spark.radius = std::max((1.0f - 0.6f * ph) * 0.018f, 0.001f);
    spark.age = ph;
    return spark;
}

std::uint8_t flame_rim_alpha(float t) {
    const float q = looping_noise(t, [](float tau) { return raster::Point{3.0f * tau, 0.5f}; });
    return morlo::round_u8(255.0f * morlo::saturate_unit(0.75f + 0.25f * q));
}

void draw_flames(Canvas& canvas, const raster::Path& arrow, float t, const FlamePalette& palette) {
    const ShapeField field = shape_field(canvas, arrow);
    paint_fire(canvas, field, t, palette);
    draw_sparks(canvas, t, palette);
    glow(canvas, arrow, palette.glow, 0.035f, 0.9f);
    const ColorStop body[] = {{0.0f, palette.top}, {1.0f, palette.bottom}};
    fill_path_paint(canvas, arrow, vertical_gradient(body));
    stroke_path(canvas, arrow, with_alpha(palette.glow, flame_rim_alpha(t)), 0.045f);
}

}  // namespace motion
