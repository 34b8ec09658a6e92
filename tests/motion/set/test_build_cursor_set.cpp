/*
 * Tests set::build_cursor_set and set::render_roles. A design becomes 14 roles in
 * platform::cursor_roles order. Role 0 must equal render::render_design's own output, roles 1 to
 * 11 are pictures with fixed frame counts, and roles 12 and 13 are badge roles built on the
 * design. Other tests check that the worker count makes no difference, that the hue setting
 * reaches the pictures, that a render error is passed through, and which roles take a texture.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/cursor_config.h"
#include "config/pixel_art.h"
#include "motion/kit/arrow.h"
#include "motion/set/cursor_set.h"
#include "render/render.h"
#include "set_fixtures.h"

using namespace set_test;

namespace {

// On failure it records the error and returns an empty set, so the size checks that follow fail
// instead of reading missing data.
set::CursorSet build(const config::CursorConfig& design, float scale = 1.0f, std::uint32_t workers = 4) {
    auto built = set::build_cursor_set(design, scale, workers);
    EXPECT_TRUE(built) << built.error();
    return built ? std::move(built).value() : set::CursorSet{};
}

// Compares everything a role shows: frame count, frame time, the pixelated flag, and each frame's
// bytes, size and hotspot.
bool same_pictures(const render::Rendered& a, const render::Rendered& b) {
    if (a.frames.size() != b.frames.size() || a.frame_ms != b.frame_ms || a.pixelated != b.pixelated) return false;
    for (std::size_t i = 0; i < a.frames.size(); ++i) {
        const render::Frame &x = a.frames[i], &y = b.frames[i];
        if (x.rgba != y.rgba || x.width != y.width || x.height != y.height || x.hot_x != y.hot_x ||
            x.hot_y != y.hot_y)
            return false;
    }
    return true;
}

// A still 4 × 4 pixel-art design: crisp, with a frame time of its own.
config::CursorConfig pixel_design() {
    // One frame of 16 pixels, all the same colour, with its own 120 ms frame time.
    config::PixelArt art = config::PixelArt::new_art(4, 4);
    art.frames = {config::PixelFrame(16, 0xff2040e0u)};
    art.frame_ms = 120;
    config::CursorConfig d;
    d.art = art;
    return d;
}

}  // namespace

TEST(BuildCursorSet, EveryRoleInOrderAndTheNormalRoleIsTheDesign) {
    struct Case {
        std::string name;
        config::CursorConfig design;
        std::uint32_t badge_frames, badge_ms;
    };
    config::CursorConfig red;
    red.fill = {220, 30, 40, 255};
    red.size = 32;
    config::CursorConfig flame;
    flame.motion = Motion::effect(MotionKind::Hellfire);
    const Case cases[] = {
        {"default arrow", config::CursorConfig{}, 30, 34},
        {"red at 32", red, 30, 34},
        {"pixel art", pixel_design(), 30, 34},
        {"flames", flame, 32, 45},  // the badge roles follow the animation's frames
    };
    // Frame counts for roles 1 to 11, in order. Only role 2 differs, with 36.
    const std::uint32_t picture_frames[] = {40, 36, 40, 40, 40, 40, 40, 40, 40, 40, 40};
    for (const Case& c : cases) {
        const set::CursorSet roles = build(c.design, 1.5f);
        ASSERT_EQ(roles.size(), 14u) << c.name;
        for (std::size_t i = 0; i < roles.size(); ++i) {
            EXPECT_EQ(roles[i].first, platform::cursor_roles[i].role) << c.name << " " << i;
        }
        // Role 0 is checked against a separate render of the same design at the same scale.
        auto own = render::render_design(c.design, 1.5f);
        ASSERT_TRUE(own) << own.error();
        EXPECT_TRUE(same_pictures(roles[0].second, *own)) << c.name;
        for (std::size_t kind = 1; kind <= 11; ++kind) {
            EXPECT_EQ(roles[kind].second.frames.size(), picture_frames[kind - 1]) << c.name << " " << kind;
            EXPECT_FALSE(roles[kind].second.pixelated);
        }
        // The badge roles keep the design's hotspot. They use 30 × 34 ms for still designs and
        // Hellfire's own 32 × 45 ms for the animation.
        for (std::size_t kind : {12u, 13u}) {
            const render::Rendered& badge = roles[kind].second;
            EXPECT_EQ(badge.frames.size(), c.badge_frames) << c.name << " " << kind;
            EXPECT_EQ(badge.frame_ms, c.badge_ms) << c.name << " " << kind;
            EXPECT_FALSE(badge.pixelated);
            EXPECT_EQ(badge.frames[0].hot_x, own->frames[0].hot_x) << c.name;
            EXPECT_EQ(badge.frames[0].hot_y, own->frames[0].hot_y) << c.name;
        }
        // Fourteen different pictures, not fourteen copies of the design.
        for (std::size_t i = 0; i < roles.size(); ++i) {
            for (std::size_t j = i + 1; j < roles.size(); ++j) {
                const render::Frame &a = roles[i].second.frames[0], &b = roles[j].second.frames[0];
                EXPECT_FALSE(a.width == b.width && a.height == b.height && a.rgba == b.rgba)
                    << c.name << " " << i << " " << j;
            }
        }
    }
}

// The art has a 120 ms frame time, yet role 0 still has a single frame. The badge roles built from
// it are smooth, not pixelated.
TEST(BuildCursorSet, APixelDesignKeepsItsOwnLookOnlyInTheNormalRole) {
    const set::CursorSet roles = build(pixel_design());
    EXPECT_TRUE(roles[0].second.pixelated);
    EXPECT_EQ(roles[0].second.frames.size(), 1u);
    EXPECT_FALSE(roles[12].second.pixelated);
    EXPECT_FALSE(roles[13].second.pixelated);
}

TEST(BuildCursorSet, TheSameDesignGivesTheSameSetOnAnyNumberOfWorkers) {
    config::CursorConfig d;
    d.size = 40;
    d.anim_hue = 45;
    const set::CursorSet a = build(d, 1.0f, 1);
    const set::CursorSet b = build(d, 1.0f, 7);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(same_pictures(a[i].second, b[i].second)) << i;
}

// A hue turn of 120 degrees moves red to green, both in role 0 and at the hotspot of roles 1 and
// 8. The no-entry sign is sampled on its ring 0.3 · 48 = 14.4, truncated to 14, pixels above the
// hotspot in frame 30, and must stay red.
TEST(BuildCursorSet, TheRolesShowTheDesignsColoursWithItsHueSetting) {
    // Red pixel art turned by a third shows green, and so do the pictures;
    // the no-entry sign stays red.
    config::CursorConfig d = pixel_design();
    d.art->frames = {config::PixelFrame(16, 0xff0000ffu)};
    d.anim_hue = 120;
    d.size = 48;
    const set::CursorSet roles = build(d);
    const Rgba own = pixel(roles[0].second.frames[0], 1, 1);
    EXPECT_GT(own[1], 200);
    EXPECT_LT(own[0], 40);
    for (std::size_t kind : {1u, 8u}) {
        const render::Frame& f = roles[kind].second.frames[0];
        const Rgba middle = pixel(f, f.hot_x, f.hot_y);
        EXPECT_GT(middle[1], 150) << kind;
        EXPECT_LT(middle[0], 120) << kind;
        EXPECT_LT(middle[2], 120) << kind;
    }
    const render::Frame& sign = roles[10].second.frames[30];
    const Rgba ring = pixel(sign, sign.hot_x, sign.hot_y - std::uint32_t(0.3f * 48));
    EXPECT_GT(ring[0], 150);
    EXPECT_LT(ring[1], 120);
}

// The design's render error is passed through word for word.
TEST(BuildCursorSet, TheDesignsRenderErrorIsTheResult) {
    config::CursorConfig d;
    d.shape = config::Shape::Image;
    auto built = set::build_cursor_set(d, 1.0f);
    ASSERT_FALSE(built);
    EXPECT_EQ(built.error(), "Pick an image file first");
}

// The roles are rendered from the design's own render with the textured palette on 3 workers. The
// test counts pixels that exactly match the early texture colour in frame 0. More than 10 must
// appear in every role except 0, 10 and 13. Afterwards the arrow override must be cleared, and the
// drawer must never have seen the plain arrow.
TEST(BuildCursorSet, ATextureReachesTheShapesOfEveryRoleButUnavailableAndHelp) {
    // Hand-drawn designs draw stand-ins until they land, so the textured set is
    // built here from a still design with the stand-in texture design.
    config::CursorConfig d;
    d.size = 48;
    auto own = render::render_design(d, 1.0f);
    ASSERT_TRUE(own);
    texture_saw_plain_arrow = false;
    auto roles = set::render_roles(d, *own, 1.0f, textured_palette(), 3);
    ASSERT_TRUE(roles) << roles.error();
    EXPECT_FALSE(texture_saw_plain_arrow);
    EXPECT_FALSE(sig::arrow_override());
    for (std::size_t kind = 0; kind < 14; ++kind) {
        const render::Frame& f = (*roles)[kind].second.frames[0];
        std::size_t textured = 0;
        for (std::uint32_t y = 0; y < f.height; ++y)
            for (std::uint32_t x = 0; x < f.width; ++x) textured += pixel(f, x, y) == rgba_of(texture_early);
        const bool expected = kind != 0 && kind != 10 && kind != 13;
        EXPECT_EQ(textured > 10, expected) << kind << ": " << textured;
    }
}
