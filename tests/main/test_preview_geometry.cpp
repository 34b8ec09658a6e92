// Where the live preview puts the picture, the every-role grid and its
// controls, and the colours of its texts.
#include <gtest/gtest.h>

#include <cmath>

#include "main/panels.h"
#include "main/preview_geometry.h"

namespace {

const theme::Rect r600{100, 50, 700, 470};  // 600 × 420

}  // namespace

TEST(PreviewGeometry, TheZoomedFrameIsFittedNeverEnlarged) {
    struct Case {
        ImVec2 frame;
        float scale;
    };
    // The box is 540 × 310.
    const Case cases[] = {
        {{168, 168}, 1.0f}, {{400, 400}, 0.775f}, {{20, 30}, 1.0f}, {{1080, 100}, 0.5f}, {{100, 620}, 0.5f},
    };
    for (const auto& c : cases) {
        const app::Placement p = app::zoomed_placement(r600, c.frame);
        EXPECT_FLOAT_EQ(p.scale, c.scale) << c.frame.x << "x" << c.frame.y;
        EXPECT_FLOAT_EQ(p.size.x, c.frame.x * c.scale);
        // Centred 12 above R's centre, the corner on whole points.
        EXPECT_NEAR(p.min.x + p.size.x / 2, 400, 0.5f);
        EXPECT_NEAR(p.min.y + p.size.y / 2, 260 - 12, 0.5f);
        EXPECT_EQ(p.min.x, std::round(p.min.x));
        EXPECT_EQ(p.min.y, std::round(p.min.y));
    }
    const app::Placement p = app::zoomed_placement(r600, {168, 168});
    EXPECT_EQ(p.min.x, 316);
    EXPECT_EQ(p.min.y, 164);
    // The click point of a frame whose hotspot is (10, 20) points.
    const app::Placement half = app::zoomed_placement(r600, {1080, 620});
    const ImVec2 c = app::click_point(half, {10, 20});
    EXPECT_FLOAT_EQ(c.x, half.min.x + 5);
    EXPECT_FLOAT_EQ(c.y, half.min.y + 10);

    // A preview too small for its box draws nothing rather than a mirror image.
    const app::Placement tiny = app::zoomed_placement({0, 0, 50, 100}, {40, 40});
    EXPECT_EQ(tiny.scale, 0);
}

TEST(PreviewGeometry, TheFollowingFrameHasItsClickPointOnTheMouse) {
    EXPECT_EQ(app::follow_corner({300.4f, 200.6f}, {3, 1.5f}).x, 297);
    EXPECT_EQ(app::follow_corner({300.4f, 200.6f}, {3, 1.5f}).y, 199);
}

TEST(PreviewGeometry, EveryRoleGridOf600By420) {
    const auto cells = app::role_grid(r600, 14);
    ASSERT_EQ(cells.size(), 14u);
    // inner: 552 × 316 from (124, 102); columns 552 / 7 wide; rows 110 high,
    // two of them centred in the inner height.
    const float cw = 552.0f / 7;
    const float y0 = 102 + 316.0f / 2 - 110;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const float x = 124 + static_cast<float>(k % 7) * cw;
        const float y = y0 + static_cast<float>(k / 7) * 110;
        const auto& cell = cells[k];
        EXPECT_FLOAT_EQ(cell.picture.right - cell.picture.left, 76) << k;
        EXPECT_FLOAT_EQ(cell.picture.bottom - cell.picture.top, 76) << k;
        EXPECT_FLOAT_EQ((cell.picture.left + cell.picture.right) / 2, x + cw / 2) << k;
        EXPECT_FLOAT_EQ((cell.picture.top + cell.picture.bottom) / 2, y + 55 - 10) << k;
        EXPECT_FLOAT_EQ(cell.label_centre.x, x + cw / 2) << k;
        EXPECT_FLOAT_EQ(cell.label_centre.y, y + 100) << k;
    }
    // A low preview makes the rows lower: 260 high gives inner 156, rows 78.
    const auto low = app::role_grid({0, 0, 600, 260}, 14);
    EXPECT_FLOAT_EQ(low[0].picture.bottom - low[0].picture.top, 78 - 34);
    EXPECT_TRUE(app::role_grid(r600, 0).empty());
}

TEST(PreviewGeometry, RoleLabels) {
    using platform::CursorRole;
    EXPECT_EQ(app::role_label(CursorRole::Normal), "Pointer");
    EXPECT_EQ(app::role_label(CursorRole::ResizeNwse), "Resize diagonal");
    EXPECT_EQ(app::role_label(CursorRole::ResizeNesw), "Resize diagonal");
    EXPECT_EQ(app::role_label(CursorRole::ResizeNs), "Resize up/down");
    EXPECT_EQ(app::role_label(CursorRole::Background), "Working");
    for (const auto& row : platform::cursor_roles) EXPECT_FALSE(app::role_label(row.role).empty());
}

TEST(PreviewGeometry, ControlsAtTheBottom) {
    const theme::Rect toggle = app::role_toggle_rect(r600, 190);
    EXPECT_EQ(toggle, (theme::Rect{275, 420, 525, 456}));
    // Read from the right: Checker, Light, Dark, 6 apart.
    EXPECT_EQ(app::backdrop_button_rect(r600, 0), (theme::Rect{656, 424, 684, 452}));
    EXPECT_EQ(app::backdrop_button_rect(r600, 1), (theme::Rect{622, 424, 650, 452}));
    EXPECT_EQ(app::backdrop_button_rect(r600, 2), (theme::Rect{588, 424, 616, 452}));
}

TEST(PreviewGeometry, TheToggleNarrowsThenMovesLeftAndNeverMeetsTheBackdropButtons) {
    struct Case {
        float width;        // of R, from x = 100
        float left, right;  // of the toggle, at least 201.5 wide where R allows
    };
    // The buttons' left edge is at R's right − 112, the toggle's limit 8 before.
    const Case cases[] = {
        {600, 275, 525},     // room for all 250
        {480, 220, 460},     // 2 × (460 − 340) = 240: narrowed, still centred
        {402, 180.5f, 382},  // round the centre only 2 × (382 − 301) = 162: the least, up to the limit
        {330, 114, 310},     // the least would start left of R's inset of 14: from the inset
    };
    for (const Case& c : cases) {
        const theme::Rect r{100, 50, 100 + c.width, 470};
        const theme::Rect t = app::role_toggle_rect(r, 201.5f);
        EXPECT_FLOAT_EQ(t.left, c.left) << c.width;
        EXPECT_FLOAT_EQ(t.right, c.right) << c.width;
        EXPECT_LE(t.right + 8, app::backdrop_button_rect(r, 2).left) << c.width;
        EXPECT_EQ(t.top, 420);
        EXPECT_EQ(t.bottom, 456);
    }
}

TEST(PreviewGeometry, RoleLabelsHaveTheirColumnLessAGap) {
    for (const auto& cell : app::role_grid(r600, 14)) EXPECT_FLOAT_EQ(cell.label_width, 552.0f / 7 - 6);
}

TEST(PreviewGeometry, TextColoursPerBackdrop) {
    struct Case {
        std::uint8_t backdrop;
        config::Rgba text, hint;
    };
    const Case cases[] = {
        {0, {138, 140, 150, 255}, {110, 112, 120, 204}},
        {1, {70, 70, 70, 255}, {56, 56, 56, 204}},
        {2, {138, 140, 150, 255}, {110, 112, 120, 204}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::preview_text_color(c.backdrop), c.text) << int(c.backdrop);
        EXPECT_EQ(app::preview_hint_color(c.backdrop), c.hint) << int(c.backdrop);
    }
}

TEST(PreviewGeometry, DotGridOfTheDarkBackdrop) {
    const auto dots = app::dot_grid({10, 20, 46, 57});
    // x: 19, 37 (55 is past the right edge); y: 29, 47.
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_EQ(dots[0].x, 19);
    EXPECT_EQ(dots[0].y, 29);
    EXPECT_EQ(dots[3].x, 37);
    EXPECT_EQ(dots[3].y, 47);
}

TEST(PreviewGeometry, AnimatedFrameChoice) {
    struct Case {
        double t;
        std::size_t n;
        std::uint32_t ms;
        std::size_t frame;
    };
    const Case cases[] = {
        {0.0, 4, 50, 0}, {0.049, 4, 50, 0}, {0.05, 4, 50, 1}, {0.21, 4, 50, 0},
        {1.0, 1, 50, 0}, {-3.0, 4, 50, 0},  {0.003, 4, 0, 3}, {1e30, 7, 1, static_cast<std::size_t>(UINT64_MAX % 7)},
    };
    for (const auto& c : cases) EXPECT_EQ(app::frame_at(c.t, c.n, c.ms), c.frame) << c.t;
}
