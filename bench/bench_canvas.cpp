// The costliest drawing operations of the animated designs: the standard
// drop shadow (Pen::shadow), the layered glow, per-pixel fractal noise over a
// full 256 × 256 canvas, the box blur alone across radii (its cost should
// not grow with r) and the shape field.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/saturate.h"
#include "motion/blur.h"
#include "motion/canvas.h"
#include "motion/color.h"
#include "motion/glow.h"
#include "motion/kit/sig_paths.h"
#include "motion/noise.h"
#include "motion/pen.h"
#include "motion/shape_field.h"

namespace {

const raster::Point kArrow[] = {{0, 0},          {0, 0.84f},    {0.2f, 0.665f}, {0.335f, 1.0f},
                                {0.47f, 0.945f}, {0.335f, 0.62f}, {0.6f, 0.62f}};

// A frame canvas of the hand-drawn arrow designs (0.9 × 1.32 units, origin
// 0.12) for a 24-pixel cursor at the given display scale.
motion::Canvas arrow_canvas(float display_scale) {
    const float s = std::min(256.0f / 1.32f, 24.0f * display_scale);
    return motion::Canvas::create(morlo::saturate_u32(std::ceil(0.9f * s)), morlo::saturate_u32(std::ceil(1.32f * s)),
                                  {0.12f, 0.12f}, s)
        .value();
}

void BM_PenShadow(benchmark::State& state) {
    const raster::Path arrow = sig::rounded_polygon_path(kArrow, 0.045f);
    for (auto _ : state) {
        state.PauseTiming();
        motion::Canvas canvas = arrow_canvas(float(state.range(0)));
        state.ResumeTiming();
        motion::Pen(canvas).shadow(arrow, 0.035f, 0.06f, 0.045f, motion::rgba(0, 0, 0, 105));
        benchmark::DoNotOptimize(canvas.pixmap.data().data());
    }
    const motion::Canvas c = arrow_canvas(float(state.range(0)));
    state.SetLabel(std::to_string(c.width()) + "x" + std::to_string(c.height()));
}
// Display scale 1, 3, and 11 (a 264-pixel cursor: the 256-pixel cap).
BENCHMARK(BM_PenShadow)->Arg(1)->Arg(3)->Arg(11)->Unit(benchmark::kMicrosecond);

void BM_Glow(benchmark::State& state) {
    const raster::Path arrow = sig::rounded_polygon_path(kArrow, 0.045f);
    for (auto _ : state) {
        state.PauseTiming();
        motion::Canvas canvas = arrow_canvas(float(state.range(0)));
        state.ResumeTiming();
        motion::glow(canvas, arrow, motion::rgba(0, 220, 255), 0.07f, 1.0f);
        benchmark::DoNotOptimize(canvas.pixmap.data().data());
    }
}
BENCHMARK(BM_Glow)->Arg(1)->Arg(3)->Arg(11)->Unit(benchmark::kMicrosecond);

// One fbm_noise per pixel of a 256 × 256 canvas, as the noise effects do.
void BM_FbmNoise256(benchmark::State& state) {
    std::vector<float> out(256 * 256);
    float t = 0.0f;
    for (auto _ : state) {
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) {
                out[std::size_t(y * 256 + x)] = motion::fbm_noise(float(x) * 0.03f + t, float(y) * 0.03f - t);
            }
        }
        t += 0.01f;
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_FbmNoise256)->Unit(benchmark::kMicrosecond);

void BM_BoxBlur256(benchmark::State& state) {
    std::vector<float> values(256 * 256);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = float(i % 97) / 97.0f;
        state.ResumeTiming();
        motion::box_blur3(values, 256, 256, std::uint32_t(state.range(0)));
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_BoxBlur256)->Arg(1)->Arg(5)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_ShapeField(benchmark::State& state) {
    const raster::Path arrow = sig::rounded_polygon_path(kArrow, 0.045f);
    const motion::Canvas canvas = arrow_canvas(float(state.range(0)));
    for (auto _ : state) {
        motion::ShapeField field = motion::shape_field(canvas, arrow);
        benchmark::DoNotOptimize(field.coverage.data());
    }
}
BENCHMARK(BM_ShapeField)->Arg(1)->Arg(3)->Arg(11)->Unit(benchmark::kMicrosecond);

}  // namespace
