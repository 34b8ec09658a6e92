#pragma once
// The pixel editor's state: the art being edited, its history and the
// editor's settings. Held by the window for the whole run; the UI thread
// alone touches it.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "config/pixel_art.h"
#include "config/rgba.h"
#include "theme/texture.h"

namespace editor {

// One undo or redo step: the whole art and the frame that was current.
struct EditorSnapshot {
    config::PixelArt art;
    std::uint64_t frame = 0;
};

// A drag or stroke in progress on the canvas; the canvas keeps in it what it
// needs between the press and the release.
struct Stroke {};

struct EditorState {
    config::PixelArt art;
    std::vector<config::Rgba> recent_colors;  // newest first, at most 10
    std::vector<EditorSnapshot> undo;         // oldest first
    std::vector<EditorSnapshot> redo;
    std::vector<theme::Texture> frame_textures;  // one per frame, "editor{}" with the frame index
    std::optional<config::PixelArt> saved_copy;  // the art as last saved to My cursors
    std::optional<Stroke> stroke;
    std::uint64_t textures_revision = 0;
    std::uint64_t textures_edit_count = 0;
    bool textures_smooth = false;
    bool textures_linear = false;
    std::uint64_t frame = 0;
    std::uint64_t revision = 1;  // 1, so the first canvas draw builds the textures
    std::uint64_t edit_count = 0;
    std::optional<std::array<float, 2>> hover;  // canvas cell under the mouse
    config::Rgba color{230, 40, 60, 255};
    config::Rgba color2{20, 20, 24, 255};  // "Outline and glow color"
    float brush_size = 8.0f;
    float thickness = 3.0f;
    float steady_hand = 0.0f;
    bool soft_edges = true;
    bool linear_filter = false;
    bool mirror = false;
    bool onion_skin = true;
    bool grid = true;
    bool every_frame = true;
    std::uint8_t shape_style = 2;  // 0 "Outline", 1 "Fill", 2 "Fill + outline"
    std::uint8_t background = 0;   // 0 "Checkerboard", 1 "Light background", 2 "Dark background"
    std::uint8_t tool = 0;         // 0: the Pencil in Pixel art mode, the Brush in Drawing mode
};

// The start-up state around the given art.
EditorState new_editor_state(config::PixelArt art);

// The undo history keeps at most this many steps, and drops the oldest while
// it holds more than this many bytes of pixels, down to the newest ten.
inline constexpr std::size_t undo_limit = 150;
inline constexpr std::uint64_t undo_byte_limit = 160ull << 20;
inline constexpr std::size_t undo_kept_always = 10;

// Records the art as it is before an edit; clears the redo history.
void push_undo(EditorState& state);

// Replaces the edited art (an undoable step); the new art counts as saved.
void load_art(EditorState& state, config::PixelArt art);

// The current art is what My cursors holds now.
void mark_saved(EditorState& state);

}  // namespace editor
