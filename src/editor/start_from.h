#pragma once
// The ways to begin a canvas: the "New" templates, a built-in cursor's still
// shape as a drawing, and a built-in pixel animation as pixel art.

#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "config/cursor_config.h"
#include "config/pixel_art.h"
#include "editor/editor_state.h"
#include "render/frame/frame.h"

namespace editor {

// The "New" menu's entries in order: "Blank drawing" in Drawing mode; the
// "{n} × {n} blank" sizes 16, 24, 32, 48, 64 and "Pixel arrow (14 × 20)" in
// Pixel art mode.
std::vector<std::string> template_names(bool smooth);

// The art of entry `index` of template_names(smooth).
config::PixelArt template_art(bool smooth, std::size_t index);

// A gallery item the "Start from" list may offer: anything but the built-in
// pixel animations and image cursors.
struct BuiltinCursor {
    std::string name;
    config::CursorConfig design;
};
bool offered_as_start(const config::CursorConfig& design);

// Renders a design's still shape at a size and scale.
using RenderShape = std::function<morlo::Result<render::Frame>(const config::CursorConfig&, float)>;

// A 256 × 256 drawing named after the item with the design's still shape at
// size 192 (smaller when that is over 252 pixels) centred in it, the click
// point following. None when the shape does not render.
std::optional<config::PixelArt> drawing_from_builtin(const std::string& name, const config::CursorConfig& design,
                                                     const RenderShape& render_shape);

// Loads that drawing as not yet saved; nothing changes when it cannot be made.
void start_from_builtin(EditorState& state, const std::string& name, const config::CursorConfig& design,
                        const RenderShape& render_shape);

// The built-in pixel animation as the user's own "{name} remix" with a fresh id.
config::PixelArt remix_art(config::Anim kind);

// The animations' names in their order, for the remix list.
std::string_view animation_name(config::Anim kind);
inline constexpr std::size_t animation_count = 26;

}  // namespace editor
