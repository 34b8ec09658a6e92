// One click-effect frame at side 300 (the overlay at 192 DPI) for every kind.
// Each iteration draws the next of ten moments 0.05, 0.15, …, 0.95, so the
// time is a kind's mean over its whole play; the overlay has 15 ms per frame.

#include <benchmark/benchmark.h>

#include <string>

#include "clickfx/render.h"

static void BM_ClickEffectFrame(benchmark::State& state) {
    const auto kind = static_cast<ClickEffect>(state.range(0));
    int moment = 0;
    for (auto _ : state) {
        const float progress = 0.05f + 0.1f * float(moment);
        moment = (moment + 1) % 10;
        auto picture = clickfx::render_click_effect(kind, clickfx::default_color, progress, 300);
        benchmark::DoNotOptimize(picture);
    }
    state.SetLabel(std::string(clickfx::variant_name(kind)));
}
BENCHMARK(BM_ClickEffectFrame)->DenseRange(0, clickfx::kind_count - 1)->Unit(benchmark::kMicrosecond);

// The busiest moment of a kind: the slowest of the ten, drawn every time.
static void BM_ClickEffectSlowestMoment(benchmark::State& state) {
    const auto kind = static_cast<ClickEffect>(state.range(0));
    const float progress = float(state.range(1)) / 100.0f;
    for (auto _ : state) {
        auto picture = clickfx::render_click_effect(kind, clickfx::default_color, progress, 300);
        benchmark::DoNotOptimize(picture);
    }
    state.SetLabel(std::string(clickfx::variant_name(kind)));
}
BENCHMARK(BM_ClickEffectSlowestMoment)
    ->ArgsProduct({benchmark::CreateDenseRange(0, clickfx::kind_count - 1, 1), {5, 35, 65, 95}})
    ->Unit(benchmark::kMicrosecond);

// The "Click effects" window's 57 stills at progress 0.3, all made in one go
// on the UI thread whenever the click colour or the display scale changes:
// 76 pixels a side at 100 %, 152 at 200 %.
static void BM_ClickEffectStills(benchmark::State& state) {
    const auto side = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        for (ClickEffect kind : clickfx::all_kinds) {
            auto picture = clickfx::render_click_effect(kind, clickfx::default_color, 0.3f, side);
            benchmark::DoNotOptimize(picture);
        }
    }
}
BENCHMARK(BM_ClickEffectStills)->Arg(76)->Arg(152)->Unit(benchmark::kMillisecond);
