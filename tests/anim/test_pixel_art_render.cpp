/*
 * Checks anim::render_pixel_art, which turns the art in a cursor config into rendered frames at a
 * given scale, and anim::art_frame_ms, which sets the per-frame time from the art's frame time and
 * the animation speed. make_art builds a patterned art, design_of wraps it in a config with a
 * cursor size, and packed reads one output pixel back as a word laid out like the colour
 * constants. The tests cover output size and hotspot in pixel and drawing modes, refusal of
 * damaged or over-long art, frame timing, crisp versus blended scaling, hue shifting,
 * repeatability and non-finite inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "anim/pixel_art_render.h"

namespace {

constexpr std::uint32_t opaque_red = 0xff0000ffu;   // bytes r, g, b, a lowest first
constexpr std::uint32_t opaque_blue = 0xffff0000u;
constexpr std::uint32_t half_grey = 0x80808080u;

// A w × h art, every pixel a repeating pattern of a few colours so hard and
// soft edges both show up.
config::PixelArt make_art(std::uint32_t w, std::uint32_t h, bool smooth, std::size_t frames = 1) {
    config::PixelArt art;
    art.id = "c1";
    art.w = w;
    art.h = h;
    art.smooth = smooth;
    for (std::size_t f = 0; f < frames; ++f) {
        // The pixel count is worked out in size_t, so w · h cannot wrap at 32 bits.
        config::PixelFrame frame(std::size_t(w) * h);
        for (std::uint32_t y = 0; y < h; ++y)
            for (std::uint32_t x = 0; x < w; ++x) {
                // The colour changes every 2 pixels in x and y and moves on one step per frame. At
                // (0, 0), frame 0 gets pick 0 (red) and frame 1 gets pick 1 (blue), which the
                // two-frame test relies on. Pick 3 gives a fully transparent pixel.
                const std::uint32_t pick = (x / 2 + y / 2 + f) % 4;
                frame[y * w + x] = pick == 0 ? opaque_red : pick == 1 ? opaque_blue : pick == 2 ? half_grey : 0u;
            }
        art.frames.push_back(std::move(frame));
    }
    return art;
}

// The art is taken by value and moved into the config. size is the cursor size that the render
// scale multiplies.
config::CursorConfig design_of(config::PixelArt art, float size = 24.0f) {
    config::CursorConfig d;
    d.size = size;
    d.art = std::move(art);
    return d;
}

// Puts the four bytes at (x, y) back together with r in the lowest byte, as in the constants
// above, so a rendered pixel can be compared with them directly.
std::uint32_t packed(const render::Frame& f, std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = &f.rgba[(std::size_t(y) * f.width + x) * 4];
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

struct SizeCase {
    const char* name;
    std::uint32_t w, h;
    bool smooth;
    float scale, size;
    std::uint32_t hot_x, hot_y;  // in the art
    // The expected frame size and hotspot after rendering, in output pixels.
    std::uint32_t want_w, want_h, want_hot_x, want_hot_y;
};

class PixelArtSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(PixelArtSizes, FrameSizeAndHotspot) {
    const SizeCase& c = GetParam();
    // Two frames, so size and hotspot are checked on every frame and not only the first.
    config::PixelArt art = make_art(c.w, c.h, c.smooth, 2);
    art.hotspot = {c.hot_x, c.hot_y};
    const auto r = anim::render_pixel_art(design_of(art, c.size), c.scale);
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(r->frames.size(), 2u);
    EXPECT_EQ(r->pixelated, !c.smooth);
    for (const render::Frame& f : r->frames) {
        EXPECT_EQ(f.width, c.want_w);
        EXPECT_EQ(f.height, c.want_h);
        // Four bytes per pixel with no padding between rows.
        EXPECT_EQ(f.rgba.size(), std::size_t(f.width) * f.height * 4);
        EXPECT_EQ(f.hot_x, c.want_hot_x);
        EXPECT_EQ(f.hot_y, c.want_hot_y);
    }
}

// Traced cases. Arrow14x20AtScale2Size32: k = round(2 · 32 / 20) = round(3.2) = 3, giving 42 × 60,
// and hotspot 1 lands at 3 · 1 + 3 div 2 = 4. CappedAt256: round(4 · 256 / 16) = 64 exceeds 256
// div 16 = 16, so k = 16 and the hotspot is 3 · 16 + 8. FullWidthNeverEnlarged: 256 div 256 = 1.
// Smooth100x50: f = 24 / 100 = 0.24, giving 24 × 12 and a hotspot of (12, 6).
// SmoothTinyStopsAtFivePercent: f stops at 0.05, giving 5 × 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelArtSizes,
    testing::Values(
        // Pixel mode: k = round(scale · size / max(w, h)), at most 256 div max(w, h).
        SizeCase{"Arrow14x20AtScale1", 14, 20, false, 1.0f, 24.0f, 1, 1, 14, 20, 1, 1},
        SizeCase{"Arrow14x20AtScale2Size32", 14, 20, false, 2.0f, 32.0f, 1, 1, 42, 60, 4, 4},
        SizeCase{"CappedAt256", 16, 16, false, 4.0f, 256.0f, 3, 5, 256, 256, 3 * 16 + 8, 5 * 16 + 8},
        SizeCase{"FullWidthNeverEnlarged", 256, 100, false, 3.0f, 512.0f, 10, 10, 256, 100, 10, 10},
        SizeCase{"TinySizeStillOnePixelPerPixel", 16, 16, false, 1.0f, 0.0f, 2, 2, 16, 16, 2, 2},
        SizeCase{"HotspotOutsideClamped", 16, 16, false, 1.0f, 16.0f, 500, 500, 16, 16, 15, 15},
        SizeCase{"HotspotOutsideClampedEnlarged", 16, 16, false, 2.0f, 16.0f, 500, 500, 32, 32, 31, 31},
        // Drawing mode: f = min(256 / m, max(0.05, scale · size / m)).
        SizeCase{"Smooth100x50", 100, 50, true, 1.0f, 24.0f, 50, 25, 24, 12, 12, 6},
        SizeCase{"SmoothTinyStopsAtFivePercent", 100, 50, true, 1.0f, 0.5f, 99, 49, 5, 3, 4, 2},
        SizeCase{"SmoothCappedAt256", 64, 32, true, 4.0f, 512.0f, 63, 0, 256, 128, 254, 2},
        SizeCase{"SmoothHotspotOutsideClamped", 16, 16, true, 1.0f, 32.0f, 500, 500, 32, 32, 31, 31}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// Each art breaks one rule: a frame one pixel short, zero width, a side over 256, no frames at
// all, or a later frame one pixel long. Every one of them must give the same damaged message.
TEST(PixelArtRender, DamagedArtIsRefused) {
    std::vector<config::PixelArt> bad;
    config::PixelArt short_frame = make_art(16, 16, false);
    short_frame.frames[0].pop_back();
    bad.push_back(short_frame);
    config::PixelArt zero_wide = make_art(16, 16, false);
    zero_wide.w = 0;
    bad.push_back(zero_wide);
    config::PixelArt too_wide = make_art(257, 1, true);
    bad.push_back(too_wide);
    config::PixelArt no_frames = make_art(16, 16, false);
    no_frames.frames.clear();
    bad.push_back(no_frames);
    config::PixelArt second_short = make_art(4, 4, true, 3);
    // Only the second of three frames is wrong, so the renderer must check the length of each
    // frame, not just the first.
    second_short.frames[1].push_back(0);
    bad.push_back(second_short);

    for (const auto& art : bad) {
        const auto r = anim::render_pixel_art(design_of(art), 1.0f);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), "This pixel cursor is damaged");
    }
    // A default-built CursorConfig, with no art set, is refused with the same message.
    const auto no_art = anim::render_pixel_art(config::CursorConfig{}, 1.0f);
    ASSERT_FALSE(no_art.ok());
    EXPECT_EQ(no_art.error(), "This pixel cursor is damaged");
}

TEST(PixelArtRender, AtMost256FramesAreRendered) {
    // 256 frames of 256 × 256 is the most any art may hold; beyond the frame
    // limit nothing is drawn (and so no cursor file is written).
    struct Case {
        std::uint32_t side;
        std::size_t frames;
        bool ok;
    };
    // Side 1 keeps the 257- and 300-frame cases cheap. Side 16 checks that the 256-frame limit
    // still passes at a larger size.
    const Case cases[] = {{1, 256, true}, {1, 257, false}, {1, 300, false}, {16, 256, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const auto r = anim::render_pixel_art(design_of(make_art(c.side, c.side, false, c.frames), 1.0f), 1.0f);
        ASSERT_EQ(r.ok(), c.ok);
        if (c.ok) EXPECT_EQ(r->frames.size(), c.frames);
        else EXPECT_EQ(r.error(), "This pixel cursor has more than 256 frames");
    }
}

TEST(PixelArtRender, FrameTimeFollowsSpeedWithinBounds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Worked cases: 125 ms at speed 2 is 62.5, which comes out as 63. 1 ms and 0 ms rise to 16.
    // 60000 ms, and the largest u32 at speed 0.1, stop at 5000. A speed of 0 or below gives 1000,
    // and a NaN speed gives 16.
    struct Case {
        std::uint32_t frame_ms;
        float speed;
        std::uint32_t want;
    } cases[] = {
        {100, 1.0f, 100}, {120, 1.0f, 120}, {100, 0.0f, 1000},  {100, -3.0f, 1000}, {1, 1.0f, 16},
        {60000, 1.0f, 5000}, {100, 10.0f, 20}, {125, 2.0f, 63}, {0, 1.0f, 16},       {100, nan, 16},
        {4294967295u, 0.1f, 5000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(anim::art_frame_ms(c.frame_ms, c.speed), c.want) << c.frame_ms << " ms at speed " << c.speed;
        // One frame gets the same time.
        config::PixelArt art = make_art(4, 4, c.frame_ms % 2 == 0);
        art.frame_ms = c.frame_ms;
        config::CursorConfig d = design_of(art);
        d.anim_speed = c.speed;
        const auto r = anim::render_pixel_art(d, 1.0f);
        ASSERT_TRUE(r.ok());
        // The rendered result must carry the same time that art_frame_ms gives.
        EXPECT_EQ(r->frame_ms, c.want);
    }
}

TEST(PixelArtRender, TwoFrameSixteenPixelCursorAt120ms) {
    config::PixelArt art = make_art(16, 16, false, 2);
    art.frame_ms = 120;
    const auto r = anim::render_pixel_art(design_of(art), 1.0f);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->frames.size(), 2u);
    EXPECT_EQ(r->frame_ms, 120u);
    EXPECT_TRUE(r->pixelated);
    // Frames keep the art's order: the two frames differ in the pattern.
    EXPECT_NE(r->frames[0].rgba, r->frames[1].rgba);
    // make_art starts frame 0 at red and frame 1 at blue at (0, 0), so these two checks show the
    // frames kept their order.
    EXPECT_EQ(packed(r->frames[0], 0, 0), opaque_red);
    EXPECT_EQ(packed(r->frames[1], 0, 0), opaque_blue);
}

TEST(PixelArtRender, PixelModeIsCrispAndDrawingModeIsSmooth) {
    config::PixelArt art = make_art(16, 16, false);
    // Every colour the art uses, so that blended colours can be spotted later.
    std::set<std::uint32_t> source(art.frames[0].begin(), art.frames[0].end());

    const auto crisp = anim::render_pixel_art(design_of(art, 64.0f), 2.0f);  // k = 8
    ASSERT_TRUE(crisp.ok());
    const render::Frame& cf = crisp->frames[0];
    ASSERT_EQ(cf.width, 128u);
    for (std::uint32_t y = 0; y < cf.height; ++y)
        for (std::uint32_t x = 0; x < cf.width; ++x) {
            // k = 8, so output pixel (x, y) must equal art pixel (x/8, y/8) exactly, with no
            // blending anywhere.
            ASSERT_EQ(packed(cf, x, y), art.frames[0][(y / 8) * 16 + x / 8]) << x << "," << y;
        }

    art.smooth = true;
    const auto soft = anim::render_pixel_art(design_of(art, 64.0f), 2.0f);  // f = 8
    ASSERT_TRUE(soft.ok());
    EXPECT_FALSE(soft->pixelated);
    const render::Frame& sf = soft->frames[0];
    ASSERT_EQ(sf.width, 128u);
    ASSERT_EQ(sf.height, 128u);
    // Between a red and a blue pixel the drawing blends: colours that the
    // art does not hold appear.
    std::size_t blended = 0;
    for (std::uint32_t y = 0; y < sf.height; ++y)
        for (std::uint32_t x = 0; x < sf.width; ++x) blended += source.count(packed(sf, x, y)) == 0;
    // Colours absent from the art must cover more than a quarter of the 128 × 128 picture, not
    // just a few edge pixels.
    EXPECT_GT(blended, sf.width * sf.height / 4);
    // Deep inside a 2 × 2 block the drawing keeps the block's colour.
    EXPECT_EQ(packed(sf, 8, 8), opaque_red);
}

TEST(PixelArtRender, HueShiftRecoloursBeforeScalingInBothModes) {
    for (bool smooth : {false, true}) {
        config::PixelArt art = make_art(8, 8, smooth);
        // anim_hue is given in degrees. Half a degree either way must still round back to the
        // source red, and 180 degrees either way must land on the same colour.
        struct Case {
            float hue;
            std::uint32_t want_red_spot;
        } cases[] = {
            {0.5f, opaque_red},
            {-0.5f, opaque_red},
            {180.0f, 0xffffff00u},  // cyan
            {-180.0f, 0xffffff00u},
        };
        for (const Case& c : cases) {
            config::CursorConfig d = design_of(art, 8.0f);  // factor 1 in both modes
            d.anim_hue = c.hue;
            const auto r = anim::render_pixel_art(d, 1.0f);
            ASSERT_TRUE(r.ok());
            const render::Frame& f = r->frames[0];
            ASSERT_EQ(f.width, 8u);
            EXPECT_EQ(packed(f, 0, 0), c.want_red_spot) << "hue " << c.hue << " smooth " << smooth;
            // In make_art's pattern, x = 4 is pick 2 (grey) and x = 6 is pick 3 (transparent), so
            // these check that greys and empty pixels pass through the shift unchanged.
            EXPECT_EQ(packed(f, 4, 0), half_grey) << "greys never tinted";
            EXPECT_EQ(packed(f, 6, 0), 0u);
        }
    }
}

// Renders the same config twice in both modes, with odd sides, three frames, a non-integer scale
// and a hue shift. The bytes and hotspots must match exactly.
TEST(PixelArtRender, SameInputSameFrames) {
    for (bool smooth : {false, true}) {
        config::CursorConfig d = design_of(make_art(37, 23, smooth, 3), 30.0f);
        d.anim_hue = 75.0f;
        const auto a = anim::render_pixel_art(d, 1.5f);
        const auto b = anim::render_pixel_art(d, 1.5f);
        ASSERT_TRUE(a.ok());
        ASSERT_TRUE(b.ok());
        ASSERT_EQ(a->frames.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(a->frames[i].rgba, b->frames[i].rgba);
            EXPECT_EQ(a->frames[i].hot_x, b->frames[i].hot_x);
        }
    }
}

// Infinite, NaN, negative and huge sizes, together with an infinite hue, must still give a frame
// of 1 to 256 pixels per side. The hotspot must lie inside the frame and the buffer size must
// match.
TEST(PixelArtRender, NonFiniteSizeAndScaleStayWithinBounds) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (bool smooth : {false, true}) {
        for (float size : {inf, -inf, nan, -5.0f, 1e30f}) {
            config::CursorConfig d = design_of(make_art(20, 10, smooth), size);
            d.anim_hue = inf;
            const auto r = anim::render_pixel_art(d, 1.0f);
            ASSERT_TRUE(r.ok());
            const render::Frame& f = r->frames[0];
            EXPECT_GE(f.width, 1u);
            EXPECT_LE(f.width, 256u);
            EXPECT_GE(f.height, 1u);
            EXPECT_LE(f.height, 256u);
            EXPECT_LT(f.hot_x, f.width);
            EXPECT_LT(f.hot_y, f.height);
            EXPECT_EQ(f.rgba.size(), std::size_t(f.width) * f.height * 4);
        }
    }
}

}  // namespace
