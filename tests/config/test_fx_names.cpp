/*
 * Checks the fx name and label tables against their six enums. rows<E> turns a part's name table
 * into one Row per value 0..N-1: it casts each index to the enum and asks fx::name and fx::label
 * for its text. parts() bundles those rows with the part's count, its last declared value and the
 * values expected to carry a label other than their name. The tests then check the counts, the
 * uniqueness and spelling of names, the relabelled sets, spot values, empty text past each enum,
 * and the default and equality of the Fx record.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/fx.h"

namespace {

// Every variant of part E, in value order, with its JSON name and label.
struct Row {
    int value;
    std::string_view name;
    std::string_view label;
};

// The row count follows the table's length N, and each index is cast straight to E. This assumes
// the enum's values run 0..N-1 with no gaps, which the first test checks.
template <class E, std::size_t N>
std::vector<Row> rows(const std::array<std::string_view, N>& names) {
    std::vector<Row> out;
    for (std::size_t i = 0; i < N; ++i) {
        const E v = static_cast<E>(i);
        out.push_back({static_cast<int>(i), fx::name(v), fx::label(v)});
    }
    return out;
}

struct Part {
    const char* what;
    std::vector<Row> rows;
    int count;
    int last_enum_value;  // value of the enum's last declared variant
    // Values whose label differs from the JSON name; a table that slipped by
    // one row would show many more.
    std::set<int> relabelled;
};

std::vector<Part> parts() {
    return {
        {"form", rows<FxForm>(fx::form_names), fx::form_count, static_cast<int>(FxForm::Paw), {}},
        {"fill", rows<FxFill>(fx::fill_names), fx::fill_count, static_cast<int>(FxFill::Pixel),
         {static_cast<int>(FxFill::Swirl), static_cast<int>(FxFill::Veins)}},
        {"aura", rows<FxAura>(fx::aura_names), fx::aura_count, static_cast<int>(FxAura::Vortex),
         {1, 2, 3, 6, 9, 20, 21, 24, 25}},
        {"emblem", rows<FxEmblem>(fx::emblem_names), fx::emblem_count,
         static_cast<int>(FxEmblem::Bolt),
         {static_cast<int>(FxEmblem::Face), static_cast<int>(FxEmblem::Sparkle),
          static_cast<int>(FxEmblem::Crescent)}},
        {"edge", rows<FxEdge>(fx::edge_names), fx::edge_count, static_cast<int>(FxEdge::Marching),
         {static_cast<int>(FxEdge::Clean)}},
        {"tint", rows<FxTint>(fx::tint_names), fx::tint_count, static_cast<int>(FxTint::Ivory),
         {static_cast<int>(FxTint::RoseGold), static_cast<int>(FxTint::Y2k)}},
    };
}

TEST(FxNames, CountsMatchTheEnumsAndTheRecordKeepsSixBytes) {
    EXPECT_EQ(fx::form_count, 18);
    EXPECT_EQ(fx::fill_count, 18);
    EXPECT_EQ(fx::aura_count, 27);
    EXPECT_EQ(fx::emblem_count, 11);
    EXPECT_EQ(fx::edge_count, 5);
    EXPECT_EQ(fx::tint_count, 31);
    for (const Part& p : parts()) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(p.last_enum_value + 1, p.count);
        EXPECT_EQ(static_cast<int>(p.rows.size()), p.count);
    }
    // Six bytes for six parts means each part is stored in a single byte, and every count here
    // fits in one.
    EXPECT_EQ(sizeof(Fx), 6u);
}

TEST(FxNames, NamesAndLabelsAreUniqueWithinEachPart) {
    for (const Part& p : parts()) {
        SCOPED_TRACE(p.what);
        std::set<std::string_view> names, labels;
        for (const Row& r : p.rows) {
            EXPECT_FALSE(r.name.empty()) << r.value;
            EXPECT_FALSE(r.label.empty()) << r.value;
            // Set insertion reports a repeat, so a name or label shared within a part fails at its
            // second row.
            EXPECT_TRUE(names.insert(r.name).second) << "duplicate name " << r.name;
            EXPECT_TRUE(labels.insert(r.label).second) << "duplicate label " << r.label;
            // Names are identifiers in files: no spaces or punctuation.
            for (char c : r.name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << r.name;
        }
    }
}

TEST(FxNames, OnlyTheKnownVariantsHaveLabelsOtherThanTheirNames) {
    for (const Part& p : parts()) {
        SCOPED_TRACE(p.what);
        std::set<int> relabelled;
        // The whole set of values with a differing label is compared, so both an extra relabel and
        // a missing one fail.
        for (const Row& r : p.rows)
            if (r.name != r.label) relabelled.insert(r.value);
        EXPECT_EQ(relabelled, p.relabelled);
    }
}

TEST(FxNames, SpotChecksAgainstTheTables) {
    struct Case {
        std::string_view name, expected_name, label, expected_label;
    };
    const Case cases[] = {
        {fx::name(FxForm::Arrow), "Arrow", fx::label(FxForm::Arrow), "Arrow"},
        {fx::name(FxForm::Crosshair), "Crosshair", fx::label(FxForm::Crosshair), "Crosshair"},
        {fx::name(FxFill::Hollow), "Hollow", fx::label(FxFill::Hollow), "Hollow"},
        {fx::name(FxFill::Swirl), "Swirl", fx::label(FxFill::Swirl), "Vortex"},
        {fx::name(FxFill::Veins), "Veins", fx::label(FxFill::Veins), "Molten"},
        {fx::name(FxAura::Smoke), "Smoke", fx::label(FxAura::Smoke), "Dark smoke"},
        {fx::name(FxAura::DataRain), "DataRain", fx::label(FxAura::DataRain), "Data rain"},
        {fx::name(FxAura::Notes), "Notes", fx::label(FxAura::Notes), "Music"},
        {fx::name(FxEmblem::Sparkle), "Sparkle", fx::label(FxEmblem::Sparkle), "Star"},
        {fx::name(FxEmblem::Crescent), "Crescent", fx::label(FxEmblem::Crescent), "Moon"},
        {fx::name(FxEdge::Clean), "Clean", fx::label(FxEdge::Clean), "None"},
        {fx::name(FxTint::Y2k), "Y2k", fx::label(FxTint::Y2k), "Y2K"},
        {fx::name(FxTint::RoseGold), "RoseGold", fx::label(FxTint::RoseGold), "Rose Gold"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, c.expected_name);
        EXPECT_EQ(c.label, c.expected_label) << c.name;
    }
    // Positions the preset table relies on.
    EXPECT_EQ(static_cast<int>(FxFill::Swirl), 6);
    EXPECT_EQ(static_cast<int>(FxAura::Vortex), 26);
    EXPECT_EQ(static_cast<int>(FxTint::Y2k), 28);
    // Reading the name back through a cast from the bare number ties the value 28 itself to its
    // table row.
    EXPECT_EQ(fx::name(static_cast<FxTint>(28)), "Y2k");
}

TEST(FxNames, ValuesOutsideAnEnumGiveEmptyText) {
    // 18 and 5 are exactly form_count and edge_count, the first values past each enum, and 255 is
    // the largest one-byte value.
    EXPECT_EQ(fx::name(static_cast<FxForm>(18)), "");
    EXPECT_EQ(fx::label(static_cast<FxEdge>(5)), "");
    EXPECT_EQ(fx::label(static_cast<FxTint>(255)), "");
}

TEST(FxRecord, DefaultIsVariantZeroOfEveryPartAndEqualityLooksAtAllSix) {
    // A default Fx is variant zero of each of the six parts.
    const Fx def{};
    EXPECT_EQ(def, (Fx{FxForm::Arrow, FxFill::Hollow, FxAura::None, FxEmblem::None,
                       FxEdge::Clean, FxTint::Inferno}));

    const Fx base{FxForm::Blade, FxFill::Plasma, FxAura::Flame, FxEmblem::Eye, FxEdge::Neon,
                  FxTint::Void};
    EXPECT_EQ(base, base);
    Fx other = base;
    // Each part is changed alone and then restored, so equality is shown to look at every one of
    // the six.
    other.form = FxForm::Orb;   EXPECT_NE(base, other); other = base;
    other.fill = FxFill::Ink;   EXPECT_NE(base, other); other = base;
    other.aura = FxAura::Snow;  EXPECT_NE(base, other); other = base;
    other.emblem = FxEmblem::Gem; EXPECT_NE(base, other); other = base;
    other.edge = FxEdge::Bold;  EXPECT_NE(base, other); other = base;
    other.tint = FxTint::Ivory; EXPECT_NE(base, other);
}

}  // namespace
