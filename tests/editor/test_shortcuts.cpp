/*
 * Tests handle_shortcuts with a table of cases. Each case gives a setup, the key presses handled
 * in one call, a check on the state, and how many presses stay unmatched. The handler acts on the
 * state and removes the presses it used from the vector, so the left-over count shows which
 * presses it consumed. Every case starts from a state with one undo step and one redo step, so the
 * art's id shows whether undo, redo or neither ran.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/history.h"
#include "editor/shortcuts.h"
#include "editor_fixture.h"

namespace {

using editor::EditorState;
using editor::EditorTool;
using editor::Key;
using editor::KeyPress;

// The three flags after the key are ctrl, shift and alt, in that order, as these helpers set them.
KeyPress key(Key k) { return {k, false, false, false}; }
KeyPress ctrl(Key k) { return {k, true, false, false}; }
KeyPress shift(Key k) { return {k, false, true, false}; }
KeyPress ctrl_shift(Key k) { return {k, true, true, false}; }
KeyPress alt(Key k) { return {k, false, false, true}; }

// One step to undo and one to redo: the art's name tells where it stands.
EditorState with_history() {
    // Three frames so that frame steps can wrap; the current art is now, the undo step holds
    // before and the redo step after, each on frame 0.
    auto s = editor_test::state_with(editor_test::art("now", 2, 2, 3));
    s.undo.push_back({editor_test::art("before", 2, 2, 3), 0});
    s.redo.push_back({editor_test::art("after", 2, 2, 3), 0});
    return s;
}

struct ShortcutCase {
    const char* name;
    std::function<void(EditorState&)> setup;
    std::vector<KeyPress> presses;
    std::function<void(const EditorState&)> check;
    // Defaults to 0: most cases expect every press to be consumed.
    std::size_t left_over = 0;  // presses that matched nothing
};

class Shortcuts : public testing::TestWithParam<ShortcutCase> {};

TEST_P(Shortcuts, ActOnceOnTheStateAndConsumeWhatTheyMatch) {
    const ShortcutCase& c = GetParam();
    EditorState s = with_history();
    if (c.setup) c.setup(s);
    std::vector<KeyPress> presses = c.presses;
    // presses is a copy, so the handler can remove consumed entries without altering the case's
    // own list.
    editor::handle_shortcuts(s, presses);
    c.check(s);
    EXPECT_EQ(presses.size(), c.left_over);
}

// Marks the art as smooth, the mode in which P selects the pen.
void smooth(EditorState& s) { s.art.smooth = true; }

// Cases to note: ctrl-Z with alt held still undoes, and ctrl-B matches nothing. P gives the pencil
// in pixel art and the pen in smooth art. With S, alt-E and O in one call, the last letter in the
// handler's order wins, giving Star. Brackets clamp the size to the range 1 to 40, and frame keys
// wrap at both ends. ArrowRight and Period together step only once and leave one press unused.
INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcuts,
    testing::Values(
        ShortcutCase{"CtrlShiftZRedoesAndDoesNotAlsoUndo", {}, {ctrl_shift(Key::Z)},
                     [](const EditorState& s) {
                         // Redo pushed now onto the undo stack, giving two steps; an undo after
                         // the redo would have left the id at now.
                         EXPECT_EQ(s.art.id, "after");
                         EXPECT_EQ(s.undo.size(), 2u);
                     }},
        ShortcutCase{"CtrlYRedoes", {}, {ctrl(Key::Y)}, [](const EditorState& s) { EXPECT_EQ(s.art.id, "after"); }},
        ShortcutCase{"CtrlZUndoesWhateverAltDoes", {}, {{Key::Z, true, false, true}},
                     [](const EditorState& s) { EXPECT_EQ(s.art.id, "before"); }},
        ShortcutCase{"ZWithoutCtrlIsNoShortcut", {}, {key(Key::Z)},
                     [](const EditorState& s) { EXPECT_EQ(s.art.id, "now"); }, 1},
        ShortcutCase{"ShiftBSelectsThePencil", [](EditorState& s) { s.tool = EditorTool::Star; }, {shift(Key::B)},
                     [](const EditorState& s) { EXPECT_EQ(s.tool, EditorTool::Pencil); }},
        ShortcutCase{"CtrlBDoesNothing", [](EditorState& s) { s.tool = EditorTool::Star; }, {ctrl(Key::B)},
                     [](const EditorState& s) { EXPECT_EQ(s.tool, EditorTool::Star); }, 1},
        ShortcutCase{"PInPixelArtIsThePencil", [](EditorState& s) { s.tool = EditorTool::Fill; }, {key(Key::P)},
                     [](const EditorState& s) { EXPECT_EQ(s.tool, EditorTool::Pencil); }},
        ShortcutCase{"PInDrawingIsThePen", smooth, {key(Key::P)},
                     [](const EditorState& s) { EXPECT_EQ(s.tool, EditorTool::Pen); }},
        ShortcutCase{"ToolLetters", {}, {key(Key::H)},
                     [](const EditorState& s) { EXPECT_EQ(s.tool, EditorTool::ClickPoint); }},
        ShortcutCase{"TheLastLetterInTheFixedOrderWins", {}, {key(Key::S), alt(Key::E), key(Key::O)},
                     [](const EditorState& s) { EXPECT_EQ(s.tool, EditorTool::Star); }},
        ShortcutCase{"MTogglesMirror", {}, {key(Key::M)}, [](const EditorState& s) { EXPECT_TRUE(s.mirror); }},
        ShortcutCase{"CloseBracketStopsAt40", [](EditorState& s) { s.size = 50; }, {key(Key::CloseBracket)},
                     [](const EditorState& s) { EXPECT_EQ(s.size, 40.0f); }},
        ShortcutCase{"OpenBracketStopsAt1", [](EditorState& s) { s.size = 1.5f; }, {key(Key::OpenBracket)},
                     [](const EditorState& s) { EXPECT_EQ(s.size, 1.0f); }},
        ShortcutCase{"RightWrapsToTheFirstFrame", [](EditorState& s) { s.frame = 2; }, {key(Key::ArrowRight)},
                     [](const EditorState& s) { EXPECT_EQ(s.frame, 0u); }},
        ShortcutCase{"CommaWrapsToTheLastFrame", {}, {key(Key::Comma)},
                     [](const EditorState& s) {
                         // Comma from frame 0 wraps to the last frame, 2, and moving between
                         // frames is no edit, so the revision stays 1.
                         EXPECT_EQ(s.frame, 2u);
                         EXPECT_EQ(s.revision, 1u);
                     }},
        ShortcutCase{"RightAndPeriodTogetherStepOnce", {}, {key(Key::ArrowRight), key(Key::Period)},
                     [](const EditorState& s) { EXPECT_EQ(s.frame, 1u); }, 1},
        ShortcutCase{"ChangingTheFrameEndsADrag",
                     [](EditorState& s) { s.drag = editor::StrokeDrag{config::PixelFrame(4, 0), {{0, 0}}, false}; },
                     {key(Key::Period)},
                     [](const EditorState& s) { EXPECT_TRUE(std::holds_alternative<std::monostate>(s.drag)); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
