/*
 * Turns the key presses of one displayed frame into editor actions: undo and redo, tool choice,
 * mirror, brush size and frame stepping. consume removes each press it matches, so a later pattern
 * cannot act on the same press. The order of the checks decides which action takes a press that
 * more than one pattern would match.
 */
#include "editor/shortcuts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "editor/history.h"

namespace editor {
namespace {

// Removes the first press of `key` that the pattern matches.
bool consume(std::vector<KeyPress>& presses, Key key, bool ctrl, bool shift = false) {
    const auto it = std::find_if(presses.begin(), presses.end(), [&](const KeyPress& p) {
        // A pattern with Shift needs Shift held; one without accepts either state. Ctrl must match
        // exactly, so for example a plain "B" ignores Ctrl+B.
        return p.key == key && p.ctrl == ctrl && (!shift || p.shift);
    });
    if (it == presses.end()) return false;
    presses.erase(it);
    return true;
}

// A drag's base belongs to the frame it started on.
void show_frame(EditorState& state, std::size_t frame) {
    // Changing the frame drops any drag in progress. Staying on the same frame keeps it.
    if (frame != state.frame) state.drag = std::monostate{};
    state.frame = frame;
}

}  // namespace

void handle_shortcuts(EditorState& state, std::vector<KeyPress>& presses) {
    // Redo is checked first: the undo pattern would also match Ctrl+Shift+Z, and checking it first
    // would turn that press into an undo.
    if (consume(presses, Key::Z, true, true) || consume(presses, Key::Y, true)) redo(state);
    if (consume(presses, Key::Z, true)) undo(state);

    if (consume(presses, Key::B, false)) state.tool = EditorTool::Pencil;
    // In Pixel art mode there is no Pen, so P chooses the Pencil.
    if (consume(presses, Key::P, false)) state.tool = state.art.smooth ? EditorTool::Pen : EditorTool::Pencil;
    constexpr std::array<std::pair<Key, EditorTool>, 9> letters{{
        {Key::E, EditorTool::Eraser},
        {Key::G, EditorTool::Fill},
        {Key::I, EditorTool::Picker},
        {Key::H, EditorTool::ClickPoint},
        {Key::L, EditorTool::Line},
        {Key::R, EditorTool::Box},
        {Key::O, EditorTool::Circle},
        {Key::T, EditorTool::Triangle},
        {Key::S, EditorTool::Star},
    }};
    for (const auto& [key, tool] : letters)
        if (consume(presses, key, false)) state.tool = tool;

    if (consume(presses, Key::M, false)) state.mirror = !state.mirror;
    // The size is kept within 1 … 40 in steps of 1.
    if (consume(presses, Key::OpenBracket, false)) state.size = std::max(state.size - 1.0f, 1.0f);
    if (consume(presses, Key::CloseBracket, false)) state.size = std::min(state.size + 1.0f, 40.0f);

    const std::size_t n = state.art.frames.size();
    // Without frames there is nothing to step through, and the modulo below would divide by zero.
    if (n == 0) return;
    if (consume(presses, Key::ArrowRight, false) || consume(presses, Key::Period, false))
        show_frame(state, (state.frame + 1) % n);
    if (consume(presses, Key::ArrowLeft, false) || consume(presses, Key::Comma, false))
        show_frame(state, (state.frame + n - 1) % n);
}

}  // namespace editor
