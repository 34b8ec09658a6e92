#include <cstdio>

#include "config/cursor_config.h"
#include "tool/commands.h"

namespace tool {

// Reads a design file the way the program imports one, and prints it back in
// the pretty layout.
int read_design(Args args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: morlo-tool read-design FILE\n");
        return 2;
    }
    std::string text;
    if (!read_text_file(args[0], text)) {
        std::fprintf(stderr, "cannot read %s\n", args[0].c_str());
        return 1;
    }
    auto design = config::cursor_from_json(text);
    if (!design) {
        std::fprintf(stderr, "%s\n", design.error().c_str());
        return 1;
    }
    auto json = config::cursor_to_json(*design);
    if (!json) {
        std::fprintf(stderr, "%s\n", json.error().c_str());
        return 1;
    }
    std::printf("%s\n", json->c_str());
    return 0;
}

}  // namespace tool
