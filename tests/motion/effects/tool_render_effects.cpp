// `morlo-tool render` of every built-in effect by its JSON name, at display
// scales 1 and 2, twice each: the frames it writes are the same bytes every
// run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "config/motion.h"
#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

namespace {

TEST(ToolRender, EveryEffectByNameAtScalesOneAndTwo) {
    TempHome home;
    for (MotionKind kind : motion::builtin_effects) {
        const std::string name(motion::variant_name(kind));
        const auto file = home.root() / (name + ".json");
        // The config file holds only the effect's JSON name, so the tool has to resolve the effect
        // from that name.
        write_file(file, "{\"motion\":\"" + name + "\"}");
        for (const char* scale : {"1", "2"}) {
            // Each map goes from output file name to file bytes, so comparing the two maps checks
            // both the set of files and their contents.
            std::map<std::string, std::string> frames[2];
            for (int run = 0; run < 2; ++run) {
                // Each run writes to its own directory, which keeps the second run's files apart
                // from the first run's.
                const auto out = home.root() / (name + "-" + scale + "-" + std::to_string(run));
                const auto r = run_program(
                    "morlo-tool", {"render", file.string(), "--scale", scale, "--out", out.string()}, home.root());
                ASSERT_EQ(r.exit_code, 0) << name << " at scale " << scale << ": " << r.err;
                // rfind from position 0 succeeds only when standard output begins with "frames ".
                EXPECT_EQ(r.out.rfind("frames ", 0), 0u) << r.out;
                for (const auto& entry : std::filesystem::directory_iterator(out)) {
                    frames[run][entry.path().filename().string()] = read_file(entry.path());
                }
            }
            EXPECT_GE(frames[0].size(), 24u) << name;
            EXPECT_TRUE(frames[0] == frames[1]) << name << " at scale " << scale << " differs from one run to the next";
        }
    }
}

}  // namespace
