// Rendering every built-in pixel animation at scale 2, as the installer and
// the thumbnail worker do on a 192-DPI display.
#include <benchmark/benchmark.h>

#include "anim/builtin_render.h"
#include "anim/builtin_table.h"

namespace {

// Each iteration renders every entry of builtin_kinds with a default design; frames sums their
// frame counts over all iterations, so the kIsRate counter reports rendered frames per second.
void BM_RenderAllBuiltinsAtScale2(benchmark::State& state) {
    config::CursorConfig design;
    std::size_t frames = 0;
    for (auto _ : state) {
        for (const anim::BuiltinKind& kind : anim::builtin_kinds) {
            render::Rendered r = anim::render_builtin(kind.anim, design, 2.0f);
            frames += r.frames.size();
            benchmark::DoNotOptimize(r);
        }
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderAllBuiltinsAtScale2)->Unit(benchmark::kMillisecond);

void BM_RenderBuiltinAtScale2(benchmark::State& state) {
    // The argument indexes builtin_kinds directly, so the DenseRange of 0 to 25 below needs at
    // least 26 entries in that table.
    const anim::BuiltinKind& kind = anim::builtin_kinds[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(kind.display_name));
    config::CursorConfig design;
    // The render result is passed straight to DoNotOptimize.
    for (auto _ : state) benchmark::DoNotOptimize(anim::render_builtin(kind.anim, design, 2.0f));
}
BENCHMARK(BM_RenderBuiltinAtScale2)->DenseRange(0, 25)->Unit(benchmark::kMicrosecond);

}  // namespace
