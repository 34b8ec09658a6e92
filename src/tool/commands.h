#pragma once
// The commands of morlo-tool. Each takes the arguments after its own name and
// returns the process's exit code.

#include <span>
#include <string>
#include <string_view>

namespace tool {

using Args = std::span<const std::string>;

struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(Args);
};

int read_design(Args args);
int ani_info(Args args);
int gallery(Args args);
int render_design(Args args);
int sheet(Args args);
// `sheet roles`: the 14 roles of one design (the default arrow unless --design).
int sheet_roles(Args args);
// `sheet clickfx`: every click-effect kind at five moments, one row per kind.
int sheet_clickfx(Args args);
int draw_brand(Args args);
// `frame-hashes`: a hash of every picture every built-in design, cursor set
// and click effect draws, to compare two builds.
int frame_hashes(Args args);

// Reads a whole file; false when it cannot be read.
bool read_text_file(const std::string& path, std::string& text);

}  // namespace tool
