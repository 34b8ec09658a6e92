#pragma once
// Rendered frames onto the graphics card. Every frame texture is named
// "{set}#{frame index}".

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "main/app_state.h"
#include "motion/set/cursor_set.h"

namespace app {

// Uploads each frame, nearest-neighbour filtered when pixelated; sizes and
// hotspots are the pixel values divided by `divisor`.
std::vector<FrameTexture> upload_frames(theme::TextureSink& sink, std::span<const render::Frame> frames,
                                        const std::string& name, bool pixelated, float divisor);

// Renders the design at render_scale and uploads the frames divided by
// divisor; the render's error text otherwise.
morlo::Result<FrameTextures> render_textures(const Services& services, const config::CursorConfig& design,
                                             const std::string& name, float render_scale, float divisor);

// "lib{i}" for each saved cursor at the display scale; none where the
// render failed.
std::vector<std::optional<FrameTextures>> my_cursor_thumbnails(const Services& services,
                                                               const std::vector<config::PixelArt>& cursors,
                                                               float ds);

// One "shape{n}" tile per shape in the design's colours at size 26, the
// glow held to 4; the Image tile at scale 1. None where the render failed.
std::vector<std::optional<ShapeTile>> shape_thumbnails(const Services& services, const config::CursorConfig& design,
                                                       float ds);

// "set{i}" per role, divided by the set's scale.
std::vector<std::pair<platform::CursorRole, FrameTextures>> upload_role_set(theme::TextureSink& sink,
                                                                           const set::CursorSet& roles,
                                                                           float scale);

// This frame's dropped files without those that have no path.
std::vector<std::filesystem::path> dropped_file_paths(const std::vector<std::filesystem::path>& dropped);

}  // namespace app
