/*
 * Checks the built-in preset list: its size and ends, that each category and part lies below its
 * enum's count, the exact layout of category runs and per-category totals, the parts of named
 * entries, how edges and emblems are used, that names are unique, and which presets share
 * identical effects. One copy of the list is built and shared by all the tests; fresh calls are
 * compared only to show the list is rebuilt the same each time.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "motion/fx/presets.h"

namespace {

using fx::FxPreset;
using Fo = FxForm;
using Fi = FxFill;
using Au = FxAura;
using Em = FxEmblem;
using Ed = FxEdge;
using Ti = FxTint;

// The static copy is built on first use and then shared by every test.
const std::vector<FxPreset>& list() {
    static const std::vector<FxPreset> presets = fx::presets();
    return presets;
}

TEST(Presets, SizeEndsAndFreshEqualLists) {
    const auto& p = list();
    ASSERT_EQ(p.size(), std::size_t(fx::preset_count));
    EXPECT_EQ(p.front().name, "Cursed Flame");
    EXPECT_EQ(p.front().category, fx::category::Fire);
    EXPECT_EQ(p.back().name, "Sun Sword");
    EXPECT_EQ(p.back().category, fx::category::Weapons);
    // Two fresh builds must be equal, so the list does not change from call to call.
    EXPECT_EQ(fx::presets(), fx::presets());
}

TEST(Presets, CategoriesAndPartsStayInsideTheirEnums) {
    for (const auto& p : list()) {
        SCOPED_TRACE(std::string(p.name));
        // Only upper bounds are checked; negative values would pass here.
        EXPECT_LT(p.category, fx::category_count);
        EXPECT_LT(int(p.fx.form), fx::form_count);
        EXPECT_LT(int(p.fx.fill), fx::fill_count);
        EXPECT_LT(int(p.fx.aura), fx::aura_count);
        EXPECT_LT(int(p.fx.emblem), fx::emblem_count);
        EXPECT_LT(int(p.fx.edge), fx::edge_count);
        EXPECT_LT(int(p.fx.tint), fx::tint_count);
    }
}

// The categories form 24 contiguous groups: 0 … 7, 8 … 15, 0 … 7 again. This
// pins the three runs, their order and every per-category count at once.
TEST(Presets, ThreeRunsOfContiguousAscendingCategories) {
    struct Group {
        int category;
        int first;
        std::string_view first_name;
        int count;
    };
    const std::vector<Group> expected{
        {0, 0, "Cursed Flame", 18},    {1, 18, "Void Walker", 16},     {2, 34, "Galaxy Swirl", 16},
        {3, 50, "Thunderstrike", 14},  {4, 64, "Mainframe", 14},       {5, 78, "Neon Sign", 12},
        {6, 90, "Bubblegum", 12},      {7, 102, "Katana", 10},
        {8, 112, "Water Dance", 24},   {9, 136, "Headshot", 24},       {10, 160, "Fairy Wand", 23},
        {11, 183, "Kitty", 19},        {12, 202, "Pumpkin Spirit", 32}, {13, 234, "Cottagecore", 22},
        {14, 256, "8-Bit", 14},        {15, 270, "Hi-Vis Yellow", 10},
        {0, 280, "Flame Fist", 9},     {1, 289, "Grim Hand", 10},      {2, 299, "Shooting Star", 9},
        {3, 308, "Monsoon", 9},        {4, 317, "Cyber Hand", 8},      {5, 325, "Neon Hand", 10},
        {6, 335, "Star Buddy", 20},    {7, 355, "Ninja Kunai", 8},
    };
    std::vector<Group> groups;
    const auto& p = list();
    // A new group starts whenever the category differs from the previous entry, so a category
    // split into two runs makes two groups; at index 280 the list drops from 15 back to 0 and
    // opens the Flame Fist group.
    for (int i = 0; i < int(p.size()); ++i) {
        if (groups.empty() || groups.back().category != p[i].category)
            groups.push_back({p[i].category, i, p[i].name, 0});
        ++groups.back().count;
    }
    // The last group starts at 355 with 8 entries, so these checks together need exactly 363
    // presets.
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(groups[g].category, expected[g].category);
        EXPECT_EQ(groups[g].first, expected[g].first);
        EXPECT_EQ(groups[g].first_name, expected[g].first_name);
        EXPECT_EQ(groups[g].count, expected[g].count);
    }

    // Each total is the sum of both runs: category 0 is 18 + 9 = 27, category 6 is 12 + 20 = 32;
    // categories 8 to 15 have a single run each.
    const int totals[fx::category_count] = {27, 26, 25, 23, 22, 22, 32, 18, 24, 24, 23, 19, 32, 22, 14, 10};
    int counted[fx::category_count] = {};
    // category is used directly as an index, so it relies on every category being below
    // category_count, as the earlier test checks.
    for (const auto& q : p) ++counted[q.category];
    for (int c = 0; c < fx::category_count; ++c) EXPECT_EQ(counted[c], totals[c]) << "category " << c;
}

TEST(Presets, NamedPartValues) {
    struct Row {
        int index;
        std::string_view name;
        Fx fx;
    };
    // Each row pins index, name and all six parts in the order form, fill, aura, emblem, edge,
    // tint.
    const Row rows[] = {
        {0, "Cursed Flame", {Fo::Arrow, Fi::Ink, Au::Flame, Em::Eye, Ed::Bold, Ti::Crimson}},
        {18, "Void Walker", {Fo::Arrow, Fi::Ink, Au::Smoke, Em::Eye, Ed::Neon, Ti::Void}},
        {34, "Galaxy Swirl", {Fo::Arrow, Fi::Swirl, Au::Sparkles, Em::None, Ed::Thin, Ti::Sunset}},
        {50, "Thunderstrike", {Fo::Arrow, Fi::Ink, Au::Lightning, Em::None, Ed::Neon, Ti::Frost}},
        {64, "Mainframe", {Fo::Arrow, Fi::Circuit, Au::Neon, Em::None, Ed::Neon, Ti::Emerald}},
        {75, "Laser Sight", {Fo::Crosshair, Fi::Gradient, Au::Neon, Em::Core, Ed::Neon, Ti::Crimson}},
        {78, "Neon Sign", {Fo::Arrow, Fi::Hollow, Au::Neon, Em::None, Ed::Neon, Ti::Sakura}},
        {84, "Runway", {Fo::Arrow, Fi::Ink, Au::Neon, Em::None, Ed::Marching, Ti::Toxic}},
        {90, "Bubblegum", {Fo::Arrow, Fi::Gradient, Au::Bubbles, Em::None, Ed::Bold, Ti::Candy}},
        {102, "Katana", {Fo::Blade, Fi::Gradient, Au::None, Em::None, Ed::Thin, Ti::Ghost}},
        {110, "Demon Blade", {Fo::Blade, Fi::Ink, Au::Flame, Em::Eye, Ed::Bold, Ti::Crimson}},
        {112, "Water Dance", {Fo::Kunai, Fi::Water, Au::Bubbles, Em::None, Ed::Neon, Ti::Ocean}},
        {113, "Thunder Step", {Fo::Kunai, Fi::Ink, Au::Lightning, Em::Bolt, Ed::Neon, Ti::Lemon}},
        {114, "Crimson Oath", {Fo::Blade, Fi::Ink, Au::Flame, Em::Eye, Ed::Bold, Ti::Crimson}},
        {136, "Headshot", {Fo::Crosshair, Fi::Gradient, Au::Shockwave, Em::None, Ed::Bold, Ti::Crimson}},
        {137, "Red Dot", {Fo::Crosshair, Fi::Gradient, Au::Neon, Em::Core, Ed::Neon, Ti::Crimson}},
        {160, "Fairy Wand", {Fo::Wand, Fi::Gradient, Au::Sparkles, Em::None, Ed::Thin, Ti::Sakura}},
        {183, "Kitty", {Fo::Cat, Fi::Gradient, Au::Hearts, Em::Face, Ed::Bold, Ti::Pastel}},
        {202, "Pumpkin Spirit", {Fo::Orb, Fi::Gradient, Au::Flame, Em::Face, Ed::Bold, Ti::Halloween}},
        {234, "Cottagecore", {Fo::Leaf, Fi::Gradient, Au::Petals, Em::Flower, Ed::Thin, Ti::Forest}},
        {256, "8-Bit", {Fo::Arrow, Fi::Pixel, Au::None, Em::None, Ed::Bold, Ti::Ghost}},
        {262, "The Code", {Fo::Arrow, Fi::Ink, Au::DataRain, Em::None, Ed::Neon, Ti::Matrix}},
        {270, "Hi-Vis Yellow", {Fo::Arrow, Fi::Gradient, Au::Shockwave, Em::None, Ed::Bold, Ti::Lemon}},
        {272, "Find Me", {Fo::Crosshair, Fi::Gradient, Au::Shockwave, Em::None, Ed::Bold, Ti::Crimson}},
        {280, "Flame Fist", {Fo::Hand, Fi::Ink, Au::Flame, Em::None, Ed::Neon, Ti::Frost}},
        {289, "Grim Hand", {Fo::Hand, Fi::Ink, Au::Smoke, Em::Eye, Ed::Neon, Ti::Ghost}},
        {299, "Shooting Star", {Fo::Star, Fi::Gradient, Au::Trail, Em::None, Ed::Bold, Ti::Lemon}},
        {308, "Monsoon", {Fo::Arrow, Fi::Water, Au::Rain, Em::None, Ed::Thin, Ti::Ocean}},
        {317, "Cyber Hand", {Fo::Hand, Fi::Circuit, Au::Glitch, Em::None, Ed::Neon, Ti::Cyber}},
        {320, "Hacker", {Fo::Arrow, Fi::Ink, Au::DataRain, Em::None, Ed::Neon, Ti::Matrix}},
        {325, "Neon Hand", {Fo::Hand, Fi::Hollow, Au::Neon, Em::None, Ed::Neon, Ti::Cyber}},
        {335, "Star Buddy", {Fo::Star, Fi::Gradient, Au::Sparkles, Em::Face, Ed::Bold, Ti::Lemon}},
        {355, "Ninja Kunai", {Fo::Kunai, Fi::Chrome, Au::None, Em::None, Ed::Bold, Ti::Shadow}},
    };
    const auto& p = list();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(p[r.index].name, r.name);
        EXPECT_EQ(p[r.index].fx, r.fx);
    }
    // The seventh of Big & Clear: parts fixed, name ours.
    EXPECT_EQ(p[276].category, fx::category::BigClear);
    EXPECT_EQ(p[276].fx, (Fx{Fo::Orb, Fi::Glass, Au::Neon, Em::Core, Ed::Neon, Ti::Crimson}));
    EXPECT_FALSE(p[276].name.empty());
}

TEST(Presets, EdgeAuraAndEmblemUse) {
    std::map<FxEdge, int> edges;
    std::vector<std::string_view> marching, bolt;
    for (const auto& p : list()) {
        ++edges[p.fx.edge];
        if (p.fx.edge == FxEdge::Marching) marching.push_back(p.name);
        if (p.fx.emblem == FxEmblem::Bolt) bolt.push_back(p.name);
        // No preset may use RainbowTrail.
        EXPECT_NE(p.fx.aura, FxAura::RainbowTrail) << p.name;
    }
    // 59 + 152 + 151 plus the single Marching preset accounts for all 363 presets, so no preset
    // uses Clean.
    EXPECT_EQ(edges[FxEdge::Clean], 0);
    EXPECT_EQ(edges[FxEdge::Thin], 59);
    EXPECT_EQ(edges[FxEdge::Bold], 152);
    EXPECT_EQ(edges[FxEdge::Neon], 151);
    // Runway is the only preset with the Marching edge, and Thunder Step the only one with the
    // Bolt emblem.
    EXPECT_EQ(marching, std::vector<std::string_view>{"Runway"});
    EXPECT_EQ(bolt, std::vector<std::string_view>{"Thunder Step"});
}

TEST(Presets, UniqueNamesAndExactlyFourSharedEffects) {
    std::set<std::string_view> names;
    // insert returns false on a repeat, so any reused name fails and is reported.
    for (const auto& p : list()) EXPECT_TRUE(names.insert(p.name).second) << "repeated name " << p.name;

    auto key = [](const Fx& f) {
        return std::tuple(f.form, f.fill, f.aura, f.emblem, f.edge, f.tint);
    };
    std::map<decltype(key(Fx{})), std::vector<std::string_view>> by_fx;
    // Equal part tuples gather their names in list order under one key.
    for (const auto& p : list()) by_fx[key(p.fx)].push_back(p.name);
    std::set<std::vector<std::string_view>> shared;
    for (const auto& [fx, holders] : by_fx)
        if (holders.size() > 1) shared.insert(holders);
    // Each pair is in list order, for example Headshot at 136 before Find Me at 272; any other
    // shared effect or a third holder would fail.
    const std::set<std::vector<std::string_view>> expected{
        {"Laser Sight", "Red Dot"},
        {"Demon Blade", "Crimson Oath"},
        {"Headshot", "Find Me"},
        {"The Code", "Hacker"},
    };
    EXPECT_EQ(shared, expected);
}

}  // namespace
