/*
 * Implements the render command: reads one design file, renders it at the given scale, prints a
 * one-line summary and optionally saves every frame as a PNG.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/cursor_config.h"
#include "render/render.h"
#include "tool/commands.h"
#include "tool/picture.h"

namespace tool {

// Renders a design file and reports its frames; with --out, writes them as PNGs.
int render_design(Args args) {
    std::string file, out_dir;
    float scale = 1.0f;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A flag with no value after it falls through and is taken as the file name.
        if (args[i] == "--scale" && i + 1 < args.size()) scale = std::strtof(args[++i].c_str(), nullptr);
        else if (args[i] == "--out" && i + 1 < args.size()) out_dir = args[++i];
        else if (file.empty()) file = args[i];
        else file.clear(), i = args.size();
    }
    if (file.empty()) {
        std::fprintf(stderr, "usage: morlo-tool render FILE [--scale S] [--out DIR]\n");
        return 2;
    }
    std::string text;
    if (!read_text_file(file, text)) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return 1;
    }
    auto design = config::cursor_from_json(text);
    if (!design) {
        std::fprintf(stderr, "%s\n", design.error().c_str());
        return 1;
    }
    auto rendered = render::render_design(*design, scale);
    if (!rendered) {
        std::fprintf(stderr, "%s\n", rendered.error().c_str());
        return 1;
    }
    const auto& first = rendered->frames.front();
    // The size and hotspot printed are those of the first frame only.
    std::printf("frames %zu size %ux%u hot %u,%u ms %u pixelated %d\n", rendered->frames.size(), first.width,
                first.height, first.hot_x, first.hot_y, rendered->frame_ms, rendered->pixelated ? 1 : 0);
    if (!out_dir.empty()) {
        std::error_code ec;
        // Failure to create the folder is ignored here; it shows up as a failed write of the first
        // frame.
        std::filesystem::create_directories(out_dir, ec);
        for (std::size_t i = 0; i < rendered->frames.size(); ++i) {
            char name[32];
            // Three-digit zero padding, e.g. frame-007.png, keeps the files in frame order when
            // sorted by name.
            std::snprintf(name, sizeof name, "frame-%03zu.png", i);
            const auto& f = rendered->frames[i];
            if (!write_png((std::filesystem::path(out_dir) / name).string(), f.width, f.height, f.rgba)) {
                std::fprintf(stderr, "cannot write %s\n", name);
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace tool
