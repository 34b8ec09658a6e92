#pragma once
// "Import": a picture file put into the current frame, fitted inside the
// canvas and centred.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "editor/editor_state.h"
#include "platform/file_dialog.h"

namespace editor {

// The open-file dialog: the chosen file, or none.
using ChooseFile = std::function<std::optional<std::filesystem::path>(const platform::FileFilter&)>;

// "Images": png, jpg, jpeg, bmp, gif, ico.
platform::FileFilter picture_filter();

struct PictureSize {
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// A w × h picture fitted inside a W × H canvas keeping its aspect:
// s = min(W / w, H / h), each side round(side × s) held to 1 … the canvas side.
PictureSize fit_picture(std::uint32_t w, std::uint32_t h, std::uint32_t canvas_w, std::uint32_t canvas_h);

// Pastes a picture of `size` (straight RGBA bytes) centred into the current
// frame: in Drawing mode every pixel not fully transparent replaces the
// canvas pixel; in Pixel art mode alpha below 110 clears the cell and the
// rest paints it opaque. One undo step.
void paste_picture(EditorState& state, std::span<const std::uint8_t> rgba, PictureSize size);

// A picture read for "Import", fitted and resampled for a canvas of
// canvas_w × canvas_h.
struct ImportedPicture {
    std::vector<std::uint8_t> rgba;
    PictureSize size;
    std::uint32_t canvas_w = 0;
    std::uint32_t canvas_h = 0;
};

// Decodes the file with the picture decoders of image cursors (their size
// limits included; the first frame of an animation), fits it inside the
// canvas and resamples it. None when the file cannot be read or decoded.
// Touches no editor state: it runs on a thread of its own.
std::optional<ImportedPicture> read_picture(const std::filesystem::path& path, std::uint32_t canvas_w,
                                            std::uint32_t canvas_h);

// Reads the file and pastes it. A file that cannot be read or decoded
// changes nothing and leaves no undo step; the result says whether the frame
// changed.
bool import_picture_file(EditorState& state, const std::filesystem::path& path);

// Runs a body on a thread of its own.
using Spawn = std::function<void(std::function<void()>)>;

// The dialog, then the file; cancelling changes nothing. With `spawn` the
// file is read on another thread, the window staying responsive however
// large the picture, and pasted by take_imported_picture when it is ready;
// without, at once.
void import_picture(EditorState& state, const ChooseFile& choose, const Spawn& spawn = {});

// Pastes the picture read in the background once it is there (called every
// displayed frame; asks for repaints while it waits). A picture that could
// not be read, or that was fitted to a canvas the art no longer has, changes
// nothing.
void take_imported_picture(EditorState& state);

}  // namespace editor
