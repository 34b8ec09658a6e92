// Source-over of one colour over a run of pixels, four at a time where the
// processor allows, against the pixel-by-pixel rule: every cover and run
// length, random premultiplied colours and backgrounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "raster/blend.h"

using raster::PremultipliedColor;
using namespace raster::detail;

TEST(BlendRun, MatchesPixelByPixel) {
    std::uint32_t state = 12345;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state >> 24;
    };
    const auto premultiplied = [&] {
        const unsigned a = next();
        return PremultipliedColor{std::uint8_t(next() * a / 255), std::uint8_t(next() * a / 255),
                                  std::uint8_t(next() * a / 255), std::uint8_t(a)};
    };
    int mismatches = 0;
    for (int round = 0; round < 4000; ++round) {
        PremultipliedColor colour = premultiplied();
        if (round % 7 == 0) colour = PremultipliedColor{colour.r, colour.g, colour.b, 255};
        if (round % 11 == 0) colour = PremultipliedColor{0, 0, 0, 0};
        const unsigned count = unsigned(round % 13);
        std::vector<std::uint8_t> covers(count);
        for (unsigned i = 0; i < count; ++i) {
            // Every cover value comes round, and the two ends often.
            const unsigned pick = next();
            covers[i] = std::uint8_t(round % 3 == 0 ? unsigned(round * 13 + int(i) * 7) % 256
                                     : pick < 64         ? 0u
                                     : pick < 128        ? 255u
                                                         : next());
        }
        std::vector<std::uint8_t> pixels(4 * count);
        for (unsigned i = 0; i < count; ++i) {
            const PremultipliedColor p = premultiplied();
            pixels[4 * i] = p.r;
            pixels[4 * i + 1] = p.g;
            pixels[4 * i + 2] = p.b;
            pixels[4 * i + 3] = p.a;
        }
        std::vector<std::uint8_t> expected = pixels;
        for (unsigned i = 0; i < count; ++i) blend_source_over(expected.data() + 4 * i, colour, covers[i]);
        blend_packed_over_run(pixels.data(), pack(colour), colour.a, covers.data(), count);
        if (pixels != expected) ++mismatches;
    }
    EXPECT_EQ(mismatches, 0);
}
