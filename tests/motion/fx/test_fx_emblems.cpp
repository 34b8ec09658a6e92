/*
 * Draws each emblem onto a fresh frame canvas at one fixed anchor, with a palette taken from a
 * tint at the same phase t that drives the animation, and compares whole pixmaps byte for byte.
 * None must leave the canvas blank, and every other emblem must draw something and repeat exactly.
 * The closed eye is checked against a picture rebuilt from a glow and a line. The blink weight,
 * the tint-independent face cheeks, the sigil triangle's turn and the gem glint's timing are each
 * pinned at chosen points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "box_frame.h"
#include "motion/draw.h"
#include "motion/fx/fx_emblems.h"
#include "motion/glow.h"

namespace {

// Every test uses this anchor, read as x, y and size, so emblems sit at (0.2, 0.45) with size 0.2.
constexpr fx::EmblemAnchor kAnchor{0.2f, 0.45f, 0.2f};

// Each call starts from a new canvas, so two draws share no pixels and equal arguments must give
// equal pixmaps.
motion::Canvas draw(FxEmblem emblem, float t, FxTint tint = FxTint::Inferno) {
    motion::Canvas c = fx_test::frame_canvas();
    fx::draw_emblem(c, emblem, kAnchor, fx::tint_palette(tint, t), t);
    return c;
}

TEST(FxEmblems, EachDrawsDeterministicallyAndNoneDrawsNothing) {
    EXPECT_TRUE(motion_test::blank(draw(FxEmblem::None, 0.3f)));
    // Covers the values from 1 up to emblem_count − 1; None is checked on its own above.
    for (int i = 1; i < fx::emblem_count; ++i) {
        const auto emblem = FxEmblem(i);
        SCOPED_TRACE(fx::name(emblem));
        const motion::Canvas a = draw(emblem, 0.3f);
        EXPECT_FALSE(motion_test::blank(a));
        EXPECT_EQ(a.pixmap.data(), draw(emblem, 0.3f).pixmap.data());
    }
}

TEST(FxEmblems, TheClosedEyeIsItsGlowAndOneLine) {
    // 31/36 ≈ 0.861 lies within 0.05 of the blink centre 0.86, and the ASSERT confirms the weight
    // there is below 0.1 before any picture is compared, so the eye is drawn shut.
    const float t = 31.0f / 36.0f;
    ASSERT_LT(fx::blink_weight(t, 0.86f, 0.05f), 0.1f);
    const fx::FxPalette pal = fx::tint_palette(FxTint::Inferno, t);
    motion::Canvas expected = fx_test::frame_canvas();
    const float x = kAnchor.x, y = kAnchor.y, s = kAnchor.size;
    // The closed eye is rebuilt by hand: a glow round a circle of radius 0.7 s in colour 2, then a
    // flat line of width 0.02 from x − s to x + s in colour 3.
    motion::glow(expected, motion_test::circle(x, y, 0.7f * s), pal[2], 0.9f * s, 0.8f);
    motion::stroke_path(expected, motion_test::line(x - s, y, x + s, y), pal[3], 0.02f);
    EXPECT_EQ(draw(FxEmblem::Eye, t).pixmap.data(), expected.pixmap.data());
    EXPECT_NE(draw(FxEmblem::Eye, 0.3f).pixmap.data(), expected.pixmap.data());
}

TEST(FxEmblems, BlinkWeight) {
    struct Case { float t, c, w, expected; };
    // Weight is 0 at the centre and 1 far away or exactly at c + w (0.86 + 0.05 = 0.91); 0.52 is
    // 0.02 from 0.5, half of 0.04, and gives 0.5.
    for (Case k : {Case{0.86f, 0.86f, 0.05f, 0.0f}, Case{0.5f, 0.86f, 0.05f, 1.0f}, Case{0.91f, 0.86f, 0.05f, 1.0f},
                   Case{0.52f, 0.5f, 0.04f, 0.5f}}) {
        EXPECT_NEAR(fx::blink_weight(k.t, k.c, k.w), k.expected, 1e-5f) << k.t;
    }
}

TEST(FxEmblems, FaceCheeksKeepTheirPinkUnderEveryTint) {
    // Cheek centre on the right: (x + 0.72 s, y + 0.2 s), clear of eyes and mouth.
    const motion::Canvas ref = fx_test::frame_canvas();
    // (design + origin) × scale, truncated, turns the cheek centre into a pixel column; the next
    // line does the same for the row.
    const auto px = std::uint32_t((kAnchor.x + 0.72f * kAnchor.size + ref.origin.x) * ref.scale);
    const auto py = std::uint32_t((kAnchor.y + 0.2f * kAnchor.size + ref.origin.y) * ref.scale);
    const auto pink = motion_test::px(draw(FxEmblem::Face, 0.2f, FxTint::Inferno), px, py);
    EXPECT_EQ(pink.a, 140);
    // The whole pixel, colour and alpha, must match Inferno's under three other tints.
    for (FxTint tint : {FxTint::Frost, FxTint::Shadow, FxTint::Prism}) {
        EXPECT_EQ(motion_test::px(draw(FxEmblem::Face, 0.2f, tint), px, py), pink);
    }
}

TEST(FxEmblems, SigilTriangleStartsUpAndTurnsAThirdPerLoop) {
    const auto start = fx::triangle_points(0.0f, 1.0f, 2.0f, 0.5f);
    EXPECT_NEAR(start[0].x, 1.0f, 1e-6f);
    // At t = 0 the first corner sits straight above the centre (1, 2), 0.36 smaller in y.
    EXPECT_NEAR(start[0].y, 2.0f - 0.36f, 1e-6f);
    // One loop later the corners have each moved to the previous one's place.
    const auto end = fx::triangle_points(1.0f, 1.0f, 2.0f, 0.5f);
    // Corner i + 1 (mod 3) must land where corner i began, so after a full loop the shape looks
    // the same though its corners have moved on by one.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(end[std::size_t((i + 1) % 3)].x, start[std::size_t(i)].x, 1e-5f);
        EXPECT_NEAR(end[std::size_t((i + 1) % 3)].y, start[std::size_t(i)].y, 1e-5f);
    }
}

TEST(FxEmblems, TheGemGlintShowsInTheFirstHalfOnly) {
    // The glint's centre (x + 0.5 s, y − 0.55 s), just inside the gem's right shoulder.
    const motion::Canvas ref = fx_test::frame_canvas();
    const auto px = std::uint32_t((kAnchor.x + 0.5f * kAnchor.size + ref.origin.x) * ref.scale);
    const auto py = std::uint32_t((kAnchor.y - 0.55f * kAnchor.size + ref.origin.y) * ref.scale);
    // At t = 0.25 the glint centre is opaque white; at 0.75 it is not.
    EXPECT_EQ(motion_test::px(draw(FxEmblem::Gem, 0.25f), px, py), motion_test::rgba8(255, 255, 255, 255));
    EXPECT_NE(motion_test::px(draw(FxEmblem::Gem, 0.75f), px, py), motion_test::rgba8(255, 255, 255, 255));
}

}  // namespace
