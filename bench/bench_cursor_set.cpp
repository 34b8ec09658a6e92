// The whole 14-role cursor set of a still design, a pixel animation and a
// motion effect, at size 24 scale 1 and at size 96 scale 2, with the role
// pictures on one frame worker and on as many as the machine gives. The
// design's own render is part of each build, on the same number of workers.
#include <benchmark/benchmark.h>

#include <string>

#include "config/cursor_config.h"
#include "motion/frame_geometry.h"
#include "motion/set/cursor_set.h"

namespace {

config::CursorConfig design_of_kind(int kind) {
    config::CursorConfig d;
    if (kind == 1) d.anim = config::Anim::Inferno;
    if (kind == 2) d.motion = Motion::effect(MotionKind::Hellfire);
    return d;
}

// Arguments: design (0 still arrow, 1 Inferno pixel animation, 2 Hellfire),
// size, display scale × 10, all workers (0 or 1).
void BM_CursorSet(benchmark::State& state) {
    config::CursorConfig design = design_of_kind(int(state.range(0)));
    design.size = float(state.range(1));
    const float scale = float(state.range(2)) / 10.0f;
    const std::uint32_t workers = state.range(3) ? motion::frame_worker_count() : 1;
    static const char* names[] = {"still", "pixel animation", "motion effect"};
    state.SetLabel(std::string(names[state.range(0)]) + ", " + std::to_string(workers) + " worker(s)");
    motion::set_thread_frame_workers(workers);
    for (auto _ : state) {
        auto set = set::build_cursor_set(design, scale, workers);
        if (!set) state.SkipWithError(set.error().c_str());
        benchmark::DoNotOptimize(set);
    }
    motion::set_thread_frame_workers(0);
}
BENCHMARK(BM_CursorSet)
    ->ArgsProduct({{0, 1, 2}, {24}, {10}, {0, 1}})
    ->ArgsProduct({{0, 1, 2}, {96}, {20}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
