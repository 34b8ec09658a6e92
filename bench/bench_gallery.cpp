// Every gallery design rendered whole, as the library renders it, on one
// frame worker and on all of them, printed as one table: the time per frame
// (the best of a few renders after one to warm up), the processor time per
// frame on one worker (which a busy machine inflates less than the clock),
// the speed-up, the budget of the design's kind and whether it is over; then the slowest ten
// on one worker, how many of each kind exceed their budget, and the designs
// that got slower with more workers.
//
//   bench_gallery [--size N] [--scale S] [--repeat N] [--passes N] [--filter TEXT] [--kind KIND]
//
// Defaults: size 40, scale 1, best of 3 renders (and of at least 25 ms of
// them), one pass. With --passes N the whole list is timed N times over and
// each item keeps its best: on a machine whose speed wanders for seconds at
// a time (a shared host), passes spread an item's timings over the run.
// --filter keeps the items whose name holds TEXT; --kind those of one kind
// (design, preset, effect, pixel, still).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "library/gallery.h"
#include "motion/frame_geometry.h"
#include "platform/platform.h"
#include "render/render.h"

namespace {

struct Options {
    float size = 40.0f;
    float scale = 1.0f;
    int repeat = 3;
    int passes = 1;
    std::string filter;
    std::string kind;
};

// The budget per frame of a kind of design at size 40, scale 1, in
// milliseconds; 0 for kinds without one (pixel art, pixel animations and
// stills are not drawn by the frame workers).
struct Kind {
    const char* name;
    double budget_ms;
};

Kind kind_of(int index) {
    if (index < library::first_fx_preset) return {"design", 0.8};
    if (index < library::first_motion_effect) return {"preset", 0.8};
    if (index < library::first_pixel_anim) return {"effect", 0.4};
    if (index < library::first_still_preset) return {"pixel", 0.0};
    return {"still", 0.0};
}

bool drawn_by_workers(const Kind& kind) { return kind.budget_ms > 0.0; }

struct Row {
    int index = 0;
    std::string name;
    Kind kind{};
    std::size_t frames = 0;
    double one_ms = 1e300;  // per frame, one worker: the best seen
    double one_cpu_ms = 1e300;  // processor time per frame, one worker
    double all_ms = 1e300;  // per frame, every worker
    bool failed = false;

    bool budgeted = true;  // false away from size 40, scale 1

    double speed_up() const { return all_ms > 0.0 ? one_ms / all_ms : 0.0; }
    bool over_budget() const { return budgeted && kind.budget_ms > 0.0 && one_ms > kind.budget_ms; }
};

// The processor time of every thread of the process, in milliseconds.
double process_cpu_ms() { return double(std::clock()) * 1000.0 / double(CLOCKS_PER_SEC); }

struct Timing {
    std::size_t frames = 0;  // 0 when the render failed
    double wall_ms = 0.0;    // per frame
    double cpu_ms = 0.0;     // per frame
};

// Renders are timed until there are `repeat` of them and they took this long
// together: a render of a cheap design takes a fraction of a millisecond,
// and a handful of them says more about the moment than about the design.
constexpr double kMinTimedMs = 25.0;

// The best times per frame over the timed renders, after one render that
// warms the workers and their buffers.
Timing per_frame(const config::CursorConfig& design, float scale, int repeat) {
    using Clock = std::chrono::steady_clock;
    Timing timing;
    auto warm = render::render_design(design, scale);
    if (!warm) return timing;
    double wall = 1e300, cpu = 1e300, timed = 0.0;
    for (int r = 0; r < repeat || timed < kMinTimedMs; ++r) {
        const double cpu_start = process_cpu_ms();
        const auto start = Clock::now();
        auto rendered = render::render_design(design, scale);
        const auto stop = Clock::now();
        if (!rendered) return timing;
        const double ms = std::chrono::duration<double, std::milli>(stop - start).count();
        wall = std::min(wall, ms);
        cpu = std::min(cpu, process_cpu_ms() - cpu_start);
        timed += ms;
    }
    timing.frames = warm->frames.size();
    timing.wall_ms = wall / double(timing.frames);
    timing.cpu_ms = cpu / double(timing.frames);
    return timing;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc) return false;
        if (a == "--size") options.size = std::strtof(argv[++i], nullptr);
        else if (a == "--scale") options.scale = std::strtof(argv[++i], nullptr);
        else if (a == "--repeat") options.repeat = std::max(1, std::atoi(argv[++i]));
        else if (a == "--passes") options.passes = std::max(1, std::atoi(argv[++i]));
        else if (a == "--filter") options.filter = argv[++i];
        else if (a == "--kind") options.kind = argv[++i];
        else return false;
    }
    return true;
}

void print_row(const Row& row) {
    std::printf("%4d  %-28.28s %-7s %4zu  %8.3f  %8.3f  %8.3f  %6.2f  %6s  %s\n", row.index, row.name.c_str(),
                row.kind.name, row.frames, row.one_ms, row.one_cpu_ms, row.all_ms, row.speed_up(),
                row.budgeted && row.kind.budget_ms > 0.0 ? std::to_string(row.kind.budget_ms).substr(0, 3).c_str() : "-",
                row.failed ? "FAILED" : (row.over_budget() ? "over" : ""));
}

void print_header() {
    std::printf("%4s  %-28s %-7s %4s  %8s  %8s  %8s  %6s  %6s\n", "#", "design", "kind", "frm", "1 wk ms", "1 wk cpu",
                "all ms", "speed", "budget");
}

}  // namespace

int main(int argc, char** argv) {
    platform::keep_freed_memory();  // as the program starts
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: bench_gallery [--size N] [--scale S] [--repeat N] [--passes N] [--filter TEXT] [--kind KIND]\n");
        return 2;
    }
    const std::uint32_t all_workers = motion::frame_worker_count();
    std::printf("gallery at size %g, scale %g; time per frame, best of %d renders or %g ms of them in each of %d "
                "pass(es); 1 worker and %u workers\n",
                double(options.size), double(options.scale), options.repeat, kMinTimedMs, options.passes, all_workers);
    print_header();

    const auto items = library::builtin_gallery();
    std::vector<Row> rows;
    for (int pass = 0; pass < options.passes; ++pass) {
        const bool last = pass + 1 == options.passes;
        std::size_t r = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!options.filter.empty() && items[i].name.find(options.filter) == std::string::npos) continue;
            if (!options.kind.empty() && options.kind != kind_of(int(i)).name) continue;
            config::CursorConfig design = items[i].config;
            design.size = options.size;
            motion::set_thread_frame_workers(1);
            const Timing one = per_frame(design, options.scale, options.repeat);
            motion::set_thread_frame_workers(all_workers);
            const Timing all = per_frame(design, options.scale, options.repeat);
            if (pass == 0) {
                Row row;
                row.index = int(i);
                row.name = items[i].name;
                row.kind = kind_of(int(i));
                row.budgeted = options.size == 40.0f && options.scale == 1.0f;
                row.frames = one.frames;
                rows.push_back(row);
            }
            Row& row = rows[r++];
            row.one_ms = std::min(row.one_ms, one.wall_ms);
            row.one_cpu_ms = std::min(row.one_cpu_ms, one.cpu_ms);
            row.all_ms = std::min(row.all_ms, all.wall_ms);
            row.failed = row.failed || one.frames == 0 || all.frames == 0;
            if (last) {
                print_row(row);
                std::fflush(stdout);
            }
        }
    }
    motion::set_thread_frame_workers(0);

    std::vector<Row> slowest = rows;
    std::sort(slowest.begin(), slowest.end(), [](const Row& a, const Row& b) { return a.one_ms > b.one_ms; });
    slowest.resize(std::min<std::size_t>(slowest.size(), 10));
    std::printf("\nslowest ten on one worker\n");
    print_header();
    for (const Row& row : slowest) print_row(row);

    std::printf("\n%-7s %6s %6s %8s %8s %8s\n", "kind", "items", "over", "worst ms", "min spd", "max spd");
    for (const char* kind : {"design", "preset", "effect", "pixel", "still"}) {
        int count = 0, over = 0;
        double worst = 0.0, min_speed = 1e300, max_speed = 0.0;
        for (const Row& row : rows) {
            if (std::string_view(row.kind.name) != kind) continue;
            ++count;
            over += row.over_budget() || row.failed ? 1 : 0;
            worst = std::max(worst, row.one_ms);
            min_speed = std::min(min_speed, row.speed_up());
            max_speed = std::max(max_speed, row.speed_up());
        }
        if (count == 0) continue;
        std::printf("%-7s %6d %6d %8.3f %8.2f %8.2f\n", kind, count, over, worst, min_speed, max_speed);
    }

    // More than 5 % slower on every worker than on one: beyond the noise.
    // Pixel art, pixel animations and stills are drawn on the calling thread
    // whatever the worker count, so only the kinds the workers draw count.
    std::printf("\nslower on %u workers than on one (beyond 5 %%, designs the workers draw):", all_workers);
    int slower = 0;
    for (const Row& row : rows) {
        if (drawn_by_workers(row.kind) && row.all_ms > row.one_ms * 1.05) {
            std::printf("%s %s (%.2f)", slower == 0 ? "" : ",", row.name.c_str(), row.speed_up());
            ++slower;
        }
    }
    std::printf("%s\n", slower == 0 ? " none" : "");
    return 0;
}
