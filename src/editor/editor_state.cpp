#include "editor/editor_state.h"

#include <utility>

#include "draw/pixel.h"

namespace editor {

EditorState new_editor_state(config::PixelArt art) {
    EditorState state;
    state.art = std::move(art);
    return state;
}

config::PixelFrame& current_frame(EditorState& state) { return state.art.frames[state.frame]; }

std::uint32_t packed(config::Rgba c) { return draw::rgba(c.r, c.g, c.b, c.a); }

}  // namespace editor
