// Settings: the JSON form, the settings folder and its move from the former
// name, loading (never failing) and saving (never losing the user's file).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "config/damaged_copies.h"
#include "config/settings.h"
#include "support/temporary_files.h"

namespace {

namespace fs = std::filesystem;
using config::Settings;

// Reads the file as raw bytes; when the file is missing the stream fails and the iterator range is
// empty, so the result is "".
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Parent folders are made first, so a test can write into the settings folder before any save has
// created it; trunc drops any earlier content.
void write_file(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// Every test gets a fresh roaming folder through XDG_CONFIG_HOME.
class SettingsFolder : public ::testing::Test {
protected:
    // The current values of both variables are recorded, nullopt when unset, so TearDown can
    // restore or unset each one.
    void SetUp() override {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        std::string tmpl = (fs::temp_directory_path() / "morlo-settings-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in tmpl's buffer in place, which is why tmpl.data() is
        // passed and tmpl is read afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        roaming_ = tmpl;
        // The 1 overwrites any inherited value, so the settings folder resolves inside the
        // temporary folder.
        setenv("XDG_CONFIG_HOME", roaming_.c_str(), 1);
        // A fresh process has no unreadable file on record; a save into an
        // empty folder clears what an earlier test may have left.
        ASSERT_TRUE(config::save_settings(Settings{}).ok());
        // Removing the folder after that save leaves each test starting with no settings folder at
        // all.
        fs::remove_all(folder());
    }

    // The environment belongs to the whole process, so it is restored here for later tests; the
    // error_code overload keeps a failed cleanup from throwing.
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        std::error_code ec;
        fs::remove_all(roaming_, ec);
    }

    fs::path folder() const { return roaming_ / "Morlo"; }
    fs::path settings_file() const { return folder() / "settings.json"; }
    // The name under which an unreadable settings file is set aside; further ones get .2, .3 and
    // so on.
    fs::path backup_file() const { return folder() / "settings.json.bad"; }

    fs::path roaming_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Every field differs from its default, favorites hold a duplicate and the image path holds
// non-ASCII UTF-8, so a round trip checks each field and shows duplicates are kept as they are.
Settings sample() {
    Settings s;
    s.cursor.shape = config::Shape::Star;
    s.cursor.size = 40.5f;
    s.cursor.motion = Motion::of_fx(Fx{FxForm::Cat, FxFill::Galaxy, FxAura::Bats, FxEmblem::Gem, FxEdge::Neon,
                                       FxTint::Y2k});
    config::PixelArt art = config::PixelArt::new_art(2, 2);
    art.id = "c42";
    art.frames.push_back({1, 2, 3, 4});
    art.frame_ms = 40;
    s.cursor.art = art;
    s.cursor.image_path = fs::path("/home/u/pics/\xC3\xA9t\xC3\xA9.gif");
    s.replace_all = true;
    s.apply_on_launch = true;
    s.favorites = {"gallery:12", "gallery:12", "custom:c1"};
    s.click_on = true;
    s.click_effect = ClickEffect::Swirl;
    return s;
}

TEST_F(SettingsFolder, FolderIsTheRoamingFolderJoinedWithMorlo) {
    auto dir = config::settings_dir();
    ASSERT_TRUE(dir.has_value());
    EXPECT_EQ(*dir, roaming_ / "Morlo");
}

// With no file, loading gives the defaults; the save writes JSON indented by two spaces, starting
// with cursor.shape, ending with click_effect and a final '}' with no newline after it, and leaves
// no temporary file behind.
TEST_F(SettingsFolder, MissingFileGivesDefaultsAndSaveWritesPrettyJson) {
    EXPECT_EQ(config::load_settings(), Settings{});
    ASSERT_TRUE(config::save_settings(Settings{}).ok());
    std::string text = read_file(settings_file());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '}');
    // rfind with position 0 returns 0 only when the text starts with the prefix, so this is a
    // starts-with check.
    EXPECT_EQ(text.rfind("{\n  \"cursor\": {\n    \"shape\": \"Arrow\",", 0), 0u);
    EXPECT_NE(text.find("\n  \"favorites\": [],\n"), std::string::npos);
    EXPECT_NE(text.find("\n  \"click_effect\": \"InkRipple\"\n}"), std::string::npos);
    EXPECT_EQ(test_support::temporary_files_in(folder()), std::vector<std::string>{});
}

TEST_F(SettingsFolder, SavedSettingsLoadBackEqual) {
    ASSERT_TRUE(config::save_settings(sample()).ok());
    EXPECT_EQ(config::load_settings(), sample());
    // Reading the file directly as well as through load_settings shows the text itself
    // round-trips.
    auto again = config::settings_from_json(read_file(settings_file()));
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(*again, sample());
}

// Loading never fails. Both the object and the array form leave missing fields at their defaults,
// and unknown keys are skipped however deeply nested; [{}, true] gives a default cursor and
// replace_all true. Any error, whether a byte order mark, a trailing comma, a duplicate key, an
// unknown name, null for a record or list, or invalid UTF-8 in a string, drops the whole file, so
// even replace_all falls back to false.
TEST_F(SettingsFolder, FileContentsDecideWhatLoads) {
    Settings only_flag;
    only_flag.replace_all = true;
    struct Case {
        std::string text;
        Settings expected;
    };
    const Case cases[] = {
        {"{}", Settings{}},
        {"[]", Settings{}},
        {R"({"replace_all":true})", only_flag},
        {R"([{}, true])", only_flag},
        {R"({"replace_all":true,"unknown":{"deep":[1,2,{}]}})", only_flag},
        // Any failure gives the defaults in full, the design included.
        {"\xEF\xBB\xBF{\"replace_all\":true}", Settings{}},
        {R"({"replace_all":true,})", Settings{}},
        {R"({"replace_all":true,"replace_all":true})", Settings{}},
        {R"({"replace_all":true,"click_effect":"Focus"})", Settings{}},
        {R"({"replace_all":true,"cursor":null})", Settings{}},
        {R"({"replace_all":true,"favorites":null})", Settings{}},
        {"{\"replace_all\":true,\"favorites\":[\"\xff\"]}", Settings{}},
    };
    // Each pass overwrites the previous case's file, and load_settings reads it afresh.
    for (const auto& c : cases) {
        write_file(settings_file(), c.text);
        EXPECT_EQ(config::load_settings(), c.expected) << c.text;
    }
}

// Loading keeps only known fields, so the save writes no "theme"; the file was readable, so
// nothing is set aside.
TEST_F(SettingsFolder, UnknownKeysAreDroppedByTheNextSave) {
    write_file(settings_file(), R"({"click_on":true,"theme":"dark"})");
    Settings s = config::load_settings();
    EXPECT_TRUE(s.click_on);
    ASSERT_TRUE(config::save_settings(s).ok());
    EXPECT_EQ(read_file(settings_file()).find("theme"), std::string::npos);
    EXPECT_FALSE(fs::exists(backup_file()));
}

// Loading an unreadable file gives the defaults; the next save first sets that file aside as
// settings.json.bad and then writes its own.
TEST_F(SettingsFolder, UnreadableFileIsKeptAsBadBeforeTheFirstSave) {
    const std::string broken = R"({"cursor":{"shape":"Star"},"replace_all":true,})";
    write_file(settings_file(), broken);
    EXPECT_EQ(config::load_settings(), Settings{});

    Settings changed;
    changed.click_on = true;
    ASSERT_TRUE(config::save_settings(changed).ok());
    EXPECT_EQ(read_file(backup_file()), broken);
    EXPECT_EQ(config::load_settings(), changed);

    // Later saves replace the file as usual and leave the backup alone.
    changed.click_effect = ClickEffect::Coin;
    ASSERT_TRUE(config::save_settings(changed).ok());
    EXPECT_EQ(read_file(backup_file()), broken);
    EXPECT_EQ(config::load_settings(), changed);

    // A new unreadable file is kept beside the older one, never over it.
    write_file(settings_file(), "\xff\xfe not text");
    EXPECT_EQ(config::load_settings(), Settings{});
    ASSERT_TRUE(config::save_settings(Settings{}).ok());
    EXPECT_EQ(read_file(backup_file()), broken);
    EXPECT_EQ(read_file(folder() / "settings.json.bad.2"), "\xff\xfe not text");
}

TEST_F(SettingsFolder, OnlyAFileStillDamagedIsMovedAside) {
    // Two windows started on one damaged file both find it unreadable; the
    // first to save keeps it and writes good settings. What the second finds
    // at its save decides: good settings are replaced, never kept as damaged.
    const std::string broken = R"({"cursor": tru)";
    Settings first;
    first.click_on = true;
    Settings second;
    second.replace_all = true;
    struct Case {
        const char* what;
        std::function<void()> meanwhile;  // what happened since the damaged file was read
        std::vector<std::string> kept;    // the damaged copies afterwards, oldest first
    };
    // One case per state the file can be in at the second window's save: already set aside and
    // replaced with good settings, removed, damaged again with new text, or untouched. In each
    // case exactly one damaged copy remains, and it holds whatever damaged text was still there.
    const Case cases[] = {
        {"kept and replaced by good settings",
         [&] {
             // ASSERT_TRUE inside the lambda returns only from the lambda, though the test is
             // still marked as failed.
             ASSERT_TRUE(config::set_damaged_file_aside(settings_file()));
             write_file(settings_file(), *config::settings_to_json(first));
         },
         {broken}},
        {"taken away", [&] { ASSERT_TRUE(config::set_damaged_file_aside(settings_file())); }, {broken}},
        {"damaged anew", [&] { write_file(settings_file(), "{\"other\": damage"); }, {"{\"other\": damage"}},
        {"unchanged", [] {}, {broken}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(settings_file(), broken);
        EXPECT_EQ(config::load_settings(), Settings{});
        c.meanwhile();
        ASSERT_TRUE(config::save_settings(second).ok());
        EXPECT_EQ(config::load_settings(), second);
        std::vector<std::string> kept;
        for (const char* name : {"settings.json.bad", "settings.json.bad.2", "settings.json.bad.3"})
            if (fs::exists(folder() / name)) kept.push_back(read_file(folder() / name));
        EXPECT_EQ(kept, c.kept);
        // Removing the folder lets the next case start counting its backups from settings.json.bad
        // again.
        fs::remove_all(folder());
    }
}

TEST_F(SettingsFolder, SpecialAndHugeFilesLoadAsTheDefaults) {
    // A device or a pipe in place of settings.json must neither hang the
    // program nor read gigabytes; each loads as the defaults, and the next
    // save moves it aside as it does any unreadable file.
    fs::create_directories(folder());
    using Make = void (*)(const fs::path&);
    const std::pair<const char*, Make> cases[] = {
        {"device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
        {"sparse 3 GiB", [](const fs::path& f) {
             write_file(f, "{}");
             // 3 << 30 bytes is 3 GiB; resize_file extends the file without writing data, so it
             // takes little disk space.
             fs::resize_file(f, std::uintmax_t(3) << 30);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make(settings_file());
        EXPECT_EQ(config::load_settings(), Settings{});
        ASSERT_TRUE(config::save_settings(sample()).ok());
        EXPECT_EQ(config::load_settings(), sample());
        // Both files are removed, so each case's save sets aside its own file as
        // settings.json.bad.
        fs::remove(settings_file());
        fs::remove(backup_file());
    }
}

TEST_F(SettingsFolder, AnOversizedFloatStillSavesALoadableFile) {
    // 1e39 is beyond the largest float, so size loads as infinity while the other fields still
    // load.
    write_file(settings_file(), R"({"cursor":{"size":1e39,"rotation":5},"apply_on_launch":true})");
    Settings s = config::load_settings();
    EXPECT_TRUE(std::isinf(s.cursor.size));
    EXPECT_TRUE(s.apply_on_launch);

    ASSERT_TRUE(config::save_settings(s).ok());
    auto reread = config::settings_from_json(read_file(settings_file()));
    ASSERT_TRUE(reread.ok()) << reread.error();
    // The saved text reads back with size 24 while rotation and apply_on_launch keep their values,
    // and no backup is made, so the save was not treated as damaged.
    EXPECT_EQ(reread->cursor.size, 24.0f);
    EXPECT_EQ(reread->cursor.rotation, 5.0f);
    EXPECT_TRUE(reread->apply_on_launch);
    EXPECT_FALSE(fs::exists(backup_file()));
}

TEST_F(SettingsFolder, FormerFolderIsMovedIntoPlace) {
    // Only the former folder exists, so loading moves it into place, subfolders such as custom/
    // included.
    write_file(roaming_ / "Vantrel" / "settings.json", R"({"click_on":true})");
    write_file(roaming_ / "Vantrel" / "custom" / "c1.json", "{}");
    EXPECT_TRUE(config::load_settings().click_on);
    EXPECT_FALSE(fs::exists(roaming_ / "Vantrel"));
    EXPECT_TRUE(fs::exists(folder() / "custom" / "c1.json"));
}

// When both folders exist, the new one is read and the former one stays as it is.
TEST_F(SettingsFolder, FormerFolderStaysWhenBothExist) {
    write_file(roaming_ / "Vantrel" / "settings.json", R"({"click_on":true})");
    write_file(settings_file(), R"({"replace_all":true})");
    Settings s = config::load_settings();
    EXPECT_TRUE(s.replace_all);
    EXPECT_FALSE(s.click_on);
    EXPECT_TRUE(fs::exists(roaming_ / "Vantrel" / "settings.json"));
}

// With neither variable set there is no settings folder: loading still gives the defaults, while
// saving fails with a fixed message.
TEST_F(SettingsFolder, NoRoamingFolderMeansDefaultsAndNoSave) {
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_FALSE(config::settings_dir().has_value());
    EXPECT_EQ(config::load_settings(), Settings{});
    auto st = config::save_settings(sample());
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error(), "no config directory");
}

TEST_F(SettingsFolder, FolderThatCannotBeMadeReportsTheSystemError) {
    write_file(roaming_ / "file", "x");
    // Pointing the roaming folder at a regular file makes creating the settings folder under it
    // fail; the error carries the system's error number in parentheses.
    setenv("XDG_CONFIG_HOME", (roaming_ / "file").c_str(), 1);
    auto st = config::save_settings(Settings{});
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.error().find("(os error 20)"), std::string::npos) << st.error();
}

// Every list holds one or two items, so the expected text can be spelled out in full.
Settings small_sample() {
    Settings s;
    // Sig id 19 has the JSON name "Gold" (see the sig names test), which is the "Sig": "Gold"
    // expected below.
    s.cursor.motion = Motion::of_sig(19);
    config::PixelArt art = config::PixelArt::new_art(1, 1);
    art.id = "c5";
    // The pixel 0x11223344 is written as "44332211": its bytes from lowest to highest, each as two
    // hex digits.
    art.frames = {{0x11223344u}};
    s.cursor.art = art;
    s.replace_all = true;
    s.favorites = {"gallery:3", "custom:c5"};
    s.click_on = true;
    s.click_effect = ClickEffect::Swirl;
    return s;
}

TEST(SettingsJson, EveryFieldIsWrittenInItsOwnFormAndNestedRecordsIndentFurther) {
    const Settings s = small_sample();
    auto text = config::settings_to_json(s);
    auto cursor = config::cursor_to_json(s.cursor);
    ASSERT_TRUE(text.ok() && cursor.ok());
    // The design is its own text with every line after the first indented one
    // level further.
    std::string nested = *cursor;
    // Two spaces go after every newline; the search resumes at i + 1, just past the newline, so
    // "{\n  \"a\"\n}" becomes "{\n    \"a\"\n  }".
    for (std::size_t i = nested.find('\n'); i != std::string::npos; i = nested.find('\n', i + 1)) {
        nested.insert(i + 1, "  ");
    }
    EXPECT_EQ(*text, "{\n  \"cursor\": " + nested + R"(,
  "replace_all": true,
  "apply_on_launch": false,
  "favorites": [
    "gallery:3",
    "custom:c5"
  ],
  "click_on": true,
  "click_effect": "Swirl"
})");
    EXPECT_NE(text->find("\n    \"motion\": {\n      \"Sig\": \"Gold\"\n    },\n"), std::string::npos);
    EXPECT_NE(text->find("\n      \"frames\": [\n        \"44332211\"\n      ]\n    },\n"), std::string::npos);
}

TEST(SettingsJson, TheArrayFormTakesTheFieldsInTableOrder) {
    Settings want = small_sample();
    want.cursor = config::CursorConfig{};
    want.cursor.size = 9;
    want.replace_all = false;
    want.apply_on_launch = true;
    // The array form takes cursor, replace_all, apply_on_launch, favorites, click_on and
    // click_effect in that order; {"size":9} gives a default cursor with size 9.
    auto got = config::settings_from_json(R"([{"size":9},false,true,["gallery:3","custom:c5"],true,"Swirl"])");
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(*got, want);
}

TEST(SettingsJson, ReadingFailsWithTheExactMessage) {
    std::string kinds;
    // The expected list is every click effect name in backquotes, separated by commas.
    for (std::size_t i = 0; i < clickfx::variant_names.size(); ++i)
        kinds += (i ? ", `" : "`") + std::string(clickfx::variant_names[i]) + "`";
    // Positions are 1-based and point at the last character read: in the click_effect case column
    // 23 is the closing quote of "Focus", and in the array case column 32 is the 1, a seventh
    // element where the form takes six.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"click_effect":"Focus"})", "unknown variant `Focus`, expected one of " + kinds + " at line 1 column 23"},
        {R"({"favorites":["a",1]})", "invalid type: integer `1`, expected a string at line 1 column 19"},
        {R"({"cursor":null})", "invalid type: null, expected struct CursorConfig at line 1 column 14"},
        {R"([{},false,false,[],false,"Pop",1])", "trailing characters at line 1 column 32"},
        {"true", "invalid type: boolean `true`, expected struct Settings at line 1 column 4"},
        {"{}\n{}", "trailing characters at line 2 column 1"},
    };
    for (const auto& [text, message] : cases) {
        auto r = config::settings_from_json(text);
        ASSERT_FALSE(r.ok()) << text;
        EXPECT_EQ(r.error(), message) << text;
    }
}

}  // namespace
