#include "raster/scratch.h"

namespace raster::detail {

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

}  // namespace raster::detail
