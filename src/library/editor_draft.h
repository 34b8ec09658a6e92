#pragma once
// The editor's work in progress: one PixelArt as compact JSON in
// "editor-draft.json" in the settings folder.

#include <filesystem>
#include <optional>

#include "base/result.h"
#include "config/pixel_art.h"

namespace library {

// settings folder / "editor-draft.json"; none without a settings folder.
std::optional<std::filesystem::path> draft_file();

// The draft when it reads, parses and is a valid picture; none otherwise.
// Waits for the writes of this process still queued for the file.
// A draft that exists but fails any of these is remembered, so the next
// save_draft first keeps it as a damaged copy ("editor-draft.json.bad", then
// "editor-draft.json.bad.2", …): the user's unsaved drawing may still be
// recovered from it, unless by then the file holds a valid draft again.
std::optional<config::PixelArt> load_draft();

// Writes the draft through a temporary file renamed over the old one. Every
// failure is ignored; a damaged draft that cannot be moved aside is not
// overwritten.
void save_draft(const config::PixelArt& art);

// The same, saying what went wrong: "no config directory", or the system's
// text for the folder, the damaged draft or the file. For the last write at
// close, whose failure the user must hear of.
morlo::Status save_draft_reporting(const config::PixelArt& art);

}  // namespace library
