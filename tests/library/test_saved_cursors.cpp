/*
 * Checks the saved-cursor folder, custom under a temporary settings folder. Ids are cleaned to
 * ASCII letters and digits to name each file, and saves go through a temporary file and replace
 * the target whole. Listing keeps only valid .json records, newest first, and deletes nothing.
 * Deleting goes by the record's id. The later tests cover a CustomListing cache that rereads only
 * files whose size or time changed, a file handed over right after writing, and a listing that
 * waits for a write queued on a FileWriter.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "config/pixel_art.h"
#include "library/saved_cursors.h"
#include "platform/platform.h"
#include "support/temp_home.h"
#include "support/temporary_files.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::write_file;

config::PixelArt art_with_id(std::string id, std::uint32_t w = 2, std::uint32_t h = 2) {
    config::PixelArt art;
    art.id = std::move(id);
    art.name = "Test " + art.id;
    art.w = w;
    art.h = h;
    // One frame of w × h identical pixels, so the JSON stays short and a changed size is easy to
    // spot.
    art.frames = {config::PixelFrame(std::size_t(w) * h, 0xff0000ffu)};
    return art;
}

std::vector<std::string> ids_of(const std::vector<config::PixelArt>& arts) {
    std::vector<std::string> ids;
    for (const auto& a : arts) ids.push_back(a.id);
    return ids;
}

class SavedCursors : public testing::Test {
protected:
    test_support::TempHome home;
    fs::path settings() const { return home.config() / "Morlo"; }
    fs::path custom() const { return settings() / "custom"; }

    // A file in the custom folder with the given last-write time (seconds
    // after a fixed moment two days ago).
    void put(const std::string& name, const std::string& text, int seconds = 0) {
        write_file(custom() / name, text);
        fs::last_write_time(custom() / name, base + std::chrono::seconds(seconds));
    }
    // Stamps are set relative to this fixed past moment, so the newest-first order depends only on
    // each put's seconds.
    const fs::file_time_type base = fs::file_time_type::clock::now() - std::chrono::hours(48);
};

TEST(SanitizeId, KeepsOnlyAsciiLettersAndDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"c1734156212345678901", "c1734156212345678901"},
        {"my-cursor#2", "mycursor2"},
        {"a-b", "ab"},
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac!", "t"},  // "été €!"
        {"\xce\xa9\xce\xbc\xce\xb5\xce\xb3\xce\xb1", ""},  // Greek letters only
        {"../../etc/passwd", "etcpasswd"},
        {"", ""},
    };
    // Every byte outside ASCII letters and digits is dropped, so "../../etc/passwd" becomes
    // "etcpasswd" with no separators left, and an id made only of other letters cleans to nothing.
    for (auto [id, want] : cases) EXPECT_EQ(library::sanitize_id(id), want) << id;
}

TEST_F(SavedCursors, SaveWritesCompactJsonNamedAfterTheCleanedId) {
    struct Case {
        const char* id;
        const char* file;
    } cases[] = {{"c1734156212345678901", "c1734156212345678901.json"}, {"my-cursor#2", "mycursor2.json"}};
    for (const Case& c : cases) {
        const config::PixelArt art = art_with_id(c.id);
        EXPECT_EQ(library::custom_path(c.id), custom() / c.file);
        ASSERT_TRUE(library::save_custom(art).ok());
        const std::string text = read_file(custom() / c.file);
        EXPECT_EQ(text, art.serialize_compact());
        // Compact output ends without a newline.
        EXPECT_NE(text.back(), '\n');
        auto back = config::pixel_art_from_json(text);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(*back, art);  // the id inside keeps its punctuation
    }
    // Written through a temporary file that does not stay behind.
    for (const auto& e : fs::directory_iterator(custom())) EXPECT_EQ(e.path().extension(), ".json") << e.path();
}

TEST_F(SavedCursors, IdWithoutAsciiLetterOrDigitHasNoFile) {
    const std::string id = "\xce\xa9-\xce\xb1!";
    EXPECT_FALSE(library::custom_path(id).has_value());
    const auto saved = library::save_custom(art_with_id(id));
    ASSERT_FALSE(saved.ok());
    // An id that cleans to nothing gives "no config directory" on save and "bad id" on delete, and
    // neither call creates the settings folder.
    EXPECT_EQ(saved.error(), "no config directory");
    const auto deleted = library::delete_custom(id);
    ASSERT_FALSE(deleted.ok());
    EXPECT_EQ(deleted.error(), "bad id");
    EXPECT_FALSE(fs::exists(settings()));
}

TEST_F(SavedCursors, IdsThatCleanAlikeShareOneFileTheLaterWins) {
    ASSERT_TRUE(library::save_custom(art_with_id("a-b")).ok());
    config::PixelArt second = art_with_id("ab", 3, 1);
    ASSERT_TRUE(library::save_custom(second).ok());
    EXPECT_EQ(read_file(custom() / "ab.json"), second.serialize_compact());
    // "a-b" and "ab" both clean to "ab", so the second save overwrites the first file and one file
    // remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(custom()), fs::directory_iterator()), 1);
}

TEST_F(SavedCursors, ListingKeepsOnlyValidJsonFilesAndDeletesNothing) {
    const config::PixelArt valid = art_with_id("c1");
    config::PixelArt zero_wide = art_with_id("c4");
    zero_wide.w = 0;
    config::PixelArt short_frame = art_with_id("c5");
    short_frame.frames[0].pop_back();

    put("a.json", valid.serialize_compact());
    put("b.JSON", art_with_id("c2").serialize_compact());
    put("c.txt", art_with_id("c3").serialize_compact());
    put("d.json", zero_wide.serialize_compact());
    put("e.json", short_frame.serialize_compact());
    put("f.json.bak", art_with_id("c6").serialize_compact());
    put(".json", art_with_id("c7").serialize_compact());
    put("g.json", "{\"id\":\"c8\",");                           // broken JSON
    put("h.json", std::string("{\"name\":\"\xff\"}"));          // not UTF-8
    put("i.json", valid.serialize_compact() + "\n\n");          // trailing whitespace is fine
    fs::create_directories(custom() / "folder.json");
    std::set<fs::path> before;
    for (const auto& e : fs::directory_iterator(custom())) before.insert(e.path());

    const auto listed = library::list_custom();
    // Only a.json and i.json pass. The rest fail on an uppercase or other extension, a .json name
    // with no stem, zero width, a short frame, broken JSON, invalid UTF-8, or being a directory.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], valid);
    EXPECT_EQ(listed[1], valid);

    std::set<fs::path> after;
    for (const auto& e : fs::directory_iterator(custom())) after.insert(e.path());
    // The set of entries is unchanged, so rejected files are kept, not deleted.
    EXPECT_EQ(after, before);
}

TEST_F(SavedCursors, OneValidOneBrokenOneOtherExtension) {
    put("c1.json", art_with_id("c1").serialize_compact());
    put("c2.json", "not json at all");
    put("c3.png", "\x89PNG");
    EXPECT_EQ(ids_of(library::list_custom()), std::vector<std::string>{"c1"});
    EXPECT_TRUE(fs::exists(custom() / "c1.json"));
    EXPECT_TRUE(fs::exists(custom() / "c2.json"));
    EXPECT_TRUE(fs::exists(custom() / "c3.png"));
}

TEST_F(SavedCursors, ListsNewestFirstAndKeepsFolderOrderForEqualTimes) {
    put("x.json", art_with_id("t10").serialize_compact(), 10);
    put("y.json", art_with_id("t30").serialize_compact(), 30);
    put("z.json", art_with_id("t20").serialize_compact(), 20);
    // Order follows last-write time descending: 30, 20, then 10 seconds after the base.
    EXPECT_EQ(ids_of(library::list_custom()), (std::vector<std::string>{"t30", "t20", "t10"}));

    // The three files share time 5, the oldest, so they come last in whatever order the folder
    // iterator gives them.
    for (const char* name : {"p.json", "q.json", "r.json"}) put(name, art_with_id(std::string("same") + name[0]).serialize_compact(), 5);
    std::vector<std::string> folder_order;
    for (const auto& e : fs::directory_iterator(custom())) {
        const std::string stem = e.path().stem().string();
        if (stem == "p" || stem == "q" || stem == "r") folder_order.push_back("same" + stem);
    }
    const auto listed = ids_of(library::list_custom());
    ASSERT_EQ(listed.size(), 6u);
    // Items 3 to 5 of the listing must match the folder's own order for the tied files, as the
    // sort keeps equal times in place.
    EXPECT_EQ(std::vector<std::string>(listed.begin() + 3, listed.end()), folder_order);
}

TEST_F(SavedCursors, NoFolderListsNothingAndCreatesNothingTheFirstSaveCreatesIt) {
    // Listing a missing folder gives nothing and creates no folder.
    EXPECT_TRUE(library::list_custom().empty());
    EXPECT_FALSE(fs::exists(settings()));
    ASSERT_TRUE(library::save_custom(art_with_id("c9")).ok());
    EXPECT_TRUE(fs::is_directory(custom()));
    EXPECT_EQ(ids_of(library::list_custom()), std::vector<std::string>{"c9"});
}

TEST_F(SavedCursors, DeleteUsesTheRecordIdNotTheFileName) {
    put("other.json", art_with_id("c5").serialize_compact());
    EXPECT_EQ(ids_of(library::list_custom()), std::vector<std::string>{"c5"});

    // c5.json does not exist yet: the missing file is reported, other.json stays.
    const auto missing = library::delete_custom("c5");
    ASSERT_FALSE(missing.ok());
    // Delete looks for the cleaned id's file, c5.json, not the file the record came from. The
    // missing file is reported with the system's text for ENOENT.
    EXPECT_EQ(missing.error(), "Couldn't delete: " + platform::os_error_text(ENOENT));
    EXPECT_TRUE(fs::exists(custom() / "other.json"));

    ASSERT_TRUE(library::save_custom(art_with_id("c5")).ok());
    ASSERT_TRUE(library::delete_custom("c5").ok());
    EXPECT_FALSE(fs::exists(custom() / "c5.json"));
    EXPECT_TRUE(fs::exists(custom() / "other.json"));
}

TEST_F(SavedCursors, FailedSavesReportAndLeaveNoTemporaryFile) {
    // The target name is taken by a folder: the rename cannot replace it.
    fs::create_directories(custom() / "c7.json");
    const auto blocked = library::save_custom(art_with_id("c7"));
    ASSERT_FALSE(blocked.ok());
    // rfind at position 0 returning 0 means the message starts with "Couldn't save: ".
    EXPECT_EQ(blocked.error().rfind("Couldn't save: ", 0), 0u) << blocked.error();
    EXPECT_NE(blocked.error().find("(os error "), std::string::npos);
    EXPECT_TRUE(fs::is_directory(custom() / "c7.json"));
    // A rename blocked by a folder still leaves no temporary file behind.
    EXPECT_EQ(test_support::temporary_files_in(custom()), std::vector<std::string>{});

    // "custom" is a file: the folder cannot be made, the system's text alone.
    fs::remove_all(custom());
    write_file(custom(), "in the way");
    const auto no_folder = library::save_custom(art_with_id("c8"));
    ASSERT_FALSE(no_folder.ok());
    // This message must not start with "Couldn't": only the system's text with its os error number
    // is given.
    EXPECT_EQ(no_folder.error().rfind("Couldn't", 0), std::string::npos) << no_folder.error();
    EXPECT_NE(no_folder.error().find("(os error "), std::string::npos);
}

TEST_F(SavedCursors, SaveReplacesTheWholeOldContent) {
    config::PixelArt big = art_with_id("c3", 64, 64);
    ASSERT_TRUE(library::save_custom(big).ok());
    config::PixelArt small = art_with_id("c3", 1, 1);
    ASSERT_TRUE(library::save_custom(small).ok());
    // Saving a 1 × 1 drawing over a 64 × 64 one leaves no tail of the longer old content.
    EXPECT_EQ(read_file(custom() / "c3.json"), small.serialize_compact());
}

TEST_F(SavedCursors, NewCursorsMadeBackToBackNeverShareAFile) {
    // Ids come from the clock; a burst of new cursors must still get one file each.
    constexpr int count = 300;
    std::set<std::string> ids;
    unsigned long long last = 0;
    for (int i = 0; i < count; ++i) {
        config::PixelArt art = config::PixelArt::new_art(2, 2);
        ASSERT_EQ(art.id[0], 'c');
        const unsigned long long n = std::stoull(art.id.substr(1));
        // Ids are 'c' plus a number that rises strictly on each new_art call, even 300 calls in a
        // tight loop.
        EXPECT_GT(n, last) << "id " << art.id << " after c" << last;
        last = n;
        ids.insert(art.id);
        ASSERT_TRUE(library::save_custom(art).ok());
    }
    EXPECT_EQ(ids.size(), std::size_t(count));
    EXPECT_EQ(library::list_custom().size(), std::size_t(count));
}

// ---- listing again: only what changed is read ---------------------------------------

bool shares_pixels(const config::PixelArt& a, const config::PixelArt& b) {
    // true means both records hold the same frame storage, i.e. the record came from the cache
    // rather than from a fresh parse.
    return a.frames.size() == b.frames.size() && !a.frames.empty() && a.frames[0].shares_pixels_with(b.frames[0]);
}

TEST_F(SavedCursors, ListingAgainReadsOnlyTheFilesWhoseSizeOrTimeChanged) {
    put("a.json", art_with_id("a").serialize_compact(), 10);
    put("b.json", art_with_id("b").serialize_compact(), 20);
    put("bad.json", "not a cursor", 30);
    library::CustomListing known;
    const auto first = library::list_custom(known);
    ASSERT_EQ(ids_of(first), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(known.size(), 3u);  // the broken file too, so it is not read again

    const auto again = library::list_custom(known);
    EXPECT_EQ(again, first);
    // The second listing reuses the cached records, pixels included, without rereading any file.
    EXPECT_TRUE(shares_pixels(again[0], first[0]) && shares_pixels(again[1], first[1]));

    // b.json rewritten (another size and time), a.json touched (same size, another time), bad.json gone.
    put("b.json", art_with_id("b", 3, 3).serialize_compact(), 40);
    // a.json keeps its size but gets a new time, which is enough to reread it: equal content, new
    // pixel storage.
    put("a.json", art_with_id("a").serialize_compact(), 5);
    fs::remove(custom() / "bad.json");
    const auto third = library::list_custom(known);
    ASSERT_EQ(ids_of(third), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(third[0].w, 3u);
    EXPECT_FALSE(shares_pixels(third[0], first[0]));
    EXPECT_FALSE(shares_pixels(third[1], first[1]));
    EXPECT_EQ(third[1], first[1]);
    // bad.json was removed, so its cache entry goes too, leaving two.
    EXPECT_EQ(known.size(), 2u);

    fs::remove_all(custom());
    EXPECT_TRUE(library::list_custom(known).empty());
    // With the folder gone the listing is empty and the cache is cleared.
    EXPECT_TRUE(known.empty());
}

TEST_F(SavedCursors, AFileJustWrittenIsTakenAsHandedOver) {
    const config::PixelArt art = art_with_id("c2", 16, 16);
    auto file = library::prepare_custom_file(art.id);
    ASSERT_TRUE(file);
    ASSERT_TRUE(library::write_custom(*file, art).ok());
    const auto stamp = config::file_stamp(*file);
    ASSERT_TRUE(stamp);
    library::CustomListing known;
    // remember_custom records the just-written file under its stamp, so the next listing takes the
    // given record instead of reading the file.
    library::remember_custom(known, *file, *stamp, art);
    const auto listed = library::list_custom(known);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], art);
    EXPECT_TRUE(shares_pixels(listed[0], art));
}

TEST_F(SavedCursors, ListingWaitsForTheWritesQueuedForTheFolder) {
    std::vector<std::thread> threads;
    {
        // Each write body runs on its own thread kept in threads; they are joined after the
        // writer's scope ends.
        config::FileWriter writer([&](std::function<void()> body) { threads.emplace_back(std::move(body)); });
        const config::PixelArt art = art_with_id("c3", 32, 32);
        auto file = library::prepare_custom_file(art.id);
        ASSERT_TRUE(file);
        // The body sleeps 30 ms before writing, so a listing that did not wait would see an empty
        // folder.
        writer.write(*file, 0, [file = *file, art] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return config::WriteOutcome{library::write_custom(file, art), std::nullopt};
        });
        // Seeing c3 shows list_custom waited for the queued write to the folder before reading it.
        EXPECT_EQ(ids_of(library::list_custom()), std::vector<std::string>{"c3"});
    }
    for (auto& t : threads) t.join();
}

}  // namespace
