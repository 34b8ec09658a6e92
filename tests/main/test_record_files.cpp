// The window's record files written by the background writer, as the
// program runs them: the settings, the draft and the saved cursors reach the
// disk after the frame that changed them, the newest state last; closing
// waits for them; failures still show; the saved cursors list at once and
// keep their pixels shared.

#include "app_fixture.h"

#include "config/settings.h"
#include "editor/history.h"
#include "library/editor_draft.h"
#include "library/saved_cursors.h"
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
    state.on_exit();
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
