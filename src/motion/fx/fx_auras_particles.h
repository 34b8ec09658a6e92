#pragma once
// The particle auras drawn behind the form (particle_aura in fx_parts.h):
// Embers, Hearts, Snow, Bubbles, Petals, Leaves, Rain, Confetti, Notes and
// DataRain. Each particle is a pure function of its index and the phase t, so
// every loop joins.
#include <cstdint>

#include "motion/fx/fx_parts.h"

namespace fx {

// The glyph hash of DataRain: which of three widths a glyph has at a row.
std::uint32_t data_rain_hash(std::uint32_t a, std::uint32_t b);

}  // namespace fx
