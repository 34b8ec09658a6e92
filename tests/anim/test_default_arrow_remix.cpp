/*
 * Checks the two sources of editable PixelArt: default_arrow_art's single-frame white arrow and
 * builtin_to_pixel_art's copy of a built-in kind. Both must give valid art with an id starting
 * with "c" and no smoothing. The remix must hold exactly the kind's build_frames grids, packed,
 * without the render path's enlargement or hue shift.
 */
#include <gtest/gtest.h>

#include "anim/builtin_render.h"
#include "anim/builtin_table.h"
#include "anim/default_arrow.h"
#include "anim/grid_paint.h"
#include "anim/remix.h"
#include "grid_support.h"

namespace {

using anim_test::Cells;
using config::Anim;

TEST(DefaultArrow, WhiteArrowWithOutlineAndShadow) {
    const config::PixelArt art = anim::default_arrow_art();
    EXPECT_TRUE(art.is_valid());
    EXPECT_EQ(art.name, "My cursor");
    EXPECT_EQ(art.w, 14u);
    EXPECT_EQ(art.h, 20u);
    EXPECT_EQ(art.hotspot, (std::array<std::uint32_t, 2>{1, 1}));
    EXPECT_EQ(art.frame_ms, 100u);
    EXPECT_FALSE(art.smooth);
    ASSERT_EQ(art.frames.size(), 1u);
    // rfind from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(art.id.rfind("c", 0), 0u);

    const config::PixelFrame& f = art.frames[0];
    // Frames are flat row-major arrays of packed colours, indexed y · 14 + x.
    auto at = [&](std::uint32_t x, std::uint32_t y) { return f[y * 14 + x]; };
    EXPECT_EQ(at(1, 1), config::packed(anim::outline_color));
    EXPECT_EQ(at(2, 3), 0xffffffffu);
    EXPECT_EQ(at(2, 1), 0u);

    Cells shadow;
    for (std::uint32_t y = 0; y < 20; ++y)
        for (std::uint32_t x = 0; x < 14; ++x)
            if (at(x, y) == config::packed(anim::shadow_color)) shadow.insert({std::int32_t(x), std::int32_t(y)});
    // The shadow lies below and to the right of the arrow: row 12's run from x = 8 to 12 plus the
    // scattered cells listed here.
    Cells want{{4, 13}, {3, 14}, {4, 14}, {9, 14}, {2, 15}, {3, 15}, {10, 16}, {9, 17}, {10, 17}, {8, 18}, {9, 18}};
    for (std::int32_t x = 8; x <= 12; ++x) want.insert({x, 12});
    EXPECT_EQ(shadow, want);
}

TEST(Remix, SwordShineBecomesEditablePixelArt) {
    const config::PixelArt art = anim::builtin_to_pixel_art(Anim::Sword);
    EXPECT_TRUE(art.is_valid());
    EXPECT_EQ(art.name, "Sword Shine remix");
    EXPECT_EQ(art.w, 18u);
    EXPECT_EQ(art.h, 18u);
    EXPECT_EQ(art.frames.size(), 18u);
    EXPECT_EQ(art.frame_ms, 55u);
    // The hotspot stays in grid coordinates, (1, 1), not multiplied by any factor.
    EXPECT_EQ(art.hotspot, (std::array<std::uint32_t, 2>{1, 1}));
    EXPECT_FALSE(art.smooth);
    EXPECT_EQ(art.id.rfind("c", 0), 0u);
}

TEST(Remix, EveryKindKeepsItsPipelineFramesUnscaledAndUntinted) {
    for (const anim::BuiltinKind& kind : anim::builtin_kinds) {
        SCOPED_TRACE(std::string(kind.display_name));
        const config::PixelArt art = anim::builtin_to_pixel_art(kind.anim);
        EXPECT_EQ(art.name, std::string(kind.display_name) + " remix");
        EXPECT_EQ(art.frame_ms, kind.ms);
        const std::vector<anim::PixelGrid> grids = anim::build_frames(kind);
        ASSERT_EQ(art.frames.size(), grids.size());
        for (std::size_t i = 0; i < grids.size(); ++i) {
            ASSERT_EQ(art.frames[i].size(), grids[i].pixels.size());
            for (std::size_t p = 0; p < grids[i].pixels.size(); ++p)
                ASSERT_EQ(art.frames[i][p], config::packed(grids[i].pixels[p]));
        }
    }
}

}  // namespace
