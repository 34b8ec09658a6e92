#include "motion/fx/fx_auras_painted.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/numbers.h"
#include "motion/color.h"
#include "motion/draw.h"
#include "motion/fx/fx_parts.h"
#include "motion/glow.h"
#include "motion/noise.h"
#include "motion/paths.h"

namespace fx {
namespace {


// r, g and b times k, truncated; alpha kept.
std::uint32_t shade(std::uint32_t c, float k) {
    const auto channel = [k](std::uint8_t v) {
        return std::uint8_t(std::trunc(std::clamp(float(v) * k, 0.0f, 255.0f)));
    };
    return motion::rgba(channel(motion::red(c)), channel(motion::green(c)), channel(motion::blue(c)), motion::alpha(c));
}

// Blends the sample at phase t with the same drift one loop earlier, so that
// t → 1 meets t = 0; the square root keeps the contrast of a single sample.
float loop_noise(float a, float b, float t) {
    const float u = 1.0f - t;
    const float v = (a * u + b * t - 0.5f) / std::sqrt(t * t + u * u) + 0.5f;
    return std::clamp(v, 0.0f, 1.0f);
}

void glow_circle(motion::Canvas& canvas, float cx, float cy, float r, std::uint32_t c, float width, float intensity) {
    auto path = raster::Path::circle(cx, cy, r);
    if (path) motion::glow(canvas, path.value(), c, width, intensity);
}

void fill_circle(motion::Canvas& canvas, float cx, float cy, float r, std::uint32_t c) {
    auto path = raster::Path::circle(cx, cy, r);
    if (path) motion::fill_path(canvas, path.value(), c);
}

}  // namespace

void flame_field(motion::Canvas& canvas, const FlameFieldParams& params) {
    if (params.field == nullptr || params.samples <= 0) return;
    const motion::ShapeField& field = *params.field;
    const bool smoke = params.flag != 0;
    const float amplitude = smoke ? 0.34f : 0.22f;
    const auto& stops = smoke ? params.smoke_stops : params.flame_stops;
    const float t = params.t;
    const float s = canvas.scale;
    const float ox = canvas.origin.x;
    const float oy = canvas.origin.y;
    const std::uint32_t w = canvas.width();
    const std::uint32_t h = canvas.height();
    // A field of another size gives every sample the far distance: no flame.
    if (field.width != w || field.height != h || w == 0) return;
    if (field.outside_distance.size() < std::size_t(w) * h) return;
    auto& data = canvas.pixmap.data();

    // The fading of sample j with height, the same for every pixel.
    std::vector<float> fade(std::size_t(params.samples));
    for (int j = 0; j < params.samples; ++j) {
        fade[std::size_t(j)] = std::pow(1.0f - float(j) / float(params.samples), 0.85f);
    }
    // The sample rows depend only on the pixel's row and the weight only on
    // the sample column, so one row of the canvas has one weight per column:
    // the largest over the samples. A sample off the canvas is 9 units away
    // and weighs nothing, and so does a column off the canvas.
    std::vector<float> weight(w);
    // Each cell's own factor, clamp(1 − d / reach, 0, 1), found once instead
    // of once per sample that reads it; off the canvas d is 9.
    std::vector<float> feed(std::size_t(w) * h);
    for (std::size_t i = 0; i < feed.size(); ++i) {
        feed[i] = std::clamp(1.0f - field.outside_distance[i] / params.reach, 0.0f, 1.0f);
    }
    const float off_canvas_feed = std::clamp(1.0f - 9.0f / params.reach, 0.0f, 1.0f);
    // How many columns left of c weigh more than 0.01: the wobble moves the
    // sample column within a known span, and a pixel whose whole span weighs
    // no more than that cannot burn, so its noise is never needed.
    std::vector<std::uint32_t> burning_before(std::size_t(w) + 1);
    std::vector<std::int64_t> sample_rows(std::size_t(params.samples));

    // A pixel of the row being painted: its column, its design x, and its
    // flame weight once known.
    struct Pixel {
        std::uint32_t col;
        float x;
        float weight;
    };
    std::vector<Pixel> candidates;
    std::vector<Pixel> burning;
    std::vector<float> at_x, at_now, at_ago, noise_now, noise_ago;
    // noise_now[k] and noise_ago[k]: the noise at (scale · x + shift, y_now)
    // and (scale · x + shift, y_ago) for pixels[k], worked side by side.
    const auto noise_both_ways = [&](const std::vector<Pixel>& pixels, float scale, float shift, float y_now,
                                     float y_ago) {
        const std::size_t n = pixels.size();
        at_x.resize(n);
        at_now.assign(n, y_now);
        at_ago.assign(n, y_ago);
        noise_now.resize(n);
        noise_ago.resize(n);
        // No shift is no addition: x + 0 would turn −0 into +0.
        for (std::size_t k = 0; k < n; ++k) at_x[k] = shift == 0.0f ? scale * pixels[k].x : scale * pixels[k].x + shift;
        motion::fbm_noise_many(at_x, at_now, noise_now);
        motion::fbm_noise_many(at_x, at_ago, noise_ago);
    };

    for (std::uint32_t row = 0; row < h; ++row) {
        const float y = (float(row) + 0.5f) / s - oy;
        for (int j = 0; j < params.samples; ++j) {
            const float sy = (y + oy + float(j) * params.step) * s;
            sample_rows[std::size_t(j)] = sy >= 0.0f && sy < float(h) ? std::int64_t(sy) : -1;
        }
        // Sample by sample over the whole row: each column still takes its
        // samples in order.
        std::fill(weight.begin(), weight.end(), 0.0f);
        for (int j = 0; j < params.samples; ++j) {
            const std::int64_t sr = sample_rows[std::size_t(j)];
            const float f = fade[std::size_t(j)];
            if (sr < 0) {
                for (std::uint32_t c = 0; c < w; ++c) weight[c] = std::max(weight[c], f * off_canvas_feed);
                continue;
            }
            const float* row_feed = feed.data() + std::size_t(sr) * w;
            for (std::uint32_t c = 0; c < w; ++c) weight[c] = std::max(weight[c], f * row_feed[c]);
        }
        for (std::uint32_t c = 0; c < w; ++c) burning_before[c + 1] = burning_before[c] + (weight[c] > 0.01f ? 1 : 0);
        if (burning_before[w] == 0) continue;

        // The pixels whose span can burn; then, side by side, the wobble of
        // each: its noise now and one loop earlier.
        candidates.clear();
        for (std::uint32_t col = 0; col < w; ++col) {
            const float x = (float(col) + 0.5f) / s - ox;
            // The sample column for the wobble's two extremes, n = 0 and 1;
            // every n between lands between them.
            const float lowest = (x + ox + (0.0f - 0.5f) * amplitude) * s;
            const float highest = (x + ox + (1.0f - 0.5f) * amplitude) * s;
            if (highest < 0.0f || lowest >= float(w)) continue;
            const std::uint32_t first = lowest < 0.0f ? 0 : std::uint32_t(lowest);
            const std::uint32_t last = highest >= float(w) ? w - 1 : std::uint32_t(highest);
            if (burning_before[last + 1] != burning_before[first]) candidates.push_back(Pixel{col, x, 0.0f});
        }
        if (candidates.empty()) continue;
        noise_both_ways(candidates, 4.0f, 0.0f, 4.0f * (y + 1.2f * t), 4.0f * (y + 1.2f * (t - 1.0f)));
        burning.clear();
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            const Pixel& p = candidates[k];
            const float n = loop_noise(noise_now[k], noise_ago[k], t);
            // Sample column in pixels; the same column for every sample.
            const float sx = (p.x + ox + (n - 0.5f) * amplitude) * s;
            if (!(sx >= 0.0f && sx < float(w))) continue;
            const float o = weight[std::size_t(sx)];
            if (o > 0.01f) burning.push_back(Pixel{p.col, p.x, o});
        }
        if (burning.empty()) continue;
        noise_both_ways(burning, 10.0f, 5.3f, 10.0f * (y + 2.4f * t), 10.0f * (y + 2.4f * (t - 1.0f)));
        for (std::size_t k = 0; k < burning.size(); ++k) {
            const float q = loop_noise(noise_now[k], noise_ago[k], t);
            const float o = burning[k].weight * (1.35f * q + 0.3f);
            const float u = std::clamp(o, 0.0f, 1.0f);
            const std::uint32_t c = motion::sample_gradient(stops, u);
            const float strength = smoke ? 0.92f * morlo::smooth_step((u - 0.1f) / 0.35f)
                                         : morlo::smooth_step((u - 0.14f) / 0.27999997f);
            const float a = std::clamp(std::round(std::clamp(strength, 0.0f, 1.0f) * float(motion::alpha(c))), 0.0f,
                                       255.0f);
            if (a == 0.0f) continue;
            motion::blend_pixel(&data[(std::size_t(row) * w + burning[k].col) * 4], motion::red(c), motion::green(c),
                                motion::blue(c), std::uint8_t(a));
        }
    }
}

void flame_aura(motion::Canvas& canvas, const motion::ShapeField& field, const FxPalette& palette,
                float t, int flag) {
    const bool smoke = flag != 0;
    FlameFieldParams params;
    params.t = t;
    params.flag = smoke ? 1 : 0;
    params.samples = 12;
    params.field = &field;
    params.step = smoke ? 0.055f : 0.05f;
    params.reach = smoke ? 0.09f : 0.075f;
    params.flame_stops = {{0.0f, palette[0]},
                          {0.3f, palette[1]},
                          {0.55f, palette[2]},
                          {0.8f, palette[3]},
                          {1.0f, palette[4]}};
    params.smoke_stops = {{0.0f, shade(palette[0], 0.5f)},
                          {0.4f, palette[0]},
                          {0.75f, palette[1]},
                          {1.0f, palette[2]}};
    flame_field(canvas, params);

    // A form too small to have a pixel more than half covered has no edge
    // points and so nowhere to start sparks from: it gets none.
    if (field.edge_points.empty()) return;
    float min_x = field.edge_points.front().x, max_x = min_x;
    float min_y = field.edge_points.front().y, max_y = min_y;
    for (const raster::Point& p : field.edge_points) {
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }
    const std::uint32_t spark = palette[smoke ? 2 : 3];
    for (std::uint32_t j = 0; j < 7; ++j) {
        const float v = t + float(j) / 7.0f;
        const float life = morlo::fract_floor(v);
        const float cx = min_x + fx::rand(j, 1) * (max_x - min_x) + 0.05f * std::sin(morlo::two_pi * (fx::rand(j, 2) + 1.3f * life));
        const float cy = min_y + 0.5f * fx::rand(j, 3) * (max_y - min_y) - 0.55f * life;
        const float r = std::max(0.018f * (1.0f - 0.6f * life), 0.001f);
        glow_circle(canvas, cx, cy, r, spark, 0.03f, 0.7f * (1.0f - life));
        fill_circle(canvas, cx, cy, r, at_opacity(spark, 1.0f - life));
    }
}

void orbit_aura(motion::Canvas& canvas, const FxPalette& palette, const raster::Rect& bounds, float t,
                int flag) {
    const bool front = flag != 0;
    const float cx = (bounds.left + bounds.right) / 2.0f;
    const float cy = (bounds.top + bounds.bottom) / 2.0f;
    const float radius = 0.62f * std::max(bounds.right - bounds.left, bounds.bottom - bounds.top);
    const float ry = 0.32f * radius;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 5; ++i) {
            const float theta = morlo::two_pi * (float(k) / 3.0f + t) - 0.09f * float(i);
            const float s = std::sin(theta);
            if ((s >= 0.0f) != front) continue;
            const float c = radius * std::cos(theta);
            const float e = ry * s;
            // The ellipse turned by 0.6 rad: cos 0.6 and sin 0.6 as written.
            const float x = cx + 0.8253356f * c + 0.5646425f * e;
            const float y = cy - 0.5646425f * c + 0.8253356f * e;
            const float u = 1.0f - float(i) / 5.0f;
            const float r = std::max((0.035f + 0.012f * s) * u, 0.001f);
            if (i == 0) glow_circle(canvas, x, y, r, palette[5], 0.06f, 0.9f);
            const std::uint32_t body = palette[i == 0 ? 4 : 3];
            fill_circle(canvas, x, y, r, at_opacity(body, front ? u : 0.75f * u));
        }
    }
}

void firefly_aura(motion::Canvas& canvas, std::uint32_t glow_colour, std::uint32_t body_colour, const raster::Rect& bounds,
                  float t, int flag) {
    const bool front = flag != 0;
    const float cx = (bounds.left + bounds.right) / 2.0f;
    const float cy = (bounds.top + bounds.bottom) / 2.0f;
    const float ax = (bounds.right - bounds.left) / 2.0f + 0.18f;
    const float ay = (bounds.bottom - bounds.top) / 2.0f + 0.18f;
    for (std::uint32_t j = 0; j < 8; ++j) {
        if ((j % 2 == 0) != front) continue;
        const float fx_speed = 1.0f + float(j % 2);
        const float fy_speed = j % 3 == 0 ? 2.0f : 1.0f;
        const float x = cx + ax * std::sin(morlo::two_pi * (fx::rand(j, 1) + fx_speed * t));
        const float y = cy + ay * std::cos(morlo::two_pi * (fx::rand(j, 2) + fy_speed * t));
        const float b = 0.5f + 0.5f * std::sin(morlo::two_pi * (fx::rand(j, 3) + 2.0f * t));
        glow_circle(canvas, x, y, 0.012f, glow_colour, 0.06f, b);
        fill_circle(canvas, x, y, 0.014f, at_opacity(body_colour, 0.4f + 0.6f * b));
    }
}

}  // namespace fx
