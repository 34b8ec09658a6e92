// Still shapes, each rendered into one cursor frame at display scales 1, 2, 3.

#include <benchmark/benchmark.h>

#include "render/render.h"

// Renders one still shape per iteration, with the shape and the scale taken from the run's two
// arguments.
static void BM_StillShape(benchmark::State& state) {
    config::CursorConfig design;
    // range(0) runs densely from 0 to 12 and is cast straight to the Shape enum, so every run
    // renders one of those thirteen values.
    design.shape = static_cast<config::Shape>(state.range(0));
    const float scale = static_cast<float>(state.range(1));
    for (auto _ : state) {
        auto frame = render::render_shape(design, scale);
        // DoNotOptimize keeps the returned frame in use, so the render call is not removed as dead
        // code.
        benchmark::DoNotOptimize(frame);
    }
    state.SetLabel(std::string(config::shape_name(design.shape)));
}
// The product of 13 shape indices and 3 scales gives 39 runs, named by their argument pair.
BENCHMARK(BM_StillShape)->ArgsProduct({benchmark::CreateDenseRange(0, 12, 1), {1, 2, 3}});

static void BM_StillShapeWithGlow(benchmark::State& state) {
    config::CursorConfig design;
    design.shape = config::Shape::Star;
    design.glow = true;
    const float scale = static_cast<float>(state.range(0));
    for (auto _ : state) {
        auto frame = render::render_shape(design, scale);
        benchmark::DoNotOptimize(frame);
    }
}
// Glow is timed on the star alone, at the same three scales.
BENCHMARK(BM_StillShapeWithGlow)->Arg(1)->Arg(2)->Arg(3);
