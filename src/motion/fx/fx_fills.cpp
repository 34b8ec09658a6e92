/*
 * Paints the inside of a form pixel by pixel in one of the fill styles, blending each style colour
 * over the canvas by the field's coverage. paint_fill walks the rows. For styles that read looping
 * noise, it first collects the noise sample points of the row's covered columns into RowNoise,
 * which evaluates them in one batch. It then visits the same columns in the same order, so a
 * running count of covered columns indexes that batch. Each pixel gets rim, position and shine
 * terms from the field and the bounds, and style_colour turns these, plus the shared Inputs, into
 * a straight-alpha colour.
 */
#include "motion/fx/fx_fills.h"

// Sections: colour helpers, per-pixel terms, the styles, the pixel loop.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/noise.h"
#include "motion/paths.h"

namespace fx {
namespace {

using morlo::pi;
using morlo::two_pi;
constexpr std::uint32_t kWhite = motion::rgba(255, 255, 255, 255);

using motion::alpha;
using motion::blue;
using motion::green;
using motion::red;
using motion::rgba;

// ---- colour helpers ---------------------------------------------------------

// Not-a-number counts as 0.
float clamp01(float v) { return morlo::saturate_unit(v); }

// Rounds and saturates. 254.6 gives 255, 300 gives 255, and any negative value gives 0.
std::uint8_t byte_round(float v) {
    // Not-a-number ends as 0.
    if (!(v > 0.0f)) return 0;
    return std::uint8_t(std::min(std::round(v), 255.0f));
}

// Interpolates each channel, alpha included, with rounding: k = 0 gives a and k = 1 gives b. For
// example, channels 0 and 255 at k = 0.5 give 127.5, rounded to 128.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, float k) {
    const auto channel = [&](std::uint8_t x, std::uint8_t y) {
        return byte_round(float(x) + (float(y) - float(x)) * k);
    };
    return rgba(channel(red(a), red(b)), channel(green(a), green(b)), channel(blue(a), blue(b)),
                channel(alpha(a), alpha(b)));
}

// Scales r, g and b only, leaving alpha untouched. 200 × 0.55 gives 110.
std::uint32_t shade(std::uint32_t c, float k) {
    const auto channel = [&](std::uint8_t x) { return morlo::saturate_u8(float(x) * k); };  // truncated
    return rgba(channel(red(c)), channel(green(c)), channel(blue(c)), alpha(c));
}

// Only alpha changes: 255 × 0.38 = 96.9, rounded to 97.
std::uint32_t with_alpha_scaled(std::uint32_t c, float k) {
    return motion::with_alpha(c, byte_round(k * float(alpha(c))));
}

// Hue in turns, value 1; channels truncated.
std::uint32_t hsv(float hue, float s) {
    const motion::ColorShares c = motion::hsv_shares(hue, s, 1.0f);
    const auto channel = [](float x) { return morlo::saturate_u8(x * 255.0f); };
    return rgba(channel(c.r), channel(c.g), channel(c.b), 255);
}

// ---- per-pixel terms --------------------------------------------------------

using morlo::fract_floor;

float smoothstep(float a, float b, float x) { return morlo::smooth_step((x - a) / (b - a)); }

// Two noise samples a (phase t) and b (phase t − 1) blended so that the loop
// joins at t = 1; dividing by the blend's spread keeps its contrast.
float loop_noise(float a, float b, float t) {
    const float s = 1.0f - t;
    // The "ago" point at t = 1 is the "now" point at t = 0, so the value at the end of the loop
    // equals the value at its start. Mid-loop the spread is √0.5 ≈ 0.707. With a = b = 0.8, the
    // result is 0.3 / 0.707 + 0.5 ≈ 0.92.
    return clamp01((a * (1.0f - t) + b * t - 0.5f) / std::sqrt(t * t + s * s) + 0.5f);
}

// Floors to a cell index. Not-a-number becomes 0, and values beyond the int32 range saturate, so
// the cast never overflows.
std::int32_t cell(float v) {
    if (std::isnan(v)) return 0;
    const float f = std::floor(v);
    if (f <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    if (f >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(f);
}

// The lattice hash of the noise, over cell coordinates.
std::uint32_t cell_hash(std::int32_t i, std::int32_t j) {
    // Negative cell indices wrap to large unsigned values before multiplying, so they hash like
    // any other cell.
    std::uint32_t h = (std::uint32_t(i) * 0x8DA6B343u) ^ (std::uint32_t(j) * 0xD8163841u);
    h ^= h >> 13;
    h *= 0x85EBCA6Bu;
    h ^= h >> 16;
    return h;
}

// rim is 1 on the outline and falls to 0 at inside distance 0.1, squared. u and v place the pixel
// within the bounds, 0 to 1 across. shine is a diagonal highlight band sweeping through during the
// loop.
struct Pixel {
    float x, y;  // design units
    float rim, u, v, shine;
    // The looping noises the style reads (see style_noise), made beforehand
    // for a whole row at once.
    std::array<float, 2> noise;
};

// ---- noise ------------------------------------------------------------------

// Where a style samples its k-th looping noise at pixel (x, y): the point at
// phase t and the point at t − 1, which loop_noise blends.
struct NoisePoints {
    float now_x, now_y, ago_x, ago_y;
};

// How many looping noises a style reads: none for most.
int style_noise_count(config::FxFill fill) {
    using F = config::FxFill;
    switch (fill) {
    case F::Veins:
    case F::Marble:
    case F::Camo: return 1;
    case F::Galaxy:
    case F::Plasma: return 2;
    default: return 0;
    }
}

NoisePoints style_noise(config::FxFill fill, int k, float x, float y, float t) {
    using F = config::FxFill;
    switch (fill) {
    // Every offset is linear in t, so each "ago" point is the "now" point evaluated at t − 1,
    // which is what loop_noise needs.
    case F::Veins: return {4.5f * x, 4.5f * (y - 0.5f * t), 4.5f * x, 4.5f * (y - 0.5f * (t - 1.0f))};
    case F::Galaxy:
        if (k == 0) {
            return {4.0f * x + 0.8f * t, 4.0f * y - 0.4f * t, 4.0f * x + 0.8f * (t - 1.0f),
                    4.0f * y - 0.4f * (t - 1.0f)};
        }
        // The second sample is shifted by a fixed 9 (Plasma uses 7), so it reads a different
        // region of the noise than the first.
        return {7.0f * x - 0.6f * t + 9.0f, 7.0f * y, 7.0f * x - 0.6f * (t - 1.0f) + 9.0f, 7.0f * y};
    case F::Plasma:
        if (k == 0) return {5.0f * x + 1.5f * t, 5.0f * y - t, 5.0f * x + 1.5f * (t - 1.0f), 5.0f * y - (t - 1.0f)};
        return {9.0f * x - 2.0f * t, 9.0f * y + 7.0f, 9.0f * x - 2.0f * (t - 1.0f), 9.0f * y + 7.0f};
    case F::Marble:
        return {3.0f * x + 0.3f * t, 3.0f * y - 0.2f * t, 3.0f * x + 0.3f * (t - 1.0f), 3.0f * y - 0.2f * (t - 1.0f)};
    case F::Camo: return {3.5f * x + 0.4f * t, 3.5f * y, 3.5f * x + 0.4f * (t - 1.0f), 3.5f * y};
    default: return {};
    }
}

// The looping noises of the pixels of one row, made side by side.
class RowNoise {
public:
    // Gathers the sample points of the given columns at design row y.
    void gather(config::FxFill fill, int count, const std::vector<float>& xs, float y, float t) {
        const std::size_t n = xs.size();
        // Per noise k, the storage holds 2n floats: the n "now" points, then the n "ago" points.
        // Two noises need 4n in total.
        points_x_.resize(2 * n * std::size_t(count));
        points_y_.resize(points_x_.size());
        for (int k = 0; k < count; ++k) {
            float* px = points_x_.data() + 2 * n * std::size_t(k);
            float* py = points_y_.data() + 2 * n * std::size_t(k);
            for (std::size_t i = 0; i < n; ++i) {
                const NoisePoints at = style_noise(fill, k, xs[i], y, t);
                px[i] = at.now_x;
                py[i] = at.now_y;
                px[n + i] = at.ago_x;
                py[n + i] = at.ago_y;
            }
        }
        values_.resize(points_x_.size());
        // One batched call evaluates every sample of the row. values_ keeps the same layout as the
        // point arrays.
        motion::fbm_noise_many(points_x_, points_y_, values_);
        // n_ is stored so value can find the "ago" half of each noise's block.
        n_ = n;
    }

    // Noise k of the i-th gathered column.
    float value(int k, std::size_t i, float t) const {
        // Reads the block of noise k, then blends column i's "now" and "ago" samples.
        const float* v = values_.data() + 2 * n_ * std::size_t(k);
        return loop_noise(v[i], v[n_ + i], t);
    }

private:
    std::size_t n_ = 0;
    std::vector<float> points_x_, points_y_, values_;
};

// c refers to the caller's palette, so an Inputs must not outlive it. paint_fill builds w and h
// already floored at 0.01.
struct Inputs {
    const FxPalette& c;
    float t, left, top, w, h, ax, ay, scale;
};

// A five-stop ramp through the palette, from colour 0 at g = 0 to colour 4 at g = 1.
std::uint32_t ramp5(const Inputs& in, float g) {
    const motion::ColorStop stops[] = {
        {0.0f, in.c[0]}, {0.3f, in.c[1]}, {0.55f, in.c[2]}, {0.8f, in.c[3]}, {1.0f, in.c[4]}};
    return motion::sample_gradient(stops, g);
}

// ---- the styles -------------------------------------------------------------

std::uint32_t style_colour(config::FxFill fill, const Inputs& in, const Pixel& p) {
    using F = config::FxFill;
    const auto& c = in.c;
    const float t = in.t;
    const float x = p.x;
    const float y = p.y;
    switch (fill) {
    // Hollow is transparent. paint_fill returns before reaching here for that style anyway.
    case F::Hollow: return 0;
    case F::Ink:
        // The rim weight breathes from 0.5 at t = 0 to 1.0 at t = 0.5.
        return mix(shade(c[0], 0.55f), c[1], clamp01(p.rim * (0.75f - 0.25f * std::cos(two_pi * t))));
    case F::Gradient: {
        // The gradient runs diagonally, weighted toward the vertical. A pixel at u = 1, v = 0 sits
        // at 0.35.
        const float g = 0.35f * p.u + 0.65f * p.v;
        const motion::ColorStop stops[] = {{0.0f, c[3]}, {0.5f, c[2]}, {1.0f, c[1]}};
        return mix(motion::sample_gradient(stops, g), c[4], std::min(1.0f, 0.75f * p.shine));
    }
    case F::Glass: {
        // Both colours carry reduced alpha, and mix interpolates alpha too, so glass is
        // see-through in the middle and denser at the rim.
        const std::uint32_t inner = with_alpha_scaled(c[2], 0.38f);
        const std::uint32_t edge = with_alpha_scaled(c[3], 0.95f);
        return mix(mix(inner, edge, std::min(1.0f, p.rim)), c[4], std::min(1.0f, 0.85f * p.shine));
    }
    case F::Chrome: {
        const float b = 0.5f + 0.5f * std::sin(pi * (1.2f * p.u + 3.2f * p.v) + 1.0f);
        // e is the distance from the line v = 0.52 in units of 0.05. Near that line s falls toward
        // 0, flattening the bands to 0.1 and drawing a dark horizon.
        const float e = std::min(1.0f, std::fabs(p.v - 0.52f) / 0.05f);
        const float s = morlo::smooth_step_unclamped(e);
        const float m = clamp01(b * b * s + 0.1f * (1.0f - s));
        return mix(mix(c[1], c[4], m), kWhite, std::min(1.0f, 0.8f * p.shine));
    }
    case F::Pearl: {
        // The hue shifts along the x + y diagonal and cycles once per loop.
        const float hue = fract_floor(0.6f * (x + y) - t);
        const std::uint32_t a1 = mix(c[3], hsv(hue, 0.3f), 0.4f);
        return mix(mix(a1, c[2], std::min(1.0f, 0.5f * p.rim)), kWhite, std::min(1.0f, 0.7f * p.shine));
    }
    case F::Swirl: {
        const float dx = x - in.ax;
        const float dy = y - in.ay;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx);
        // Three arms wind tighter with distance from the anchor and turn once per loop. Their
        // weight fades out by r = 0.625, and exp(−r / 0.07) adds a bright core at the anchor.
        const float s = 0.5f + 0.5f * std::sin(3.0f * a - 20.0f * r + two_pi * t);
        const float k = clamp01(std::max(0.0f, 1.0f - 1.6f * r) * (s * s * s) + std::exp(-r / 0.07f));
        return mix(ramp5(in, 0.88f * k + 0.12f), c[3], std::min(1.0f, 0.5f * p.rim));
    }
    case F::Veins: {
        const float n = p.noise[0];
        // q peaks at 1 where the noise crosses 0.5, tracing thin ridges. For example, n = 0.45
        // gives q = 0.9, midway up the 0.8 to 0.98 step.
        const float q = 1.0f - std::fabs(2.0f * n - 1.0f);
        // The pulse runs between 0.6 and 1 and travels along x once per loop.
        const float pulse = 0.6f + 0.4f * (0.5f - 0.5f * std::cos(two_pi * (t + x)));
        const float g =
            std::min(1.0f, smoothstep(0.8f, 0.98f, q) + 0.35f * smoothstep(0.6f, 0.8f, q) * pulse);
        const motion::ColorStop stops[] = {{0.0f, c[2]}, {0.6f, c[3]}, {1.0f, c[4]}};
        const std::uint32_t vein = motion::sample_gradient(stops, g);
        const std::uint32_t body = mix(shade(c[0], 0.8f), c[1], clamp01(0.5f * n));
        return mix(body, vein, g);
    }
    case F::Galaxy: {
        const float coarse = p.noise[0];
        const float fine = p.noise[1];
        const float g = 0.8f * coarse + 0.4f * fine;
        const motion::ColorStop stops[] = {
            {0.0f, shade(c[0], 0.6f)}, {0.45f, c[1]}, {0.72f, c[2]}, {1.0f, c[3]}};
        const std::uint32_t body = motion::sample_gradient(stops, g);
        // Stars use a grid of 16 cells per unit, and 22 hash values out of 100 hold one. Each star
        // sits 0.3 to 0.63 of the way into its cell and fades to nothing 0.22 of a cell away. It
        // twinkles twice per loop, with its own phase.
        const std::int32_t i = cell(16.0f * x);
        const std::int32_t j = cell(16.0f * y);
        const std::uint32_t k = cell_hash(i, j);
        if (k % 100 >= 22) return body;
        const float sx = (float(i) + 0.3f + float(k % 7) / 18.0f) / 16.0f;
        const float sy = (float(j) + 0.3f + float((k / 7) % 7) / 18.0f) / 16.0f;
        const float delta = 16.0f * std::sqrt((x - sx) * (x - sx) + (y - sy) * (y - sy));
        const float twinkle = 0.5f + 0.5f * std::sin(two_pi * (2.0f * t + float(k % 13) / 13.0f));
        return mix(body, kWhite, clamp01(clamp01(1.0f - delta / 0.22f) * twinkle));
    }
    case F::Plasma: {
        const float a = 0.9f * p.noise[0];
        const float b = 0.8f * p.noise[1];
        return ramp5(in, clamp01((b + 0.6f) * a + 0.15f));
    }
    case F::Holo: {
        const float hue = fract_floor(0.9f * x + 0.6f * y - t);
        return mix(mix(hsv(hue, 0.5f), c[3], 0.25f), kWhite, std::min(1.0f, 0.7f * p.shine));
    }
    case F::Rainbow: {
        const float hue = fract_floor(0.4f * x + 1.4f * y - t);
        return mix(hsv(hue, 0.72f), kWhite, std::min(1.0f, 0.6f * p.shine));
    }
    case F::Circuit: {
        // The grid has cells 0.11 wide. Hash bit 0 runs a horizontal trace through the cell's
        // middle, bit 1 a vertical one, and bits 2 and 3 together add a round pad.
        const float gx = x / 0.11f;
        const float gy = y / 0.11f;
        const float fx = fract_floor(gx);
        const float fy = fract_floor(gy);
        const std::uint32_t k = cell_hash(cell(gx), cell(gy));
        std::uint32_t b = shade(c[0], 0.8f);
        const auto trace = [&](float along) {
            // Pulses sit four cells apart along a trace and move two spacings per loop. o⁶ gives
            // each pulse a sharp bright head.
            const float q = fract_floor(float(k % 7) / 7.0f + 0.25f * along - 2.0f * t);
            const float o = 1.0f - q;
            const float o2 = o * o;
            return mix(c[1], c[4], std::min(1.0f, o2 * o2 * o2));
        };
        if ((k & 1u) != 0 && std::fabs(fy - 0.5f) < 0.1f) b = trace(gx);
        if ((k & 2u) != 0 && std::fabs(fx - 0.5f) < 0.1f) b = trace(gy);
        if ((k & 12u) == 12u && std::sqrt((fx - 0.5f) * (fx - 0.5f) + (fy - 0.5f) * (fy - 0.5f)) < 0.2f) {
            b = mix(c[2], c[4], clamp01(0.5f + 0.5f * std::sin(two_pi * (float(k % 5) / 5.0f + 2.0f * t))));
        }
        return mix(b, c[2], std::min(1.0f, 0.6f * p.rim));
    }
    case F::Marble: {
        const float n = p.noise[0];
        // o⁸ keeps only narrow ridges where the sine nears zero. The noise warps the diagonal so
        // the veins wander.
        const float o = 1.0f - std::fabs(std::sin(7.0f * n + 7.0f * (x + y)));
        const float o2 = o * o;
        const float o4 = o2 * o2;
        const float vein = std::min(1.0f, 0.85f * (o4 * o4));
        const std::uint32_t a1 = mix(c[4], c[3], clamp01(0.6f * n));
        return mix(mix(a1, c[1], vein), kWhite, std::min(1.0f, 0.5f * p.shine));
    }
    case F::Stripes: {
        const float q = fract_floor(6.0f * (x + y) - 2.0f * t);
        // The stripe period is 1/6 unit along x + y, and stripes move two periods per loop. The
        // edge softness e is 1 / (0.17 × scale) of a period; at scale 100, e ≈ 0.059, under about
        // one pixel.
        const float e = 1.0f / (0.17f * in.scale);
        const float k = clamp01(smoothstep(0.5f - e, 0.5f + e, q) - smoothstep(1.0f - e, 1.0f, q));
        return mix(c[2], c[4], k);
    }
    case F::Camo: {
        const float n = p.noise[0];
        // The thresholds split the noise into four patches of colours 0 to 3. Every patch is then
        // tinted 15% toward colour 1.
        const std::uint32_t patch = n < 0.38f ? c[0] : n < 0.5f ? c[1] : n < 0.62f ? c[2] : c[3];
        return mix(patch, c[1], 0.15f);
    }
    case F::Water: {
        const float w1 = std::sin(14.0f * x + two_pi * t);
        const float w2 = std::sin(5.0f * x + 12.0f * y - two_pi * t);
        const float w3 = std::sin(4.0f * pi * t + 9.0f * (x + y));
        const float z = std::sin(1.3f * (w3 + w1 + w2));
        const float o = 1.0f - std::fabs(z);
        const float o2 = o * o;
        const float caustic = clamp01(0.75f * (o2 * o2 * o));
        // depth runs from 0 at the top of the bounds to 1 at the bottom, shading from colour 2 to
        // colour 1.
        const float depth = clamp01((y - in.top) / in.h);
        return mix(mix(c[2], c[1], depth), c[4], caustic);
    }
    case F::Pixel: {
        // Blocks 0.07 wide each get a fixed random r in steps of 0.001. Each block then cycles
        // through the ramp once per loop from its own phase.
        const std::uint32_t k = cell_hash(cell(x / 0.07f), cell(y / 0.07f));
        const float r = float(k % 1000) / 1000.0f;
        return ramp5(in, clamp01(0.45f * r + 0.3f + 0.25f * std::sin(two_pi * (r + t))));
    }
    }
    return 0;
}

}  // namespace

// ---- the pixel loop ---------------------------------------------------------

void paint_fill(motion::Canvas& canvas, const motion::ShapeField& field, FxFill fill, const FxPalette& palette,
                float t, float left, float top, float w, float h, float ax, float ay) {
    // Hollow draws nothing, so it skips all the per-pixel work.
    if (fill == config::FxFill::Hollow) return;
    const std::uint32_t width = canvas.width();
    const std::uint32_t height = canvas.height();
    const std::size_t count = std::size_t(width) * height;
    // A field made for another grid would index past its arrays.
    if (field.coverage.size() < count || field.inside_distance.size() < count) return;
    const float scale = canvas.scale;
    const Inputs in{palette, t, left, top, std::max(w, 0.01f), std::max(h, 0.01f), ax, ay, scale};
    auto& data = canvas.pixmap.data();
    const int noises = style_noise_count(fill);
    RowNoise row_noise;
    std::vector<float> noise_xs;
    for (std::uint32_t row = 0; row < height; ++row) {
        // Samples at pixel centres, converted from canvas pixels to design units.
        const float y = (float(row) + 0.5f) / scale - canvas.origin.y;
        if (noises > 0) {
            noise_xs.clear();
            for (std::uint32_t column = 0; column < width; ++column) {
                // The test also skips coverage that is not a number, matching the test in the
                // painting loop below. That keeps both loops visiting the same columns.
                if (!(field.coverage[std::size_t(row) * width + column] > 0.0f)) continue;
                noise_xs.push_back((float(column) + 0.5f) / scale - canvas.origin.x);
            }
            // A row with no covered pixel has nothing to paint, so the row is skipped.
            if (noise_xs.empty()) continue;
            row_noise.gather(fill, noises, noise_xs, y, t);
        }
        std::size_t covered = 0;  // the covered columns so far: their place in row_noise
        for (std::uint32_t column = 0; column < width; ++column) {
            const std::size_t i = std::size_t(row) * width + column;
            const float coverage = field.coverage[i];
            if (!(coverage > 0.0f)) continue;
            Pixel p;
            p.x = (float(column) + 0.5f) / scale - canvas.origin.x;
            p.y = y;
            for (int k = 0; k < noises; ++k) p.noise[std::size_t(k)] = row_noise.value(k, covered, t);
            ++covered;
            // For example, an inside distance of 0.05 gives rim_root = 0.5 and rim = 0.25.
            const float rim_root = clamp01(1.0f - field.inside_distance[i] / 0.1f);
            p.rim = rim_root * rim_root;
            p.u = (p.x - left) / in.w;
            p.v = (p.y - top) / in.h;
            // The band's centre moves from −0.7 at t = 0 to 1.7 at t = 1. It crosses the bounds,
            // where 0.5u + 0.5v runs 0 to 1, between t ≈ 0.29 and t ≈ 0.71, with width 0.07.
            const float s = (0.5f * p.u + 0.5f * p.v - (2.4f * t - 0.7f)) / 0.07f;
            p.shine = std::exp(-(s * s));
            const std::uint32_t colour = style_colour(fill, in, p);
            // Coverage is capped at 1 and scales the style's own alpha.
            const std::uint8_t a = byte_round(std::min(coverage, 1.0f) * float(alpha(colour)));
            if (a == 0) continue;
            const float f = float(a) / 255.0f;
            std::uint8_t* px = &data[i * 4];
            // Source-over compositing: the new alpha is old × (1 − f) + 255 f. Each channel blends
            // toward the straight colour and is capped at the new alpha, so no channel ends above
            // its pixel's alpha.
            const std::uint8_t new_alpha = byte_round(float(px[3]) * (1.0f - f) + 255.0f * f);
            const auto blend = [&](std::uint8_t old, std::uint8_t straight) {
                return std::min(byte_round(float(old) * (1.0f - f) + float(straight) * f), new_alpha);
            };
            px[0] = blend(px[0], red(colour));
            px[1] = blend(px[1], green(colour));
            px[2] = blend(px[2], blue(colour));
            px[3] = new_alpha;
        }
    }
}

}  // namespace fx
