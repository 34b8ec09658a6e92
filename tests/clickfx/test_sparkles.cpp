#include <gtest/gtest.h>

#include "picture_probe.h"

using namespace clickfx_test;
using K = ClickEffect;

TEST(SparkleEffects, AtTheClick) {
    expect_extents({
        around(K::Sparkle, 0, 0.25f, 0.33f, 0, 0, 3),  // stars on circles of 0.2·R and 0.144·R, 0.13·R tall
        nothing(K::Twinkle), nothing(K::Shine), nothing(K::Fairy),
        around(K::Magic, 0, 0.25f, 0.3f),            // its glow only
        around(K::Stardust, 0, 0.02f, 0.05f + 3.6f / 71),  // specks within 0.05·R of the centre
    });
}

TEST(SparkleEffects, Timing) {
    // Shine opens to 0.75·R at 0.3 (its thin tips paint little of the last pixels) and has shrunk to 0.3·R by the end.
    expect_extents({around(K::Shine, 0.3f, 0.68f, 0.75f), around(K::Shine, 0.97f, 0.29f, 0.33f)});
    // Twinkle's last star is drawn from 0.343 to about 0.893.
    EXPECT_TRUE(is_empty(render(K::Twinkle, 0.9f)));
    EXPECT_FALSE(is_empty(render(K::Twinkle, 0.88f)));
}

TEST(SparkleEffects, ColoursDependOnlyOnTheIndex) {
    // Glitter's hues come from the hash, not the progress: a grey click
    // colour keeps every flake grey at any moment.
    for (float p : {0.1f, 0.6f}) {
        const auto picture = render(K::Glitter, p, 150, clickfx::rgb(90, 90, 90));
        for (std::size_t i = 0; i < picture.data().size(); i += 4)
            ASSERT_TRUE(picture.data()[i] == picture.data()[i + 1] && picture.data()[i] == picture.data()[i + 2]);
    }
}
