// The design file: what "Export" writes and what "Import" accepts, refuses
// and reports.
#include <gtest/gtest.h>

#include <fstream>

#include "config/text_file.h"
#include "main/design_file.h"
#include "support/temp_home.h"

namespace {

namespace fs = std::filesystem;

// Binary mode writes the bytes exactly as given, so a lone "\r\n" or a stray byte reaches the
// reader unchanged. The temporary stream is closed at the end of the statement, before the path is
// returned. Returning the path lets a case be written and handed to import in one expression.
fs::path write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace

TEST(DesignFile, ExportWritesAll22KeysPrettyWithoutBomOrFinalLineBreak) {
    test_support::TempHome home;
    const auto file = home.root() / "my-cursor.json";
    auto saved = app::export_design({}, file);
    ASSERT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(*saved, "Saved " + file.string());
    const std::string text = test_support::read_file(file);
    // The record's own pretty writer, byte for byte (its layout is checked
    // with the record).
    EXPECT_EQ(text, *config::cursor_to_json({}));
    // rfind(..., 0) == 0 holds only when the text starts with the opening brace and the first key,
    // so any leading byte, such as a mark, fails it.
    EXPECT_EQ(text.rfind("{\n  \"shape\": \"Arrow\",\n", 0), 0u) << "no byte-order mark";
    // 26 is the length of the tail: newline (1), two spaces (3), "\"image_cutout\"" (17), ": "
    // (19), "false" (24), newline (25), "}" (26). So the file ends on the brace.
    EXPECT_EQ(text.substr(text.size() - 26), "\n  \"image_cutout\": false\n}") << "no final line break";
    std::size_t keys = 0;
    // Only a line that starts with exactly two spaces and a quote matches, which is each top-level
    // key in the two-space layout. Deeper lines have a space where the quote would be. ++at steps
    // past each match so it is never counted twice.
    for (std::size_t at = 0; (at = text.find("\n  \"", at)) != std::string::npos; ++at) ++keys;
    EXPECT_EQ(keys, 22u);
    // Export replaces what was there.
    write(file, std::string(5000, 'x'));
    ASSERT_TRUE(app::export_design({}, file).ok());
    EXPECT_EQ(test_support::read_file(file), text);
}

TEST(DesignFile, ExportThenImportGivesAnEqualDesign) {
    test_support::TempHome home;
    config::CursorConfig image;
    image.shape = config::Shape::Image;
    image.size = 200;
    image.image_path = home.root() / "images" / "1700000000-my photo.png";
    image.image_hotspot = {0.25f, 0.8125f};
    image.image_cutout = true;
    image.anim_hue = 35;
    config::CursorConfig moving;
    moving.motion = Motion::effect(MotionKind::Comet);
    moving.anim_speed = 1.75f;
    moving.size = 8;
    // The three designs are the default, an image design (a path with a space, a hotspot, a
    // cutout, a hue) and a motion effect with its own speed and a small size.
    for (const auto& design : {config::CursorConfig{}, image, moving}) {
        // The same file on every pass: each export replaces the last.
        const auto file = home.root() / "design.json";
        ASSERT_TRUE(app::export_design(design, file).ok());
        auto back = app::import_design(file);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(*back, design);
    }
}

TEST(DesignFile, ImportTakesWhatTheReaderAcceptsWithDefaultsForMissingKeys) {
    test_support::TempHome home;
    config::CursorConfig size_40;
    size_40.size = 40;
    config::CursorConfig dot;
    dot.shape = config::Shape::Dot;
    config::CursorConfig huge;
    huge.size = 200;  // nothing is clamped on the way in
    struct Case {
        const char* text;
        config::CursorConfig design;
    };
    // An array is read by position ("[\"Dot\"]" sets the shape), unknown keys are skipped, and
    // whitespace and "\r\n" around the value are accepted.
    const Case cases[] = {
        {"{}", {}},
        {"[]", {}},
        {"  {\"size\": 40}\r\n", size_40},
        {"{\"foo\": 1, \"shape\": \"Dot\"}", dot},
        {"[\"Dot\"]", dot},
        {"{\"size\": 200}", huge},
    };
    for (const auto& c : cases) {
        auto design = app::import_design(write(home.root() / "in.json", c.text));
        ASSERT_TRUE(design.ok()) << c.text << ": " << design.error();
        EXPECT_EQ(*design, c.design) << c.text;
    }
}

TEST(DesignFile, ImportFailuresNameTheReason) {
    test_support::TempHome home;
    const auto bom = "\xef\xbb\xbf{}";
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    // Where the message is built from cursor_from_json's own error, the case pins only that import
    // adds "Import failed: " in front of the reader's text. The UTF-8 and image-path cases pin the
    // full text.
    const Case cases[] = {
        {"byte-order mark", bom, "Import failed: " + config::cursor_from_json(bom).error()},
        {"text before the value", "x{}", "Import failed: " + config::cursor_from_json("x{}").error()},
        {"not UTF-8", "{\"image_path\": \"caf\xe9\"}", "Import failed: stream did not contain valid UTF-8"},
        {"a field of the wrong type", "{\"size\": null}", "Import failed: " + config::cursor_from_json("{\"size\": null}").error()},
        {"a network share", R"({"shape": "Image", "image_path": "\\\\host\\share\\cat.png"})",
         "Import failed: Images on network shares or devices can't be used: \\\\host\\share\\cat.png"},
        {"a device", R"({"image_path": "//./COM1"})",
         "Import failed: Images on network shares or devices can't be used: //./COM1"},
    };
    for (const auto& c : cases) {
        auto design = app::import_design(write(home.root() / "in.json", c.bytes));
        ASSERT_FALSE(design.ok()) << c.what;
        EXPECT_EQ(design.error(), c.message) << c.what;
    }
    // The mark is not skipped: the reader fails at it as if no value began there.
    EXPECT_EQ(config::cursor_from_json(bom).error().rfind("expected value", 0), 0u);

    auto missing = app::import_design(home.root() / "none.json");
    ASSERT_FALSE(missing.ok());
    // A missing file reports the system's own text.
    EXPECT_EQ(missing.error(), "Import failed: No such file or directory (os error 2)");
}

TEST(DesignFile, ImportRefusesAFileOverTheLimitBeforeReadingIt) {
    test_support::TempHome home;
    // Sparse: no data on the disk.
    const auto file = write(home.root() / "big.json", "{}");
    // Growing the file past the limit without writing data lets the size be checked from the
    // file's metadata.
    fs::resize_file(file, config::max_record_file_bytes + 1);
    auto design = app::import_design(file);
    ASSERT_FALSE(design.ok());
    // The message quotes only the file name, not its folder.
    EXPECT_EQ(design.error(), "Import failed: \"big.json\" is too large (over 256 MiB)");
}

TEST(DesignFile, ExportFailuresCarryTheSystemsText) {
    test_support::TempHome home;
    // The parent folder does not exist, so opening the target fails.
    auto nowhere = app::export_design({}, home.root() / "no-such-folder" / "my-cursor.json");
    ASSERT_FALSE(nowhere.ok());
    EXPECT_EQ(nowhere.error(), "Export failed: No such file or directory (os error 2)");

    config::CursorConfig bad_path;
    // A path holding a byte that is not valid UTF-8 cannot be written as JSON text.
    bad_path.image_path = fs::path("/tmp/caf\xe9.png");
    auto unwritable = app::export_design(bad_path, home.root() / "my-cursor.json");
    ASSERT_FALSE(unwritable.ok());
    EXPECT_EQ(unwritable.error(), "Export failed: path contains invalid UTF-8 characters");
    // The error arises before the target is created, so no partial file is left.
    EXPECT_FALSE(fs::exists(home.root() / "my-cursor.json"));
}
