#pragma once
// The rules of the effect studio, apart from its drawing: its six rows (one
// per part of a composed effect), stepping through a row's options with the
// arrows, the drop-down's width and "Randomize". A row's options are every
// variant of its part in declaration order, so an option's position is the
// part's value. Sizes are points.

#include <array>
#include <cstdint>
#include <string_view>

#include "config/fx.h"

namespace app {

enum class FxPart : std::uint8_t { Form, Aura, Fill, Tint, Emblem, Edge };

struct FxRow {
    std::string_view label;
    FxPart part;
    int options;
};

// Top to bottom as the studio shows them.
inline constexpr std::array<FxRow, 6> fx_rows{{
    {"Shape", FxPart::Form, fx::form_count},
    {"Aura", FxPart::Aura, fx::aura_count},
    {"Fill", FxPart::Fill, fx::fill_count},
    {"Palette", FxPart::Tint, fx::tint_count},
    {"Emblem", FxPart::Emblem, fx::emblem_count},
    {"Outline", FxPart::Edge, fx::edge_count},
}};

std::uint8_t fx_part(const Fx& fx, FxPart part);
void set_fx_part(Fx& fx, FxPart part, std::uint8_t value);

// The display name of a value of the part; empty outside its enum.
std::string_view fx_part_label(FxPart part, std::uint8_t value);

// The option an arrow leads to: from the value's position (0 for a value
// that is no option) one back for "Previous" (step −1) or one on for "Next"
// (step +1), wrapping around at both ends.
std::uint8_t fx_step(std::uint8_t value, int options, int step);

// Row layout: the label cell, two square arrows and three gaps of 6 beside
// the drop-down.
inline constexpr float fx_label_width = 64;
inline constexpr float fx_row_height = 30;
inline constexpr float fx_arrow_side = 30;
inline constexpr float fx_row_spacing = 6;
inline constexpr float fx_dropdown_min_width = 80;
inline constexpr float fx_dropdown_max_height = 320;

// The drop-down fills the rest of the row width, but never under 80: a very
// narrow row grows past its width instead.
float fx_dropdown_width(float row_width);

// "Randomize": one xorshift step of the shared generator, then a new effect
// drawn from the new state, all six parts at once. It may repeat the current
// effect.
Fx randomize_fx(std::uint64_t& rng);

}  // namespace app
