// All 24 built-in motion effects through the whole motion pipeline, at size
// 40 scale 1 and at the 256-pixel cap (size 200, scale 2), on one frame
// worker and on as many as the machine gives. "frame" is the time per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "config/cursor_config.h"
#include "motion/pipeline/draw_motion_frame.h"
#include "motion/frame_geometry.h"
#include "motion/frame_renderer.h"
#include "motion/frame_workers.h"
#include "motion/pipeline/render_motion.h"

namespace {

// Arguments: effect 0 … 23 in the fixed order, size, display scale × 10,
// all workers (0 or 1).
void BM_Motion(benchmark::State& state) {
    const Motion m = Motion::effect(motion::builtin_effects[std::size_t(state.range(0))]);
    config::CursorConfig design;
    design.motion = m;
    design.size = float(state.range(1));
    const float scale = float(state.range(2)) / 10.0f;
    const std::uint32_t workers = state.range(3) ? motion::frame_worker_count() : 1;
    state.SetLabel(std::string(motion::variant_name(m.kind)) + ", " + std::to_string(workers) + " worker(s)");
    const motion::DrawFrame draw = [m](motion::Canvas& c, float t) { motion::draw_motion_frame(m, c, t); };
    const motion::FrameSpec spec = motion::motion_frame_spec(m);
    for (auto _ : state) benchmark::DoNotOptimize(motion::render_frames(spec, design, scale, draw, workers));
    state.counters["frame"] = benchmark::Counter(double(state.iterations()) * spec.frames,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Motion)
    ->ArgsProduct({benchmark::CreateDenseRange(0, motion::builtin_effect_count - 1, 1), {40}, {10}, {0, 1}})
    ->ArgsProduct({benchmark::CreateDenseRange(0, motion::builtin_effect_count - 1, 1), {200}, {20}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What handing out the shares of one render costs: as many shares as the
// machine has workers, each spinning for the given microseconds (0: empty).
void BM_FrameShares(benchmark::State& state) {
    const std::uint32_t shares = motion::frame_worker_count();
    const auto work = std::chrono::microseconds(state.range(0));
    for (auto _ : state) {
        motion::run_frame_shares(shares, [work](std::uint32_t) {
            const auto until = std::chrono::steady_clock::now() + work;
            while (std::chrono::steady_clock::now() < until) {
            }
        });
    }
}
BENCHMARK(BM_FrameShares)->Arg(0)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
