/*
 * The code keeps undo and redo stacks of art snapshots paired with the shown frame, and tracks
 * whether the art still matches the last saved copy. push_undo must run before an edit, so the
 * pre-edit art is on the stack; it also trims old steps and empties the redo stack. Undo and redo
 * share restore, which moves the current art onto the opposite stack and bumps the revision.
 * load_art also goes through push_undo, and is_saved caches its frame comparison in saved_check,
 * keyed on both revision counters.
 */
#include "editor/history.h"

#include <algorithm>
#include <utility>

namespace editor {
namespace {

std::uint64_t pixel_bytes(const config::PixelArt& art) {
    // This is computed in 64 bits, so a large art cannot wrap; for example, 512 × 512 × 4 × 256
    // frames is 268,435,456 bytes.
    return std::uint64_t{art.w} * art.h * 4 * art.frames.size();
}

// Makes the snapshot's art current and files the present art on `other`.
void restore(EditorState& state, std::vector<EditorSnapshot>& from, std::vector<EditorSnapshot>& other) {
    if (from.empty()) return;
    // A drag in progress is dropped before the art is swapped.
    state.drag = std::monostate{};
    EditorSnapshot step = std::move(from.back());
    from.pop_back();
    // The present art goes onto the other stack, so this step can be reversed by the opposite
    // call.
    other.push_back({std::move(state.art), state.frame});
    state.art = std::move(step.art);
    // The stored frame is clamped to the restored art; for example, frame 7 on a 5-frame art
    // becomes 4, and an empty art gives 0.
    state.frame = state.art.frames.empty() ? 0 : std::min(step.frame, state.art.frames.size() - 1);
    // A revision bump makes update_frame_textures rebuild every texture and makes is_saved
    // recompare.
    state.revision += 1;
}

}  // namespace

void push_undo(EditorState& state) {
    // The art is copied, not moved, because it stays the one being edited.
    state.undo.push_back({state.art, state.frame});
    std::uint64_t total = 0;
    // The byte total is recomputed over the whole stack on every push.
    for (const auto& s : state.undo) total += pixel_bytes(s.art);
    std::size_t drop = 0;
    // drop counts the oldest steps to remove: always past the step limit, but over the byte limit
    // only while more than ten would remain. For example, 12 steps of 20 MiB total 240 MiB;
    // dropping 2 leaves 10 steps at 200 MiB, and trimming stops there.
    while (state.undo.size() - drop > undo_limit ||
           (total > undo_byte_limit && state.undo.size() - drop > undo_kept_always)) {
        total -= pixel_bytes(state.undo[drop].art);
        ++drop;
    }
    // All dropped steps come off the front in one erase.
    state.undo.erase(state.undo.begin(), state.undo.begin() + static_cast<std::ptrdiff_t>(drop));
    // A new edit starts a new branch, so the old redo steps no longer apply.
    state.redo.clear();
}

void undo(EditorState& state) { restore(state, state.undo, state.redo); }

void redo(EditorState& state) { restore(state, state.redo, state.undo); }

bool load_art(EditorState& state, config::PixelArt art) {
    if (!art.is_valid()) return false;
    push_undo(state);
    // The saved copy is taken before `art` is moved into the state.
    state.saved = art;
    // Resetting the cached comparison makes the next is_saved compare frames anew.
    state.saved_check.reset();
    state.art = std::move(art);
    state.frame = 0;
    state.drag = std::monostate{};
    state.revision += 1;
    return true;
}

void mark_saved(EditorState& state) {
    state.saved = state.art;
    state.saved_check.reset();
}

bool is_saved(EditorState& state) {
    // Art that has never been saved or loaded does not count as saved.
    if (!state.saved) return false;
    const config::PixelArt& a = state.art;
    const config::PixelArt& s = *state.saved;
    // The cheap fields are compared first, so the frames are compared only when all of these
    // already match.
    if (a.w != s.w || a.h != s.h || a.frame_ms != s.frame_ms || a.smooth != s.smooth || a.id != s.id ||
        a.name != s.name || a.hotspot != s.hotspot || a.frames.size() != s.frames.size())
        return false;
    auto& check = state.saved_check;
    // The cache is refreshed when either revision moved since the last answer; otherwise the
    // stored result is returned.
    if (!check || check->revision != state.revision || check->pixel_revision != state.pixel_revision)
        check = SavedCheck{state.revision, state.pixel_revision, a.frames == s.frames};
    return check->same_frames;
}

void remember_color(EditorState& state) {
    const config::Rgba c = state.color;
    // Fully transparent colours are never remembered.
    if (c.a == 0) return;
    if (!state.recent.empty() && state.recent.front() == c) return;
    // Erasing before inserting moves an existing entry to the front instead of repeating it; the
    // resize then trims the list to 10.
    std::erase(state.recent, c);
    state.recent.insert(state.recent.begin(), c);
    if (state.recent.size() > 10) state.recent.resize(10);
}

}  // namespace editor
