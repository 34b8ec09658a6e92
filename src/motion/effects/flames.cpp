// The four flame effects.
//
//   palettes and constants
//   FireField    what the fire needs of the arrow: how strongly each cell
//                feeds it, and the pixels the body will hide; a few kept
//                for the frames that share their geometry
//   FireRows     the fire, worked one row of pixels at a time
//   Sparks
//   Flames       the palettes, heat, sparks and rim as the tests see them,
//                and the whole frame

#include "motion/effects/flames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "base/saturate.h"
#include "motion/color.h"
#include "motion/distance_transform.h"
#include "motion/draw.h"
#include "motion/effects/building_blocks.h"
#include "motion/glow.h"
#include "motion/kept_per_geometry.h"
#include "motion/paths.h"

namespace motion {

namespace {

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

// Whether fire of this heat can show at all: heat above 0.01 and, with the
// second noise at its largest (1), a ramp above 0. Every step from the noise
// and the heat to the ramp is monotonic in single precision, so a pixel
// whose heat fails this paints nothing whatever its noise.
bool can_show(float heat) {
    if (!(heat > 0.01f)) return false;
    const float most = morlo::saturate_unit(heat * (1.35f * 1.0f + 0.3f));
    return smooth_step((most - kAlphaStart) / kAlphaRamp) > 0.0f;
}

constexpr std::array<float, 7> kSparkColumns{0.05f, 0.25f, 0.45f, 0.12f, 0.35f, 0.55f, 0.2f};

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

// ---------------------------------------------------------------- FireField

// What the fire needs of the arrow on the canvas grid, per cell in row order.
struct FireField {
    // The first factor of every heat sample: clamp(1 − d / 0.075, 0, 1),
    // with d the cell's outside distance as the arrow's shape field holds
    // it.
    std::vector<float> feed;
    // 1 where the body, drawn opaque over the whole pixel, will hide
    // whatever the fire paints there: the fire need not be worked out.
    std::vector<std::uint8_t> hidden;
};

// Only cells nearer the arrow than 0.075 feed the fire, so only their
// distances need to be exact: the distance transform is cut off past the
// first whole radius at which the feed is 0 (the feed only falls as the
// distance grows).
FireField fire_field(const Canvas& canvas, const raster::Path& arrow, const FlamePalette& palette) {
    const std::uint32_t w = canvas.width(), h = canvas.height();
    const float s = canvas.scale;
    // Outside distance = sqrt(squared grid distance) / scale, in design units.
    const auto feed_at = [s](float squared) { return morlo::saturate_unit(1.0f - (std::sqrt(squared) / s) / kReach); };
    const std::vector<std::uint8_t> cover = cover_bytes(canvas, arrow);
    std::vector<std::uint8_t> inside(cover.size());
    for (std::size_t i = 0; i < cover.size(); ++i) inside[i] = inside_cover(cover[i]) ? 1 : 0;
    std::uint32_t radius = 0;
    while (radius <= std::max(w, h) && feed_at(float(std::uint64_t(radius) * radius + 1)) != 0.0f) ++radius;
    FireField field;
    if (radius <= std::max(w, h)) {
        // Squared distances up to radius² are whole numbers: their feeds
        // from a table; anything farther feeds nothing.
        const std::vector<float> squared = distance_transform_near(inside, w, h, radius);
        std::vector<float> by_square(std::size_t(radius) * radius + 1);
        for (std::size_t d = 0; d < by_square.size(); ++d) by_square[d] = feed_at(float(d));
        const float last = float(by_square.size() - 1);
        field.feed.resize(squared.size());
        for (std::size_t i = 0; i < squared.size(); ++i) {
            field.feed[i] = squared[i] <= last ? by_square[std::size_t(squared[i])] : 0.0f;
        }
    } else {
        const std::vector<float> squared = distance_transform(inside, w, h);
        field.feed.resize(squared.size());
        for (std::size_t i = 0; i < squared.size(); ++i) field.feed[i] = feed_at(squared[i]);
    }
    // The body's fill covers a pixel wholly where the arrow's coverage is
    // 255 (the same fill through the same mapping), and its gradient is
    // opaque everywhere when both its colours are: source-over then leaves
    // nothing of what lay below.
    field.hidden.assign(cover.size(), 0);
    if (alpha(palette.top) == 255 && alpha(palette.bottom) == 255) {
        for (std::size_t i = 0; i < cover.size(); ++i) field.hidden[i] = cover[i] == 255 ? 1 : 0;
    }
    return field;
}

// Every frame of a render has the same canvas geometry and arrow, and so the
// same field.
std::shared_ptr<const FireField> shared_fire_field(const Canvas& canvas, const raster::Path& arrow,
                                                   const FlamePalette& palette) {
    static KeptPerGeometry<FireField> kept;
    const bool body_hides = alpha(palette.top) == 255 && alpha(palette.bottom) == 255;
    return kept.get(canvas, arrow, body_hides ? 1u : 0u, [&] { return fire_field(canvas, arrow, palette); });
}

// ---------------------------------------------------------------- FireRows

// The fire is worked one row of pixels at a time. All pixels of a row share
// their design y and so the twelve field rows they sample: the heat of every
// column is found once per row, and a pixel's noise is computed only when
// some column its wobble can reach is hot enough to show. The noise of a
// row's pixels is computed together, several points side by side.
class FireRows {
public:
    FireRows(Canvas& canvas, std::shared_ptr<const FireField> field, float t, const FlamePalette& palette)
        : canvas_(canvas), width_(canvas.width()), height_(canvas.height()), t_(t), palette_(palette),
          kept_(std::move(field)), field_(*kept_), heat_(width_), hot_before_(width_ + 1) {
        // The noise lies in 0 … 1, and every step from it to the column is
        // monotonic in single precision, so a pixel's wobbled column lies
        // between those of noise 0 and noise 1.
        columns_.resize(width_);
        xs_.resize(width_);
        for (std::uint32_t px = 0; px < width_; ++px) {
            const float x = xs_[px] = pixel_design_point(canvas, px, 0).x;
            columns_[px] = cell_span(((0.0f - 0.5f) * 0.22f + x + canvas.origin.x) * canvas.scale,
                                     ((1.0f - 0.5f) * 0.22f + x + canvas.origin.x) * canvas.scale, width_);
        }
        // Per row of cells, the columns that feed anything at all.
        feeding_.resize(height_);
        for (std::uint32_t row = 0; row < height_; ++row) {
            const float* feed = field_.feed.data() + std::size_t(row) * width_;
            CellSpan& span = feeding_[row];
            for (std::uint32_t col = 0; col < width_; ++col) {
                if (feed[col] == 0.0f) continue;
                if (span.empty) span = CellSpan{false, col, col};
                span.last = col;
            }
        }
    }

    void paint(std::uint32_t py) {
        if (!find_heat(py)) return;
        const float y = pixel_design_point(canvas_, 0, py).y;
        // The pixels that may burn, then the first noise of each: the points
        // P(t) of every pixel, then every P(t − 1).
        pixels_.clear();
        const std::uint8_t* hidden = field_.hidden.data() + std::size_t(py) * width_;
        for (std::uint32_t px = 0; px < width_; ++px) {
            const CellSpan& c = columns_[px];
            if (!c.empty && !hidden[px] && hot_before_[c.last + 1] != hot_before_[c.first]) pixels_.push_back(px);
        }
        if (pixels_.empty()) return;
        const float tau_now = t_;
        const float tau_ago = t_ - 1.0f;
        const std::size_t n = pixels_.size();
        at_x_.resize(2 * n);
        at_y_.resize(2 * n);
        value_.resize(2 * n);
        for (std::size_t k = 0; k < n; ++k) {
            const float x = xs_[pixels_[k]];
            at_x_[k] = at_x_[n + k] = 4.0f * x;
            at_y_[k] = 4.0f * (y + 1.2f * tau_now);
            at_y_[n + k] = 4.0f * (y + 1.2f * tau_ago);
        }
        fbm_noise_many(at_x_, at_y_, value_);
        // Those whose wobbled column is hot enough, with their heat.
        burning_.clear();
        for (std::size_t k = 0; k < n; ++k) {
            const float noise = loop_blend(value_[k], value_[n + k], t_);
            const float x = xs_[pixels_[k]];
            const float cx = ((noise - 0.5f) * 0.22f + x + canvas_.origin.x) * canvas_.scale;
            if (!(cx >= 0.0f && cx < float(width_))) continue;
            const float heat = heat_[std::uint32_t(cx)];
            if (!can_show(heat)) continue;
            burning_.push_back(Burning{pixels_[k], heat});
        }
        if (burning_.empty()) return;
        const std::size_t m = burning_.size();
        at_x_.resize(2 * m);
        at_y_.resize(2 * m);
        value_.resize(2 * m);
        for (std::size_t k = 0; k < m; ++k) {
            const float x = xs_[burning_[k].px];
            at_x_[k] = at_x_[m + k] = 10.0f * x + 5.3f;
            at_y_[k] = 10.0f * (y + 2.4f * tau_now);
            at_y_[m + k] = 10.0f * (y + 2.4f * tau_ago);
        }
        fbm_noise_many(at_x_, at_y_, value_);
        std::uint8_t* row = canvas_.pixmap.data().data() + 4 * std::size_t(py) * canvas_.width();
        for (std::size_t k = 0; k < m; ++k) {
            const float flicker = loop_blend(value_[k], value_[m + k], t_);
            const float f = morlo::saturate_unit(burning_[k].heat * (1.35f * flicker + 0.3f));
            // Where the ramp is still 0 the alpha is 0 whatever the colour.
            const float ramp = smooth_step((f - kAlphaStart) / kAlphaRamp);
            if (ramp == 0.0f) continue;
            const std::uint32_t c = sample_gradient(palette_.stops, f);
            const std::uint8_t a = morlo::round_u8(float(alpha(c)) * ramp);
            if (a == 0) continue;
            lay_pixel(row + 4 * std::size_t(burning_[k].px), c, a);
        }
    }

private:
    struct Burning {
        std::uint32_t px;
        float heat;
    };

    // The heat of every column for pixel row py, as flame_heat finds it,
    // and how many columns before each are hot enough to show. False when
    // no column is.
    bool find_heat(std::uint32_t py) {
        const std::uint32_t w = width_;
        const float y = pixel_design_point(canvas_, 0, py).y;
        const std::array<float, kHeatSamples>& falloff = heat_falloff();
        std::fill(heat_.begin(), heat_.end(), 0.0f);
        bool any_row = false;
        for (int j = 0; j < kHeatSamples; ++j) {
            const float row = (float(j) * 0.05f + y + canvas_.origin.y) * canvas_.scale;
            // A row off the field counts as 9 units away: no heat.
            if (!(row >= 0.0f && row < float(height_))) continue;
            // Columns that feed nothing add only 0 to the maximum.
            const CellSpan& span = feeding_[std::uint32_t(row)];
            if (span.empty) continue;
            any_row = true;
            const float* feed = field_.feed.data() + std::size_t(std::uint32_t(row)) * w;
            for (std::uint32_t col = span.first; col <= span.last; ++col) {
                heat_[col] = std::max(heat_[col], feed[col] * falloff[j]);
            }
        }
        if (!any_row) return false;
        for (std::uint32_t col = 0; col < w; ++col) hot_before_[col + 1] = hot_before_[col] + (can_show(heat_[col]) ? 1 : 0);
        return hot_before_[w] != 0;
    }

    Canvas& canvas_;
    std::uint32_t width_;
    std::uint32_t height_;
    float t_;
    const FlamePalette& palette_;
    std::shared_ptr<const FireField> kept_;
    const FireField& field_;
    std::vector<CellSpan> columns_;
    std::vector<CellSpan> feeding_;
    std::vector<float> xs_;  // design x of each pixel column
    std::vector<float> heat_;
    std::vector<std::uint32_t> hot_before_;
    std::vector<std::uint32_t> pixels_;
    std::vector<Burning> burning_;
    std::vector<float> at_x_, at_y_, value_;
};

void paint_fire(Canvas& canvas, const raster::Path& arrow, float t, const FlamePalette& palette) {
    std::shared_ptr<const FireField> field = shared_fire_field(canvas, arrow, palette);
    if (field->feed.size() != std::size_t(canvas.width()) * canvas.height() || field->feed.empty()) return;
    FireRows rows(canvas, std::move(field), t, palette);
    for (std::uint32_t py = 0; py < canvas.height(); ++py) rows.paint(py);
}

// ---------------------------------------------------------------- Sparks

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

// ---------------------------------------------------------------- Flames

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
    const float ph = morlo::fract_trunc(shifted);
    const float bx = kSparkColumns[std::size_t(i) % kSparkColumns.size()];
    Spark spark;
    spark.centre = raster::Point{bx + 0.05f * std::sin((1.3f * ph + 0.31f * float(i)) * two_pi),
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
    // The fire leaves out the pixels the body below covers wholly: the body
    // is drawn over it, with the same arrow, in its opaque gradient.
    paint_fire(canvas, arrow, t, palette);
    draw_sparks(canvas, t, palette);
    glow(canvas, arrow, palette.glow, 0.035f, 0.9f);
    const ColorStop body[] = {{0.0f, palette.top}, {1.0f, palette.bottom}};
    fill_path_paint(canvas, arrow, vertical_gradient(body));
    stroke_path(canvas, arrow, with_alpha(palette.glow, flame_rim_alpha(t)), 0.045f);
}

}  // namespace motion
