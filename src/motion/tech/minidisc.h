#pragma once
// The letter the Minidisc design prints on its shutter, open to the tests.

#include "raster/path.h"

namespace tech {

// The open letter D printed on the Minidisc shutter.
raster::Path letter_d_path();

}  // namespace tech
