#pragma once
// Small helpers shared by the raster tests: pixmaps made in code and the
// colours read back from them.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>
#include <thread>

#include "raster/raster.h"

namespace raster_test {

using raster::Color;
using raster::PremultipliedColor;

inline const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

inline raster::Pixmap pixmap(std::uint32_t w, std::uint32_t h) {
    auto p = raster::Pixmap::create(w, h);
    EXPECT_TRUE(p.ok());
    return std::move(p).value();
}

inline raster::Mask mask(std::uint32_t w, std::uint32_t h) {
    auto m = raster::Mask::create(w, h);
    EXPECT_TRUE(m.ok());
    return std::move(m).value();
}

inline raster::Path rect(float x, float y, float w, float h) {
    auto r = raster::Path::rect(x, y, w, h);
    EXPECT_TRUE(r.ok());
    return std::move(r).value();
}

inline std::uint8_t alpha(const raster::Pixmap& p, std::uint32_t x, std::uint32_t y) { return p.pixel(x, y).a; }

// True when every pixel is (0, 0, 0, 0).
inline bool blank(const raster::Pixmap& p) {
    for (std::uint8_t b : p.data()) {
        if (b != 0) return false;
    }
    return true;
}

// Every colour channel at most its alpha.
inline bool premultiplied(const raster::Pixmap& p) {
    for (std::uint32_t y = 0; y < p.height(); ++y) {
        for (std::uint32_t x = 0; x < p.width(); ++x) {
            const PremultipliedColor c = p.pixel(x, y);
            if (c.r > c.a || c.g > c.a || c.b > c.a) return false;
        }
    }
    return true;
}

// Shapes drawn again are laid from coverage kept the first times: draw(i)
// for every case afresh on a new thread (which has kept nothing), then every
// case several times over, in turns, on this thread, so that each is seen,
// kept and then laid from what was kept. Each must equal its fresh drawing.
template <class Draw>
void expect_repeats_draw_as_fresh(std::size_t cases, const Draw& draw) {
    std::vector<std::vector<std::uint8_t>> fresh;
    for (std::size_t i = 0; i < cases; ++i) {
        std::thread([&] { fresh.push_back(draw(i)); }).join();
    }
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < cases; ++i) {
            ASSERT_EQ(draw(i), fresh[i]) << "draw " << i << ", round " << round;
        }
    }
}

}  // namespace raster_test
