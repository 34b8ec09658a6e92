/*
 * Pins the Motion name tables and the record's equality: 26 variant names in a fixed order with Fx
 * and Sig first, and the 24 built-in effects from Hellfire to Twinkle. MotionKind values index
 * variant_names directly, so the order also fixes what each kind is called. Display names are
 * checked apart from variant names because they differ, and lookups out of range must give empty
 * text. Equality is tested on Motion values built both through the factory functions and by hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "config/motion.h"

namespace {

TEST(MotionNames, TwentySixKindsInTheirFixedOrder) {
    EXPECT_EQ(motion::variant_names.size(), 26u);
    // Twinkle is the last kind, so kind_count is one past it.
    EXPECT_EQ(static_cast<int>(MotionKind::Twinkle) + 1, motion::kind_count);
    EXPECT_EQ(motion::variant_names.front(), "Fx");
    EXPECT_EQ(motion::variant_names[1], "Sig");
    EXPECT_EQ(motion::variant_names.back(), "Twinkle");
    EXPECT_EQ(motion::variant_name(MotionKind::Ripple), "Ripple");
    EXPECT_EQ(motion::variant_names[static_cast<int>(MotionKind::Comet)], "Comet");
    // Kind 26 is past the end; the lookup returns empty text instead of failing.
    EXPECT_EQ(motion::variant_name(static_cast<MotionKind>(26)), "");

    // The set drops duplicates, so an equal size proves every name is distinct.
    std::set<std::string_view> names(motion::variant_names.begin(), motion::variant_names.end());
    EXPECT_EQ(names.size(), motion::variant_names.size());

    // 24 is the 26 kinds minus Fx and Sig.
    ASSERT_EQ(motion::builtin_effects.size(), 24u);
    EXPECT_EQ(motion::builtin_effects.front(), MotionKind::Hellfire);
    EXPECT_EQ(motion::builtin_effects.back(), MotionKind::Twinkle);
    for (MotionKind k : motion::builtin_effects) EXPECT_TRUE(Motion::effect(k).is_builtin_effect());
    EXPECT_FALSE(Motion::of_fx(Fx{}).is_builtin_effect());
    EXPECT_FALSE(Motion::of_sig(3).is_builtin_effect());
}

TEST(MotionNames, DisplayNames) {
    struct Case {
        Motion motion;
        std::string_view shown;
    };
    // Display names differ from JSON names: design 15 shows "Sakura Katana", design 20 shows
    // "Katana", and Ripple shows "Ripple Click".
    const Case cases[] = {
        {Motion::of_fx(Fx{}), "Custom effect"},
        {Motion::of_sig(0), "Frosted Glass"},
        {Motion::of_sig(15), "Sakura Katana"},
        {Motion::of_sig(20), "Katana"},
        {Motion::effect(MotionKind::Hellfire), "Hellfire"},
        {Motion::effect(MotionKind::BlueFlame), "Blue Flame"},
        {Motion::effect(MotionKind::Ripple), "Ripple Click"},
        {Motion::effect(MotionKind::Spinner), "Smooth Spinner"},
        {Motion::effect(MotionKind::PrismRing), "Prism Ring"},
        {Motion::effect(MotionKind::Twinkle), "Twinkle Star"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(motion::display_name(c.motion), c.shown) << motion::variant_name(c.motion.kind);

    // Every effect has its own non-empty name.
    std::set<std::string_view> shown;
    // insert returns false in `.second` on a duplicate, so each display name must be both
    // non-empty and unique.
    for (MotionKind k : motion::builtin_effects) {
        EXPECT_FALSE(motion::effect_display_name(k).empty()) << motion::variant_name(k);
        EXPECT_TRUE(shown.insert(motion::effect_display_name(k)).second) << motion::variant_name(k);
    }
    // Fx has a display name of its own, while Sig and the out-of-range kind give empty text.
    EXPECT_EQ(motion::effect_display_name(MotionKind::Fx), "Custom effect");
    EXPECT_EQ(motion::effect_display_name(MotionKind::Sig), "");
    EXPECT_EQ(motion::effect_display_name(static_cast<MotionKind>(26)), "");
}

TEST(MotionRecord, EqualityComparesOnlyThePayloadOfItsOwnKind) {
    const Fx a{FxForm::Star, FxFill::Galaxy, FxAura::Sparkles, FxEmblem::None, FxEdge::Thin,
               FxTint::Void};
    Fx b = a;
    b.tint = FxTint::Frost;

    // A default Motion equals the Hellfire effect.
    EXPECT_EQ(Motion{}, Motion::effect(MotionKind::Hellfire));
    EXPECT_EQ(Motion::of_fx(a), Motion::of_fx(a));
    EXPECT_NE(Motion::of_fx(a), Motion::of_fx(b));
    EXPECT_EQ(Motion::of_sig(65), Motion::of_sig(65));
    EXPECT_NE(Motion::of_sig(0), Motion::of_sig(1));
    EXPECT_NE(Motion::of_fx(Fx{}), Motion::of_sig(0));
    // The built-in Comet and hand-drawn design 16 ("Comet") never mix.
    EXPECT_NE(Motion::effect(MotionKind::Comet), Motion::of_sig(16));

    // Left-over payloads of another kind do not count.
    EXPECT_EQ((Motion{MotionKind::Orbit, a, 7}), Motion::effect(MotionKind::Orbit));
    // Aggregate order is kind, Fx payload, then design id. With kind Sig only the id 7 counts, and
    // with kind Fx only the Fx counts.
    EXPECT_EQ((Motion{MotionKind::Sig, a, 7}), Motion::of_sig(7));
    EXPECT_EQ((Motion{MotionKind::Fx, a, 7}), Motion::of_fx(a));
}

}  // namespace
