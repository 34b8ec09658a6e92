#include <cstdio>

#include "platform/cursor_reader.h"
#include "tool/commands.h"

namespace tool {

// Reads an animated-cursor file with the strict reader and prints a line about
// its frames, or the reason it is malformed.
int ani_info(Args args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: morlo-tool ani-info FILE\n");
        return 2;
    }
    std::string bytes;
    if (!read_text_file(args[0], bytes)) {
        std::fprintf(stderr, "cannot read %s\n", args[0].c_str());
        return 1;
    }
    auto ani = platform::read_ani_file(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!ani) {
        std::fprintf(stderr, "%s\n", ani.error().c_str());
        return 1;
    }
    const render::Frame& first = ani->frames.front();
    std::printf("frames %zu rate %u size %ux%u hot %u,%u\n", ani->frames.size(), ani->rate, first.width,
                first.height, first.hot_x, first.hot_y);
    return 0;
}

}  // namespace tool
