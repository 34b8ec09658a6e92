#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// Two runs print the same lines, one per kind and moment, and the moments of
// one effect hash apart: the lines are only worth comparing if they tell
// pictures apart.
TEST(FrameHashes, ClickEffectsOneLinePerKindAndMomentTheSameEachRun) {
    TempHome home;
    const auto first = run_program("morlo-tool", {"frame-hashes", "clickfx"}, home.root());
    const auto second = run_program("morlo-tool", {"frame-hashes", "clickfx"}, home.root());
    ASSERT_EQ(first.exit_code, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const auto lines = lines_of(first.out);
    ASSERT_EQ(lines.size(), 57u * 21u);
    EXPECT_EQ(lines.front().rfind("clickfx\t0\tInkRipple\tprogress 0/20\t", 0), 0u) << lines.front();
    std::set<std::string> ink_ripple_hashes;
    for (std::size_t i = 0; i < 20; ++i) ink_ripple_hashes.insert(lines[i].substr(lines[i].rfind('\t')));
    EXPECT_EQ(ink_ripple_hashes.size(), 20u);
}

TEST(FrameHashes, RefusesUnknownKinds) {
    TempHome home;
    for (const auto& args : std::vector<std::vector<std::string>>{{"frame-hashes"}, {"frame-hashes", "designs", "x"}}) {
        const auto run = run_program("morlo-tool", args, home.root());
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_NE(run.err.find("usage: morlo-tool frame-hashes"), std::string::npos);
    }
}
