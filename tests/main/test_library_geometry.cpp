// The arithmetic of the window's layout and the library page: panel
// rectangles, where the header's controls go, the grid of tiles, and how a
// tile fits and names its thumbnail.
#include <gtest/gtest.h>

#include "main/layout.h"
#include "main/library_list.h"
#include "main/library_page.h"
#include "main/library_tiles.h"
#include "main/panels.h"

namespace {

struct Rect {
    float left, top, right, bottom;
};

void expect_rect(const app::PanelRect& p, Rect r, const char* what) {
    EXPECT_EQ(p.min.x, r.left) << what;
    EXPECT_EQ(p.min.y, r.top) << what;
    EXPECT_EQ(p.max.x, r.right) << what;
    EXPECT_EQ(p.max.y, r.bottom) << what;
}

}  // namespace

TEST(WindowLayout, TheLibraryPageIsNavigationAndTheCentralPanel) {
    const auto l = app::window_layout(ImVec2(1240, 800), 0, false);
    expect_rect(l.nav, {0, 0, 214, 800}, "navigation");
    expect_rect(l.central, {214, 0, 1240, 800}, "central");
    EXPECT_FALSE(l.customise || l.create || l.top_bar || l.bottom_bar);
    // Inside the navigation panel's margins a button is 190 wide.
    EXPECT_EQ(l.nav.content_width(), 190);
    EXPECT_EQ(l.central.content_min().x, 214 + 28);
    EXPECT_EQ(l.central.content_max().y, 800 - 12);
}

TEST(WindowLayout, TheExpandedCustomisePanelTakesTheRightOnTheLibraryPageOnly) {
    const auto library = app::window_layout(ImVec2(1240, 800), 0, true);
    ASSERT_TRUE(library.customise);
    expect_rect(*library.customise, {850, 0, 1240, 800}, "customise");
    EXPECT_EQ(library.customise->content_width(), 390 - 20 - 8);
    expect_rect(library.central, {214, 0, 850, 800}, "central");

    // The editor page leaves the panel out whatever the flag says.
    const auto editor = app::window_layout(ImVec2(1240, 800), 1, true);
    EXPECT_FALSE(editor.customise);
}

TEST(WindowLayout, TheEditorPageHasTheCreatePanelAndBarsAboveAndBelowTheCanvas) {
    const auto l = app::window_layout(ImVec2(1240, 800), 1, false);
    ASSERT_TRUE(l.create && l.top_bar && l.bottom_bar);
    expect_rect(*l.create, {214, 0, 574, 800}, "create");
    // The bars span only what the create panel leaves.
    EXPECT_EQ(l.top_bar->min.x, 574);
    EXPECT_EQ(l.top_bar->max.x, 1240);
    EXPECT_EQ(l.top_bar->min.y, 0);
    EXPECT_EQ(l.bottom_bar->max.y, 800);
    expect_rect(l.central, {574, l.top_bar->max.y, 1240, l.bottom_bar->min.y}, "central");
    EXPECT_GT(l.central.max.y, l.central.min.y);
}

TEST(LibraryPage, TheControlsJoinTheTitleRowFrom760PointsOn) {
    const auto narrow = app::controls_placement(759);
    EXPECT_FALSE(narrow.on_title_row);
    EXPECT_EQ(narrow.width, 759);
    const auto wide = app::controls_placement(760);
    EXPECT_TRUE(wide.on_title_row);
    EXPECT_FLOAT_EQ(wide.width, 364.8f);
    EXPECT_EQ(app::controls_placement(2000).width, 470);
}

TEST(LibraryPage, ThePreviewAreaIsTwoThirdsOfTheRestWithinItsBounds) {
    EXPECT_EQ(app::preview_area_height(100), 380);
    EXPECT_FLOAT_EQ(app::preview_area_height(654), 0.64f * 654);
    EXPECT_EQ(app::preview_area_height(2000), 470);
}

TEST(LibraryGrid, ColumnsAndTileSizesFollowTheWidth) {
    struct Case {
        float width;
        int columns;
        float tile_w, tile_h;
    };
    const Case cases[] = {
        {470, 3, 150, 138},   // ⌊480 / 160⌋ = 3
        {630, 4, 150, 138},   // ⌊640 / 160⌋ = 4
        {300, 3, 93, 96},     // 1, raised to 3
        {0, 3, -7, 24},       // nothing to lay out: still 3 columns
        {966, 6, 152, 139},   // the page at the window's opening size
        {-50, 3, -24, 12},    // a negative count saturates at 0, then 3
    };
    for (const auto& c : cases) {
        const auto g = app::grid_geometry(c.width);
        EXPECT_EQ(g.columns, c.columns) << c.width;
        EXPECT_EQ(g.tile_width, c.tile_w) << c.width;
        EXPECT_EQ(g.tile_height, c.tile_h) << c.width;
    }
}

TEST(LibraryTiles, AnimatedThumbnailsPickTheirFrameFromTheClock) {
    EXPECT_EQ(app::frame_at(0.15, 3, 100), 1u);
    EXPECT_EQ(app::frame_at(0.35, 3, 100), 0u);
    EXPECT_EQ(app::frame_at(0.25, 3, 100), 2u);
    EXPECT_EQ(app::frame_at(5.0, 1, 100), 0u);
    // A frame time of 0 counts as 1 ms.
    EXPECT_EQ(app::frame_at(0.0025, 4, 0), 2u);
    EXPECT_EQ(app::frame_at(-3.0, 4, 100), 0u);
}

TEST(LibraryTiles, ThumbnailsGrowOnlyBy8PercentUnderTheMouseAndOnlyWithRoom) {
    const ImVec2 box(100, 80);
    struct Case {
        ImVec2 frame;
        bool hovered;
        float scale;
    };
    const Case cases[] = {
        {{50, 40}, false, 1.0f},     {{50, 40}, true, 1.08f},  // room to grow
        {{95, 40}, true, 100.0f / 95},                           // fits more tightly: grows to the box
        {{200, 40}, false, 0.5f},    {{200, 40}, true, 0.5f},   // larger: only shrunk
        {{40, 160}, true, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(app::tile_image_scale(box, c.frame, c.hovered), c.scale) << c.frame.x << "x" << c.frame.y;
}

TEST(LibraryTiles, ALongNameStartsFivePointsInside) {
    // A tile 150 wide at x = 100: names up to 140 are centred, longer ones start at 105.
    EXPECT_EQ(app::tile_name_left(100, 150, 60), 145);
    EXPECT_EQ(app::tile_name_left(100, 150, 140), 105);
    EXPECT_EQ(app::tile_name_left(100, 150, 400), 105);
}
