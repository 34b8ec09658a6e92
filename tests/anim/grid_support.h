#pragma once
// Small helpers the anim tests share: reading pixels back from grids and
// frames, and pixel sets for comparing against the lists the drawings promise.

#include <cstdint>
#include <ostream>
#include <set>
#include <utility>

#include "anim/pixel_grid.h"
#include "config/rgba.h"
#include "render/frame/frame.h"

namespace anim_test {

using Cell = std::pair<std::int32_t, std::int32_t>;  // (x, y)
using Cells = std::set<Cell>;

inline config::Rgba frame_pixel(const render::Frame& f, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = &f.rgba[(std::size_t(y) * f.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Every cell of the grid whose pixel equals `color`.
inline Cells cells_of(const anim::PixelGrid& g, config::Rgba color) {
    Cells out;
    for (std::int32_t y = 0; y < g.h; ++y)
        for (std::int32_t x = 0; x < g.w; ++x)
            if (g.at(x, y) == color) out.insert({x, y});
    return out;
}

}  // namespace anim_test

namespace config {
// Lets gtest print colours in failure messages.
inline void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace config
