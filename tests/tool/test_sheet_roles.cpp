/*
 * Runs the roles sheet with the default design, with a given design (--design before or after the
 * sheet kind), with an image design that has no file, and with no --out. Success writes a PNG; the
 * image design fails with exit 1 and the user's message; a missing --out is a usage error, exit 2.
 */
#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

TEST(SheetRoles, DrawsTheSetOfTheDefaultOrAGivenDesign) {
    TempHome home;
    const auto sheet = home.root() / "roles.png";
    auto run = run_program("morlo-tool", {"sheet", "roles", "--out", sheet.string()}, home.root());
    EXPECT_EQ(run.exit_code, 0) << run.err;
    // A PNG signature holds "PNG" in bytes 1 to 3, after its first byte.
    EXPECT_EQ(read_file(sheet).substr(1, 3), "PNG");

    write_file(home.root() / "flame.json", "{\"motion\":\"Hellfire\",\"size\":32}");
    run = run_program("morlo-tool",
                      {"sheet", "--design", (home.root() / "flame.json").string(), "roles", "--out", sheet.string()},
                      home.root());
    EXPECT_EQ(run.exit_code, 0) << run.err;

    write_file(home.root() / "image.json", "{\"shape\":\"Image\"}");
    run = run_program("morlo-tool",
                      {"sheet", "roles", "--design", (home.root() / "image.json").string(), "--out", sheet.string()},
                      home.root());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "Pick an image file first\n");

    // Without --out there is nowhere to write, so the call is a usage error.
    run = run_program("morlo-tool", {"sheet", "roles"}, home.root());
    EXPECT_EQ(run.exit_code, 2);
}
