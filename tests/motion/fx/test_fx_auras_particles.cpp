/*
 * Runs each particle aura through fx::particle_aura on the box frame and checks four things: it
 * draws something, repeats exactly for one t, changes between phases, and differs by at most 2 per
 * byte between t = 0 and t = 1. Auras that are not particle kinds draw nothing here, and the tint
 * changes every particle aura except confetti.
 */
#include <gtest/gtest.h>

#include "box_frame.h"
#include "motion/fx/fx_auras_particles.h"

namespace {

using fx_test::Frame;

constexpr FxAura kParticleAuras[] = {FxAura::Embers, FxAura::Hearts, FxAura::Snow,  FxAura::Bubbles,
                                     FxAura::Petals, FxAura::Leaves, FxAura::Rain,  FxAura::Confetti,
                                     FxAura::Notes,  FxAura::DataRain};

// Each call builds a fresh Frame with its palette taken at the same t as the drawing, then moves
// the finished canvas out.
motion::Canvas draw(FxAura aura, float t, FxTint tint = FxTint::Inferno) {
    Frame f;
    f.effect.aura = aura;
    f.palette = fx::tint_palette(tint, t);
    fx::particle_aura(f.canvas, f.layer(t));
    return std::move(f.canvas);
}

TEST(FxParticleAuras, EachDrawsDeterministicallyAndJoinsItsLoop) {
    for (FxAura aura : kParticleAuras) {
        SCOPED_TRACE(fx::name(aura));
        const motion::Canvas a = draw(aura, 0.3f);
        EXPECT_FALSE(motion_test::blank(a));
        EXPECT_EQ(a.pixmap.data(), draw(aura, 0.3f).pixmap.data());
        // At t = 0.3 and t = 0.55 the particles are in different places, so some byte must differ.
        EXPECT_GT(motion_test::largest_difference(a, draw(aura, 0.55f)), 0) << "the particles move";
        // t = 1 is the frame after the last; only a rounding of the age may differ.
        EXPECT_LE(motion_test::largest_difference(draw(aura, 0.0f), draw(aura, 1.0f)), 2);
    }
}

TEST(FxParticleAuras, OtherAurasDrawNothingHere) {
    for (FxAura aura : {FxAura::None, FxAura::Flame, FxAura::Sparkles, FxAura::Trail, FxAura::Vortex}) {
        EXPECT_TRUE(motion_test::blank(draw(aura, 0.4f))) << fx::name(aura);
    }
}

TEST(FxParticleAuras, ConfettiIgnoresTheTintTheOthersFollowIt) {
    EXPECT_EQ(draw(FxAura::Confetti, 0.2f, FxTint::Inferno).pixmap.data(),
              draw(FxAura::Confetti, 0.2f, FxTint::Frost).pixmap.data());
    EXPECT_NE(draw(FxAura::Petals, 0.2f, FxTint::Inferno).pixmap.data(),
              draw(FxAura::Petals, 0.2f, FxTint::Frost).pixmap.data());
}

}  // namespace
