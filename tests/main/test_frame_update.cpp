/*
 * Drives the app's per-frame update through the Harness, which stands in for the clock, rendering,
 * textures, platform calls and background workers and records what each was asked. Thumbnails flow
 * from thumb_queue or thumb_requested to the worker and back through thumb_results. There they are
 * uploaded under a per-frame time limit and a byte budget that evicts the tiles seen longest ago.
 * Installing the live cursor, writing settings and building the every-role set wait until no mouse
 * button is held, and each runs once per change. A new display scale throws away and rebuilds
 * every picture, and repaint requests are made only while something is loading or moving.
 */
#include "app_fixture.h"

#include "config/settings.h"
#include "library/gallery.h"
#include "platform/click_effect_value.h"

using namespace app_test;
using test_support::read_file;
using test_support::write_file;

namespace {

// Each frame is side × side RGBA filled with 255. At the default side 4 that is 4 × 4 × 4 = 64
// bytes, the `each` used for the budget below.
render::ThumbnailResult thumbnail(std::uint64_t index, std::uint32_t side = 4, std::size_t frames = 1) {
    render::ThumbnailResult r;
    r.index = index;
    for (std::size_t i = 0; i < frames; ++i) {
        render::Frame f;
        f.width = f.height = side;
        f.rgba.assign(std::size_t{side} * side * 4, 255);
        r.frames.push_back(std::move(f));
    }
    r.frame_ms = 40;
    return r;
}

// Takes over the thumbnail answers: results sent here arrive as the worker's.
morlo::Sender<render::ThumbnailResult> feed_thumbnails(app::AppState& state) {
    // The state now reads results from this receiver, and the test keeps the sender to play the
    // worker.
    auto [tx, rx] = morlo::make_channel<render::ThumbnailResult>();
    state.thumb_results = std::move(rx);
    return std::move(tx);
}

// The number of gallery slots that hold a thumbnail.
std::size_t loaded(const app::AppState& state) {
    return static_cast<std::size_t>(std::count_if(state.gallery_thumbs.begin(), state.gallery_thumbs.end(),
                                                   [](const auto& t) { return t.has_value(); }));
}

}  // namespace

TEST(FrameUpdate, TheFirstFrameStartsTheThumbnailWorkerAndTellsTheOverlayEffectsAreOff) {
    Harness h;
    auto state = h.create();
    frame(state, input());
    EXPECT_EQ(state.thumbs_scale, 1.0f);
    EXPECT_TRUE(state.thumb_requests && state.thumb_results);
    EXPECT_EQ(state.gallery_thumbs.size(), state.gallery.size());
    // The first frame sends one packed value with 255 first, the overlay's "off". The following
    // frames send nothing, since nothing changed.
    EXPECT_EQ(h.click_values, std::vector<std::uint32_t>{platform::pack_click_effect(255, 0, 0, 0)});
    frame(state, input());
    frame(state, input());
    EXPECT_EQ(h.click_values.size(), 1u);
    EXPECT_TRUE(state.preview);
    // There is one shape tile per shape, 14 in all.
    EXPECT_EQ(state.shape_thumbs.size(), 14u);
}

TEST(FrameUpdate, VisibleTilesAreRequestedOnceAtTheirScale) {
    Harness h;
    auto state = h.create();
    frame(state, input(2));
    const std::size_t motion_item = library::first_motion_effect;  // size 40 with a motion
    const std::size_t still_item = library::first_still_preset;
    const float still_size = state.gallery[still_item].config.size;
    // The queue holds a duplicate and an index past the gallery's end. Only two distinct real
    // items load, and the queue is emptied.
    state.thumb_queue = {motion_item, motion_item, 99999, still_item};
    ASSERT_TRUE(frames_until(state, input(2), [&] { return loaded(state) == 2; }));
    EXPECT_TRUE(state.thumb_queue.empty());

    std::map<float, float> scale_of_size;
    for (auto [size, scale] : h.renders) scale_of_size[size] = scale;
    // At display scale 2, the motion item of size 40 renders at 48 / 40 × 2 = 2.4. A still of size
    // 32 would render at min(2, 1.6) × 2 = 3.2.
    EXPECT_FLOAT_EQ(scale_of_size[40], 48.0f / 40 * 2);
    EXPECT_FLOAT_EQ(scale_of_size[still_size], std::min(64.0f / still_size, 1.6f) * 2);

    const auto& thumb = *state.gallery_thumbs[still_item];
    ASSERT_EQ(thumb.frames.size(), 1u);
    // Textures are named "thumb" plus the item index, "#" and the frame number.
    EXPECT_EQ(thumb.frames[0].texture.name(), "thumb" + std::to_string(still_item) + "#0");
    // Points are pixels over the display scale.
    EXPECT_FLOAT_EQ(thumb.frames[0].size.x, static_cast<float>(thumb.frames[0].texture.width()) / 2);

    // Asked for again while it has its thumbnail: nothing is rendered again.
    const auto renders = h.render_count();
    state.thumb_queue = {motion_item, still_item};
    for (int i = 0; i < 5; ++i) frame(state, input(2));
    // Re-queuing items that already have thumbnails renders nothing.
    EXPECT_EQ(h.render_count(), renders);
}

TEST(FrameUpdate, MissingThumbnailsAskForARepaintSoon) {
    Harness h;
    auto state = h.create();
    state.page = 1;
    frame(state, input());
    auto feed = feed_thumbnails(state);
    // Item 7 is marked as asked for with no answer yet. While it is outstanding, the frame asks
    // for a repaint in 16 ms.
    state.thumb_requested[7] = true;
    frame(state, input());
    EXPECT_EQ(state.repaint_after_ms, 16);
    feed.send(thumbnail(7));
    feed.send(thumbnail(100000));  // no such item: dropped
    frame(state, input());
    EXPECT_TRUE(state.gallery_thumbs[7]);
    // With nothing outstanding on the editor page and a still preview, no repaint is asked for.
    EXPECT_FALSE(state.repaint_after_ms);  // editor page, still preview: nothing moves
}

TEST(FrameUpdate, UploadingStopsAfterTwelveMillisecondsOfAFrame) {
    Harness h;
    auto state = h.create();
    frame(state, input());
    auto feed = feed_thumbnails(state);
    for (std::uint64_t i = 0; i < 5; ++i) feed.send(thumbnail(i));
    // Every look at the clock finds 5 ms more gone.
    auto t = std::chrono::steady_clock::now();
    // Every clock read returns 5 ms later than the last.
    h.steady = [&] { return t += std::chrono::milliseconds(5); };
    state.before_panels(input());
    // After three uploads, 15 ms have passed, beyond the 12 ms limit, so the last two wait for the
    // next call.
    EXPECT_EQ(loaded(state), 3u);  // stopped once 15 ms had passed
    state.before_panels(input());
    EXPECT_EQ(loaded(state), 5u);
}

TEST(FrameUpdate, ThumbnailsOverTheBudgetGiveWayToTheOnesInView) {
    Harness h;
    auto state = h.create();
    frame(state, input());
    auto feed = feed_thumbnails(state);
    const std::uint64_t each = 4 * 4 * 4;
    // The budget holds exactly three 64-byte thumbnails.
    state.thumb_budget = 3 * each;
    for (std::size_t i : {1, 2, 3}) state.thumb_requested[i] = true;
    for (std::uint64_t i : {1, 2, 3}) feed.send(thumbnail(i));
    frame(state, input());
    ASSERT_EQ(loaded(state), 3u);
    const auto live = h.textures.live.size();

    // Tiles 1 and 3 stay in view a while, then 1 scrolls away while 4 and 5
    // scroll in and arrive.
    for (int f = 0; f < 3; ++f) {
        // thumb_seen marks the tiles drawn this frame, which is what eviction orders by.
        state.thumb_seen = {1, 3};
        frame(state, input());
    }
    for (std::size_t i : {4, 5}) state.thumb_requested[i] = true;
    state.thumb_seen = {3};
    feed.send(thumbnail(4));
    feed.send(thumbnail(5));
    // The two new arrivals push the total over budget. The two seen longest ago, 2 then 1, are
    // evicted until it fits again.
    frame(state, input());
    // 2 was shown longest ago, then 1; 3 was on screen in the last frame and
    // the new arrivals were asked for because they are.
    EXPECT_FALSE(state.gallery_thumbs[2]);
    EXPECT_FALSE(state.gallery_thumbs[1]);
    // The evicted tile's request flag is cleared so it is asked for again when it returns to view.
    EXPECT_FALSE(state.thumb_requested[1]);  // asked for again when it returns
    EXPECT_TRUE(state.gallery_thumbs[3] && state.gallery_thumbs[4] && state.gallery_thumbs[5]);
    EXPECT_EQ(loaded(state) * each, state.thumb_budget);
    EXPECT_EQ(h.textures.live.size(), live);  // two given back, two new
}

TEST(FrameUpdate, AnotherDisplayScaleRebuildsEveryPicture) {
    Harness h;
    auto state = h.create();
    // One of the user's own cursors, so their thumbnails are rebuilt too.
    state.my_cursors = {config::PixelArt::new_art(16, 16)};
    frame(state, input(1));
    auto feed = feed_thumbnails(state);
    state.thumb_requested[5] = true;
    feed.send(thumbnail(5));
    frame(state, input(1));
    ASSERT_TRUE(state.gallery_thumbs[5]);
    const auto spawned = h.textures.named("shape0").size();

    frame(state, input(2));
    EXPECT_EQ(state.thumbs_scale, 2.0f);
    // The change of scale drops every gallery thumbnail and clears its request flag, so each tile
    // is fetched again at the new scale.
    EXPECT_EQ(loaded(state), 0u);
    EXPECT_FALSE(state.thumb_requested[5]);
    EXPECT_EQ(state.preview->scale, 2.0f);
    EXPECT_EQ(state.shape_thumbs_for->scale, 2.0f);
    EXPECT_EQ(h.textures.named("shape0").size(), spawned + 1);
    EXPECT_EQ(state.my_thumbs_scale, 2.0f);
    ASSERT_EQ(state.my_cursor_thumbs.size(), 1u);
    // The user's own cursors get textures named "lib" plus their index.
    EXPECT_EQ(state.my_cursor_thumbs[0]->frames[0].texture.name(), "lib0#0");
}

TEST(FrameUpdate, ShapeTilesIgnoreTheDesignsShapeSizeAndRotation) {
    Harness h;
    auto state = h.create();
    frame(state, input());
    // The number of shape-tile textures after the first frame.
    const auto built = h.textures.named("shape").size();
    state.settings.cursor.shape = config::Shape::Star;
    state.settings.cursor.size = 60;
    state.settings.cursor.rotation = 45;
    frame(state, input());
    // Shape, size and rotation do not affect the tiles, so nothing is rebuilt.
    EXPECT_EQ(h.textures.named("shape").size(), built);
    state.settings.cursor.fill = {0, 0, 255, 255};
    frame(state, input());
    // A fill colour change rebuilds every tile once.
    EXPECT_EQ(h.textures.named("shape").size(), 2 * built);
    // Tiles are 26 points, whatever the design's size; the Image tile fails
    // here (no picture) and has none.
    EXPECT_EQ(state.shape_thumbs[0]->size.x, 26);
    // Index 13 is the Image tile. With no picture it fails to render and stays empty.
    EXPECT_FALSE(state.shape_thumbs[13]);
}

TEST(FrameUpdate, ThePreviewRendersOncePerDesignAndRetriesAFailureEveryFrame) {
    Harness h;
    auto state = h.create();
    state.page = 1;
    state.settings.cursor.size = 24;
    frame(state, input());
    ASSERT_TRUE(state.preview);
    // Actual size, then zoomed: 230 / 24 is held to 7.
    ASSERT_EQ(h.renders.size(), 2u);
    EXPECT_EQ(h.renders[1].second, 7.0f);
    EXPECT_EQ(state.preview->actual.frames[0].texture.name(), "actual#0");
    EXPECT_EQ(state.preview->zoomed.frames[0].texture.name(), "zoomed#0");
    // 24 × 7 = 168 points wide.
    EXPECT_FLOAT_EQ(state.preview->zoomed.frames[0].size.x, 24 * 7);
    frame(state, input());
    // The same design is not rendered again.
    EXPECT_EQ(h.renders.size(), 2u);

    state.settings.cursor.size = 100;
    frame(state, input());
    // 230 / 100 = 2.3, under the cap, so it is used as is.
    EXPECT_FLOAT_EQ(h.renders.back().second, 2.3f);

    state.settings.cursor.size = -1;
    for (int i = 0; i < 3; ++i) frame(state, input());
    EXPECT_FALSE(state.preview);
    EXPECT_EQ(state.preview_error, "bad size");
    // Sizes 24 and 100 took two renders each. Then each of the three frames retries the failing
    // design once.
    EXPECT_EQ(h.renders.size(), 4u + 3u);
}

TEST(FrameUpdate, LiveInstallsOnceTheButtonIsReleased) {
    Harness h;
    auto state = h.create();
    state.live = true;
    frame(state, input());
    EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "apply"), 1);

    // Dragging a size slider: many changes with the button held.
    for (int size = 30; size < 40; ++size) {
        state.settings.cursor.size = static_cast<float>(size);
        // input(1, true) holds a mouse button down, so no install happens during the drag.
        frame(state, input(1, true));
    }
    EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "apply"), 1);
    frame(state, input());
    frame(state, input());
    EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "apply"), 2);
    // After release, the last held design is installed once and remembered as applied.
    EXPECT_EQ(*state.last_applied, state.settings.cursor);
}

TEST(FrameUpdate, LiveWaitsForARenderableDesignAndDoesNotRepeatAFailure) {
    Harness h;
    auto state = h.create();
    state.live = true;
    state.settings.cursor.size = -1;
    frame(state, input());
    frame(state, input());
    // A design that cannot render is never installed.
    EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "apply"), 0);

    h.apply_result = morlo::fail("SetSystemCursor failed: busy");
    state.settings.cursor.size = 30;
    for (int i = 0; i < 5; ++i) frame(state, input());
    // A failed install is tried once for a design, not on every frame, and reported as an error.
    EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "apply"), 1);
    EXPECT_TRUE(state.status->is_error);

    h.apply_result = {};
    state.settings.cursor.size = 31;
    frame(state, input());
    // A new design is tried again, and success replaces the error status.
    EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "apply"), 2);
    EXPECT_EQ(state.status->text, "Cursor applied");
}

TEST(FrameUpdate, SettingsAreWrittenOnceTheButtonIsReleased) {
    Harness h;
    auto state = h.create();
    const auto file = h.home.config() / "Morlo" / "settings.json";
    frame(state, input());
    EXPECT_FALSE(std::filesystem::exists(file));  // nothing changed

    for (int size = 30; size < 35; ++size) {
        state.settings.cursor.size = static_cast<float>(size);
        frame(state, input(1, true));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    frame(state, input());
    ASSERT_TRUE(std::filesystem::exists(file));
    // The write waits for the release and saves 34, the last value set while held.
    EXPECT_EQ(config::load_settings().cursor.size, 34);

    std::filesystem::remove(file);
    frame(state, input());
    // With the file removed and no change, nothing is written again.
    EXPECT_FALSE(std::filesystem::exists(file));  // written once per change
    state.settings.favorites.push_back("Katana");
    frame(state, input());
    // A change in the favourites list also triggers a write.
    EXPECT_EQ(config::load_settings().favorites, std::vector<std::string>{"Katana"});
}

TEST(FrameUpdate, AFailedSettingsWriteIsReportedAndRetriedOnlyAfterTheNextChange) {
    Harness h;
    auto state = h.create();
    frame(state, input());
    // The settings folder cannot be made: its place is taken by a file.
    std::filesystem::create_directories(h.home.config());
    // A file where the settings folder should be makes the write fail.
    write_file(h.home.config() / "Morlo", "in the way");
    state.settings.replace_all = true;
    frame(state, input());
    ASSERT_TRUE(state.status);
    EXPECT_TRUE(state.status->is_error);
    EXPECT_EQ(state.status->text.rfind("Couldn't save settings: ", 0), 0u) << state.status->text;
    state.status.reset();
    frame(state, input());
    // Clearing the status and drawing an unchanged frame shows the failure is not retried or
    // reported again.
    EXPECT_FALSE(state.status);
}

TEST(FrameUpdate, TheEveryRoleSetIsBuiltOncePerDesignWhenNoButtonIsHeld) {
    Harness h;
    std::mutex lock;
    std::vector<std::pair<morlo::Sender<set::SetAnswer>, config::CursorConfig>> asked;
    // The worker is replaced by a recorder. The lock is needed because wait_asked polls the same
    // list from the test thread.
    h.set_worker = [&](morlo::Sender<set::SetAnswer> tx, config::CursorConfig d, float) {
        std::lock_guard guard(lock);
        asked.emplace_back(std::move(tx), std::move(d));
    };
    auto wait_asked = [&](std::size_t n) {
        // Polls up to 2000 times, 1 ms apart, for about two seconds.
        for (int i = 0; i < 2000; ++i) {
            {
                std::lock_guard guard(lock);
                if (asked.size() >= n) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };
    auto state = h.create();
    state.page = 1;
    state.show_all_roles = true;  // asked for on the library page only
    frame(state, input());
    // The every-role set is only built when replace_all is set.
    EXPECT_FALSE(state.role_set_pending);

    state.settings.replace_all = true;
    frame(state, input(1, true));
    // Nothing starts while a button is held.
    EXPECT_FALSE(state.role_set_pending);
    frame(state, input());
    ASSERT_TRUE(state.role_set_pending);
    frame(state, input());
    // While a set is pending, repaints are asked for every 30 ms.
    EXPECT_EQ(state.repaint_after_ms, 30);
    ASSERT_TRUE(wait_asked(1));

    // The design changes while the first set is built: a second one starts
    // and the first answer finds nobody listening.
    state.settings.cursor.fill = {0, 128, 255, 255};
    frame(state, input());
    ASSERT_TRUE(wait_asked(2));
    std::lock_guard guard(lock);
    // The first sender's receiver was replaced by the second request, so its send fails.
    EXPECT_FALSE(asked[0].first.send({asked[0].second, 1, set::CursorSet{}, {}}));

    set::CursorSet roles;
    // One rendered picture for each platform cursor role, 14 in all.
    for (const auto& row : platform::cursor_roles) roles.emplace_back(row.role, *square_render(asked[1].second, 1));
    ASSERT_TRUE(asked[1].first.send({asked[1].second, 1, roles, {}}));
    frame(state, input());
    ASSERT_TRUE(state.role_set);
    EXPECT_EQ(state.role_set->design, state.settings.cursor);
    ASSERT_EQ(state.role_set->roles.size(), 14u);
    // Set textures are named "set" plus the role's position.
    EXPECT_EQ(state.role_set->roles[13].second.frames[0].texture.name(), "set13#0");
    // Once answered, the results channel is let go.
    EXPECT_FALSE(state.role_set_results);
    const auto pending = *state.role_set_pending;
    frame(state, input());
    // A set made for this design and scale is not built again.
    EXPECT_EQ(state.role_set_pending->design, pending.design);  // made for this design and scale: not built again
    EXPECT_FALSE(state.role_set_results);
}

TEST(FrameUpdate, TheClickOverlayHearsOnlyOfChanges) {
    Harness h;
    auto state = h.create();
    state.settings.cursor.fill = {255, 0, 0, 255};
    frame(state, input());
    // The first frame sends "off".
    ASSERT_EQ(h.click_values.size(), 1u);  // off

    state.settings.cursor.fill = {0, 0, 255, 255};  // colours change while off: nothing
    frame(state, input());
    EXPECT_EQ(h.click_values.size(), 1u);

    state.settings.click_on = true;
    state.settings.click_effect = ClickEffect::Sonar;
    frame(state, input());
    ASSERT_EQ(h.click_values.size(), 2u);
    const auto c = state.click_effect_color();
    // The packed value takes 2 first, then the three low bytes of click_effect_color in order.
    EXPECT_EQ(h.click_values[1], platform::pack_click_effect(2, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    frame(state, input());
    EXPECT_EQ(h.click_values.size(), 2u);

    state.settings.cursor.fill = {0, 255, 0, 255};  // the colour follows the design
    frame(state, input());
    EXPECT_EQ(h.click_values.size(), 3u);
    state.settings.click_effect = ClickEffect::Burst;
    frame(state, input());
    EXPECT_EQ(h.click_values.size(), 4u);

    state.settings.click_on = false;
    frame(state, input());
    frame(state, input());
    ASSERT_EQ(h.click_values.size(), 5u);
    // Turning the effect off sends one value whose low byte is 255, the same "off" as at start.
    EXPECT_EQ(h.click_values[4] & 0xFF, 255u);
}

TEST(FrameUpdate, OnlyTheFirstDroppedFileWithAPathIsImported) {
    Harness h;
    auto state = h.create();
    frame(state, input());
    write_png(h.home.root() / "one.png");
    write_png(h.home.root() / "two.png");
    auto in = input();
    // An entry with an empty path is skipped. Of the rest, only the first is copied into the
    // images folder under a prefixed name.
    in.dropped = {"", h.home.root() / "one.png", h.home.root() / "two.png"};
    frame(state, in);
    ASSERT_TRUE(state.settings.cursor.image_path);
    EXPECT_EQ(state.settings.cursor.image_path->filename(), "1700000000-one.png");
    EXPECT_FALSE(std::filesystem::exists(h.home.config() / "Morlo" / "images" / "1700000000-two.png"));
}

TEST(FrameUpdate, RepaintsAreAskedForOnlyWhileSomethingMoves) {
    Harness h;
    auto state = h.create();
    state.page = 1;
    frame(state, input());
    EXPECT_FALSE(state.repaint_after_ms);
    state.page = 0;  // the library page's tiles animate
    frame(state, input());
    // The library page's tiles animate, so repaints are asked for every 30 ms.
    EXPECT_EQ(state.repaint_after_ms, 30);
    state.page = 1;
    state.settings.cursor.anim = config::Anim::Rainbow;  // an animated preview
    frame(state, input());
    EXPECT_EQ(state.repaint_after_ms, 30);
}

TEST(FrameUpdate, ClosingWritesTheSettingsAndTheDraft) {
    Harness h;
    auto state = h.create();
    // on_exit writes both files even with nothing changed.
    state.on_exit();
    EXPECT_TRUE(std::filesystem::exists(h.home.config() / "Morlo" / "settings.json"));
    EXPECT_TRUE(std::filesystem::exists(h.home.config() / "Morlo" / "editor-draft.json"));
}

TEST(Threads, GoingAwayWaitsForEveryRunningThread) {
    std::atomic<bool> finished = false;
    {
        app::Threads threads;
        threads.spawn([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
        });
    }
    // Leaving the scope waits for the spawned thread, so its work is done by the time the block
    // ends.
    EXPECT_TRUE(finished);
}
