// The largest art the editor allows, 256 frames of 256 × 256 (64 MiB of
// pixels), and what the window does with it on the UI thread: the undo step
// of a stroke, and the save button's state on every displayed frame. And the
// largest pictures: a 4000 × 3000 photo read for "Import" into a 256 × 256
// canvas (on a thread of its own in the window).
//
// "new_bytes" counts what was allocated inside the timed part, per
// iteration, whether or not it was freed again.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <filesystem>

#include <stb_image_write.h>

#include "editor/history.h"
#include "editor/picture_import.h"

namespace {

std::atomic<std::uint64_t> allocated{0};

constexpr std::uint32_t side = 256;
constexpr std::size_t frames = 256;

config::PixelArt largest_art() {
    config::PixelArt art = config::PixelArt::new_drawing(side);
    art.frames.clear();
    for (std::size_t i = 0; i < frames; ++i) {
        std::vector<std::uint32_t> px(std::size_t(side) * side);
        for (std::size_t p = 0; p < px.size(); ++p) px[p] = std::uint32_t(p * 2654435761u + i) | 0xff000000u;
        art.frames.emplace_back(std::move(px));
    }
    return art;
}

// A stroke across the lower part of the current frame, as the canvas leaves
// one; low, so that comparing the frame finds it late.
void one_frame_stroke(editor::EditorState& s, std::uint32_t colour) {
    config::PixelFrame& f = editor::current_frame(s);
    for (std::size_t p = 0; p < 1000; ++p) f[f.size() - 1 - p * 16] = colour;
    editor::pixels_changed(s);
}

void BM_PushUndoAfterAOneFrameStroke(benchmark::State& state) {
    editor::EditorState s = editor::new_editor_state(largest_art());
    std::uint64_t bytes = 0;
    std::uint32_t colour = 0xff0000ffu;
    for (auto _ : state) {
        state.PauseTiming();
        s.frame = (s.frame + 7) % frames;
        one_frame_stroke(s, colour++);
        const std::uint64_t before = allocated.load();
        state.ResumeTiming();
        editor::push_undo(s);
        state.PauseTiming();
        bytes += allocated.load() - before;
        state.ResumeTiming();
    }
    state.counters["new_bytes"] = benchmark::Counter(double(bytes) / double(state.iterations()));
    state.counters["undo_steps"] = double(s.undo.size());
}

// The label of the save button, asked once per displayed frame: after an
// edit (the first answer compares the changed frame) and while nothing
// changes (every later one).
void saved_state(benchmark::State& state, bool edit_each_time) {
    editor::EditorState s = editor::new_editor_state(config::PixelArt{});
    editor::load_art(s, largest_art());
    editor::push_undo(s);
    one_frame_stroke(s, 0xff00ff00u);
    std::uint32_t colour = 0xff0000ffu;
    bool saved = true;
    for (auto _ : state) {
        if (edit_each_time) {
            state.PauseTiming();
            one_frame_stroke(s, colour++);
            state.ResumeTiming();
        }
        saved = editor::is_saved(s);
        benchmark::DoNotOptimize(saved);
    }
    if (saved) state.SkipWithError("the edited art counts as saved");
}

void BM_SavedStateEveryFrame(benchmark::State& state) { saved_state(state, false); }
void BM_SavedStateAfterAnEdit(benchmark::State& state) { saved_state(state, true); }

// A smooth 4000 × 3000 photo as PNG, made once.
std::filesystem::path photo_file() {
    static const std::filesystem::path file = [] {
        constexpr int w = 4000, h = 3000;
        std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = &rgba[(std::size_t(y) * w + x) * 4];
                p[0] = std::uint8_t(x * 255 / w), p[1] = std::uint8_t(y * 255 / h), p[2] = 128, p[3] = 255;
            }
        const auto path = std::filesystem::temp_directory_path() / "morlo-bench-photo.png";
        stbi_write_png(path.string().c_str(), w, h, 4, rgba.data(), w * 4);
        return path;
    }();
    return file;
}

void BM_ImportPhoto(benchmark::State& state) {
    const auto file = photo_file();
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        const std::uint64_t before = allocated.load();
        auto picture = editor::read_picture(file, 256, 256);
        bytes += allocated.load() - before;
        if (!picture) state.SkipWithError("the photo did not read");
    }
    state.counters["new_bytes"] = benchmark::Counter(double(bytes) / double(state.iterations()));
}

}  // namespace

void* operator new(std::size_t n) {
    allocated.fetch_add(n, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The counting operator new takes its memory from malloc, so free is the
// matching release; gcc cannot see the pairing across the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

BENCHMARK(BM_PushUndoAfterAOneFrameStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavedStateEveryFrame)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SavedStateAfterAnEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportPhoto)->Unit(benchmark::kMillisecond);
