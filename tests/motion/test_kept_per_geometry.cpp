/*
 * Tests for KeptPerGeometry, a bounded cache. On the first request for a canvas geometry, path and
 * variant it makes a value through the supplied maker, and later requests for the same key return
 * the same shared handle. The tests check what counts as a different key, that the least recently
 * used entry goes once capacity is exceeded, and that concurrent threads each get the value made
 * for their own key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "motion/canvas.h"
#include "motion/kept_per_geometry.h"
#include "raster/path.h"

namespace {

struct Made {
    int serial = 0;
};

motion::Canvas canvas(std::uint32_t w, std::uint32_t h, float origin_x, float scale) {
    // Only width, height, origin x and scale vary between canvases here; origin y stays 0.1.
    auto c = motion::Canvas::create(w, h, raster::Point{origin_x, 0.1f}, scale);
    EXPECT_TRUE(c.ok());
    return std::move(c).value();
}

raster::Path square(float side) {
    raster::Path p;
    p.move_to(0, 0);
    p.line_to(side, 0);
    p.line_to(side, side);
    p.close();
    return p;
}

}  // namespace

// A value is made once per geometry, path and variant and then shared; any
// difference in any of them, −0 against +0 included, makes another.
TEST(KeptPerGeometry, OneValuePerGeometryPathAndVariant) {
    motion::KeptPerGeometry<Made, 8> kept;
    int made = 0;
    const auto get = [&](const motion::Canvas& c, const raster::Path& p, std::uint32_t variant) {
        return kept.get(c, p, variant, [&] { return Made{++made}; });
    };
    const motion::Canvas base = canvas(20, 30, 0.1f, 10.0f);
    const raster::Path path = square(0.5f);
    const auto first = get(base, path, 0);
    EXPECT_EQ(get(base, path, 0), first);
    // A canvas and path built anew with equal values hit the same entry, so keys compare by value
    // rather than by object.
    EXPECT_EQ(get(canvas(20, 30, 0.1f, 10.0f), square(0.5f), 0), first);
    EXPECT_EQ(made, 1);

    struct Other {
        const char* what;
        motion::Canvas c;
        raster::Path p;
        std::uint32_t variant;
    };
    Other others[] = {
        {"width", canvas(21, 30, 0.1f, 10.0f), path, 0},  {"height", canvas(20, 31, 0.1f, 10.0f), path, 0},
        {"origin", canvas(20, 30, 0.2f, 10.0f), path, 0}, {"-0 origin", canvas(20, 30, -0.0f, 10.0f), path, 0},
        {"scale", canvas(20, 30, 0.1f, 10.5f), path, 0},  {"path", base, square(0.6f), 0},
        {"variant", base, path, 1},
    };
    for (Other& o : others) {
        const auto value = get(o.c, o.p, o.variant);
        EXPECT_NE(value, first) << o.what;
        EXPECT_EQ(get(o.c, o.p, o.variant), value) << o.what;
    }
    // Seven distinct keys, each made once, give eight values in all, which still fits capacity 8,
    // so the second get in the loop is a hit.
    EXPECT_EQ(made, 1 + int(std::size(others)));
    // 0.0 and −0.0 are equal as floats, yet their canvases get two distinct values.
    EXPECT_NE(get(canvas(20, 30, 0.0f, 10.0f), path, 0), get(canvas(20, 30, -0.0f, 10.0f), path, 0));
}

// Past its capacity the least recently used is let go and made again.
TEST(KeptPerGeometry, TheLeastRecentlyUsedIsMadeAgain) {
    motion::KeptPerGeometry<Made, 2> kept;
    int made = 0;
    const raster::Path path = square(1.0f);
    const auto get = [&](float scale) {
        return kept.get(canvas(8, 8, 0.0f, scale), path, 0, [&] { return Made{++made}; })->serial;
    };
    EXPECT_EQ(get(1.0f), 1);
    EXPECT_EQ(get(2.0f), 2);
    // Trace at capacity 2: scales 1 and 2 make serials 1 and 2. Asking for 1 again refreshes it,
    // so scale 3 evicts 2 and makes 3. Scale 1 still hits, and scale 2 must be made afresh as 4.
    EXPECT_EQ(get(1.0f), 1);  // now 2 is the least recently used
    EXPECT_EQ(get(3.0f), 3);
    EXPECT_EQ(get(1.0f), 1);
    EXPECT_EQ(get(2.0f), 4);
}

// Threads asking at once all get a value made for their own geometry.
TEST(KeptPerGeometry, ThreadsShareIt) {
    motion::KeptPerGeometry<float, 3> kept;
    const raster::Path path = square(1.0f);
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int k = 0; k < 8; ++k) {
        threads.emplace_back([&, k] {
            for (int i = 0; i < 500; ++i) {
                // Scales cycle through 1 to 5 against capacity 3, so entries are evicted and
                // remade constantly while other threads read.
                const float scale = float(1 + (i + k) % 5);
                const auto value = kept.get(canvas(4, 4, 0.0f, scale), path, 0, [&] { return scale; });
                if (*value != scale) ++wrong[std::size_t(k)];
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (int k = 0; k < 8; ++k) EXPECT_EQ(wrong[std::size_t(k)], 0) << "thread " << k;
}
