/*
 * Checks the static catalogue of click effect kinds against itself: the JSON names, display names,
 * category ranges, durations and the off marker. Kinds are numbered 0 to 56 in enum order with
 * Swirl last, and the helper kind() casts an index back to the enum so tables indexed by number
 * can be compared with lookups by kind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "config/click_effect.h"

namespace {

ClickEffect kind(int i) { return static_cast<ClickEffect>(i); }

// Every JSON name is unique and 3 to 9 characters long, variant_name and all_kinds agree with the
// index, and the default kind is InkRipple at index 0.
TEST(ClickEffectCatalogue, FiftySevenUniqueNamesTheMatcherCanSelectByLength) {
    ASSERT_EQ(clickfx::variant_names.size(), 57u);
    EXPECT_EQ(static_cast<int>(ClickEffect::Swirl) + 1, clickfx::kind_count);
    std::set<std::string_view> names;
    for (int i = 0; i < clickfx::kind_count; ++i) {
        const std::string_view name = clickfx::variant_names[i];
        EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
        EXPECT_GE(name.size(), 3u) << name;
        EXPECT_LE(name.size(), 9u) << name;
        EXPECT_EQ(clickfx::variant_name(kind(i)), name);
        EXPECT_EQ(clickfx::all_kinds[i], kind(i));
    }
    EXPECT_EQ(clickfx::default_kind, ClickEffect::InkRipple);
    EXPECT_EQ(static_cast<int>(clickfx::default_kind), 0);
}

TEST(ClickEffectCatalogue, SpotChecksAgainstTheTable) {
    struct Case {
        ClickEffect k;
        int index;
        std::string_view json, shown;
        int category;
        int ms;
    };
    const Case cases[] = {
        {ClickEffect::InkRipple, 0, "InkRipple", "Ink ripple", 0, 560},
        {ClickEffect::Halo, 4, "Halo", "Halo", 0, 600},
        {ClickEffect::Ping, 8, "Ping", "Ping", 0, 800},
        {ClickEffect::Burst, 9, "Burst", "Burst", 1, 380},
        {ClickEffect::Confetti, 12, "Confetti", "Confetti", 1, 1000},
        {ClickEffect::Fairy, 24, "Fairy", "Fairy trail", 2, 900},
        {ClickEffect::Pop, 25, "Pop", "Pop", 3, 360},
        {ClickEffect::Bracket, 33, "Bracket", "Focus", 3, 450},
        {ClickEffect::Snow, 38, "Snow", "Snow", 4, 1100},
        {ClickEffect::Leaves, 41, "Leaves", "Leaves", 4, 1100},
        {ClickEffect::LockOn, 49, "LockOn", "Lock on", 5, 560},
        {ClickEffect::Notes, 50, "Notes", "Music notes", 6, 1000},
        {ClickEffect::Plus, 55, "Plus", "Plus one", 6, 650},
        {ClickEffect::Swirl, 56, "Swirl", "Swirl", 6, 650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(static_cast<int>(c.k), c.index);
        EXPECT_EQ(clickfx::variant_names[c.index], c.json);
        EXPECT_EQ(clickfx::display_name(c.k), c.shown);
        EXPECT_EQ(clickfx::category(c.k), c.category);
        // The integer category() and the enum category_of() must give the same number.
        EXPECT_EQ(static_cast<int>(clickfx::category_of(c.k)), c.category);
        EXPECT_EQ(clickfx::duration_ms(c.k), c.ms);
    }
    EXPECT_EQ(clickfx::category_names[clickfx::category(ClickEffect::Swirl)], "Fun");
}

// Display names must be non-empty and unique too; only the eight kinds listed carry a display name
// unlike their JSON name.
TEST(ClickEffectCatalogue, ExactlyEightDisplayNamesDifferFromTheJsonNames) {
    std::set<ClickEffect> differing;
    std::set<std::string_view> shown;
    for (ClickEffect k : clickfx::all_kinds) {
        EXPECT_FALSE(clickfx::display_name(k).empty());
        EXPECT_TRUE(shown.insert(clickfx::display_name(k)).second) << clickfx::display_name(k);
        if (clickfx::display_name(k) != clickfx::variant_name(k)) differing.insert(k);
    }
    const std::set<ClickEffect> expected = {
        ClickEffect::InkRipple, ClickEffect::DoubleTap, ClickEffect::Fairy, ClickEffect::Bracket,
        ClickEffect::LockOn,    ClickEffect::Notes,     ClickEffect::Splat, ClickEffect::Plus,
    };
    EXPECT_EQ(differing, expected);
}

// category_starts holds one more entry than there are categories: 0 first, 57 last, with each gap
// a category's size, 9 + 9 + 7 + 12 + 7 + 6 + 7 = 57.
TEST(ClickEffectCatalogue, CategoriesAreContiguousWithTheirSizes) {
    const int sizes[clickfx::category_count] = {9, 9, 7, 12, 7, 6, 7};
    const std::string_view names[clickfx::category_count] = {
        "Ripples", "Bursts", "Sparkles", "Shapes", "Nature", "Tech", "Fun"};
    EXPECT_EQ(clickfx::category_starts.front(), 0);
    EXPECT_EQ(clickfx::category_starts.back(), clickfx::kind_count);
    for (int c = 0; c < clickfx::category_count; ++c) {
        SCOPED_TRACE(names[c]);
        EXPECT_EQ(clickfx::category_names[c], names[c]);
        EXPECT_EQ(clickfx::category_starts[c + 1] - clickfx::category_starts[c], sizes[c]);
        for (int i = clickfx::category_starts[c]; i < clickfx::category_starts[c + 1]; ++i)
            EXPECT_EQ(clickfx::category(kind(i)), c) << clickfx::variant_names[i];
    }
}

// Each duration lies in 360–1100 ms and their sum is pinned to 38300.
TEST(ClickEffectCatalogue, DurationsStayInTheirRange) {
    unsigned total = 0;
    for (ClickEffect k : clickfx::all_kinds) {
        EXPECT_GE(clickfx::duration_ms(k), 360) << clickfx::variant_name(k);
        EXPECT_LE(clickfx::duration_ms(k), 1100) << clickfx::variant_name(k);
        total += clickfx::duration_ms(k);
    }
    // Sum of the whole duration column: a changed or shifted row shows here.
    EXPECT_EQ(total, 38300u);
}

// The off marker and the index 57 past the table both read as no kind: category −1, empty names
// and 0 ms.
TEST(ClickEffectCatalogue, TheOffMarkerIsNoKind) {
    const ClickEffect off = static_cast<ClickEffect>(clickfx::off);
    EXPECT_EQ(clickfx::category(off), -1);
    EXPECT_EQ(clickfx::display_name(off), "");
    EXPECT_EQ(clickfx::duration_ms(off), 0);
    EXPECT_EQ(clickfx::variant_name(off), "");
    EXPECT_EQ(clickfx::display_name(kind(57)), "");
}

}  // namespace
