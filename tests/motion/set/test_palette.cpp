#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/cursor_config.h"
#include "motion/color.h"
#include "motion/set/cursor_set.h"
#include "motion/set/set_palette.h"
#include "motion/set/textured_designs.h"
#include "set_fixtures.h"

using namespace set_test;
using motion::rgba;

namespace {

render::Frame mixed_frame(std::vector<std::pair<int, Rgba>> runs) {
    std::vector<Rgba> pixels;
    for (const auto& [count, colour] : runs) pixels.insert(pixels.end(), count, colour);
    return row_frame(pixels);
}

struct PaletteCase {
    std::string name;
    render::Frame frame;
    std::uint32_t base, light, dark, contrast, accent;
};

}  // namespace

TEST(SetPalette, ColoursOfNamedDesigns) {
    const std::vector<PaletteCase> cases = {
        // Too few opaque pixels: white, white and black stand in. L is
        // exactly 0.5, so the darker fallback accent applies.
        {"transparent", solid_frame(10, 10, {0, 0, 0, 0}), rgba(128, 128, 128), rgba(185, 185, 185),
         rgba(89, 89, 89), rgba(0, 0, 0), rgba(115, 199, 255)},
        // The darkest sixteenth is the black outline; nothing saturated.
        {"white with outline", mixed_frame({{20, {0, 0, 0, 255}}, {80, {255, 255, 255, 255}}}),
         rgba(255, 255, 255), rgba(255, 255, 255), rgba(179, 179, 179), rgba(0, 0, 0), rgba(77, 133, 255)},
        {"outline after the white", mixed_frame({{80, {255, 255, 255, 255}}, {20, {0, 0, 0, 255}}}),
         rgba(255, 255, 255), rgba(255, 255, 255), rgba(179, 179, 179), rgba(0, 0, 0), rgba(77, 133, 255)},
        // The brightest sixteenth is not bright enough for a contrast; the
        // accent equals the base and is lightened halfway.
        {"red", solid_frame(10, 10, {255, 0, 0, 255}), rgba(255, 0, 0), rgba(255, 115, 115), rgba(179, 0, 0),
         rgba(247, 247, 255), rgba(255, 128, 128)},
        // A light design whose darkest sixteenth is red gives a darkened red
        // contrast. Red and orange are equally saturated: the stable sort
        // keeps the darker red first, and the red quarter gives the accent.
        {"red, grey and orange",
         mixed_frame({{10, {255, 128, 0, 255}}, {20, {128, 128, 128, 255}}, {10, {255, 0, 0, 255}}}),
         rgba(160, 128, 96), rgba(203, 185, 168), rgba(112, 90, 67), rgba(179, 0, 0), rgba(255, 0, 0)},
    };
    for (const PaletteCase& c : cases) {
        const set::SetPalette p = set::derive_palette(c.frame);
        EXPECT_EQ(p.base, c.base) << c.name;
        EXPECT_EQ(p.light, c.light) << c.name;
        EXPECT_EQ(p.dark, c.dark) << c.name;
        EXPECT_EQ(p.contrast, c.contrast) << c.name;
        EXPECT_EQ(p.accent, c.accent) << c.name;
        EXPECT_EQ(p.design, set::plain_fill) << c.name;
        EXPECT_EQ(p.phase, 0.0f) << c.name;
    }
}

TEST(SetPalette, OnlyPixelsAboveAlpha200AreOpaque) {
    // Seven opaque red pixels and one more at the threshold: with alpha 201
    // there are eight colours and the design is red; with 200 there are only
    // seven and the grey stand-in applies.
    for (const auto& [edge, base] : {std::pair{std::uint8_t(201), rgba(255, 0, 0)},
                                     std::pair{std::uint8_t(200), rgba(128, 128, 128)}}) {
        const render::Frame f = mixed_frame({{7, {255, 0, 0, 255}}, {1, {255, 0, 0, edge}}});
        EXPECT_EQ(set::opaque_colors(f).size(), edge == 201 ? 8u : 7u);
        EXPECT_EQ(set::derive_palette(f).base, base) << int(edge);
    }
}

TEST(SetPalette, OpaqueColoursComeRowByRow) {
    render::Frame f = solid_frame(2, 2, {0, 0, 0, 0});
    const Rgba colours[] = {{255, 0, 0, 255}, {0, 0, 0, 100}, {0, 255, 0, 210}, {0, 0, 255, 255}};
    for (int i = 0; i < 4; ++i) std::copy(colours[i].begin(), colours[i].end(), f.rgba.begin() + 4 * i);
    EXPECT_EQ(set::opaque_colors(f), (std::vector<set::Rgb>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
}

TEST(SetPalette, AccentCandidatesAreSaturatedMidTones) {
    const std::pair<set::Rgb, bool> cases[] = {
        {{1.0f, 0.0f, 0.0f}, true},        // luma 0.21
        {{0.5f, 0.5f, 0.5f}, false},       // grey
        {{1.0f, 0.8f, 0.8f}, false},       // saturation 0.2
        {{0.0f, 0.0f, 1.0f}, false},       // luma 0.07, too dark
        {{1.0f, 1.0f, 0.6f}, false},       // luma 0.97, too bright
        {{0.0009f, 0.0f, 0.0f}, false},    // all but black
        {{0.2f, 0.6f, 0.1f}, true},
    };
    for (const auto& [colour, kept] : cases) {
        EXPECT_EQ(set::accent_candidates({colour}).size(), kept ? 1u : 0u)
            << colour.r << " " << colour.g << " " << colour.b;
    }
}

TEST(SetPalette, AccentPaletteIsMadeFromTheAccent) {
    set::SetPalette set = textured_palette();
    set.accent = rgba(100, 200, 50);
    set.phase = 0.25f;
    const set::SetPalette p = set::accent_palette(set, 0.4f);
    EXPECT_EQ(p.base, rgba(100, 200, 50));
    EXPECT_EQ(p.light, rgba(162, 222, 132));
    EXPECT_EQ(p.dark, rgba(70, 140, 35));
    EXPECT_EQ(p.contrast, set.contrast);
    EXPECT_EQ(p.accent, set.accent);
    EXPECT_EQ(p.phase, 0.25f);
    EXPECT_EQ(p.design, set::plain_fill);
    EXPECT_EQ(set::accent_palette(set, 0.45f).light, rgba(170, 225, 142));
}

TEST(TexturedDesigns, SurfaceDesignsTextureTheRoles) {
    int count = 0;
    for (int id = 0; id < 66; ++id) count += set::design_is_texture(std::uint8_t(id));
    EXPECT_EQ(count, 34);
    const std::pair<int, bool> cases[] = {{0, true},   {3, true},   {4, false},  {18, false}, {19, true},
                                          {27, false}, {28, true},  {29, false}, {30, true},  {36, false},
                                          {37, true},  {42, true},  {44, false}, {45, true},  {65, true},
                                          {66, false}, {255, false}};
    for (const auto& [id, textured] : cases) EXPECT_EQ(set::design_is_texture(std::uint8_t(id)), textured) << id;
}

TEST(TexturedDesigns, OnlyATexturedSigSetsTheDesignByte) {
    const auto with_motion = [](std::optional<Motion> m) {
        config::CursorConfig d;
        d.motion = m;
        return d;
    };
    EXPECT_EQ(set::texture_design(with_motion(Motion::of_sig(30))), 30);   // Curb
    EXPECT_EQ(set::texture_design(with_motion(Motion::of_sig(29))), 255);  // Checkered
    EXPECT_EQ(set::texture_design(with_motion(Motion::of_sig(200))), 255);
    EXPECT_EQ(set::texture_design(with_motion(Motion::effect(MotionKind::Hellfire))), 255);
    EXPECT_EQ(set::texture_design(with_motion(Motion::of_fx(Fx{}))), 255);
    EXPECT_EQ(set::texture_design(with_motion(std::nullopt)), 255);
    // What is rendered decides: a motion before a built-in animation, pixel
    // art before a motion.
    config::CursorConfig both = with_motion(Motion::of_sig(30));
    both.anim = config::Anim::Inferno;
    EXPECT_EQ(set::texture_design(both), 30);
    both.art = config::PixelArt::new_art(4, 4);
    EXPECT_EQ(set::texture_design(both), 255);
}
