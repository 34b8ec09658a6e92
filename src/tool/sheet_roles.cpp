// The contact sheet of a design's cursor set: its 14 roles side by side, each
// as a strip of sampled frames, to judge whether the set looks like one.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "config/cursor_config.h"
#include "motion/set/cursor_set.h"
#include "tool/commands.h"
#include "tool/picture.h"

namespace tool {

namespace {

// Captions take their name from this list by position in the built set.
constexpr std::array<std::string_view, 14> role_names{
    "normal", "text", "busy", "precision", "alternate", "resize nw-se", "resize ne-sw",
    "resize w-e", "resize n-s", "move", "unavailable", "link", "background", "help",
};

// Keeps at most count frames, spread evenly by integer division; shorter animations are kept
// whole.
std::vector<render::Frame> sampled(const std::vector<render::Frame>& frames, std::size_t count) {
    if (frames.size() <= count) return frames;
    std::vector<render::Frame> kept;
    for (std::size_t i = 0; i < count; ++i) kept.push_back(frames[i * frames.size() / count]);
    return kept;
}

}  // namespace

int sheet_roles(Args args) {
    std::string design_file, out;
    float scale = 1.0f;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Unknown arguments, including the roles word passed on by sheet, are ignored.
        if (args[i] == "--out" && i + 1 < args.size()) out = args[++i];
        else if (args[i] == "--scale" && i + 1 < args.size()) scale = std::strtof(args[++i].c_str(), nullptr);
        else if (args[i] == "--design" && i + 1 < args.size()) design_file = args[++i];
    }
    // Written as !(scale > 0) so that zero from a failed strtof, negative values and NaN are all
    // rejected.
    if (out.empty() || !(scale > 0.0f)) {
        std::fprintf(stderr, "usage: morlo-tool sheet roles --out FILE.png [--scale S] [--design FILE]\n");
        return 2;
    }
    config::CursorConfig design;  // the default arrow
    if (!design_file.empty()) {
        std::string text;
        if (!read_text_file(design_file, text)) {
            std::fprintf(stderr, "cannot read %s\n", design_file.c_str());
            return 1;
        }
        auto read = config::cursor_from_json(text);
        if (!read) {
            std::fprintf(stderr, "%s\n", read.error().c_str());
            return 1;
        }
        design = std::move(*read);
    }
    // Every role is derived from the one design at the given scale; any failure stops the command.
    auto roles = set::build_cursor_set(design, scale);
    if (!roles) {
        std::fprintf(stderr, "%s\n", roles.error().c_str());
        return 1;
    }
    std::vector<SheetCell> cells;
    for (std::size_t i = 0; i < roles->size(); ++i) {
        const render::Rendered& r = (*roles)[i].second;
        const render::Frame& f = r.frames.front();
        char caption[128];
        // The caption shows the frame count times the frame time in ms, followed by the first
        // frame's size and hotspot.
        std::snprintf(caption, sizeof caption, "%s  %zu x %u ms  %ux%u hot %u,%u", role_names[i].data(),
                      r.frames.size(), r.frame_ms, f.width, f.height, f.hot_x, f.hot_y);
        cells.push_back({caption, sampled(r.frames, 8)});
    }
    // Two columns, so the roles fill rows in pairs, in set order.
    Picture pic = contact_sheet(cells, 2);
    if (!write_png(out, pic.width, pic.height, pic.rgba)) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace tool
