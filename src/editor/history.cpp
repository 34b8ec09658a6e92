#include <utility>

#include "editor/editor_state.h"

namespace editor {
namespace {

std::uint64_t pixel_bytes(const config::PixelArt& art) {
    return std::uint64_t{art.w} * art.h * 4 * art.frames.size();
}

}  // namespace

EditorState new_editor_state(config::PixelArt art) {
    EditorState state;
    state.art = std::move(art);
    return state;
}

void push_undo(EditorState& state) {
    state.undo.push_back({state.art, state.frame});
    std::uint64_t total = 0;
    for (const auto& s : state.undo) total += pixel_bytes(s.art);
    std::size_t drop = 0;
    while (state.undo.size() - drop > undo_limit ||
           (total > undo_byte_limit && state.undo.size() - drop > undo_kept_always)) {
        total -= pixel_bytes(state.undo[drop].art);
        ++drop;
    }
    state.undo.erase(state.undo.begin(), state.undo.begin() + static_cast<std::ptrdiff_t>(drop));
    state.redo.clear();
}

void load_art(EditorState& state, config::PixelArt art) {
    push_undo(state);
    state.saved_copy = art;
    state.art = std::move(art);
    state.frame = 0;
    state.stroke.reset();
    state.revision += 1;
}

void mark_saved(EditorState& state) { state.saved_copy = state.art; }

}  // namespace editor
