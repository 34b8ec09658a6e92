// The customise panel, the editor page's bars and the live preview drawn
// through the toolkit without a window, with the mouse moved and pressed
// between frames and the drawing read back from the draw lists.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "app_fixture.h"
#include "main/customise_panel.h"
#include "main/editor_bars.h"
#include "main/live_preview.h"
#include "main/preview_geometry.h"
#include "main/ui_draw.h"
#include "theme/icons.h"
#include "theme/repaint.h"
#include "theme/widget_math.h"
#include "theme/widgets.h"
#include "ui_fixture.h"

using namespace app_test;

namespace {

// The compact customise box's content region: 300 less its insets of 18 and 6.
const ImVec2 box_min(900, 120), box_max(1176, 520);
constexpr float steps_width = 276 - 12;

struct Panel {
    Harness h;
    app::AppState state = h.create();
    Ui ui;

    app::FrameInput in() {
        app::FrameInput i = input();
        i.time = ui.time();
        return i;
    }
    std::function<void()> draw() {
        return [this] { app::customise_panel(state, in()); };
    }
    void frame() { ui.frame(box_min, box_max, draw()); }
    void click(ImVec2 at) { ui.click(at, box_min, box_max, draw()); }
};

// Where the footer's buttons are: its top 70 points above the region's bottom.
ImVec2 apply_centre(float apply_width) { return ImVec2(box_min.x + apply_width / 2, box_max.y - 70 + 23); }

}  // namespace

TEST(CustomisePanelUi, ApplyAndTheCustomizeEverythingSquare) {
    Panel p;
    p.frame();
    const auto collapsed = app::footer_layout(steps_width, false);
    // Just right of the Apply button, in the 8-point gap: nothing happens.
    p.click(ImVec2(box_min.x + collapsed.apply_width + 4, box_max.y - 70 + 23));
    EXPECT_TRUE(p.h.calls.empty() || p.h.calls.back() == "theme");
    EXPECT_FALSE(p.state.customize_open);

    p.click(apply_centre(collapsed.apply_width));
    ASSERT_EQ(p.h.calls.back(), "apply");
    EXPECT_EQ(p.state.status->text, "Cursor applied");
    EXPECT_EQ(p.state.last_applied, p.state.settings.cursor);

    p.click(ImVec2(box_min.x + *collapsed.square_left + 23, box_max.y - 70 + 23));
    EXPECT_TRUE(p.state.customize_open);

    // Expanded, the Apply button takes the whole width.
    p.h.calls.clear();
    p.click(ImVec2(box_min.x + steps_width - 10, box_max.y - 70 + 23));
    EXPECT_EQ(p.h.calls, std::vector<std::string>{"apply"});
}

TEST(CustomisePanelUi, TheStatusLineStampsTheMessageAndWakesWhenItGoes) {
    Panel p;
    p.state.set_status("Cursor applied");
    (void)theme::take_repaint_request();
    p.frame();
    ASSERT_FALSE(std::isnan(p.state.status->shown_at));
    EXPECT_DOUBLE_EQ(p.state.status->shown_at, p.ui.time());
    const auto wake = theme::take_repaint_request();
    ASSERT_TRUE(wake);
    EXPECT_NEAR(*wake, 4.0, 0.05);
    // After 4 s the line shows the apply state and asks for nothing more.
    p.ui.frame(box_min, box_max, p.draw(), 4.0f);
    EXPECT_FALSE(theme::take_repaint_request());
    EXPECT_TRUE(p.state.status);
}

TEST(CustomisePanelUi, KindTilesSwitchTheDesign) {
    Panel p;
    p.state.customize_open = true;
    p.state.settings.cursor.motion = Motion::effect(MotionKind::Comet);
    p.frame();
    const auto frame = Ui::fill_box(IM_COL32(16, 16, 17, 255));
    ASSERT_TRUE(frame);
    EXPECT_NEAR(frame->width(), steps_width, 0.25);
    EXPECT_NEAR(frame->min.x, box_min.x, 0.25);
    // Four tiles of equal width with gaps of 3 inside a margin of 3.
    const float tile = (steps_width - 6 - 9) / 4;
    auto tile_centre = [&](int k) {
        return ImVec2(frame->min.x + 3 + tile / 2 + static_cast<float>(k) * (tile + 3), frame->centre().y);
    };
    // Seen as Smooth, Comet is remembered; Static clears the motion.
    p.click(tile_centre(0));
    EXPECT_FALSE(p.state.settings.cursor.motion);
    EXPECT_EQ(p.state.remembered_effect, Motion::effect(MotionKind::Comet));
    p.click(tile_centre(3));
    EXPECT_EQ(p.state.settings.cursor.anim, config::Anim::Rainbow);
    p.click(tile_centre(2));
    EXPECT_EQ(p.state.settings.cursor.motion, Motion::effect(MotionKind::Comet));
    EXPECT_FALSE(p.state.settings.cursor.anim);
    p.click(tile_centre(1));
    EXPECT_EQ(p.state.settings.cursor.motion, p.state.remembered_fx);
}

TEST(CustomisePanelUi, TheHeartTogglesTheFavourite) {
    Panel p;
    const std::size_t item = 500;
    p.state.settings.cursor = p.state.gallery[item].config;
    p.state.selected_item = item;
    p.frame();
    const float button_width = app::ui::text_size(theme::Family::Proportional, 20, theme::icon::heart).x + 24;
    const float button_height = app::ui::text_size(theme::Family::Proportional, 20, theme::icon::heart).y + 14;
    const float row = std::max(app::ui::text_size(theme::Family::Bold, 26, "Ag").y, button_height);
    const ImVec2 heart(box_min.x + steps_width - button_width / 2, box_min.y + row / 2);
    p.click(heart);
    EXPECT_EQ(p.state.settings.favorites, std::vector<std::string>{p.state.gallery[item].name});
    p.click(heart);
    EXPECT_TRUE(p.state.settings.favorites.empty());

    // A design that no longer counts as the item has no heart to click.
    p.state.settings.cursor.fill = {1, 2, 3, 255};
    p.click(heart);
    EXPECT_TRUE(p.state.settings.favorites.empty());
}

TEST(CustomisePanelUi, DoneShowsTheCompactViewAtOnce) {
    Panel p;
    p.state.customize_open = true;
    p.frame();
    ASSERT_TRUE(Ui::color_box(IM_COL32(16, 16, 17, 255)));
    // "Done" sits at the right end of the row under the title and divider.
    const std::string done = theme::icon_label(theme::icon::check, "Done");
    const float done_width = app::ui::text_size(theme::Family::Proportional, 14, done).x + 24;
    const auto kinds = *Ui::fill_box(IM_COL32(16, 16, 17, 255));
    // The header row is 34 high and ends 6 + 4 above the kind tiles.
    const ImVec2 at(box_min.x + steps_width - done_width / 2, kinds.min.y - 10 - 17);
    p.click(at);
    EXPECT_FALSE(p.state.customize_open);
    // The same frame drew the compact view: no kind tiles.
    EXPECT_FALSE(Ui::color_box(IM_COL32(16, 16, 17, 255)));
}

// ---- editor page bars ---------------------------------------------------------

namespace {

struct Bars {
    Harness h;
    app::AppState state = h.create();
    Ui ui;
    const ImVec2 min{594, 748}, max{1220, 776};

    std::function<void()> bottom() {
        return [this] {
            app::FrameInput i = input();
            i.time = ui.time();
            app::editor_bottom_bar(state, i);
        };
    }
    ImVec2 sign_in_switch() const {
        using app::ui::text_size;
        const float x = min.x + text_size(theme::Family::Proportional, 14, "All cursor types").x + 10 + 34 + 10 + 8 +
                        text_size(theme::Family::Proportional, 14, "Apply at sign-in").x + 10;
        return ImVec2(x + 17, min.y + 14);
    }
};

}  // namespace

TEST(EditorBarsUi, ApplyAtSignInWritesTheRunValue) {
    Bars b;
    b.ui.click(b.sign_in_switch(), b.min, b.max, b.bottom());
    EXPECT_TRUE(b.state.settings.apply_on_launch);
    EXPECT_FALSE(b.state.status);
    const std::string run = test_support::read_file(b.h.home.state() / "morlo-standin" / "run-key");
    EXPECT_NE(run.find("Morlo="), std::string::npos);

    b.ui.click(b.sign_in_switch(), b.min, b.max, b.bottom());
    EXPECT_FALSE(b.state.settings.apply_on_launch);
    EXPECT_EQ(test_support::read_file(b.h.home.state() / "morlo-standin" / "run-key").find("Morlo="),
              std::string::npos);
}

TEST(EditorBarsUi, AFailedSignInWriteIsAnErrorAndTheSwitchStaysOn) {
    Bars b;
    // The stand-in's folder cannot be made under a plain file.
    const auto blocker = b.h.home.root() / "blocker";
    std::ofstream(blocker) << "x";
    setenv("XDG_STATE_HOME", (blocker / "state").c_str(), 1);
    b.ui.click(b.sign_in_switch(), b.min, b.max, b.bottom());
    EXPECT_TRUE(b.state.settings.apply_on_launch);
    ASSERT_TRUE(b.state.status);
    EXPECT_TRUE(b.state.status->is_error);
    EXPECT_NE(b.state.status->text.find("os error"), std::string::npos);
}

TEST(EditorBarsUi, AllCursorTypesAndTheToast) {
    Bars b;
    b.ui.click(ImVec2(b.min.x + app::ui::text_size(theme::Family::Proportional, 14, "All cursor types").x + 10 + 17,
                      b.min.y + 14),
               b.min, b.max, b.bottom());
    EXPECT_TRUE(b.state.settings.replace_all);
    // Let the switch's knob come to rest: it asks for frames while it slides.
    b.ui.frame(b.min, b.max, b.bottom(), 0.5f);

    b.state.set_status("Cursor applied");
    (void)theme::take_repaint_request();
    b.ui.frame(b.min, b.max, b.bottom());
    EXPECT_DOUBLE_EQ(b.state.status->shown_at, b.ui.time());
    EXPECT_NEAR(*theme::take_repaint_request(), 4.4, 0.05);
    // Fading: a frame is wanted every time.
    b.ui.frame(b.min, b.max, b.bottom(), 4.6f);
    EXPECT_EQ(theme::take_repaint_request(), 0.0);
    b.ui.frame(b.min, b.max, b.bottom(), 0.5f);
    EXPECT_FALSE(theme::take_repaint_request());
}

TEST(EditorBarsUi, TopBarAppliesAndTurnsLiveOn) {
    Bars b;
    const ImVec2 min(594, 12), max(1220, 48);
    auto top = [&] {
        app::FrameInput i = input();
        i.time = b.ui.time();
        app::editor_top_bar(b.state, i);
    };
    b.ui.click(ImVec2(max.x - 75, min.y + 18), min, max, top);
    EXPECT_EQ(b.h.calls.back(), "apply");
    EXPECT_EQ(b.state.status->text, "Cursor applied");
    b.ui.click(ImVec2(max.x - 150 - 18 - 17, min.y + 18), min, max, top);
    EXPECT_TRUE(b.state.live);
}

// ---- live preview -------------------------------------------------------------

namespace {

struct Preview {
    Harness h;
    app::AppState state = h.create();
    Ui ui;
    const ImVec2 min{300, 200}, max{900, 620};  // 600 × 420

    Preview() {
        // An image design: square_render makes a square with its click point
        // in the middle; at size 24 the zoomed frame is 168 points.
        state.settings.cursor.shape = config::Shape::Image;
        state.settings.cursor.image_path = "/pictures/cat.png";
        frame(state, input());
    }
    std::function<void()> draw() {
        return [this] {
            app::FrameInput i = input();
            i.time = ui.time();
            app::live_preview(state, i);
        };
    }
    void frame_at(ImVec2 mouse) {
        ui.mouse(mouse);
        ui.frame(min, max, draw());
    }
};

constexpr ImU32 cross = IM_COL32(255, 60, 80, 255);

// Sets for the design: every role the design's own square.
void answer_sets_with_squares(Harness& h) {
    h.set_worker = [](morlo::Sender<set::SetAnswer> tx, config::CursorConfig d, float scale) {
        set::SetAnswer a;
        set::CursorSet roles;
        for (const auto& row : platform::cursor_roles) roles.push_back({row.role, *square_render(d, scale)});
        a.design = d;
        a.scale = scale;
        a.set = std::move(roles);
        (void)tx.send(std::move(a));
    };
}

}  // namespace

TEST(LivePreviewUi, EnlargedWithItsClickPointUntilTheMouseComes) {
    Preview p;
    ASSERT_TRUE(p.state.preview);
    const ImTextureID zoomed = p.state.preview->zoomed.frames[0].texture.id();
    const ImTextureID actual = p.state.preview->actual.frames[0].texture.id();

    p.frame_at(ImVec2(50, 50));
    auto big = Ui::images(zoomed);
    ASSERT_EQ(big.size(), 1u);
    EXPECT_FLOAT_EQ(big[0].box.width(), 168);
    EXPECT_FLOAT_EQ(big[0].box.min.x, 516);
    EXPECT_FLOAT_EQ(big[0].box.min.y, 314);
    for (ImU32 c : big[0].colors) EXPECT_EQ(c, IM_COL32_WHITE);
    EXPECT_TRUE(Ui::images(actual).empty());
    const auto marks = Ui::color_box(cross);
    ASSERT_TRUE(marks);
    // The cross is centred on the click point, 11 each way.
    EXPECT_NEAR(marks->centre().x, 516 + 84, 1);
    EXPECT_NEAR(marks->centre().y, 314 + 84, 1);
    EXPECT_NEAR(marks->width(), 22, 2);
    EXPECT_NE(ImGui::GetMouseCursor(), ImGuiMouseCursor_None);

    const ImVec2 mouse(400, 301);
    p.frame_at(mouse);
    big = Ui::images(zoomed);
    ASSERT_EQ(big.size(), 1u);
    for (ImU32 c : big[0].colors) EXPECT_EQ(c, IM_COL32(255, 255, 255, 60));
    const auto real = Ui::images(actual);
    ASSERT_EQ(real.size(), 1u);
    // Its click point (the middle of a 24-point square) on the mouse.
    EXPECT_FLOAT_EQ(real[0].box.min.x, mouse.x - 12);
    EXPECT_FLOAT_EQ(real[0].box.min.y, mouse.y - 12);
    EXPECT_FLOAT_EQ(real[0].box.width(), 24);
    EXPECT_FALSE(Ui::color_box(cross));
    EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_None);

    // Leaving brings the cross back.
    p.frame_at(ImVec2(950, 300));
    EXPECT_TRUE(Ui::color_box(cross));
}

TEST(LivePreviewUi, AStillShapeHasNoCross) {
    Preview p;
    p.state.settings.cursor = config::CursorConfig{};
    frame(p.state, input());
    p.frame_at(ImVec2(50, 50));
    EXPECT_EQ(Ui::images(p.state.preview->zoomed.frames[0].texture.id()).size(), 1u);
    EXPECT_FALSE(Ui::color_box(cross));
}

TEST(LivePreviewUi, RenderErrorsReplaceThePicture) {
    Preview p;
    p.state.settings.cursor.image_path.reset();
    frame(p.state, input());
    ASSERT_TRUE(p.state.preview_error);
    p.frame_at(ImVec2(50, 50));
    // The error text is drawn in red; the controls stay.
    EXPECT_TRUE(Ui::color_box(IM_COL32(244, 98, 98, 255)));
    EXPECT_TRUE(Ui::color_box(IM_COL32(16, 16, 17, 255)));
}

TEST(LivePreviewUi, BackdropButtons) {
    Preview p;
    const theme::Rect r{p.min.x, p.min.y, p.max.x, p.max.y};
    struct Case {
        int button;
        ImU32 fill;  // a colour only that backdrop paints
    };
    const Case cases[] = {
        {0, IM_COL32(170, 170, 170, 255)}, {1, IM_COL32(236, 238, 244, 255)}, {2, IM_COL32(13, 13, 14, 255)}};
    for (const auto& c : cases) {
        const theme::Rect b = app::backdrop_button_rect(r, c.button);
        p.ui.click(ImVec2((b.left + b.right) / 2, (b.top + b.bottom) / 2), p.min, p.max, p.draw());
        EXPECT_EQ(p.state.preview_background, c.button);
        p.frame_at(ImVec2(0, 0));
        EXPECT_TRUE(Ui::color_box(c.fill)) << c.button;
    }
}

TEST(LivePreviewUi, EveryTypeWaitsForTheSetThenShowsTheGrid) {
    Preview p;
    // The role toggle: "Every type" is the right one of two tiles.
    p.ui.click(ImVec2(600 + 60, 620 - 50 + 17), p.min, p.max, p.draw());
    EXPECT_TRUE(p.state.show_all_roles);
    (void)theme::take_repaint_request();
    p.frame_at(ImVec2(0, 0));
    EXPECT_EQ(theme::take_repaint_request(), 0.05);
    EXPECT_TRUE(Ui::images(p.state.preview->zoomed.frames[0].texture.id()).empty());

    answer_sets_with_squares(p.h);
    ASSERT_TRUE(frames_until(p.state, input(), [&] { return p.state.role_set.has_value(); }));
    p.frame_at(ImVec2(0, 0));
    for (std::size_t k = 0; k < 14; ++k) {
        const auto drawn = Ui::images(p.state.role_set->roles[k].second.frames[0].texture.id());
        ASSERT_EQ(drawn.size(), 1u) << k;
        EXPECT_FLOAT_EQ(drawn[0].box.width(), 24);
    }
    // A changed design waits again.
    p.state.settings.cursor.size = 30;
    p.frame_at(ImVec2(0, 0));
    EXPECT_TRUE(Ui::images(p.state.role_set->roles[0].second.frames[0].texture.id()).empty());
}

TEST(LivePreviewUi, EveryTypeLabelsTooLongForTheirColumnShowWholeOnHover) {
    Preview p;
    p.state.show_all_roles = true;
    answer_sets_with_squares(p.h);
    ASSERT_TRUE(frames_until(p.state, input(), [&] { return p.state.role_set.has_value(); }));
    // A preview 400 wide: columns of 352 / 7, labels 6 narrower.
    const ImVec2 max(p.min.x + 400, p.max.y);
    const auto cells = app::role_grid({p.min.x, p.min.y, max.x, max.y}, 14);
    auto tooltip_over = [&](std::size_t k) {
        p.ui.mouse(cells[k].label_centre);
        p.ui.frame(p.min, max, p.draw());
        p.ui.frame(p.min, max, p.draw());
        return Ui::window("##Tooltip_") != nullptr;
    };
    EXPECT_TRUE(tooltip_over(5)) << "\"Resize diagonal\" is shortened";
    EXPECT_FALSE(tooltip_over(1)) << "\"Text\" fits";
}
