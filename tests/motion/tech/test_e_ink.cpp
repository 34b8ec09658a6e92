#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "motion/kit/pack_helpers.h"
#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using raster::Point;
using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

TEST(EInk, FlashesAndTurnsThePage) {
    const Point paper{0.3f, 0.585f};  // between two text lines
    const struct {
        float t;
        int low, high;  // brightness r + g + b
    } cases[] = {
        {0.3f, 3 * 0xC8, 3 * 0xE8}, {0.575f, 3 * 0xC8, 3 * 0xE8}, {0.61f, 0, 3 * 0x1C},
        {0.66f, 3 * 0xEA, 3 * 0xF2}, {0.72f, 3 * 0xC8, 3 * 0xE8}, {0.9f, 3 * 0xC8, 3 * 0xE8},
    };
    for (const auto& c : cases) {
        const int v = draw(tech::draw_e_ink, room, c.t).brightness(paper);
        EXPECT_GE(v, c.low) << c.t;
        EXPECT_LE(v, c.high) << c.t;
    }
    // Nothing but the flash and the page change moves.
    EXPECT_EQ(draw(tech::draw_e_ink, room, 0.1f).bytes(), draw(tech::draw_e_ink, room, 0.5799f).bytes());
    EXPECT_EQ(draw(tech::draw_e_ink, room, 0.73f).bytes(), draw(tech::draw_e_ink, room, 0.99f).bytes());

    // A text line whose end moves with the page: between the two ends the bar
    // is there on one page and bare paper on the other.
    const Frame before = draw(tech::draw_e_ink, room, 0.5f);
    const Frame after = draw(tech::draw_e_ink, room, 0.8f);
    int checked = 0;
    for (std::uint32_t i = 0; i < 6; ++i) {
        const float y = 0.2f + 0.07f * float(i);
        const float end0 = 0.19f + 0.35f * packs::hash_unit((5u * i) * 0x9E3779B9u);
        const float end1 = 0.19f + 0.35f * packs::hash_unit((5u * i + 50u) * 0x9E3779B9u);
        const float mid = (end0 + end1) / 2.0f;
        if (std::abs(end0 - end1) < 0.06f || mid > 0.85f * y) continue;
        const bool longer_before = end0 > end1;
        const int b0 = before.brightness({mid, y});
        const int b1 = after.brightness({mid, y});
        EXPECT_GT(longer_before ? b1 - b0 : b0 - b1, 150) << i;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
