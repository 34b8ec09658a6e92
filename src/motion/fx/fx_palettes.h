#pragma once
// The fixed tint and emblem-anchor tables, indexed by the part's value.

#include <array>
#include <cstdint>

#include "config/fx.h"
#include "motion/fx/fx_parts.h"

namespace fx {

// 0xRRGGBB as the tables write them; Prism's row (15) is zero, it is
// computed from the phase.
extern const std::array<std::array<std::uint32_t, 7>, tint_count> tint_rows;

extern const std::array<EmblemAnchor, form_count> emblem_anchors;

}  // namespace fx
