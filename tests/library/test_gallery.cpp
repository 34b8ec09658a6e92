/*
 * Checks the built-in gallery against its fixed layout: five blocks of item kinds in order
 * (signature designs, effect presets, motion effects, pixel animations, stills), named items at
 * known indices, collection assignments and counts, dark tiles, shared default values and repeated
 * names. kind_of sorts an item by its config, looking at the motion's kind first and then at
 * whether it has a pixel animation. gallery() builds the list once and caches it. The last gallery
 * test builds it twice to compare the two lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/sig_names.h"
#include "library/gallery.h"
#include "motion/fx/presets.h"

namespace {

using config::Anim;
using config::Rgba;
using config::Shape;
using library::Collection;
using library::GalleryItem;

const std::vector<GalleryItem>& gallery() {
    // A function-local static builds the list on first use and shares it across every test here.
    static const std::vector<GalleryItem> items = library::builtin_gallery();
    return items;
}

enum class Kind { Sig, Fx, Effect, Anim, Still };

Kind kind_of(const GalleryItem& item) {
    if (item.config.motion) {
        if (item.config.motion->kind == MotionKind::Sig) return Kind::Sig;
        if (item.config.motion->kind == MotionKind::Fx) return Kind::Fx;
        // Any motion kind other than Sig and Fx, such as Hellfire or Twinkle, counts as an effect.
        return Kind::Effect;
    }
    return item.config.anim ? Kind::Anim : Kind::Still;
}

TEST(Gallery, BlocksInOrderWithTheirNamedItems) {
    const auto& g = gallery();
    ASSERT_EQ(g.size(), std::size_t(library::gallery_size));

    struct Block {
        int first, count;
        Kind kind;
    };
    // Block counts 66 + 363 + 24 + 26 + 44 sum to 523, which must equal gallery_size.
    const Block blocks[] = {
        {library::first_sig_design, 66, Kind::Sig},       {library::first_fx_preset, 363, Kind::Fx},
        {library::first_motion_effect, 24, Kind::Effect}, {library::first_pixel_anim, 26, Kind::Anim},
        {library::first_still_preset, 44, Kind::Still},
    };
    int next = 0;
    for (const auto& b : blocks) {
        // Each block starts where the previous one ends, e.g. first_motion_effect = 66 + 363 =
        // 429.
        EXPECT_EQ(b.first, next);
        for (int i = b.first; i < b.first + b.count; ++i) EXPECT_EQ(kind_of(g[i]), b.kind) << "item " << i;
        next += b.count;
    }
    EXPECT_EQ(next, library::gallery_size);

    struct Named {
        int index;
        std::string name;
    };
    // The named indices sit on block edges: 65 and 66 end and start the first two blocks, 428 and
    // 429 the next, and 522 is the very last item.
    const Named named[] = {
        {0, "Red Lacquer"},   {49, "Midnight Run"}, {65, "Sakura Katana"}, {66, "Cursed Flame"},
        {428, "Sun Sword"},   {429, "Hellfire"},    {447, "Ripple Click"}, {449, "Smooth Spinner"},
        {452, "Twinkle Star"}, {453, "Rainbow Arrow"}, {455, "Code Rain"},  {478, "Pixel Rocket"},
        {479, "Classic White"}, {522, "Lime Giant"},
    };
    for (const auto& n : named) EXPECT_EQ(g[n.index].name, n.name) << "item " << n.index;

    // Design ids do not follow position: item 0 shows design 21, item 49 design 3.
    EXPECT_EQ(g[0].config.motion->sig, 21);
    EXPECT_EQ(g[49].config.motion->sig, 3);
    EXPECT_EQ(g[65].config.motion->sig, 15);
    EXPECT_EQ(g[429].config.motion->kind, MotionKind::Hellfire);
    EXPECT_EQ(g[452].config.motion->kind, MotionKind::Twinkle);
    EXPECT_EQ(*g[453].config.anim, Anim::Rainbow);
    EXPECT_EQ(*g[478].config.anim, Anim::Rocket);
}

TEST(Gallery, EveryDesignAndPresetAppearsOnceInItsBlock) {
    const auto& g = gallery();
    std::set<int> ids;
    // Each of the first 66 items names its design, and the set proves all 66 designs are distinct.
    for (int i = 0; i < 66; ++i) {
        const int id = g[i].config.motion->sig;
        ids.insert(id);
        EXPECT_EQ(g[i].name, sig::display_name(id));
        EXPECT_EQ(g[i].collection, library::collection_of_design(id));
    }
    EXPECT_EQ(ids.size(), 66u);

    const auto presets = fx::presets();
    for (int i = 0; i < fx::preset_count; ++i) {
        const auto& item = g[library::first_fx_preset + i];
        EXPECT_EQ(item.name, presets[i].name);
        EXPECT_EQ(item.config.motion->fx, presets[i].fx);
        // A preset's collection comes from its category through the collection_of_category table.
        EXPECT_EQ(item.collection, library::collection_of_category[presets[i].category]);
    }

    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(g[library::first_motion_effect + i].config.motion->kind, motion::builtin_effects[i]);
    // Pixel animations follow the Anim enum's values in order, from Anim(0) to Anim(25).
    for (int i = 0; i < 26; ++i) EXPECT_EQ(*g[library::first_pixel_anim + i].config.anim, Anim(i));
}

TEST(Gallery, DarkTiles) {
    const auto& g = gallery();
    for (int i = 0; i < library::first_still_preset; ++i)
        EXPECT_EQ(g[i].dark, i != 49) << "item " << i << " " << g[i].name;

    std::set<std::string> dark_stills;
    for (int i = library::first_still_preset; i < library::gallery_size; ++i)
        if (g[i].dark) dark_stills.insert(g[i].name);
    const std::set<std::string> expected{"Cyber Cyan", "Synthwave", "Toxic",     "Laser Sight", "Neon Ring", "Plasma Bolt",
                                         "Hologram",   "Ultraviolet", "Red Alert", "Midnight",  "Slim Dark", "Ghost"};
    EXPECT_EQ(dark_stills, expected);
}

TEST(Gallery, CollectionSizes) {
    // Counts per collection index; My cursors holds none, since built-ins never belong to it.
    const int expected[library::collection_count] = {
        0,  20, 8,  3,  3,  3,  3,  3,  3,  20,  // My cursors … Tech Lab
        27, 26, 24, 24, 25, 23, 23, 22, 32, 19,  // Fire … Animals
        32, 22, 14, 18, 24, 26, 6,  31, 9,  6,   // Seasonal … Minimal
        8,  16,                                  // Fun, Big & Clear
    };
    int counted[library::collection_count] = {};
    // Each item's collection, cast to int, indexes the tally.
    for (const auto& item : gallery()) ++counted[int(item.collection)];
    for (int c = 0; c < library::collection_count; ++c)
        EXPECT_EQ(counted[c], expected[c]) << library::collection_names[c];

    // Neon: the 22 presets, then its 9 stills at the very end of the list.
    std::vector<int> neon;
    for (int i = 0; i < library::gallery_size; ++i)
        if (gallery()[i].collection == Collection::Neon) neon.push_back(i);
    // Neon's 31 items in list order are its 22 effect presets followed by 9 stills, so its stills
    // sit in the final block.
    ASSERT_EQ(neon.size(), 31u);
    for (int k = 0; k < 22; ++k) EXPECT_EQ(kind_of(gallery()[neon[k]]), Kind::Fx);
    for (int k = 22; k < 31; ++k) EXPECT_EQ(kind_of(gallery()[neon[k]]), Kind::Still);
}

TEST(Gallery, SizesSpeedsHuesAndTheOneRotation) {
    int rotated = 0;
    for (const auto& item : gallery()) {
        SCOPED_TRACE(item.name);
        const Kind k = kind_of(item);
        if (k == Kind::Sig || k == Kind::Fx || k == Kind::Effect) {
            // Stills are left out of the size check because their sizes vary, e.g. Cyber Cyan at
            // 32.
            EXPECT_EQ(item.config.size, 40.0f);
        } else if (k == Kind::Anim) {
            EXPECT_EQ(item.config.size, 34.0f);
        }
        EXPECT_EQ(item.config.anim_speed, 1.0f);
        EXPECT_EQ(item.config.anim_hue, 0.0f);
        EXPECT_FALSE(item.config.art);
        EXPECT_FALSE(item.config.image_path);
        // Exactly one item is rotated, the still Bubblegum by 15 degrees.
        if (item.config.rotation != 0.0f) {
            ++rotated;
            EXPECT_EQ(item.name, "Bubblegum");
            EXPECT_EQ(kind_of(item), Kind::Still);
            EXPECT_EQ(item.config.rotation, 15.0f);
        }
    }
    EXPECT_EQ(rotated, 1);
}

// A few stills against their rows, one per kind of value the rows set.
TEST(Gallery, StillDesignValues) {
    const auto& g = gallery();
    // The search covers only the stills block. A missing name fails the test and returns item 0's
    // config, so the remaining checks still run.
    auto still = [&](const std::string& name) -> const config::CursorConfig& {
        for (int i = library::first_still_preset; i < library::gallery_size; ++i)
            if (g[i].name == name) return g[i].config;
        ADD_FAILURE() << name;
        return g.front().config;
    };

    const config::CursorConfig plain;
    // Classic White is a default-constructed config, field for field.
    EXPECT_EQ(still("Classic White"), plain);

    const auto& glacier = still("Glacier");  // gradient from the default fill
    EXPECT_EQ(glacier.fill, (Rgba{255, 255, 255, 255}));
    // Glacier keeps the default white fill and adds a gradient towards its second fill.
    EXPECT_TRUE(glacier.gradient);
    EXPECT_EQ(glacier.fill2, (Rgba{140, 215, 255, 255}));
    EXPECT_EQ(glacier.outline, (Rgba{30, 80, 130, 255}));

    const auto& cyan = still("Cyber Cyan");
    EXPECT_EQ(cyan.shape, Shape::Dart);
    EXPECT_EQ(cyan.size, 32.0f);
    EXPECT_EQ(cyan.outline_width, 1.0f);
    EXPECT_FALSE(cyan.shadow);
    EXPECT_TRUE(cyan.glow);
    EXPECT_EQ(cyan.glow_color, (Rgba{0, 220, 255, 255}));
    EXPECT_EQ(cyan.glow_size, 7.0f);
    EXPECT_FALSE(cyan.gradient);

    const auto& spot = still("Spotlight");
    EXPECT_EQ(spot.shape, Shape::Ring);
    EXPECT_EQ(spot.fill, (Rgba{255, 225, 0, 160}));
    EXPECT_EQ(spot.outline, (Rgba{0, 0, 0, 120}));
    EXPECT_EQ(spot.thickness, 0.2f);
    EXPECT_EQ(spot.shadow_opacity, 0.35f);

    EXPECT_EQ(still("Neon Ring").glow_size, 6.5f);
    EXPECT_EQ(still("Outline Only").fill, (Rgba{255, 255, 255, 0}));
}

TEST(Gallery, RepeatedNames) {
    std::map<std::string, int> uses;
    for (const auto& item : gallery()) ++uses[item.name];
    int repeated = 0;
    for (const auto& [name, n] : uses) {
        EXPECT_LE(n, 3) << name;
        if (n > 1) ++repeated;
    }
    // Twenty names are shared by more than one item, and none by more than three.
    EXPECT_EQ(repeated, 20);
    EXPECT_EQ(uses["Comet"], 3);
    EXPECT_EQ(uses["Aurora"], 2);
    EXPECT_EQ(uses["Inferno"], 2);
    // The seventh Big & Clear preset's name belongs to no other item.
    EXPECT_EQ(uses[gallery()[library::first_fx_preset + 276].name], 1);
}

TEST(Gallery, TwoCallsGiveEqualLists) {
    const auto a = library::builtin_gallery();
    const auto b = library::builtin_gallery();
    ASSERT_EQ(a.size(), b.size());
    // Building the gallery twice gives item-for-item equal lists.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "item " << i;
}

TEST(Collections, NamesAndDesignGroups) {
    EXPECT_EQ(library::collection_name(Collection::MyCursors), "My cursors");
    EXPECT_EQ(library::collection_name(Collection::Neon), "Neon");
    EXPECT_EQ(library::collection_name(Collection::BigClear), "Big & Clear");
    for (int id = 0; id < sig::design_count; ++id)
        EXPECT_EQ(library::collection_name(library::collection_of_design(id)), sig::collection_name(id)) << id;
    // Designs 19 and 20 sit on the Signature–Samurai boundary; 65, the last design, is in Tech
    // Lab.
    EXPECT_EQ(library::collection_of_design(19), Collection::Signature);
    EXPECT_EQ(library::collection_of_design(20), Collection::Samurai);
    EXPECT_EQ(library::collection_of_design(65), Collection::TechLab);
}

}  // namespace
