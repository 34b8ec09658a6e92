// The shared controls driven through the toolkit without a window: frames
// are made by hand and the mouse is moved and pressed between them.
#include <gtest/gtest.h>

#include <imgui.h>

#include "theme/repaint.h"
#include "theme/ids.h"
#include "theme/widgets.h"
#include "widget_ui.h"

using theme_test::Ui;

namespace {

ImVec2 centre(const theme::Response& r) { return ImVec2((r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2); }

}  // namespace

TEST(Widgets, AToggleSwitchIs34By20AndFlipsOnAClick) {
    Ui ui;
    bool on = false;
    theme::Response r;
    int changes = 0;
    auto draw = [&] {
        r = theme::toggle_switch("##t", on);
        changes += r.changed;
    };
    ui.frame(draw);
    EXPECT_EQ(r.max.x - r.min.x, 34);
    EXPECT_EQ(r.max.y - r.min.y, 20);
    (void)theme::take_repaint_request();
    ui.click(centre(r), draw);
    EXPECT_TRUE(on);
    EXPECT_EQ(changes, 1);
    // The knob slides for 0.2 s, asking for frames meanwhile.
    ui.frame(draw, 0.05f);
    EXPECT_TRUE(theme::take_repaint_request().has_value());
    ui.frame(draw, 0.3f);
    (void)theme::take_repaint_request();
    ui.frame(draw, 0.1f);
    EXPECT_FALSE(theme::take_repaint_request().has_value());
}

TEST(Widgets, ASwitchRowPutsTheSwitchAtTheFarRight) {
    Ui ui;
    bool on = true;
    theme::Response r;
    auto draw = [&] { r = theme::switch_row("Live", on); };
    ui.frame(draw);
    const float right = ImGui::GetStyle().WindowPadding.x;
    EXPECT_FLOAT_EQ(r.max.x, 400 - right);
    ui.click(centre(r), draw);
    EXPECT_FALSE(on);
}

TEST(Widgets, ClickingASwatchSetsTheColourAndKeepsTheAlpha) {
    Ui ui;
    config::Rgba color{20, 20, 24, 0};
    theme::Response r;
    auto draw = [&] { r = theme::color_swatches(color); };
    ui.frame(draw);
    // The first swatch (white) is the top-left 18 × 18 box of the row.
    ui.click(ImVec2(r.min.x + 9, r.min.y + 9), draw);
    EXPECT_EQ(color, (config::Rgba{255, 255, 255, 1}));
}

TEST(Widgets, ButtonsHaveTheirMinimumSizes) {
    Ui ui;
    theme::Response primary, secondary, chip;
    ui.frame([&] {
        primary = theme::primary_button("Apply cursor", 160);
        secondary = theme::secondary_button("Export", 120);
        chip = theme::chip(true, "All");
    });
    EXPECT_EQ(primary.max.x - primary.min.x, 160);
    EXPECT_EQ(primary.max.y - primary.min.y, 36);
    EXPECT_EQ(secondary.max.x - secondary.min.x, 120);
    EXPECT_EQ(secondary.max.y - secondary.min.y, 34);
    EXPECT_EQ(chip.max.y - chip.min.y, 28);
}

TEST(Widgets, TwoColourRowsOfOneSectionEachTakeTheirOwnClicks) {
    Ui ui;
    config::Rgba top{255, 255, 255, 255}, bottom{200, 200, 200, 255};
    theme::Response first, second;
    auto draw = [&] {
        ImGui::PushID("Fill");
        first = theme::color_row("Top color", top);
        second = theme::color_row("Bottom color", bottom);
        ImGui::PopID();
    };
    ui.frame(draw);
    // The third swatch (red) of the second row: 18-point boxes 5 apart,
    // the swatches on the row under the label's.
    const ImVec2 red(second.max.x - 18 * 14 - 5 * 13 + 2 * 23 + 9, second.max.y - 9);
    ui.click(red, draw);
    EXPECT_EQ(bottom, (config::Rgba{255, 59, 48, 255}));
    EXPECT_EQ(top, (config::Rgba{255, 255, 255, 255}));
    // And the first row still answers for itself.
    ui.click(ImVec2(red.x, first.max.y - 9), draw);
    EXPECT_EQ(top, (config::Rgba{255, 59, 48, 255}));
    EXPECT_EQ(bottom, (config::Rgba{255, 59, 48, 255}));
}

TEST(Widgets, ANameClaimedTwiceInAFrameGetsTwoIdsThatLastFromFrameToFrame) {
    Ui ui;
    ImGuiID plain = 0, ids[2][3] = {};
    for (auto& frame : ids) {
        ui.frame([&] {
            plain = ImGui::GetID("swatches");
            frame[0] = theme::claim_id("swatches");
            frame[1] = theme::claim_id("swatches");
            frame[2] = theme::claim_id("chip");
        });
    }
    EXPECT_EQ(ids[0][0], plain);
    EXPECT_NE(ids[0][1], ids[0][0]);
    EXPECT_NE(ids[0][1], ids[0][2]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ids[1][i], ids[0][i]) << i;
}
