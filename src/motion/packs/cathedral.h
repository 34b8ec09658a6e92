#pragma once
// The path builders only the Cathedral designs use, in pen units (y down).

#include "raster/path.h"

namespace packs {

// A pointed Gothic arch, symmetric about x = 0: apex (0, a), half-width b,
// springing line y = c, base line y = f; each side is one cubic from the
// apex down to the springing line, then straight to the base.
raster::Path lancet_arch_path(float a, float b, float c, float f);

// The small bell of Iron Spire's window, hanging from (0, 0.76), its lip
// 0.076 wide at y = 0.862.
raster::Path spire_bell_path();

}  // namespace packs
