#pragma once
// The "Touch up" buttons on the edited art: outline, shadow and glow, the
// six recolourings and "Snap to tip". Each is one undo step and changes the
// current frame, or every frame while "Change every frame" is on.

#include <cstdint>

#include "editor/adjust/recolor.h"
#include "editor/editor_state.h"

namespace editor {

enum class TouchUp : std::uint8_t { Outline, Shadow, Glow };

// Outline: `thickness` cells in `color2`, whole cells in Pixel art mode.
// Shadow: by `thickness`, hard-edged in Pixel art mode. Glow: radius
// 2 × `thickness` in `color2` (offered in Drawing mode).
void touch_up(EditorState& state, TouchUp kind);

void recolor_art(EditorState& state, adjust::RecolorOp op);

// The click point goes to the tip of the current frame's picture; nothing
// (and no undo step) when it has none.
void snap_to_tip(EditorState& state);

}  // namespace editor
