#pragma once
// Arts for the editor's tests: frames told apart by their first pixel.

#include <cstdint>
#include <string>
#include <vector>

#include "config/pixel_art.h"
#include "editor/editor_state.h"

namespace editor_test {

// An art of w × h cells whose frame i is filled with the value `mark + i`.
inline config::PixelArt art(std::string id, std::uint32_t w, std::uint32_t h, std::size_t frames = 1,
                            std::uint32_t mark = 0xff000001u) {
    config::PixelArt a;
    a.id = std::move(id);
    a.w = w;
    a.h = h;
    for (std::size_t i = 0; i < frames; ++i)
        a.frames.emplace_back(std::size_t{w} * h, mark + static_cast<std::uint32_t>(i));
    return a;
}

// The frames by their first pixel, as letters: the frame made as frame 0 is
// "A", frame 1 "B", and so on; a blank frame is "@".
inline std::string order(const config::PixelArt& a, std::uint32_t mark = 0xff000001u) {
    std::string s;
    for (const auto& f : a.frames) s += f.front() == 0 ? '@' : static_cast<char>('A' + (f.front() - mark));
    return s;
}

inline editor::EditorState state_with(config::PixelArt a) { return editor::new_editor_state(std::move(a)); }

}  // namespace editor_test
