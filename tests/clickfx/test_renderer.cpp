/*
 * Tests the frame renderer end to end: the working values frame_values derives from progress, side
 * and colour, the easing and clamping helpers, and render_click_effect over every kind at the end,
 * at odd progress, at odd sizes and across threads. The render helper defaults to a side of 150,
 * and whole pictures are compared byte for byte.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "clickfx/frame_values.h"
#include "clickfx/render.h"
#include "picture_probe.h"

using namespace clickfx;
using clickfx_test::is_empty;
using clickfx_test::painted_box;
using clickfx_test::render;

// The rows show s = side / 150, c = side / 2 and R = c − 4·s: 75 − 4 = 71, 150 − 8 = 142, 37.5 − 2
// = 35.5. At progress 0.5, e is 0.875 = 1 − 0.5³. Progress −0.2 is held at 0, giving f = 1 and e =
// 0.
TEST(ClickEffectRenderer, WorkingValuesFollowTheSide) {
    struct Case {
        std::uint32_t side;
        float s, c, R;
    };
    for (const Case& k : {Case{150, 1, 75, 71}, Case{300, 2, 150, 142}, Case{75, 0.5f, 37.5f, 35.5f}}) {
        const FrameValues v = frame_values(0.5f, k.side, default_color);
        EXPECT_FLOAT_EQ(v.s, k.s) << k.side;
        EXPECT_FLOAT_EQ(v.c, k.c) << k.side;
        EXPECT_FLOAT_EQ(v.R, k.R) << k.side;
    }
    const FrameValues v = frame_values(-0.2f, 150, default_color);
    EXPECT_EQ(v.p, 0.0f);
    EXPECT_EQ(v.f, 1.0f);
    EXPECT_EQ(v.e, 0.0f);
    EXPECT_FLOAT_EQ(frame_values(0.5f, 150, 0).e, 0.875f);
}

TEST(ClickEffectRenderer, ColoursDerivedFromTheClickColour) {
    // The top byte of the colour word is not part of the colour.
    const FrameValues v = frame_values(0.0f, 150, 0xFF000000u | default_color);
    EXPECT_EQ(v.base, rgb(232, 74, 44));
    EXPECT_EQ(v.light, rgb(245, 174, 160));
    EXPECT_EQ(v.lighter, rgb(250, 219, 213));
    EXPECT_EQ(v.dark, rgb(139, 44, 26));
}

TEST(ClickEffectRenderer, EasingCurves) {
    EXPECT_EQ(ease_out(0.0f), 0.0f);
    EXPECT_EQ(ease_out(1.0f), 1.0f);
    EXPECT_NEAR(overshoot(0.0f), 0.0f, 1e-6f);
    EXPECT_EQ(overshoot(1.0f), 1.0f);
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i) peak = std::fmax(peak, overshoot(float(i) / 100.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);
}

// stagger divides the time since an item's start by its span: (0.5 − 0.25) / 0.5 = 0.5. With span
// 0 the 0 / 0 at its own moment is not a number and so reads as 0, before it −∞ gives 0, after it
// +∞ gives 1.
TEST(ClickEffectRenderer, StaggeredProgressStaysInTheUnitAndNotANumberIsTheStart) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float v, held;
    } cases[] = {{nan, 0.0f}, {-inf, 0.0f}, {-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}, {inf, 1.0f}};
    for (const auto& c : cases) EXPECT_EQ(clamp01(c.v), c.held) << c.v;
    // An item without a span: 0 / 0 at its own moment, ±∞ either side of it.
    EXPECT_EQ(stagger(0.5f, 0.5f, 0.0f), 0.0f);
    EXPECT_EQ(stagger(0.4f, 0.5f, 0.0f), 0.0f);
    EXPECT_EQ(stagger(0.6f, 0.5f, 0.0f), 1.0f);
    EXPECT_EQ(stagger(nan, 0.2f, 0.5f), 0.0f);
    EXPECT_EQ(stagger(0.5f, 0.25f, 0.5f), 0.5f);
}

// Progress 1, past 1, not a number and infinity all give a full-size, fully transparent picture
// for every kind, and −0.2 gives exactly the bytes of 0.
TEST(ClickEffectRenderer, NothingAtTheEndAndNegativeProgressIsTheStart) {
    const float ends[] = {1.0f, 1.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
    for (ClickEffect kind : all_kinds) {
        SCOPED_TRACE(variant_name(kind));
        for (float p : ends) {
            const raster::Pixmap picture = render(kind, p);
            EXPECT_EQ(picture.width(), 150u);
            EXPECT_TRUE(is_empty(picture)) << p;
        }
        EXPECT_EQ(render(kind, -0.2f).data(), render(kind, 0.0f).data());
    }
}

TEST(ClickEffectRenderer, EveryKindShowsSomethingWhileItPlays) {
    for (ClickEffect kind : all_kinds)
        EXPECT_FALSE(is_empty(render(kind, 0.3f))) << variant_name(kind);
}

// A side of 0 still yields a 1×1 picture, while 9,000,000 is refused with the error text "click
// effect size".
TEST(ClickEffectRenderer, ASideOfZeroGivesOneEmptyPixelAndAnImpossibleSideFails) {
    const raster::Pixmap tiny = render(ClickEffect::Pulse, 0.5f, 0);
    EXPECT_EQ(tiny.width(), 1u);
    EXPECT_EQ(tiny.height(), 1u);
    EXPECT_TRUE(is_empty(tiny));

    const auto huge = render_click_effect(ClickEffect::Pulse, default_color, 0.5f, 9'000'000);
    ASSERT_FALSE(huge.ok());
    EXPECT_EQ(huge.error(), "click effect size");
}

// Painted half-extents at side 300 must be twice those at 150, within 2 pixels of edge rounding.
TEST(ClickEffectRenderer, LengthsDoubleWithTheSide) {
    for (ClickEffect kind : {ClickEffect::Pulse, ClickEffect::Square, ClickEffect::Burst, ClickEffect::Scan}) {
        const auto small = painted_box(render(kind, 0.5f, 150));
        const auto large = painted_box(render(kind, 0.5f, 300));
        ASSERT_TRUE(small && large);
        EXPECT_NEAR(large->half_extent(), 2 * small->half_extent(), 2.0f) << variant_name(kind);
    }
}

// Eight workers take every eighth job by stride, so the jobs split without overlap and each thread
// writes only its own slot of shared; a failed render leaves its slot empty and shows as a
// mismatch.
TEST(ClickEffectRenderer, SameBytesOnOneAndOnEightThreads) {
    const float moments[] = {0.0f, 0.1f, 0.3f, 0.55f, 0.9f};
    struct Job {
        ClickEffect kind;
        float progress;
    };
    std::vector<Job> jobs;
    for (ClickEffect kind : all_kinds)
        for (float p : moments) jobs.push_back({kind, p});

    std::vector<std::vector<std::uint8_t>> alone(jobs.size()), shared(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) alone[i] = render(jobs[i].kind, jobs[i].progress, 120).data();

    std::vector<std::thread> workers;
    for (std::size_t w = 0; w < 8; ++w)
        workers.emplace_back([&, w] {
            for (std::size_t i = w; i < jobs.size(); i += 8) {
                auto picture = render_click_effect(jobs[i].kind, default_color, jobs[i].progress, 120);
                if (picture) shared[i] = picture->data();
            }
        });
    for (auto& t : workers) t.join();
    for (std::size_t i = 0; i < jobs.size(); ++i)
        EXPECT_EQ(alone[i], shared[i]) << variant_name(jobs[i].kind) << " at " << jobs[i].progress;
}
