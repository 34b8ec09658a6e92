#pragma once
// The editor's keyboard shortcuts, as a rule over the key presses of one
// displayed frame.

#include <cstdint>
#include <vector>

#include "editor/editor_state.h"

namespace editor {

enum class Key : std::uint8_t {
    B, P, E, G, I, H, L, R, O, T, S, M, Y, Z,
    OpenBracket,   // [
    CloseBracket,  // ]
    ArrowLeft, ArrowRight,
    Period, Comma,
};

// One key press with the modifiers held at that moment; ctrl is the
// platform's command key.
struct KeyPress {
    Key key = Key::B;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// Applies the shortcuts, in a fixed order: redo (Ctrl+Shift+Z, else
// Ctrl+Y), undo (Ctrl+Z), the tool letters, M for mirror, [ and ] for the
// size, and the frame keys (Right or ".", Left or ","). A pattern with Ctrl
// needs Ctrl, one without needs it released; extra Shift and Alt do not
// matter. A press that matches is removed from `presses`, so one press acts
// once. Changing the frame ends a drag in progress.
void handle_shortcuts(EditorState& state, std::vector<KeyPress>& presses);

}  // namespace editor
