// settings.json holding the largest art the editor allows (256 frames of
// 256 × 256) as the current design: what a setting change costs the UI
// thread (the frame's own steps around the panels, the writer on its own
// thread), what the writer then spends on the file, and reading it at start.
//
// The settings folder is a fresh one under the system's temporary folder.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "config/settings.h"
#include "config/text_file.h"
#include "main/app_state.h"
#include "main/design_actions.h"
#include "main/workers.h"
#include "support/temp_home.h"

namespace {

class NullSink : public theme::TextureSink {
public:
    ImTextureID upload(const std::string&, std::uint32_t, std::uint32_t, std::span<const std::uint8_t>,
                       theme::TextureFilter) override {
        return reinterpret_cast<ImTextureID>(std::uintptr_t{1});
    }
    void release(ImTextureID) override {}
    void replace(ImTextureID, std::uint32_t, std::uint32_t, std::span<const std::uint8_t>) override {}
};

config::PixelArt largest_art() {
    config::PixelArt art = config::PixelArt::new_drawing(256);
    art.frames.clear();
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::vector<std::uint32_t> px(256 * 256);
        for (std::size_t p = 0; p < px.size(); ++p) px[p] = std::uint32_t(p * 2654435761u + i) | 0xff000000u;
        art.frames.emplace_back(std::move(px));
    }
    return art;
}

config::Settings settings_with_largest_art() {
    config::Settings s;
    s.cursor = app::design_from_art(largest_art());
    return s;
}

// A one-frame still render: the preview's own cost is not what is measured.
morlo::Result<render::Rendered> tiny_render(const config::CursorConfig&, float) {
    render::Rendered r;
    render::Frame f;
    f.width = f.height = 1;
    f.rgba = {255, 0, 0, 255};
    r.frames.push_back(f);
    return r;
}

void BM_SettingChangeOnTheUiThread(benchmark::State& state) {
    test_support::TempHome home;
    NullSink sink;
    app::Threads threads;
    {
        app::Services services;
        services.render_design = tiny_render;
        services.render_shape = [](const config::CursorConfig& d, float s) -> morlo::Result<render::Frame> {
            return tiny_render(d, s)->frames.front();
        };
        services.apply_cursor_set = [](const config::CursorConfig&, bool) { return morlo::Status{}; };
        services.restore_default_cursors = [] { return morlo::Status{}; };
        services.set_click_effect = [](std::uint32_t) {};
        services.set_worker = [](morlo::Sender<set::SetAnswer>, config::CursorConfig, float) {};
        services.wall_clock = [] { return std::chrono::system_clock::now(); };
        services.steady_clock = [] { return std::chrono::steady_clock::now(); };
        services.textures = &sink;
        services.spawner = &threads;
        services.start_file_writer = [&threads](std::function<void()> body) { threads.spawn(std::move(body)); };
        auto app = app::AppState::create(settings_with_largest_art(), std::move(services));
        app.page = 1;  // the editor page: no gallery to keep busy
        app::FrameInput in;
        app.before_panels(in);
        app.after_panels(in);
        for (auto _ : state) {
            app.settings.click_on = !app.settings.click_on;  // the "Click effect" switch
            app.before_panels(in);
            app.after_panels(in);
        }
        state.counters["writes_waiting"] = double(app.writer->pending());
    }  // the last write finishes here, outside the timing
}

void BM_SettingsFileWrite(benchmark::State& state) {
    test_support::TempHome home;
    const config::Settings settings = settings_with_largest_art();
    for (auto _ : state) {
        auto written = config::save_settings(settings);
        if (!written) state.SkipWithError(written.error().c_str());
    }
    state.counters["bytes"] = double(config::read_text_file(*config::settings_file())->size());
}

// Start-up: the file's bytes alone, and the whole reading of the settings.
void BM_SettingsFileBytes(benchmark::State& state) {
    test_support::TempHome home;
    (void)config::save_settings(settings_with_largest_art());
    for (auto _ : state) benchmark::DoNotOptimize(config::read_text_file(*config::settings_file()));
}

void BM_LoadSettings(benchmark::State& state) {
    test_support::TempHome home;
    (void)config::save_settings(settings_with_largest_art());
    for (auto _ : state) benchmark::DoNotOptimize(config::load_settings());
}

}  // namespace

BENCHMARK(BM_SettingChangeOnTheUiThread)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsFileWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SettingsFileBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMillisecond)->Iterations(3);
