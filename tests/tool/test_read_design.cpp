/*
 * Runs the tool's read-design command on small JSON files and checks that it either prints the
 * design read, exit 0, or prints the reader's message on stderr, exit 1. The reader accepts both
 * an object and a positional array, fills missing fields with defaults, and rejects wrong types,
 * out-of-range numbers, wrong lengths, unknown names, duplicates and trailing data.
 */
#include <gtest/gtest.h>

#include "config/cursor_config.h"
#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

namespace {

// The default design with the named changes, as the tool prints it.
std::string printed(void (*change)(config::CursorConfig&)) {
    // The expected output goes through the same serialiser the tool prints with, so only reading
    // is under test; the newline ends the tool's single line.
    config::CursorConfig design;
    if (change) change(design);
    return *config::cursor_to_json(design) + "\n";
}

struct ReadCase {
    const char* text;
    std::string out;  // the printed design, or empty when reading fails
    std::string err;
};

}  // namespace

TEST(ReadDesign, PrintsTheDesignOrTheReadersMessage) {
    const std::string default_design = printed(nullptr);
    // Messages give where reading stopped: in {"fill":[256 the column is 12, the last digit of
    // 256.
    const ReadCase cases[] = {
        {"{}", default_design, ""},
        {"[]", default_design, ""},
        {"{\"size\":32}", printed([](auto& d) { d.size = 32; }), ""},
        {"[\"Dot\"]", printed([](auto& d) { d.shape = config::Shape::Dot; }), ""},
        {"{\"shape\":{\"Dot\": null}}", printed([](auto& d) { d.shape = config::Shape::Dot; }), ""},
        {"{\"image_path\":\"\"}", printed([](auto& d) { d.image_path = std::filesystem::path(); }), ""},
        {"{\"fill\":[255,0,0,255.0]}", "", "invalid type: floating point `255.0`, expected u8 at line 1 column 22\n"},
        {"{\"fill\":[256,0,0,255]}", "", "invalid value: integer `256`, expected u8 at line 1 column 12\n"},
        {"{\"fill\":[255,0,0]}", "", "invalid length 3, expected an array of length 4 at line 1 column 17\n"},
        {"{\"shape\":\"arrow\"}", "",
         "unknown variant `arrow`, expected one of `Arrow`, `Pointer`, `Dart`, `Dot`, `Ring`, `Target`, "
         "`Crosshair`, `Plus`, `Diamond`, `Hexagon`, `Star`, `Heart`, `Bolt`, `Image` at line 1 column 16\n"},
        {"{\"shape\":3}", "", "expected value at line 1 column 10\n"},
        {"{\"size\":null}", "", "invalid type: null, expected f32 at line 1 column 12\n"},
        {"{\"size\":1,\"size\":1}", "", "duplicate field `size` at line 1 column 16\n"},
        {"[\"Arrow\",24,0,[255,255,255,255],false,[200,200,200,255],[0,0,0,255],1.5,0.18,true,0.35,false,"
         "[0,240,255,255],10,null,null,1,0,null,null,[0,0],false,1]",
         "", "trailing characters at line 1 column 149\n"},
        {"{\"motion\":{\"Fx\":{\"form\":\"Arrow\",\"fill\":\"Ink\",\"aura\":\"None\",\"emblem\":\"None\","
         "\"edge\":\"Clean\"}}}",
         "", "missing field `tint` at line 1 column 90\n"},
    };
    // One home serves every case; design.json is overwritten on each round.
    TempHome home;
    for (const auto& c : cases) {
        auto file = home.root() / "design.json";
        write_file(file, c.text);
        auto run = run_program("morlo-tool", {"read-design", file.string()}, home.root());
        // An empty expected output marks a case that must fail, so it expects exit 1.
        EXPECT_EQ(run.exit_code, c.out.empty() ? 1 : 0) << c.text;
        EXPECT_EQ(run.out, c.out) << c.text;
        EXPECT_EQ(run.err, c.err) << c.text;
    }
}
