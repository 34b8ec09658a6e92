/*
 * Checks that the logo routines size their RGBA buffers from the requested size, and that the icon
 * is opaque at its centre but transparent at its corner.
 */
#include <gtest/gtest.h>

#include "logo/logo.h"

TEST(Logo, SizesFollowTheRequest) {
    EXPECT_EQ(logo::app_icon(256).size(), 256u * 256u * 4u);
    auto mark = logo::wordmark(84);
    EXPECT_EQ(mark.width, 360u);  // 84 × 856 / 200 = 359.52
    EXPECT_EQ(mark.height, 84u);
    EXPECT_EQ(mark.rgba.size(), 360u * 84u * 4u);
}

TEST(Logo, IconIsOpaqueInTheMiddleAndClearInTheCorner) {
    auto icon = logo::app_icon(64);
    // Reads byte 3, the alpha, of the four-byte pixel at (x, y) in rows 64 pixels wide.
    auto alpha = [&](int x, int y) { return icon[(y * 64 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(32, 32), 255);
    EXPECT_EQ(alpha(0, 0), 0);
}
