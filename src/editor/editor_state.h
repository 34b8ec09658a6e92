#pragma once
// The pixel editor's state: the art being edited, the drag in progress, the
// history, the textures of the frames and the editor's settings. Held by the
// window for the whole run; the UI thread alone touches it.

#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "base/channel.h"
#include "config/pixel_art.h"
#include "config/rgba.h"
#include "draw/shape.h"
#include "raster/transform.h"
#include "theme/texture.h"

namespace editor {

// An art holds at most this many frames: adding, duplicating and "Play
// forwards then back" stop there, which also bounds the undo history. The
// renderer refuses more, so the limit is the picture record's own.
inline constexpr std::size_t max_frames = config::max_art_frames;

// The tools, with their shortcut keys. Tool 0 is the Pencil in Pixel art
// mode and the Brush in Drawing mode; the Pen exists in Drawing mode only.
enum class EditorTool : std::uint8_t {
    Pencil = 0,      // B
    Pen = 1,         // P
    Eraser = 2,      // E
    Fill = 3,        // G
    Picker = 4,      // I
    Line = 5,        // L
    Box = 6,         // R
    Circle = 7,      // O
    Triangle = 8,    // T
    Star = 9,        // S
    ClickPoint = 10, // H
};

// "Checkerboard", "Light background", "Dark background".
enum class CanvasBackground : std::uint8_t { Checkerboard = 0, Light = 1, Dark = 2 };

// One undo or redo step: the whole art and the frame that was current.
struct EditorSnapshot {
    config::PixelArt art;
    std::size_t frame = 0;
};

// A stroke of the Pencil, Brush, Pen or Eraser. Points are in cell units,
// the press first; `base` is the frame as it was at the press.
struct StrokeDrag {
    config::PixelFrame base;
    std::vector<raster::Point> points;
    bool erase = false;
};

// A shape being dragged out: whole cells in Pixel art mode, fractional in
// Drawing mode.
struct ShapeDrag {
    config::PixelFrame base;
    raster::Point start;
    raster::Point end;
    bool erase = false;
    draw::DrawShape shape = draw::DrawShape::Line;
};

// The press-and-drag action in progress on the canvas, from a press until
// every mouse button is up.
using EditorDrag = std::variant<std::monostate, StrokeDrag, ShapeDrag>;

// The save button's answer for the frames, and the revisions it was worked
// out at: the frames change only together with one of them.
struct SavedCheck {
    std::uint64_t revision = 0;
    std::uint64_t pixel_revision = 0;
    bool same_frames = false;
};

// What the frame textures were last built or updated for.
struct TextureKey {
    std::uint64_t revision = 0;
    std::uint64_t pixel_revision = 0;
    bool mode = false;   // the art's `smooth`
    bool crisp = false;  // nearest filtering
};

struct ImportedPicture;

struct EditorState {
    config::PixelArt art;
    std::vector<config::Rgba> recent;  // newest first, at most 10, none transparent
    std::vector<EditorSnapshot> undo;  // oldest first
    std::vector<EditorSnapshot> redo;  // newest last
    std::vector<theme::Texture> textures;  // one per frame, "editor{}" with the frame index
    std::optional<config::PixelArt> saved;  // the art as last loaded or saved to My cursors
    // Whether `art` has the frames of `saved`, remembered between displayed
    // frames; load_art and mark_saved forget it.
    std::optional<SavedCheck> saved_check;
    EditorDrag drag;
    TextureKey texture_key;
    std::size_t frame = 0;  // always below the number of frames
    // Bumped when the art changes beyond the current frame's pixels (all
    // textures are rebuilt); 1, so the first canvas draw builds them.
    std::uint64_t revision = 1;
    // Bumped when only the current frame's pixels changed (its texture alone
    // is uploaded again).
    std::uint64_t pixel_revision = 0;
    // The frames whose pixels changed since their textures were last
    // uploaded: the current frame may change between an edit and the next
    // canvas draw (an import, then an arrow key).
    std::vector<std::size_t> changed_frames;
    // The picture "Import" is reading on a thread of its own, when one is.
    std::shared_ptr<morlo::Receiver<ImportedPicture>> picture_import;
    std::optional<raster::Point> hover;  // the mouse over the art, in cells
    config::Rgba color{230, 40, 60, 255};
    config::Rgba color2{20, 20, 24, 255};  // "Outline and glow color"
    float size = 8.0f;                     // brush, pen, eraser and shape stroke width in cells
    float thickness = 3.0f;                // of the touch-ups
    float smoothing = 0.0f;                // "Steady hand", 0 … 0.9
    bool soft_edges = true;
    bool fine = false;  // the canvas shows at least 1.75 points per cell
    bool mirror = false;
    bool onion = true;
    bool grid = true;
    bool all_frames = true;  // "Change every frame"
    draw::ShapeStyle style = draw::ShapeStyle::FillOutline;
    CanvasBackground background = CanvasBackground::Checkerboard;
    EditorTool tool = EditorTool::Pencil;
};

// The start-up state around the given art.
EditorState new_editor_state(config::PixelArt art);

// The current frame's pixels; the art is valid and `frame` in range.
config::PixelFrame& current_frame(EditorState& state);

// The current frame's pixels changed: bumps `pixel_revision` and notes the
// frame for its texture.
void pixels_changed(EditorState& state);

}  // namespace editor
