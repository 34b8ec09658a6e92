// Finding a plain background from the corners and cutting it away.

#include <gtest/gtest.h>

#include "render/image/background.h"
#include "picture_files.h"

using namespace picture_files;
using render::Rgb;
using Px = std::array<std::uint8_t, 4>;

TEST(DetectBackground, FollowsTheCornerRule) {
    const Px white{255, 255, 255, 255};
    struct Case {
        const char* name;
        std::uint32_t w, h;
        Px top_right, bottom_left;  // other corners white
        Px top_left;
        std::optional<Rgb> expect;
    };
    const Px reddish{255, 180, 180, 255}, near_white{240, 250, 245, 255}, see_through{255, 255, 255, 249};
    const Case cases[] = {
        {"all white", 5, 5, white, white, white, Rgb{255, 255, 255}},
        {"one reddish corner", 5, 5, reddish, white, white, Rgb{255, 255, 255}},
        {"two reddish corners", 5, 5, reddish, reddish, white, std::nullopt},
        {"near white counts", 5, 5, near_white, near_white, white, Rgb{255, 255, 255}},
        {"corner not opaque", 5, 5, see_through, white, white, std::nullopt},
        {"top-left is the odd one", 5, 5, white, white, reddish, std::nullopt},
        {"2 pixels wide", 2, 100, white, white, white, std::nullopt},
        {"2 pixels high", 100, 2, white, white, white, std::nullopt},
        {"3 x 3", 3, 3, white, white, white, Rgb{255, 255, 255}},
    };
    for (const Case& c : cases) {
        Pixels p = solid(c.w, c.h, {0, 0, 0, 255});
        set_pixel(p, c.w, 0, 0, c.top_left);
        set_pixel(p, c.w, c.w - 1, 0, c.top_right);
        set_pixel(p, c.w, 0, c.h - 1, c.bottom_left);
        set_pixel(p, c.w, c.w - 1, c.h - 1, white);
        EXPECT_EQ(render::detect_background(frame_of(c.w, c.h, p)), c.expect) << c.name;
    }
}

TEST(CutOutBackground, ClearsOnlyBackgroundReachableFromTheBorder) {
    // A white 9 × 9 canvas with a closed black ring (rows/columns 2 … 6); the
    // white inside the ring cannot be reached from the border.
    const std::uint32_t n = 9;
    Pixels p = solid(n, n, {255, 255, 255, 255});
    for (std::uint32_t i = 2; i <= 6; ++i) {
        set_pixel(p, n, i, 2, {0, 0, 0, 255});
        set_pixel(p, n, i, 6, {0, 0, 0, 255});
        set_pixel(p, n, 2, i, {0, 0, 0, 255});
        set_pixel(p, n, 6, i, {0, 0, 0, 255});
    }
    render::DecodedFrame f = frame_of(n, n, p);
    render::cut_out_background(f, {255, 255, 255});
    EXPECT_EQ(pixel_at(f.rgba, n, 0, 0)[3], 0);
    EXPECT_EQ(pixel_at(f.rgba, n, 1, 4)[3], 0);
    EXPECT_EQ(pixel_at(f.rgba, n, 2, 2), (Px{0, 0, 0, 255}));
    EXPECT_EQ(pixel_at(f.rgba, n, 4, 4), (Px{255, 255, 255, 255}));  // inside the ring
    // Colour is kept under the cleared alpha.
    EXPECT_EQ(pixel_at(f.rgba, n, 0, 0), (Px{255, 255, 255, 0}));
}

TEST(CutOutBackground, EdgePixelsFadeByTheirDistance) {
    // The middle row of a 7 × 3 picture framed in black; distances from white
    // are 3 × (255 − grey). Cleared pixels (distance ≤ 42) carry the fill on;
    // faded ones (≤ 110) and kept ones stop it, so the 230 behind the 218 is
    // never reached.
    struct Case {
        std::uint8_t grey;
        std::uint8_t alpha;
    };
    const Case row[] = {
        {255, 0},    // distance 0, on the border
        {245, 0},    // 30
        {230, 123},  // 75: 255 × (75 − 42) / 68 = 123.75, truncated
        {218, 255},  // 111: beyond the edge
        {230, 255},  // unreachable
        {0, 255},
        {0, 255},
    };
    Pixels p = solid(7, 3, {0, 0, 0, 255});
    for (std::uint32_t x = 0; x < 7; ++x) set_pixel(p, 7, x, 1, {row[x].grey, row[x].grey, row[x].grey, 255});
    render::DecodedFrame f = frame_of(7, 3, p);
    render::cut_out_background(f, {255, 255, 255});
    for (std::uint32_t x = 0; x < 7; ++x) {
        const auto px = pixel_at(f.rgba, 7, x, 1);
        EXPECT_EQ(px[3], row[x].alpha) << x;
        EXPECT_EQ(px[0], row[x].grey) << x;
    }
    EXPECT_EQ(pixel_at(f.rgba, 7, 2, 0), (Px{0, 0, 0, 255}));
}
