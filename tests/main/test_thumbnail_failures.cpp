// Gallery thumbnails that cannot be rendered are answered too: their tiles
// stay empty and the window stops waiting for them.
#include "app_fixture.h"

#include "main/image_location.h"
#include "main/thumbnail_failures.h"

using namespace app_test;

TEST(ThumbnailFailures, AFailedRenderStopsTheQuickRepaints) {
    Harness h;
    auto state = h.create();
    state.page = 1;  // the library page repaints on its own
    // Two items with one design that cannot be rendered (the fake fails on a negative size).
    state.gallery[5].config.size = -1;
    state.gallery[6].config = state.gallery[5].config;
    frame(state, input());
    state.thumb_queue = {5};
    ASSERT_TRUE(frames_until(state, input(), [&] { return state.thumb_failed[5]; }));
    EXPECT_TRUE(state.thumb_requested[5]);
    EXPECT_FALSE(state.gallery_thumbs[5]);
    // Item 6 was never asked for: an equal design is only marked once requested.
    EXPECT_FALSE(state.thumb_failed[6]);

    frame(state, input());
    EXPECT_FALSE(state.repaint_after_ms) << *state.repaint_after_ms;
    // Not requested again, however often it shows.
    const auto renders = h.render_count();
    for (int i = 0; i < 5; ++i) {
        state.thumb_queue = {5};
        frame(state, input());
    }
    EXPECT_EQ(h.render_count(), renders);
}

TEST(ThumbnailFailures, AMissingThumbnailStillWaitsWhileItsRenderRuns) {
    Harness h;
    auto state = h.create();
    state.page = 1;
    frame(state, input());
    // Answers come only through this channel, which stays silent.
    auto [tx, rx] = morlo::make_channel<render::ThumbnailResult>();
    state.thumb_results = std::move(rx);
    state.thumb_requested[7] = true;
    frame(state, input());
    ASSERT_TRUE(state.repaint_after_ms);
    EXPECT_EQ(*state.repaint_after_ms, 16);
}

TEST(ThumbnailFailures, EveryRequestedItemWithTheFailedDesignIsMarked) {
    std::vector<library::GalleryItem> gallery(4);
    gallery[1].config.size = 50;
    gallery[3].config.size = 50;
    std::vector<bool> requested{true, true, false, true};
    std::vector<bool> failed(4, false);
    config::CursorConfig design;
    design.size = 50;
    app::mark_failed({design}, gallery, requested, failed);
    EXPECT_EQ(failed, (std::vector<bool>{false, true, false, true}));
}

TEST(ThumbnailFailures, TheWrappedRendererTellsFailuresAndPassesResultsOn) {
    auto [tx, rx] = morlo::make_channel<app::ThumbnailFailure>();
    auto render = app::reporting_failures(square_render, std::move(tx));
    config::CursorConfig good, bad;
    bad.size = -3;
    EXPECT_TRUE(render(good, 1));
    EXPECT_FALSE(render(bad, 1));
    std::optional<app::ThumbnailFailure> got;
    ASSERT_EQ(rx.try_recv(got), morlo::Poll::Value);
    EXPECT_EQ(got->design, bad);
    EXPECT_EQ(rx.try_recv(got), morlo::Poll::Empty);
}

TEST(ImageLocation, SharesAndDevicePathsAreRefusedLocalPathsPass) {
    struct Case {
        const char* path;
        bool allowed;
    };
    const Case cases[] = {
        {"\\\\server\\share\\cat.png", false}, {"//server/share/cat.png", false}, {"\\/server/cat.png", false},
        {"\\\\.\\COM1", false},                {"\\\\?\\C:\\cat.png", false},     {"//?/C:/cat.png", false},
        {"\\??\\C:\\cat.png", false},          {"C:\\pics\\cat.png", true},       {"/home/me/cat.png", true},
        {"cat.png", true},                     {"\\pics\\cat.png", true},         {"?\\cat.png", true},
        {"", true},
    };
    for (const auto& c : cases) EXPECT_EQ(static_cast<bool>(app::check_image_location(c.path)), c.allowed) << c.path;
}
