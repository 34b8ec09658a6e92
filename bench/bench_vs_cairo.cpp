// The rasteriser layer beside Cairo on the same drawing calls, at 64 × 64
// and 256 × 256, anti-aliased, source-over, non-zero winding: the arrow
// polygon filled; the same fill with the path moved by a fraction of a pixel
// every time; stroked 2 pixels wide (miter joins); the same stroke moving; a
// circle filled with a radial gradient; and the whole drawing (clear,
// gradient, fill, stroke, moving). Both sides build their path on every
// call. The rasteriser lays a shape drawn again from the coverage it kept,
// as a design's frames do; the moving rows show it drawing afresh. After the runs a table gives Cairo's time over
// ours per row: above 1 means the rasteriser layer is faster.
//
// Cairo is a benchmark-only dependency; the program never links it.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "raster/raster.h"

namespace {

// The cursor arrow, tip first, in a unit box 0.6 wide and 1 tall.
constexpr std::array<std::array<float, 2>, 7> kArrow{{
    {0.0f, 0.0f}, {0.0f, 0.84f}, {0.2f, 0.665f}, {0.335f, 1.0f}, {0.47f, 0.945f}, {0.335f, 0.62f}, {0.6f, 0.62f},
}};

// The arrow placed in a square canvas of `side` pixels, moved by `shift`.
std::array<std::array<float, 2>, 7> arrow_points(int side, float shift) {
    const float s = float(side) * 0.9f;
    const float x0 = float(side) * 0.2f + shift;
    const float y0 = float(side) * 0.05f + shift;
    auto points = kArrow;
    for (auto& p : points) p = {x0 + p[0] * s, y0 + p[1] * s};
    return points;
}

// A fraction of a pixel that changes on every call and repeats after 64.
float shift_of(std::int64_t call) { return float(call % 64) * (0.37f / 64.0f); }

constexpr float kFill[4] = {0.85f, 0.2f, 0.1f, 0.9f};
constexpr float kLine[4] = {0.05f, 0.05f, 0.1f, 1.0f};
constexpr float kStrokeWidth = 2.0f;

enum Row { Fill, MovingFill, Stroke, MovingStroke, Radial, Whole };
constexpr const char* kRowNames[] = {"fill",          "moving fill",     "stroke",
                                     "moving stroke", "radial gradient", "whole drawing"};

// ---- the rasteriser layer ----

raster::Path morlo_arrow(int side, float shift) {
    raster::Path path;
    const auto points = arrow_points(side, shift);
    path.move_to(points[0][0], points[0][1]);
    for (std::size_t i = 1; i < points.size(); ++i) path.line_to(points[i][0], points[i][1]);
    path.close();
    return path;
}

raster::Color color(const float (&c)[4]) { return raster::Color{c[0], c[1], c[2], c[3]}; }

void morlo_fill(raster::Pixmap& pixmap, int side, float shift) {
    raster::fill_path(pixmap, morlo_arrow(side, shift), raster::Paint::from_color(color(kFill)),
                      raster::FillRule::NonZero);
}

void morlo_stroke(raster::Pixmap& pixmap, int side, float shift) {
    raster::Stroke stroke;
    stroke.width = kStrokeWidth;
    raster::stroke_path(pixmap, morlo_arrow(side, shift), raster::Paint::from_color(color(kLine)), stroke);
}

void morlo_radial(raster::Pixmap& pixmap, int side) {
    const float c = float(side) / 2.0f;
    auto path = raster::Path::circle(c, c, c * 0.9f);
    auto shader = raster::Shader::radial_gradient(
        {c * 0.8f, c * 0.8f}, 0.0f, {c * 0.8f, c * 0.8f}, c,
        {{0.0f, raster::Color{1.0f, 0.9f, 0.5f, 1.0f}}, {1.0f, raster::Color{0.2f, 0.1f, 0.4f, 0.6f}}},
        raster::SpreadMode::Pad);
    if (!path || !shader) return;
    raster::fill_path(pixmap, *path, raster::Paint::from_shader(*shader), raster::FillRule::NonZero);
}

void morlo_draw(Row row, raster::Pixmap& pixmap, int side, std::int64_t call) {
    switch (row) {
        case Fill: morlo_fill(pixmap, side, 0.0f); break;
        case MovingFill: morlo_fill(pixmap, side, shift_of(call)); break;
        case Stroke: morlo_stroke(pixmap, side, 0.0f); break;
        case MovingStroke: morlo_stroke(pixmap, side, shift_of(call)); break;
        case Radial: morlo_radial(pixmap, side); break;
        case Whole:
            pixmap.clear();
            morlo_radial(pixmap, side);
            morlo_fill(pixmap, side, shift_of(call));
            morlo_stroke(pixmap, side, shift_of(call));
            break;
    }
}

// ---- Cairo ----

void cairo_arrow(cairo_t* cr, int side, float shift) {
    const auto points = arrow_points(side, shift);
    cairo_new_path(cr);
    cairo_move_to(cr, points[0][0], points[0][1]);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i][0], points[i][1]);
    cairo_close_path(cr);
}

void cairo_fill_arrow(cairo_t* cr, int side, float shift) {
    cairo_arrow(cr, side, shift);
    cairo_set_source_rgba(cr, kFill[0], kFill[1], kFill[2], kFill[3]);
    cairo_fill(cr);
}

void cairo_stroke_arrow(cairo_t* cr, int side, float shift) {
    cairo_arrow(cr, side, shift);
    cairo_set_source_rgba(cr, kLine[0], kLine[1], kLine[2], kLine[3]);
    cairo_set_line_width(cr, kStrokeWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, 4.0);
    cairo_stroke(cr);
}

void cairo_radial(cairo_t* cr, int side) {
    const double c = side / 2.0;
    cairo_pattern_t* pattern = cairo_pattern_create_radial(c * 0.8, c * 0.8, 0.0, c * 0.8, c * 0.8, c);
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, 1.0, 0.9, 0.5, 1.0);
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, 0.2, 0.1, 0.4, 0.6);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, c * 0.9, 0.0, 6.283185307179586);
    cairo_close_path(cr);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void cairo_draw(Row row, cairo_t* cr, int side, std::int64_t call) {
    switch (row) {
        case Fill: cairo_fill_arrow(cr, side, 0.0f); break;
        case MovingFill: cairo_fill_arrow(cr, side, shift_of(call)); break;
        case Stroke: cairo_stroke_arrow(cr, side, 0.0f); break;
        case MovingStroke: cairo_stroke_arrow(cr, side, shift_of(call)); break;
        case Radial: cairo_radial(cr, side); break;
        case Whole:
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_radial(cr, side);
            cairo_fill_arrow(cr, side, shift_of(call));
            cairo_stroke_arrow(cr, side, shift_of(call));
            break;
    }
}

// ---- the runs ----

// Arguments: row, side.
void BM_Rasteriser(benchmark::State& state) {
    const Row row = Row(state.range(0));
    const int side = int(state.range(1));
    auto pixmap = raster::Pixmap::create(std::uint32_t(side), std::uint32_t(side));
    if (!pixmap) {
        state.SkipWithError(pixmap.error().c_str());
        return;
    }
    state.SetLabel(kRowNames[row]);
    std::int64_t call = 0;
    for (auto _ : state) {
        morlo_draw(row, *pixmap, side, call++);
        benchmark::ClobberMemory();
    }
}

void BM_Cairo(benchmark::State& state) {
    const Row row = Row(state.range(0));
    const int side = int(state.range(1));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    state.SetLabel(kRowNames[row]);
    std::int64_t call = 0;
    for (auto _ : state) {
        cairo_draw(row, cr, side, call++);
        cairo_surface_flush(surface);
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

BENCHMARK(BM_Rasteriser)->ArgsProduct({{Fill, MovingFill, Stroke, MovingStroke, Radial, Whole}, {64, 256}});
BENCHMARK(BM_Cairo)->ArgsProduct({{Fill, MovingFill, Stroke, MovingStroke, Radial, Whole}, {64, 256}});

// Keeps every run's time per iteration, then prints the comparison.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
    }

    void print_table() const {
        std::printf("\n%-16s %5s %12s %12s %14s\n", "row", "side", "ours (us)", "Cairo (us)", "Cairo / ours");
        for (int row = Fill; row <= Whole; ++row) {
            for (int side : {64, 256}) {
                const std::string args = "/" + std::to_string(row) + "/" + std::to_string(side);
                const auto ours = times_.find("BM_Rasteriser" + args);
                const auto cairo = times_.find("BM_Cairo" + args);
                if (ours == times_.end() || cairo == times_.end()) continue;
                std::printf("%-16s %5d %12.2f %12.2f %14.2f\n", kRowNames[row], side, ours->second / 1e3,
                            cairo->second / 1e3, cairo->second / ours->second);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_table();
    benchmark::Shutdown();
    return 0;
}
