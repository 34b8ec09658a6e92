/*
 * Creates the editor state around an art and keeps its revision bookkeeping. pixels_changed
 * records each changed frame index only once, however many edits it gets.
 */
#include "editor/editor_state.h"

#include <algorithm>
#include <utility>

#include "draw/pixel.h"

namespace editor {

EditorState new_editor_state(config::PixelArt art) {
    EditorState state;
    state.art = std::move(art);
    return state;
}

config::PixelFrame& current_frame(EditorState& state) { return state.art.frames[state.frame]; }

void pixels_changed(EditorState& state) {
    state.pixel_revision += 1;
    auto& changed = state.changed_frames;
    if (std::find(changed.begin(), changed.end(), state.frame) == changed.end()) changed.push_back(state.frame);
}

}  // namespace editor
