/*
 * Checks the sig design tables: each of the 66 designs has a non-empty alphanumeric JSON name and
 * a display name, both unique; sample ids are checked for their names and collection; collections
 * are contiguous runs of ids of given sizes; and ids outside the table give empty names and -1.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string_view>

#include "config/sig_names.h"

namespace {

TEST(SigNames, SixtySixUniqueJsonAndDisplayNames) {
    ASSERT_EQ(sig::json_names.size(), 66u);
    std::set<std::string_view> json, shown;
    // isalnum is given unsigned char because a negative char value is undefined for it.
    for (int id = 0; id < sig::design_count; ++id) {
        const std::string_view name = sig::json_names[id];
        EXPECT_FALSE(name.empty()) << id;
        for (char c : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;
        EXPECT_TRUE(json.insert(name).second) << "duplicate JSON name " << name;
        EXPECT_FALSE(sig::display_name(id).empty()) << id;
        EXPECT_TRUE(shown.insert(sig::display_name(id)).second)
            << "duplicate display name " << sig::display_name(id);
    }
}

TEST(SigNames, SpotChecksAgainstTheTable) {
    struct Case {
        int id;
        std::string_view json, shown, collection;
    };
    const Case cases[] = {
        {0, "Glass", "Frosted Glass", "Signature"},
        {6, "Sword", "Knight's Sword", "Signature"},
        {15, "Katana", "Sakura Katana", "Signature"},  // the two swords
        {19, "Gold", "Solid Gold", "Signature"},
        {20, "Blade", "Katana", "Samurai"},
        {27, "Moonsteel", "Moonsteel", "Samurai"},
        {28, "Carbon", "Carbon Stripe", "Pit Lane"},
        {33, "IronSpire", "Iron Spire", "Cathedral"},
        {35, "Nigiri", "Salmon Nigiri", "Sushi Counter"},
        {39, "KintsugiPorcelain", "Porcelain Kintsugi", "Kintsugi"},
        {40, "Rack", "Triangle Rack", "Pool Hall"},
        {45, "Teal", "Translucent Teal", "Retro Desktop"},
        {46, "CathodeRay", "Cathode Ray", "Tech Lab"},
        {48, "DialUp", "Dial Up", "Tech Lab"},
        {51, "EInk", "E-Ink", "Tech Lab"},
        {65, "LaserPrism", "Laser Prism", "Tech Lab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(sig::json_names[c.id], c.json);
        EXPECT_EQ(sig::display_name(c.id), c.shown);
        EXPECT_EQ(sig::collection_name(c.id), c.collection);
    }
}

TEST(SigNames, CollectionsAreContiguousRunsOfTheGivenSizes) {
    // The sizes sum to 66, so collection_starts reads 0, 20, 28, 31, 34, 37, 40, 43, 46, 66; id 28
    // starts Pit Lane and ids 46 to 65 form Tech Lab, as the spot checks show.
    const int sizes[sig::collection_count] = {20, 8, 3, 3, 3, 3, 3, 3, 20};
    EXPECT_EQ(sig::collection_starts.front(), 0);
    EXPECT_EQ(sig::collection_starts.back(), sig::design_count);
    for (int c = 0; c < sig::collection_count; ++c)
        EXPECT_EQ(sig::collection_starts[c + 1] - sig::collection_starts[c], sizes[c])
            << sig::collection_names[c];

    // Walking the ids in order, the collection may only stay the same or step up by one, and it
    // must end at the last collection.
    int previous = 0;
    for (int id = 0; id < sig::design_count; ++id) {
        const int c = sig::collection_of(id);
        EXPECT_TRUE(c == previous || c == previous + 1) << id;
        previous = c;
    }
    EXPECT_EQ(previous, sig::collection_count - 1);
}

TEST(SigNames, IdsOutsideTheTableGiveNothing) {
    // -1 is below the table, 66 is one past the last id, and 255 is far beyond it.
    for (int id : {-1, 66, 255}) {
        EXPECT_EQ(sig::display_name(id), "") << id;
        EXPECT_EQ(sig::collection_of(id), -1) << id;
        EXPECT_EQ(sig::collection_name(id), "") << id;
    }
}

}  // namespace
