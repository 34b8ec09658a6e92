/*
 * Pins tech::thermal_palette at five inputs. Every input at or below 0 gives one colour, and every
 * input at or above 1 gives another.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "motion/tech/thermal.h"

namespace {


TEST(Thermal, PaletteRunsFromDeepBlueToWhiteAndStaysThere) {
    struct Case {
        float x;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {-1.0f, 0xFF781414u}, {0.0f, 0xFF781414u}, {0.5f, 0xFF3755EEu},
        {1.0f, 0xFFE6FFFFu},  {2.0f, 0xFFE6FFFFu},
    };
    for (const Case& c : cases) EXPECT_EQ(tech::thermal_palette(c.x), c.colour) << c.x;
}

}  // namespace
