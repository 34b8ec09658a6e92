// The effect studio: its rows, the arrows that wrap around, the drop-down's
// width, "Randomize" on the shared generator, and the section drawn through
// the toolkit without a window with the mouse moved and pressed between
// frames.
#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include "main/customise_sections.h"
#include "main/effect_studio.h"
#include "main/surprise.h"
#include "section_fixture.h"

using namespace app_test;

namespace {

// The value of a part shown under the display name.
std::uint8_t option_named(app::FxPart part, int options, std::string_view label) {
    // A linear search over 0..options-1 comparing display labels. If nothing matches, it records a
    // non-fatal failure and returns 0 so the case still runs.
    for (int v = 0; v < options; ++v)
        if (app::fx_part_label(part, static_cast<std::uint8_t>(v)) == label) return static_cast<std::uint8_t>(v);
    ADD_FAILURE() << "no option " << label;
    return 0;
}

}  // namespace

TEST(EffectStudio, RowsCoverEveryVariantOfTheirPartWithADisplayName) {
    // The expected label and option count of each row, in the order of fx_rows.
    const std::pair<std::string_view, int> expected[] = {{"Shape", 18}, {"Aura", 27},   {"Fill", 18},
                                                         {"Palette", 31}, {"Emblem", 11}, {"Outline", 5}};
    ASSERT_EQ(app::fx_rows.size(), std::size(expected));
    for (std::size_t r = 0; r < app::fx_rows.size(); ++r) {
        const auto& row = app::fx_rows[r];
        EXPECT_EQ(row.label, expected[r].first);
        EXPECT_EQ(row.options, expected[r].second);
        for (int v = 0; v < row.options; ++v) {
            const auto value = static_cast<std::uint8_t>(v);
            // Every value below the count needs a label and must survive set_fx_part then fx_part
            // unchanged.
            EXPECT_FALSE(app::fx_part_label(row.part, value).empty()) << row.label << " " << v;
            Fx fx;
            app::set_fx_part(fx, row.part, value);
            EXPECT_EQ(app::fx_part(fx, row.part), value);
        }
        // The value equal to the count has no label, so the count is exactly the end of the
        // labelled range.
        EXPECT_TRUE(app::fx_part_label(row.part, static_cast<std::uint8_t>(row.options)).empty()) << row.label;
    }
}

TEST(EffectStudio, ArrowsWrapAroundAtBothEnds) {
    struct Case {
        app::FxPart part;
        int options;
        const char* from;
        int step;
        const char* to;
    };
    // Stepping +1 from the last option gives the first and -1 from the first gives the last.
    // "Arrow" sits between "Paw" and "Wedge" in the wrapped order.
    const Case cases[] = {
        {app::FxPart::Edge, 5, "Marching", +1, "None"},
        {app::FxPart::Edge, 5, "None", -1, "Marching"},
        {app::FxPart::Tint, 31, "Ivory", +1, "Inferno"},
        {app::FxPart::Form, 18, "Arrow", -1, "Paw"},
        {app::FxPart::Form, 18, "Arrow", +1, "Wedge"},
    };
    for (const auto& c : cases) {
        const auto from = option_named(c.part, c.options, c.from);
        EXPECT_EQ(app::fx_part_label(c.part, app::fx_step(from, c.options, c.step)), c.to)
            << c.from << " " << c.step;
    }
    // A value that is no option steps from the first.
    EXPECT_EQ(app::fx_step(200, 5, +1), 1);
    EXPECT_EQ(app::fx_step(200, 5, -1), 4);
}

TEST(EffectStudio, TheDropDownFillsTheRowButNeverNarrowerThan80) {
    // Width less 64, 60 and 18, for example 264 - 142 = 122. For 222 that gives exactly 80. For
    // 150 it would give 8, which is raised to 80.
    EXPECT_FLOAT_EQ(app::fx_dropdown_width(264), 264 - 64 - 60 - 18);
    EXPECT_FLOAT_EQ(app::fx_dropdown_width(222), 80);
    EXPECT_FLOAT_EQ(app::fx_dropdown_width(150), 80);  // the row then grows past 150
}

TEST(EffectStudio, RandomizeFromState1) {
    std::uint64_t rng = 1;
    const Fx fx = app::randomize_fx(rng);
    EXPECT_EQ(rng, 1082269761u);
    EXPECT_EQ(fx.form, FxForm::Orb);
    EXPECT_EQ(fx.fill, FxFill::Ink);
    EXPECT_EQ(fx.aura, FxAura::Rain);
    EXPECT_EQ(fx.emblem, FxEmblem::Heart);
    EXPECT_EQ(fx.edge, FxEdge::Bold);
    EXPECT_EQ(fx.tint, FxTint::Cyber);
    const std::pair<app::FxPart, const char*> shown[] = {
        {app::FxPart::Form, "Orb"},     {app::FxPart::Fill, "Ink"},  {app::FxPart::Aura, "Rain"},
        {app::FxPart::Emblem, "Heart"}, {app::FxPart::Edge, "Bold"}, {app::FxPart::Tint, "Cyber"},
    };
    // The display labels of the drawn parts match the enum values above.
    for (const auto& [part, label] : shown) EXPECT_EQ(app::fx_part_label(part, app::fx_part(fx, part)), label);
}

TEST(EffectStudio, RandomizeNeverGivesTheHollowFillOrThePlainEdge) {
    std::uint64_t rng = 0x9E3779B97F4A7C15ull;
    bool no_aura = false, no_emblem = false;
    // 20000 draws from a fixed seed.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t before = rng;
        const Fx fx = app::randomize_fx(rng);
        ASSERT_EQ(rng, app::xorshift(before));
        // The Hollow fill and the Clean edge never come up.
        ASSERT_NE(fx.fill, FxFill::Hollow);
        ASSERT_NE(fx.edge, FxEdge::Clean);
        ASSERT_LT(static_cast<int>(fx.form), fx::form_count);
        ASSERT_LT(static_cast<int>(fx.fill), fx::fill_count);
        ASSERT_LT(static_cast<int>(fx.aura), fx::aura_count);
        ASSERT_LT(static_cast<int>(fx.emblem), fx::emblem_count);
        ASSERT_LT(static_cast<int>(fx.edge), fx::edge_count);
        ASSERT_LT(static_cast<int>(fx.tint), fx::tint_count);
        // None stays reachable for aura and emblem, so those parts may be left out of a random
        // design.
        no_aura |= fx.aura == FxAura::None;
        no_emblem |= fx.emblem == FxEmblem::None;
    }
    EXPECT_TRUE(no_aura);
    EXPECT_TRUE(no_emblem);
}

// ---- drawn --------------------------------------------------------------------------

TEST(EffectStudioUi, RandomizeAndTheArrowsEditTheDesignsEffect) {
    // The fixture draws only this section and routes clicks to it.
    Section s([](app::AppState& st) { app::effect_studio_section(st); });
    s.state.settings.cursor.motion = Motion::of_fx(Fx{});
    s.state.rng = 1;
    auto fx = [&] { return s.state.settings.cursor.motion->fx; };
    // "Randomize" is the first control down the left edge, then the six rows'
    // label cells take no mouse: the first control down the right end of the
    // rows is each row's "Next".
    const auto down = s.controls_along(ImVec2(area_min.x + 6, area_min.y), ImVec2(area_min.x + 6, area_min.y + 80));
    ASSERT_FALSE(down.empty());
    s.click(down.front());
    EXPECT_EQ(s.state.rng, 1082269761u);
    // The button advances state.rng first and then builds the effect with random_fx from the new
    // state. A second click advances one more xorshift step.
    EXPECT_EQ(fx(), app::random_fx(1082269761u));
    s.click(down.front());
    EXPECT_EQ(s.state.rng, app::xorshift(1082269761u));
    EXPECT_EQ(fx(), app::random_fx(s.state.rng));

    s.state.settings.cursor.motion = Motion::of_fx(Fx{});
    s.state.settings.cursor.motion->fx.edge = FxEdge::Marching;
    // The rows are the area width less 16. next_x is the centre of the rightmost arrow, half an
    // arrow side in from the row's end.
    const float row_width = (area_max.x - area_min.x) - 16;
    const float next_x = area_min.x + row_width - app::fx_arrow_side / 2;
    // Scanning from 20 points below "Randomize" down to 400 points finds one "Next" per row, six
    // in all.
    const auto nexts = s.controls_along(ImVec2(next_x, down.front().y + 20), ImVec2(next_x, area_min.y + 400));
    ASSERT_EQ(nexts.size(), 6u);
    // The sixth row is Outline: Marching, its last option, wraps to Clean, its first.
    s.click(nexts[5]);
    EXPECT_EQ(fx().edge, FxEdge::Clean);
    // "Previous" of the first row, Shape.
    s.click(ImVec2(next_x - app::fx_arrow_side - app::fx_row_spacing, nexts[0].y));
    EXPECT_EQ(fx().form, FxForm::Paw);
    EXPECT_EQ(fx().edge, FxEdge::Clean);
}
