/*
 * Checks the editor draft file in a temporary settings folder. A saved draft loads back equal. A
 * draft that fails to load is moved aside at the first save after that load, to a .bad name or to
 * .bad.2 when that name is taken, and never at a later save. The damaged texts run as parameters
 * of one test. Other tests cover a good draft written in between, a settings folder switched for a
 * while, and a folder in the draft's place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/damaged_copies.h"
#include "config/pixel_art.h"
#include "library/editor_draft.h"
#include "support/temp_home.h"
#include "support/temporary_files.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

config::PixelArt drawing(std::uint32_t w, std::uint32_t h) {
    config::PixelArt art;
    art.id = "c42";
    art.name = "Draft";
    art.w = w;
    art.h = h;
    art.hotspot = {1, 2};
    art.frame_ms = 80;
    // Two frames, one filled and one transparent, so a lost frame or a wrong pixel count shows up
    // in the equality checks.
    art.frames = {config::PixelFrame(std::size_t(w) * h, 0x80ff8000u), config::PixelFrame(std::size_t(w) * h, 0u)};
    return art;
}

class EditorDraft : public testing::Test {
protected:
    // Each test gets its own home; settings(), draft() and backup() name paths under its config
    // folder.
    test_support::TempHome home;
    fs::path settings() const { return home.config() / "Morlo"; }
    fs::path draft() const { return settings() / "editor-draft.json"; }
    fs::path backup() const { return settings() / "editor-draft.json.bad"; }
};

TEST_F(EditorDraft, SavedDraftLoadsBackEqual) {
    // With no draft on disk, loading gives none.
    EXPECT_FALSE(library::load_draft().has_value());
    const config::PixelArt art = drawing(14, 20);
    library::save_draft(art);  // creates the settings folder
    EXPECT_EQ(read_file(draft()), art.serialize_compact());
    // The draft is written through a temporary file, and none is left behind.
    EXPECT_EQ(test_support::temporary_files_in(settings()), std::vector<std::string>{});
    const auto back = library::load_draft();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, art);
    EXPECT_FALSE(fs::exists(backup()));
}

struct Damaged {
    const char* name;
    std::string text;
};

class DamagedDraft : public EditorDraft, public testing::WithParamInterface<Damaged> {};

TEST_P(DamagedDraft, LoadsAsNoneAndIsKeptAsideBeforeTheFirstSave) {
    const std::string damaged = GetParam().text;
    write_file(draft(), damaged);
    EXPECT_FALSE(library::load_draft().has_value());
    EXPECT_EQ(read_file(draft()), damaged) << "loading changes nothing on disk";

    const config::PixelArt fresh = drawing(4, 4);
    library::save_draft(fresh);
    // The first save after the failed load keeps the damaged text under the .bad name before
    // writing the new draft.
    EXPECT_EQ(read_file(backup()), damaged);
    EXPECT_EQ(read_file(draft()), fresh.serialize_compact());

    // Only the first save after the failed load moves the file aside.
    config::PixelArt later = fresh;
    later.name = "Later";
    library::save_draft(later);
    EXPECT_EQ(read_file(backup()), damaged);
    EXPECT_EQ(read_file(draft()), later.serialize_compact());
}

std::string with_short_frame() {
    config::PixelArt art = drawing(4, 4);
    art.frames[1].pop_back();
    return art.serialize_compact();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDraft,
    testing::Values(Damaged{"TooWide", drawing(257, 10).serialize_compact()}, Damaged{"ShortFrame", with_short_frame()},
                    Damaged{"MalformedJson", "{\"id\":\"c1\",\"w\":16,"},
                    Damaged{"NotUtf8", std::string("{\"id\":\"c1\",\"name\":\"\xc3\x28\"}")},
                    Damaged{"NoFrames", "{\"frames\":[]}"}, Damaged{"Empty", ""}),
    [](const testing::TestParamInfo<Damaged>& info) { return std::string(info.param.name); });

TEST_F(EditorDraft, TwoDamagedDraftsInARowAreBothKept) {
    for (const char* damaged : {"first garbage", "second garbage"}) {
        write_file(draft(), damaged);
        EXPECT_FALSE(library::load_draft().has_value());
        library::save_draft(drawing(4, 4));
    }
    EXPECT_EQ(read_file(backup()), "first garbage");
    // The second damaged draft finds .bad taken and goes to .bad.2, so both damaged texts survive.
    EXPECT_EQ(read_file(settings() / "editor-draft.json.bad.2"), "second garbage");
}

TEST_F(EditorDraft, AGoodDraftWrittenSinceTheDamagedOneIsNotMovedAside) {
    write_file(draft(), "garbage");
    EXPECT_FALSE(library::load_draft().has_value());
    // Another window kept the damaged draft and wrote its own.
    ASSERT_TRUE(config::set_damaged_file_aside(draft()));
    write_file(draft(), drawing(3, 3).serialize_compact());
    EXPECT_TRUE(library::save_draft_reporting(drawing(4, 4)).ok());
    EXPECT_EQ(read_file(backup()), "garbage");
    // The good draft replaced since the failed load is overwritten, not backed up, so no .bad.2
    // appears.
    EXPECT_FALSE(fs::exists(settings() / "editor-draft.json.bad.2"));
    EXPECT_EQ(read_file(draft()), drawing(4, 4).serialize_compact());
}

TEST_F(EditorDraft, AGoodOrMissingDraftIsNeverBackedUp) {
    library::save_draft(drawing(3, 3));
    ASSERT_TRUE(library::load_draft().has_value());
    library::save_draft(drawing(5, 5));
    EXPECT_FALSE(fs::exists(backup()));

    fs::remove(draft());
    EXPECT_FALSE(library::load_draft().has_value());
    library::save_draft(drawing(6, 6));
    EXPECT_FALSE(fs::exists(backup()));
}

TEST_F(EditorDraft, ADamagedDraftElsewhereDoesNotTouchThisFolder) {
    write_file(draft(), "garbage");
    EXPECT_FALSE(library::load_draft().has_value());
    {
        // The pending set-aside belongs to the first home's folder, so a save while another home
        // is active touches nothing there.
        test_support::TempHome other;  // another settings folder for a while
        const fs::path other_draft = other.config() / "Morlo" / "editor-draft.json";
        write_file(other_draft, drawing(2, 2).serialize_compact());
        library::save_draft(drawing(7, 7));
        EXPECT_FALSE(fs::exists(other.config() / "Morlo" / "editor-draft.json.bad"));
        EXPECT_EQ(read_file(other_draft), drawing(7, 7).serialize_compact());
    }
    // Back home, the damaged draft is still waiting to be kept.
    library::save_draft(drawing(8, 8));
    EXPECT_EQ(read_file(backup()), "garbage");
}

TEST_F(EditorDraft, UnreadableDraftIsKeptAsideToo) {
    // A folder where the file should be cannot be read as a draft.
    fs::create_directories(draft());
    write_file(draft() / "inside.txt", "x");
    EXPECT_FALSE(library::load_draft().has_value());
    library::save_draft(drawing(4, 4));
    EXPECT_TRUE(fs::is_directory(backup()));
    EXPECT_EQ(read_file(backup() / "inside.txt"), "x");
    EXPECT_EQ(read_file(draft()), drawing(4, 4).serialize_compact());
}

}  // namespace
