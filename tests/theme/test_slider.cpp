// The slider: its arithmetic, and the control driven through the toolkit
// without a window. A value outside the range shows at the range's end but
// is written only when the user moves the knob or types a value.
#include <gtest/gtest.h>

#include <imgui.h>

#include <cmath>
#include <limits>

#include "theme/slider.h"
#include "theme/slider_math.h"
#include "widget_ui.h"

using theme_test::Ui;

TEST(SliderMath, ShownValuesStayInTheRangeAndWrittenOnesFollowTheStep) {
    struct Case {
        float value, min, max, step, shown, written;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {200, 16, 128, 0, 128, 128},
        {8, 12, 256, 0, 12, 12},
        {48.4f, 16, 128, 0, 48.4f, 48.4f},
        {-181, -180, 180, 0, -180, -180},
        {1.26f, 0, 8, 0.1f, 1.26f, 1.3f},
        {1.25f, 0, 8, 0.1f, 1.25f, 1.3f},  // halves away from zero
        {9, 0, 8, 0.1f, 8, 8},
        {0.99f, 0, 1, 0.3f, 0.99f, 0.9f},  // a step that does not divide the range
        {nan, 2, 24, 0, 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(theme::slider_shown(c.value, c.min, c.max), c.shown) << c.value;
        EXPECT_NEAR(theme::slider_commit(c.value, c.min, c.max, c.step), c.written, 1e-6) << c.value;
    }
}

TEST(SliderMath, DecimalsFollowTheStepOrTheRailAndTheTextCarriesTheSuffix) {
    EXPECT_EQ(theme::slider_decimals(0, 8, 0.1f, 180), 1);
    EXPECT_EQ(theme::slider_decimals(12, 256, 0, 180), 0);
    EXPECT_EQ(theme::slider_decimals(-180, 180, 0, 180), 0);
    EXPECT_EQ(theme::slider_decimals(2, 24, 0, 180), 1);
    EXPECT_EQ(theme::slider_decimals(0, 1, 0, 180), 3);
    EXPECT_EQ(theme::slider_decimals(16, 128, 0, 264), 1);

    EXPECT_EQ(theme::slider_text(24, 0, " px"), "24 px");
    EXPECT_EQ(theme::slider_text(1.5f, 1, " px"), "1.5 px");
    EXPECT_EQ(theme::slider_text(-0.2f, 0, "\xc2\xb0"), "0\xc2\xb0");
    EXPECT_EQ(theme::slider_text(0.35f, 3, ""), "0.350");
}

TEST(SliderMath, TypedValuesAreReadUpToTheSuffix) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"40", 40.0f},      {"  40 px", 40.0f}, {"-12.5\xc2\xb0", -12.5f}, {"+3", 3.0f},
        {"0,25", 0.25f},    {"1e2", 100.0f},    {"px", std::nullopt},       {"", std::nullopt},
        {"inf", std::nullopt}, {"1e99", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(theme::parse_slider_text(c.text), c.value) << c.text;
}

namespace {

constexpr float rail = 180;
// The knob's centre for a fraction t of the range: the rail keeps the knob
// 2 points inside its ends.
float knob_x(const theme::Response& r, float t) { return r.min.x + 2 + 8 + t * (rail - 4 - 16); }
float mid_y(const theme::Response& r) { return (r.min.y + r.max.y) / 2; }

}  // namespace

TEST(Slider, ShowingAValueOutsideTheRangeLeavesItAlone) {
    Ui ui;
    float size = 200;
    theme::Response r;
    auto draw = [&] { r = theme::slider("Size", size, 16, 128, {.suffix = " px"}); };
    for (int i = 0; i < 3; ++i) ui.frame(draw);
    EXPECT_EQ(size, 200);
    EXPECT_FALSE(r.changed);
    // Pressing the knob where it shows, without moving it, writes nothing either.
    ui.click(ImVec2(knob_x(r, 1), mid_y(r)), draw);
    EXPECT_EQ(size, 200);
}

TEST(Slider, DraggingWritesTheValueInsideTheRangeOnTheStep) {
    Ui ui;
    float width = 1.5f;
    theme::Response r;
    int changes = 0;
    auto draw = [&] {
        r = theme::slider("Width", width, 0, 8, {.suffix = " px", .step = 0.1f});
        changes += r.changed;
    };
    ui.frame(draw);
    ui.mouse(ImVec2(knob_x(r, 1.5f / 8), mid_y(r)), false);
    ui.frame(draw);
    ui.mouse(ImVec2(knob_x(r, 1.5f / 8), mid_y(r)), true);
    ui.frame(draw);
    // Dragged past the rail's right end: the range's end.
    ui.mouse(ImVec2(r.min.x + rail + 40, mid_y(r)), true);
    ui.frame(draw);
    EXPECT_FLOAT_EQ(width, 8);
    ui.mouse(ImVec2(knob_x(r, 0.437f), mid_y(r)), true);
    ui.frame(draw);
    ui.mouse(ImVec2(knob_x(r, 0.437f), mid_y(r)), false);
    ui.frame(draw);
    EXPECT_NEAR(width, 3.5f, 1e-5);
    EXPECT_NEAR(std::fmod(width * 10, 1.0f), 0, 1e-4);
    EXPECT_GE(changes, 2);
}

TEST(Slider, ATypedValueIsWrittenWhenTheFieldIsLeft) {
    Ui ui;
    float size = 24;
    theme::Response r;
    auto draw = [&] { r = theme::slider("Size", size, 12, 256, {.suffix = " px"}); };
    ui.frame(draw);
    const ImVec2 field(r.min.x + rail + 6 + 12, mid_y(r));
    struct Typed {
        const char* text;
        float size;
    };
    // Out of range is brought in; what is not a number changes nothing.
    const Typed typed[] = {{"40 px", 40}, {"999", 256}, {"big", 256}};
    for (const auto& t : typed) {
        const float before = size;
        ui.click(field, draw);
        ImGui::GetIO().AddInputCharactersUTF8(t.text);
        ui.frame(draw);
        EXPECT_EQ(size, before) << "not written while typing";
        // A click on empty space leaves the field.
        ui.click(ImVec2(390, 390), draw);
        EXPECT_EQ(size, t.size) << t.text;
    }
}

TEST(Slider, WithoutAValueFieldTheRailTakesTheGivenWidth) {
    Ui ui;
    float size = 48;
    theme::Response r;
    ui.frame([&] { r = theme::slider("##cursor-size", size, 16, 128, {.suffix = "", .step = 0, .value_field = false, .width = 264}); });
    EXPECT_FLOAT_EQ(r.max.x - r.min.x, 264);
    EXPECT_FLOAT_EQ(r.max.y - r.min.y, theme::control_height);
}
