// The window's record files written by the background writer, as the
// program runs them: the settings, the draft and the saved cursors reach the
// disk after the frame that changed them, the newest state last; closing
// waits for them and says which failed; failures still show, and no save is
// announced before it has succeeded; the saves and deletes of a cursor reach
// the disk in the order asked for; the saved cursors list at once and keep
// their pixels shared.

#include "app_fixture.h"

#include <algorithm>
#include <condition_variable>

#include "config/settings.h"
#include "editor/history.h"
#include "library/editor_draft.h"
#include "library/saved_cursors.h"
#include "main/close_failure.h"
#include "main/design_actions.h"
#include "main/library_actions.h"

using namespace app_test;
using test_support::read_file;
using test_support::write_file;

namespace {

// The state with its record files written on a thread of the harness.
app::AppState create_writing_in_background(Harness& h, config::Settings settings = {}) {
    app::Services services = h.services();
    services.start_file_writer = [&h](std::function<void()> body) { h.threads.spawn(std::move(body)); };
    return app::AppState::create(std::move(settings), std::move(services));
}

// An art of `frames` frames of w × h, each frame its own colour.
config::PixelArt art_of(std::string id, std::uint32_t w, std::uint32_t h, std::size_t frames) {
    config::PixelArt a = config::PixelArt::new_art(w, h);
    a.id = std::move(id);
    a.frames.clear();
    for (std::size_t i = 0; i < frames; ++i)
        a.frames.emplace_back(std::size_t(w) * h, 0xff000000u + std::uint32_t(i));
    return a;
}

bool shares_every_frame(const config::PixelArt& a, const config::PixelArt& b) {
    if (a.frames.size() != b.frames.size()) return false;
    for (std::size_t i = 0; i < a.frames.size(); ++i)
        if (!a.frames[i].shares_pixels_with(b.frames[i])) return false;
    return true;
}

std::filesystem::path morlo_folder(const Harness& h) { return h.home.config() / "Morlo"; }

// Holds the state's writer on a job of its own until released, so that the
// writes asked for meanwhile wait in its queue, as behind a large design.
// The job is a write of `file` of the kind `tag`, and once released it ends
// as `outcome` says.
class BusyWriter {
public:
    BusyWriter(app::AppState& state, const std::filesystem::path& file, app::RecordFile tag = app::RecordFile::Draft,
               std::function<config::WriteOutcome()> outcome = [] { return config::WriteOutcome{}; }) {
        state.writer->write(file, static_cast<std::uint32_t>(tag), [gate = gate_, outcome = std::move(outcome)] {
            {
                std::unique_lock lk(gate->lock);
                gate->entered = true;
                gate->changed.notify_all();
                gate->changed.wait(lk, [&] { return gate->open; });
            }
            return outcome();
        });
        std::unique_lock lk(gate_->lock);
        gate_->changed.wait(lk, [&] { return gate_->entered; });
    }
    ~BusyWriter() {
        std::lock_guard lk(gate_->lock);
        gate_->open = true;
        gate_->changed.notify_all();
    }

private:
    // Shared with the job, which may still be waking when the holder goes.
    struct Gate {
        std::mutex lock;
        std::condition_variable changed;
        bool entered = false;
        bool open = false;
    };
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

std::string quoted(const std::string& name) { return "\xe2\x80\x9c" + name + "\xe2\x80\x9d"; }

// Waits, without a frame, until the writer has run every job: what they
// report is then all waiting to be taken at once.
bool writer_idle(const app::AppState& state) {
    const auto give_up = std::chrono::steady_clock::now() + workers_surely_answer;
    while (state.writer->pending() > 0) {
        if (std::chrono::steady_clock::now() >= give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace

TEST(RecordFiles, SettingsReachTheDiskAfterTheFrameAndTheLastChangeStays) {
    Harness h;
    auto state = create_writing_in_background(h);
    frame(state, input());
    state.settings.cursor = app::design_from_art(art_of("c1", 64, 64, 16));
    frame(state, input());
    state.settings.click_on = true;
    frame(state, input());
    state.settings.click_effect = config::ClickEffect::Confetti;
    frame(state, input());

    // Reading waits for the writes still queued for the file.
    const config::Settings read = config::load_settings();
    EXPECT_TRUE(read.click_on);
    EXPECT_EQ(read.click_effect, config::ClickEffect::Confetti);
    EXPECT_EQ(read.cursor, state.settings.cursor);
    EXPECT_TRUE(frames_until(state, input(), [&] { return state.writer->pending() == 0; }));
    EXPECT_FALSE(state.status);
}

TEST(RecordFiles, ClosingWaitsForEveryWrite) {
    Harness h;
    auto state = create_writing_in_background(h);
    state.settings.cursor = app::design_from_art(art_of("c1", 128, 128, 32));
    state.settings.favorites = {"Katana"};
    frame(state, input());
    state.editor.art = art_of("c2", 32, 32, 3);
    EXPECT_EQ(state.on_exit(), std::vector<std::string>{});
    EXPECT_EQ(state.writer->pending(), 0u);
    // Read straight from the disk, without waiting for anything.
    const auto settings = config::settings_from_json(read_file(morlo_folder(h) / "settings.json"));
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, state.settings);
    const auto draft = config::pixel_art_from_json(read_file(morlo_folder(h) / "editor-draft.json"));
    ASSERT_TRUE(draft);
    EXPECT_EQ(*draft, state.editor.art);
}

TEST(RecordFiles, AFailedSettingsWriteStillShowsItsMessage) {
    Harness h;
    auto state = create_writing_in_background(h);
    frame(state, input());
    std::filesystem::create_directories(h.home.config());
    write_file(morlo_folder(h), "in the way");
    state.settings.replace_all = true;
    frame(state, input());
    ASSERT_TRUE(frames_until(state, input(), [&] { return state.status.has_value(); }));
    EXPECT_TRUE(state.status->is_error);
    EXPECT_EQ(state.status->text.rfind("Couldn't save settings: ", 0), 0u) << state.status->text;
}

TEST(RecordFiles, ASavedCursorListsAtOnceAndKeepsItsPixelsShared) {
    Harness h;
    ASSERT_TRUE(library::save_custom(art_of("c0", 8, 8, 1)));
    auto state = create_writing_in_background(h);
    state.editor.art = art_of("c5", 64, 64, 24);
    ASSERT_TRUE(state.save_editor_art());
    EXPECT_TRUE(editor::is_saved(state.editor));
    ASSERT_EQ(state.my_cursors.size(), 2u);
    EXPECT_TRUE(shares_every_frame(state.my_cursors[0], state.editor.art));

    ASSERT_TRUE(frames_until(state, input(), [&] { return state.writer->pending() == 0; }));
    // Listed again from the folder: the file just written is taken as it
    // was handed over, not read back.
    ASSERT_EQ(state.my_cursors.size(), 2u);
    EXPECT_EQ(state.my_cursors[0].id, "c5");
    EXPECT_TRUE(shares_every_frame(state.my_cursors[0], state.editor.art));
    EXPECT_EQ(state.my_cursors[1].id, "c0");
    EXPECT_EQ(library::list_custom(), state.my_cursors);
    EXPECT_EQ(library::load_draft(), state.editor.art);
}

TEST(RecordFiles, ADeleteRightAfterASaveLeavesNoFile) {
    Harness h;
    auto state = create_writing_in_background(h);
    state.editor.art = art_of("c7", 128, 128, 16);
    ASSERT_TRUE(state.save_editor_art());
    app::carry_out(state, {app::SavedCursorAction::Delete, 0});
    EXPECT_TRUE(state.my_cursors.empty());
    EXPECT_EQ(state.status->text, "Deleted \xe2\x80\x9cMy cursor\xe2\x80\x9d");
    state.on_exit();
    state.take_finished_writes();
    EXPECT_FALSE(std::filesystem::exists(morlo_folder(h) / "custom" / "c7.json"));
    EXPECT_TRUE(state.my_cursors.empty());
    EXPECT_FALSE(state.status->is_error);
}

TEST(RecordFiles, ACursorWriteThatFailsLaterTakesTheSavedLabelBack) {
    Harness h;
    // A folder stands where the cursor's file would go: the file cannot replace it.
    std::filesystem::create_directories(morlo_folder(h) / "custom" / "c9.json");
    auto state = create_writing_in_background(h);
    state.editor.art = art_of("c9", 16, 16, 2);
    state.save_editor_art();
    ASSERT_TRUE(frames_until(state, input(), [&] { return state.status && state.status->is_error; }));
    EXPECT_EQ(state.status->text.rfind("Couldn't save: ", 0), 0u) << state.status->text;
    EXPECT_FALSE(editor::is_saved(state.editor));
    EXPECT_TRUE(state.my_cursors.empty());
}

TEST(RecordFiles, WrittenAtOnceTheSameFailureMakesTheSaveFail) {
    Harness h;
    std::filesystem::create_directories(morlo_folder(h) / "custom" / "c9.json");
    auto state = h.create();
    state.editor.art = art_of("c9", 16, 16, 2);
    EXPECT_FALSE(state.save_editor_art());
    ASSERT_TRUE(state.status);
    EXPECT_EQ(state.status->text.rfind("Couldn't save: ", 0), 0u) << state.status->text;
    EXPECT_FALSE(state.editor.saved);
    EXPECT_TRUE(state.my_cursors.empty());
}

TEST(RecordFiles, SavesAndDeletesOfACursorReachTheDiskInTheOrderAskedFor) {
    enum Step { Save, Delete };
    struct Case {
        const char* what;
        bool saved_first;  // saved, and written, before the writer was busy
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"save, delete, save", false, {Save, Delete, Save}},
        {"save, delete, save, delete", false, {Save, Delete, Save, Delete}},
        {"saved; delete, save, delete", true, {Delete, Save, Delete}},
        {"saved; delete, save, delete, save", true, {Delete, Save, Delete, Save}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        auto state = create_writing_in_background(h);
        state.editor.art = art_of("c1", 64, 64, 8);
        int version = 0;
        auto save = [&] {
            state.editor.art.name = "v" + std::to_string(++version);
            ASSERT_TRUE(state.save_editor_art(true));
        };
        if (c.saved_first) {
            save();
            ASSERT_TRUE(frames_until(state, input(), [&] { return !state.writer->outcome_awaited(); }));
        }
        {
            BusyWriter busy(state, morlo_folder(h) / "busy.json");
            for (Step step : c.steps) {
                if (step == Save) {
                    save();
                    continue;
                }
                ASSERT_EQ(state.my_cursors.size(), 1u);
                app::carry_out(state, {app::SavedCursorAction::Delete, 0});
            }
        }
        ASSERT_TRUE(frames_until(state, input(), [&] { return !state.writer->outcome_awaited(); }));

        const std::string last = "v" + std::to_string(version);
        const bool kept = c.steps.back() == Save;
        const auto file = morlo_folder(h) / "custom" / "c1.json";
        ASSERT_EQ(std::filesystem::exists(file), kept);
        if (kept) {
            EXPECT_EQ(config::pixel_art_from_json(read_file(file))->name, last);
        }
        EXPECT_EQ(state.my_cursors.size(), kept ? 1u : 0u);
        EXPECT_EQ(library::list_custom(), state.my_cursors);
        EXPECT_EQ(editor::is_saved(state.editor), kept);
        ASSERT_TRUE(state.status);
        EXPECT_FALSE(state.status->is_error);
        EXPECT_EQ(state.status->text, kept ? "Saved " + quoted(last) + " to My cursors" : "Deleted " + quoted(last));
    }
}

// A write of a cursor asked for while the one before it runs: both can have
// run by the time the window next looks. The last is what the file holds,
// and it alone decides what the window shows.
TEST(RecordFiles, OfTwoWritesOfACursorTakenTogetherTheLastDecides) {
    for (const bool last_fails : {false, true}) {
        SCOPED_TRACE(last_fails ? "written, then a write that fails" : "a write that fails, then written");
        Harness h;
        auto state = create_writing_in_background(h);
        const auto key = library::prepare_custom_file("c9")->lexically_normal();
        config::PixelArt first = art_of("c9", 16, 16, 2);
        first.name = "v1";
        // A failed write leaves the file as it was.
        const morlo::Status disk_full = morlo::fail("Couldn't save: No space left on device (os error 28)");
        {
            BusyWriter earlier(state, key, app::RecordFile::SavedCursor, [&] {
                if (!last_fails) return config::WriteOutcome{disk_full, std::nullopt};
                auto written = library::write_custom(key, first);
                return config::WriteOutcome{written, config::file_stamp(key)};
            });
            state.editor.art = art_of("c9", 16, 16, 3);
            state.editor.art.name = "v2";
            ASSERT_TRUE(state.save_editor_art(true));
            // The write just asked for has not started: a failing one takes its place.
            if (last_fails)
                state.writer->write(key, static_cast<std::uint32_t>(app::RecordFile::SavedCursor),
                                    [&] { return config::WriteOutcome{disk_full, std::nullopt}; });
        }
        ASSERT_TRUE(writer_idle(state));
        frame(state, input());

        ASSERT_TRUE(state.status);
        EXPECT_EQ(state.status->is_error, last_fails);
        EXPECT_EQ(state.status->text, last_fails ? disk_full.error() : "Saved " + quoted("v2") + " to My cursors");
        EXPECT_EQ(editor::is_saved(state.editor), !last_fails);
        // My cursors shows what the file holds.
        const auto on_disk = config::pixel_art_from_json(read_file(key));
        ASSERT_TRUE(on_disk);
        EXPECT_EQ(*on_disk, last_fails ? first : state.editor.art);
        EXPECT_EQ(state.my_cursors, std::vector<config::PixelArt>{*on_disk});
        EXPECT_EQ(library::list_custom(), state.my_cursors);
    }
}

TEST(RecordFiles, ASaveThatFailsNeverShowsSavedAndItsFailureShowsAtOnce) {
    Harness h;
    // A folder stands where the cursor's file would go: the file cannot replace it.
    std::filesystem::create_directories(morlo_folder(h) / "custom" / "c9.json");
    auto state = create_writing_in_background(h);
    state.page = 1;  // the editor page, where nothing else asks for repaints
    frame(state, input());
    EXPECT_FALSE(state.repaint_after_ms);
    {
        BusyWriter busy(state, morlo_folder(h) / "busy.json");
        // Asked for while the panels are drawn, in the middle of a frame.
        state.before_panels(input());
        state.editor.art = art_of("c9", 16, 16, 2);
        EXPECT_TRUE(state.save_editor_art(true));
        state.after_panels(input());
        EXPECT_FALSE(state.status) << "nothing is said before the write has run";
        ASSERT_TRUE(state.repaint_after_ms);
        EXPECT_LE(*state.repaint_after_ms, 100);
    }
    // Every frame asks for the next until the outcome is shown.
    const auto give_up = std::chrono::steady_clock::now() + workers_surely_answer;
    for (int i = 0; !state.status && std::chrono::steady_clock::now() < give_up; ++i) {
        frame(state, input());
        if (!state.status) {
            ASSERT_TRUE(state.repaint_after_ms) << "frame " << i;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(state.status);
    EXPECT_TRUE(state.status->is_error);
    EXPECT_EQ(state.status->text.rfind("Couldn't save: ", 0), 0u) << state.status->text;
    EXPECT_FALSE(editor::is_saved(state.editor));
    // The draft written after the save goes the same way; then all is quiet.
    ASSERT_TRUE(frames_until(state, input(), [&] { return !state.writer->outcome_awaited(); }));
    frame(state, input());
    EXPECT_FALSE(state.repaint_after_ms) << "nothing left to wait for";
}

TEST(RecordFiles, ClosingSaysWhichLastWritesFailed) {
    Harness h;
    auto state = create_writing_in_background(h);
    frame(state, input());
    // The settings folder is gone and a file stands in its place.
    std::filesystem::create_directories(h.home.config());
    write_file(morlo_folder(h), "in the way");
    state.settings.click_on = true;
    const auto failures = state.on_exit();
    ASSERT_EQ(failures.size(), 2u);
    const std::string draft = "Couldn't save " + (morlo_folder(h) / "editor-draft.json").string() + ": ";
    const std::string settings = "Couldn't save " + (morlo_folder(h) / "settings.json").string() + ": ";
    EXPECT_EQ(failures[0].rfind(draft, 0), 0u) << failures[0];
    EXPECT_EQ(failures[1].rfind(settings, 0), 0u) << failures[1];
    // Each ends with the system's reason.
    for (const auto& failure : failures) EXPECT_NE(failure.find("(os error "), std::string::npos) << failure;
    EXPECT_EQ(app::close_failure_text(failures),
              "Morlo could not save your last changes.\n\n" + failures[0] + "\n" + failures[1]);
}

TEST(RecordFiles, ClosingNamesAFailedCursorSaveOnlyWhileTheCursorIsWanted) {
    for (const bool deleted_after : {false, true}) {
        SCOPED_TRACE(deleted_after ? "deleted after the failed save" : "kept");
        Harness h;
        // A folder stands where the cursor's file would go: the save fails,
        // and a delete removes that empty folder.
        std::filesystem::create_directories(morlo_folder(h) / "custom" / "c9.json");
        auto state = create_writing_in_background(h);
        {
            BusyWriter busy(state, morlo_folder(h) / "busy.json");
            state.editor.art = art_of("c9", 16, 16, 2);
            EXPECT_TRUE(state.save_editor_art());
            if (deleted_after) app::carry_out(state, {app::SavedCursorAction::Delete, 0});
        }
        const auto failures = state.on_exit();
        const std::string cursor = "Couldn't save " + (morlo_folder(h) / "custom" / "c9.json").string() + ": ";
        const auto named = std::count_if(failures.begin(), failures.end(),
                                         [&](const std::string& f) { return f.rfind(cursor, 0) == 0; });
        EXPECT_EQ(named, deleted_after ? 0 : 1);
        EXPECT_EQ(failures.size(), deleted_after ? 0u : 1u);
    }
}
