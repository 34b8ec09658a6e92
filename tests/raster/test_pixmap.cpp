/*
 * Checks how a Pixmap is made and filled: size limits it shares with Mask, a zeroed start,
 * byte-count checks on premultiplied input, moving the bytes out, and rounded premultiplication.
 */
#include <gtest/gtest.h>

#include "fixtures.h"

using namespace raster;
using namespace raster_test;

TEST(Pixmap, RefusesUnusableSizes) {
    const struct {
        std::uint32_t w, h;
    } cases[] = {{0, 10}, {10, 0}, {kMaxSide + 1, 1}, {1, kMaxSide + 1}};
    // Each case has one side at zero or one past kMaxSide, and every refusal is expected to carry
    // the same error text.
    for (const auto& c : cases) {
        auto p = Pixmap::create(c.w, c.h);
        ASSERT_FALSE(p.ok()) << c.w << "x" << c.h;
        EXPECT_EQ(p.error(), "Pixmap size is not usable");
        EXPECT_FALSE(Mask::create(c.w, c.h).ok());
    }
}

TEST(Pixmap, StartsTransparentAndTakesItsBytes) {
    Pixmap p = pixmap(3, 2);
    EXPECT_EQ(p.data().size(), 3u * 2u * 4u);
    EXPECT_TRUE(blank(p));

    // A 2×2 image needs 2·2·4 = 16 bytes, so 15 must be refused.
    EXPECT_FALSE(Pixmap::from_premultiplied(2, 2, std::vector<std::uint8_t>(15)).ok());
    auto from = Pixmap::from_premultiplied(1, 1, {10, 20, 30, 40});
    ASSERT_TRUE(from.ok());
    EXPECT_EQ(from->pixel(0, 0), (PremultipliedColor{10, 20, 30, 40}));
    const std::vector<std::uint8_t> bytes = from->take_data();
    EXPECT_EQ(bytes.size(), 4u);
    // take_data moves the bytes out and leaves the pixmap with width 0.
    EXPECT_EQ(from->width(), 0u);
}

TEST(Pixmap, FillPremultipliesByRoundingAndClearEmpties) {
    const struct {
        Color color;
        PremultipliedColor stored;
    } cases[] = {
        {Color::from_rgba8(200, 100, 50, 255), {200, 100, 50, 255}},
        {Color::from_rgba8(255, 0, 0, 128), {128, 0, 0, 128}},
        {Color::from_rgba8(255, 255, 255, 0), {0, 0, 0, 0}},
        {Color{2.0f, -1.0f, 0.5f, 1.0f}, {255, 0, 128, 255}},  // clamped
    };
    Pixmap p = pixmap(2, 2);
    // For red at alpha 128, 255·128/255 gives 128. Alpha 0 zeroes every channel. Out-of-range
    // floats are clamped first, and 0.5 gives 127.5, which is stored as 128.
    for (const auto& c : cases) {
        p.fill(c.color);
        EXPECT_EQ(p.pixel(1, 1), c.stored);
        EXPECT_EQ(premultiply(c.color), c.stored);
    }
    p.clear();
    EXPECT_TRUE(blank(p));
}
