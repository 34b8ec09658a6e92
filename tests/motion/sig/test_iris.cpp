/*
 * Runs the shared arrow-skin checks for the iris design: shape and shadow alone, and full coverage
 * under the override.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "arrow_skin_checks.h"

namespace {

constexpr std::uint8_t iris = 1;

TEST(Iridescent, PaintsOnlyTheArrowAndItsShadow) { sig_test::expect_only_the_arrow_and_its_shadow(iris); }

TEST(Iridescent, UnderTheArrowOverrideTheSkinCoversTheCanvas) {
    sig_test::expect_the_skin_over_the_whole_canvas_under_the_override(iris);
}

}  // namespace
