#include <gtest/gtest.h>

#include "motion/tech/designs.h"
#include "motion/tech/minidisc.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using tech_test::room;

TEST(Minidisc, GlintCrossesOnlyTheMiddleOfTheLoop) {
    // On the body, away from the disc and shutter, on the band's line at t = 0.55.
    const raster::Point p{0.3f, 0.4f};
    const auto quiet = draw(tech::draw_minidisc, room, 0.1f).at(p);
    for (float t : {0.3f, 0.8f, 0.9f}) EXPECT_EQ(draw(tech::draw_minidisc, room, t).at(p), quiet) << t;
    const auto lit = draw(tech::draw_minidisc, room, 0.55f).at(p);
    EXPECT_GT(lit[0] + lit[1] + lit[2], quiet[0] + quiet[1] + quiet[2] + 60);
}

TEST(Minidisc, LettersLieOnTheShutter) {
    const raster::Rect d = tech::letter_d_path().bounds();
    // Half the 0.01 stroke width inside the shutter's 0.04–0.2 × 0.22–0.32.
    EXPECT_GE(d.left - 0.005f, 0.04f);
    EXPECT_LE(d.right + 0.005f, 0.2f);
    EXPECT_GE(d.top - 0.005f, 0.22f);
    EXPECT_LE(d.bottom + 0.005f, 0.32f);
}

}  // namespace
