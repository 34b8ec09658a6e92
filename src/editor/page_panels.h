#pragma once
// The titled panels of the editor page below "Your cursor", and the small
// widgets they share.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "config/rgba.h"
#include "editor/editor_state.h"

namespace editor {

// The heading in the weak colour, the body, 12 points of space and a divider.
void panel(const char* title, const std::function<void()>& body);

void panel_tools(EditorState& state, bool smooth);
void panel_color(config::Rgba& color, std::vector<config::Rgba>& recent, bool smooth);
void panel_touch_up(EditorState& state, bool smooth);
void panel_animation(std::uint32_t& frame_ms, bool& onion, bool& grid, bool smooth);

// "Opacity" in percent of the colour's alpha, 1 … 100.
void opacity_slider(config::Rgba& color, float rail_width);

// A wrapping row of 22-point swatches; a click picks by pick_swatch.
void swatch_row(std::span<const config::Rgba> colors, config::Rgba& color);

}  // namespace editor
