/*
 * Entry point of the command-line tool: main matches the first argument against the command table
 * and runs the matching handler on the remaining arguments. read_text_file is the shared helper
 * the handlers use to load design files. A missing or unknown command prints every usage line and
 * exits with status 2.
 */
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/platform.h"
#include "tool/commands.h"

namespace tool {

// Binary mode keeps the bytes exactly as stored, with no newline translation; only a failure to
// open is reported, and the whole file is read at once.
bool read_text_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

namespace {

// Each entry holds the command name matched against the first argument, the usage line printed for
// it and the handler that runs it.
const Command commands[] = {
    {"read-design", "read-design FILE", read_design},
    {"ani-info", "ani-info FILE", ani_info},
    {"gallery", "gallery", gallery},
    {"render", "render FILE [--scale S] [--out DIR]", render_design},
    {"sheet", "sheet KIND --out FILE.png [--scale S] [--design FILE (roles)] [--side S --color RRGGBB (clickfx)]", sheet},
    {"draw-brand", "draw-brand --out DIR", draw_brand},
    {"frame-hashes", "frame-hashes [designs] [roles] [clickfx]", frame_hashes},
};

int usage() {
    std::fprintf(stderr, "usage: morlo-tool COMMAND ...\ncommands:\n");
    for (const auto& c : commands) std::fprintf(stderr, "  %.*s\n", int(c.usage.size()), c.usage.data());
    return 2;
}

}  // namespace
}  // namespace tool

int main(int argc, char** argv) {
    platform::keep_freed_memory();
    // args[0] is the program name and args[1] the command, so subspan(2) hands the handler only
    // its own arguments.
    std::vector<std::string> args(argv, argv + argc);
    if (args.size() < 2) return tool::usage();
    for (const auto& c : tool::commands) {
        if (args[1] == c.name) return c.run(tool::Args(args).subspan(2));
    }
    return tool::usage();
}
