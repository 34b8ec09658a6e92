#pragma once
// One texture per frame of the edited art, kept up to date by the two
// revision counters: a structural change (or a change of mode or filter)
// rebuilds them all, a pixel change uploads only the frames it touched.

#include <cstdint>
#include <span>
#include <vector>

#include "config/pixel_art.h"
#include "editor/editor_state.h"
#include "theme/texture.h"

namespace editor {

// "editor0", "editor1", … from each frame's straight RGBA pixels.
std::vector<theme::Texture> load_frame_textures(theme::TextureSink& sink, std::span<const config::PixelFrame> frames,
                                                std::uint32_t w, std::uint32_t h, theme::TextureFilter filter);

// Brings `textures` up to the art: all anew when the revision, the mode, the
// crisp flag or the frame count moved; otherwise the changed frames'
// textures alone when the pixel revision moved. Crisp shows nearest
// filtering, else linear.
void update_frame_textures(EditorState& state, theme::TextureSink& sink, bool crisp);

}  // namespace editor
