/*
 * Checks which renderer render_design picks. A default design gives one untimed, unpixelated
 * frame, pixel art wins over motion and the image shape, and an image shape with no path fails.
 */
#include <gtest/gtest.h>

#include "render/render.h"

using config::CursorConfig;

TEST(RenderDesign, StillShapeIsOneFrameWithoutTiming) {
    auto r = render::render_design(CursorConfig{}, 1.0f);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->frames.size(), 1u);
    EXPECT_EQ(r->frame_ms, 0u);
    EXPECT_FALSE(r->pixelated);
}

TEST(RenderDesign, PixelArtComesFirst) {
    CursorConfig d;
    // The art's single 8 × 8 frame is filled with 64 copies of one colour.
    config::PixelArt art = config::PixelArt::new_art(8, 8);
    art.frames[0].assign(64, 0xff0000ffu);
    d.art = art;
    d.motion = Motion::effect(MotionKind::Comet);
    d.shape = config::Shape::Image;
    auto r = render::render_design(d, 1.0f);
    ASSERT_TRUE(r) << r.error();
    EXPECT_TRUE(r->pixelated);
}

TEST(RenderDesign, ImageWithoutPathFailsEvenWithAnAnimation) {
    CursorConfig d;
    d.shape = config::Shape::Image;
    d.anim = config::Anim::Rainbow;
    auto r = render::render_design(d, 1.0f);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "Pick an image file first");
}
