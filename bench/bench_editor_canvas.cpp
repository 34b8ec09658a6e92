// The canvas's work per displayed frame while a person drags on a full
// 256 × 256 drawing: one mouse step of a long Brush stroke (the whole stroke
// redrawn from the frame at the press), one step of a Pixel-art stroke (its
// newest segment only), and the upload of the changed frame's pixels.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "editor/canvas_input.h"
#include "editor/frame_textures.h"

namespace {

constexpr std::uint32_t side = 256;

// A sink that takes the pixels and keeps nothing, as a texture upload would.
class NullSink : public theme::TextureSink {
public:
    ImTextureID upload(const std::string&, std::uint32_t, std::uint32_t, std::span<const std::uint8_t> rgba,
                       theme::TextureFilter) override {
        benchmark::DoNotOptimize(rgba.data());
        return reinterpret_cast<ImTextureID>(std::uintptr_t{1});
    }
    void release(ImTextureID) override {}
    void replace(ImTextureID, std::uint32_t, std::uint32_t, std::span<const std::uint8_t> rgba) override {
        benchmark::DoNotOptimize(rgba.data());
    }
};

editor::CanvasGeometry unit_cells() {
    editor::CanvasGeometry g;
    g.x1 = g.area_x1 = float(side);
    g.y1 = g.area_y1 = float(side);
    return g;
}

editor::PointerInput held_at(float x, float y, bool press) {
    editor::PointerInput in;
    in.mouse = raster::Point{x, y};
    in.hovered = true;
    in.primary_held = true;
    in.primary_pressed = press;
    return in;
}

// Drags `steps` cells to the right along a row, then times the next step.
void stroke_step(benchmark::State& state, bool smooth) {
    const auto steps = static_cast<int>(state.range(0));
    auto art = config::PixelArt::new_art(side, side);
    art.smooth = smooth;
    editor::EditorState s = editor::new_editor_state(art);
    s.size = 12;
    const auto g = unit_cells();
    for (auto _ : state) {
        state.PauseTiming();
        s.drag = std::monostate{};
        editor::canvas_pointer(s, g, held_at(20, 128, true));
        for (int i = 1; i < steps; ++i) editor::canvas_pointer(s, g, held_at(20.0f + i, 128, false));
        state.ResumeTiming();
        editor::canvas_pointer(s, g, held_at(20.0f + steps, 128, false));
        benchmark::DoNotOptimize(s.art.frames[0].data());
    }
}

void BM_BrushStrokeStep(benchmark::State& state) { stroke_step(state, true); }
void BM_PixelStrokeStep(benchmark::State& state) { stroke_step(state, false); }

void BM_ChangedFrameUpload(benchmark::State& state) {
    editor::EditorState s = editor::new_editor_state(config::PixelArt::new_drawing(side));
    NullSink sink;
    editor::update_frame_textures(s, sink, true);
    for (auto _ : state) {
        editor::pixels_changed(s);
        editor::update_frame_textures(s, sink, true);
    }
}

}  // namespace

BENCHMARK(BM_BrushStrokeStep)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixelStrokeStep)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangedFrameUpload)->Unit(benchmark::kMicrosecond);
