#include <gtest/gtest.h>

#include <array>

#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using tech_test::room;

TEST(QuantumChip, CoreBreathesOncePerLoop) {
    const raster::Point core{0.17f, 0.5f};
    struct Case {
        float t;
        std::array<int, 4> colour;
    };
    for (const Case& c : {Case{0.0f, {150, 70, 230, 255}}, Case{0.5f, {240, 220, 255, 255}}}) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(draw(tech::draw_quantum_chip, room, c.t).at(core), c.colour);
    }
    // The outer ring lies at 0.08 at rest, where on a diagonal from the core
    // it outshines the die just inside it, and swells to 0.10 at full breath.
    auto blue_at = [](const Frame& f, float d) { return f.at({0.17f + 0.7071f * d, 0.5f + 0.7071f * d})[2]; };
    const Frame rest = draw(tech::draw_quantum_chip, room, 0.0f);
    const Frame full = draw(tech::draw_quantum_chip, room, 0.5f);
    EXPECT_GT(blue_at(rest, 0.08f), blue_at(rest, 0.066f) + 30);
    EXPECT_GT(blue_at(full, 0.1f), blue_at(rest, 0.1f) + 20);
}

}  // namespace
