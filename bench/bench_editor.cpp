// The editor's heaviest single actions on a full 256 × 256 Drawing-mode
// frame whose drawing covers about half of it: the fill of the empty half,
// outline and glow at the largest thickness, and a long wide brush stroke.
// Each iteration starts from a fresh copy of the frame (a 256 KiB copy).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "draw/brush.h"
#include "draw/flood_fill.h"
#include "draw/pixel.h"
#include "editor/adjust/touch_ups.h"

namespace {

constexpr std::uint32_t side = 256;
constexpr float thickest = 16.0f;  // the "Thickness" slider's maximum

// A soft-edged disc over half the canvas's area.
const std::vector<std::uint32_t>& half_drawn() {
    static const std::vector<std::uint32_t> frame = [] {
        std::vector<std::uint32_t> f(side * side, 0);
        const float radius = std::sqrt(0.5f * side * side / 3.14159265f);
        const std::vector<raster::Point> centre{{128.0f, 128.0f}};
        draw::brush_stroke(f, side, side, centre, 2 * radius, draw::rgba(40, 90, 220), false, false, true);
        return f;
    }();
    return frame;
}

void BM_FloodFillEmptyHalf(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::uint32_t> f = half_drawn();
        draw::flood_fill(f, side, side, 0, 0, draw::rgba(230, 40, 60), 96);
        benchmark::DoNotOptimize(f.data());
    }
}
BENCHMARK(BM_FloodFillEmptyHalf)->Unit(benchmark::kMillisecond);

void BM_OutlineThickest(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::uint32_t> f = half_drawn();
        adjust::add_outline(f, side, side, thickest, draw::rgba(20, 20, 24), false);
        benchmark::DoNotOptimize(f.data());
    }
}
BENCHMARK(BM_OutlineThickest)->Unit(benchmark::kMillisecond);

void BM_GlowThickest(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::uint32_t> f = half_drawn();
        adjust::add_glow(f, side, side, 2 * thickest, draw::rgba(20, 20, 24));
        benchmark::DoNotOptimize(f.data());
    }
}
BENCHMARK(BM_GlowThickest)->Unit(benchmark::kMillisecond);

// 50 points of a wave across the canvas, size 40, redrawn whole as a drag
// step does.
void BM_BrushStroke50PointsSize40(benchmark::State& state) {
    std::vector<raster::Point> points;
    for (int i = 0; i < 50; ++i) {
        const float x = 8.0f + 240.0f * static_cast<float>(i) / 49.0f;
        points.push_back({x, 128.0f + 90.0f * std::sin(x / 30.0f)});
    }
    for (auto _ : state) {
        std::vector<std::uint32_t> f = half_drawn();
        draw::brush_stroke(f, side, side, points, 40.0f, draw::rgba(230, 40, 60), false, false, true);
        benchmark::DoNotOptimize(f.data());
    }
}
BENCHMARK(BM_BrushStroke50PointsSize40)->Unit(benchmark::kMillisecond);

}  // namespace
