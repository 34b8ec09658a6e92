/*
 * Applies whole-frame touch-ups, recolouring and a click point snapped to the tip. change_frames
 * first checks that the current frame exists. It then takes one undo snapshot, applies the change
 * to every frame or only the current one according to all_frames, and bumps the revision.
 */
#include "editor/touch_ups.h"

#include "editor/adjust/content.h"
#include "editor/adjust/touch_ups.h"
#include "editor/history.h"

namespace editor {
namespace {

template <class Change>
void change_frames(EditorState& state, Change change) {
    // A current frame index out of range changes nothing and leaves no undo step.
    if (state.frame >= state.art.frames.size()) return;
    push_undo(state);
    if (state.all_frames)
        for (config::PixelFrame& f : state.art.frames) change(f);
    else
        change(current_frame(state));
    state.revision += 1;
}

}  // namespace

void touch_up(EditorState& state, TouchUp kind) {
    const std::uint32_t w = state.art.w, h = state.art.h;
    const bool pixel_art = !state.art.smooth;
    const float thickness = state.thickness;
    const std::uint32_t colour = packed(state.color2);
    change_frames(state, [&](config::PixelFrame& f) {
        switch (kind) {
            case TouchUp::Outline: adjust::add_outline(f, w, h, thickness, colour, pixel_art); break;
            case TouchUp::Shadow: adjust::add_shadow(f, w, h, thickness, pixel_art); break;
            // Glow spreads over twice the thickness. Outline and glow use the second colour, and
            // Shadow uses no colour.
            case TouchUp::Glow: adjust::add_glow(f, w, h, 2.0f * thickness, colour); break;
        }
    });
}

void recolor_art(EditorState& state, adjust::RecolorOp op) {
    change_frames(state, [&](config::PixelFrame& f) { adjust::recolor(f, op); });
}

void snap_to_tip(EditorState& state) {
    if (state.frame >= state.art.frames.size()) return;
    const auto tip = adjust::find_tip(current_frame(state), state.art.w, state.art.h);
    // When no tip is found, the click point stays where it is and no undo step is taken.
    if (!tip) return;
    push_undo(state);
    state.art.hotspot = *tip;
    state.revision += 1;
}

}  // namespace editor
