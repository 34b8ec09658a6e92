// Names in JSON: Motion, Fx and its parts, Sig and ClickEffect.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/enum_json.h"
#include "config/motion_json.h"
#include "field_cases.h"

namespace {

using config::JsonLayout;
using config::JsonReader;
using config::JsonWriter;

// Reads one whole value with `read`; the value, or the reader's message.
template <class T>
std::pair<bool, std::string> read_text(std::string_view text, T& out,
                                       bool (*read)(JsonReader&, T&)) {
    JsonReader r(text);
    // Success needs both the read and `r.end()`, so a valid value followed by more text still
    // counts as a failure.
    bool ok = read(r, out) && r.end();
    // On success the message is empty. On failure it is the reader's own text, which the tests
    // compare word for word, position included.
    return {ok, ok ? "" : r.error_text()};
}

using config_test::one_of;

// Runs a write callback against a fresh compact writer and returns the text, so expected strings
// carry no whitespace.
std::string compact(const std::function<void(JsonWriter&)>& write) {
    JsonWriter w(JsonLayout::Compact);
    write(w);
    return w.take();
}

// Each accepted spelling of a Motion: a bare variant name, the same name as a one-key object
// holding null, Sig with a design name in bare or object form, and Fx as a six-element array. The
// array takes its parts in the order form, fill, aura, emblem, edge, tint.
TEST(MotionJson, ReadsEveryAcceptedForm) {
    struct Case {
        const char* text;
        Motion motion;
    };
    // The Sig rows tie design names to ids: Comet is 16, Glass is 0 and Gold is 19. A bare "Comet"
    // is the built-in effect, while {"Sig":"Comet"} is design 16, and the two must stay apart.
    const Case cases[] = {
        {R"("Twinkle")", Motion::effect(MotionKind::Twinkle)},
        {R"("Comet")", Motion::effect(MotionKind::Comet)},
        {R"({"Comet":null})", Motion::effect(MotionKind::Comet)},
        {R"({"Sig":"Comet"})", Motion::of_sig(16)},
        {R"({"Sig":"Glass"})", Motion::of_sig(0)},
        {R"( { "Sig" : { "Gold" : null } } )", Motion::of_sig(19)},
        {R"({"Fx":["Paw","Ink","None","Eye","Clean","Y2k"]})",
         Motion::of_fx(Fx{FxForm::Paw, FxFill::Ink, FxAura::None, FxEmblem::Eye, FxEdge::Clean, FxTint::Y2k})},
    };
    // ASSERT stops at the first unreadable text, so EXPECT_EQ never compares a Motion the reader
    // left half filled.
    for (const auto& c : cases) {
        Motion m;
        auto [ok, error] = read_text<Motion>(c.text, m, config::deserialize_motion);
        ASSERT_TRUE(ok) << c.text << ": " << error;
        EXPECT_EQ(m, c.motion) << c.text;
    }
}

// Texts that must not read as a Motion, each paired with the reader's exact message and position.
TEST(MotionJson, RefusesWhatIsNotAMotion) {
    // The list of names after "expected" is built from motion::variant_names, so adding or
    // renaming a variant changes every expected message with it.
    const std::string all = one_of(motion::variant_names);
    struct Case {
        const char* text;
        std::string message;
    };
    // Names are case sensitive, and "Glass" is a Sig design, not a Motion variant. Sig and Fx need
    // a payload, so their bare names fail. A second key is refused at column 13, just after the
    // first payload's null. Numbers and null at the top fail at column 1, and empty text fails at
    // column 0.
    const Case cases[] = {
        {R"("twinkle")", "unknown variant `twinkle`, expected " + all + " at line 1 column 9"},
        {R"({"Glass":"x"})", "unknown variant `Glass`, expected " + all + " at line 1 column 8"},
        {R"("Sig")", "invalid type: unit variant, expected newtype variant"},
        {R"("Fx")", "invalid type: unit variant, expected newtype variant"},
        {R"({"Comet":1})", "invalid type: integer `1`, expected unit at line 1 column 10"},
        {R"({"Comet":null,"Orbit":null})", "expected value at line 1 column 13"},
        {R"({"Comet":null)", "EOF while parsing an object at line 1 column 13"},
        {R"({"Sig":"Gold","x":1})", "expected value at line 1 column 13"},
        {"17", "expected value at line 1 column 1"},
        {"null", "expected value at line 1 column 1"},
        {"", "EOF while parsing a value at line 1 column 0"},
    };
    // EXPECT_FALSE rather than ASSERT lets every row report, even after one of them wrongly
    // succeeds.
    for (const auto& c : cases) {
        Motion m;
        auto [ok, error] = read_text<Motion>(c.text, m, config::deserialize_motion);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
}

// Writing uses JSON names: design 65 is written as LaserPrism inside a Sig object, and a built-in
// effect is a bare string. Fx is written in object form with field names, even though the array
// form is also read. The last row also shows the defaults of Fx{}: Arrow, Hollow, None, None,
// Clean and Inferno.
TEST(MotionJson, WritesNamesNotDisplayNames) {
    EXPECT_EQ(compact([](JsonWriter& w) { config::serialize_motion(w, Motion::of_sig(65)); }),
              R"({"Sig":"LaserPrism"})");
    EXPECT_EQ(compact([](JsonWriter& w) { config::serialize_motion(w, Motion::effect(MotionKind::Ripple)); }),
              R"("Ripple")");
    EXPECT_EQ(compact([](JsonWriter& w) { config::serialize_motion(w, Motion::of_fx(Fx{})); }),
              R"({"Fx":{"form":"Arrow","fill":"Hollow","aura":"None","emblem":"None","edge":"Clean","tint":"Inferno"}})");
}

// Every Motion is written and then read back, and must compare equal in both layouts.
TEST(MotionJson, EveryMotionRoundTrips) {
    std::vector<Motion> motions;
    // k starts at 2 because kinds 0 and 1 are Fx and Sig (the order MotionNames checks). Those two
    // need a payload, so they are added below.
    for (int k = 2; k < motion::kind_count; ++k) motions.push_back(Motion::effect(static_cast<MotionKind>(k)));
    // Design ids run from 0 to design_count - 1, each wrapped as a Sig motion.
    for (int id = 0; id < sig::design_count; ++id) motions.push_back(Motion::of_sig(static_cast<std::uint8_t>(id)));
    // Every variant of every part appears in at least one Fx.
    for (int i = 0; i < 31; ++i) {
        // i % count cycles each part through its variants. Thirty-one rounds reach every variant
        // only while each part count is at most 31; a part with 6 variants, for example, sees each
        // one at least five times.
        motions.push_back(Motion::of_fx(Fx{static_cast<FxForm>(i % fx::form_count),
                                           static_cast<FxFill>(i % fx::fill_count),
                                           static_cast<FxAura>(i % fx::aura_count),
                                           static_cast<FxEmblem>(i % fx::emblem_count),
                                           static_cast<FxEdge>(i % fx::edge_count),
                                           static_cast<FxTint>(i % fx::tint_count)}));
    }
    // The pretty layout adds newlines and indentation, which the reader must skip in every
    // position the writer puts them.
    for (auto layout : {JsonLayout::Compact, JsonLayout::Pretty}) {
        for (const auto& m : motions) {
            JsonWriter w(layout);
            config::serialize_motion(w, m);
            Motion back;
            // The text is read through `w.text()`, so the same writer's output also feeds the
            // failure messages.
            auto [ok, error] = read_text<Motion>(w.text(), back, config::deserialize_motion);
            ASSERT_TRUE(ok) << w.text() << ": " << error;
            EXPECT_EQ(back, m) << w.text();
        }
    }
}

// Five spellings of one Fx: the object form, the array form in fixed part order, the object with
// its keys reversed, the object with an unknown key whose nested value is skipped, and a part
// given as a one-key object with null.
TEST(FxJson, ObjectAndArrayFormsReadAlike) {
    const Fx want{FxForm::Arrow, FxFill::Ink, FxAura::None, FxEmblem::None, FxEdge::Clean, FxTint::Inferno};
    for (const char* text : {
             R"({"form":"Arrow","fill":"Ink","aura":"None","emblem":"None","edge":"Clean","tint":"Inferno"})",
             R"(["Arrow","Ink","None","None","Clean","Inferno"])",
             R"({"tint":"Inferno","edge":"Clean","emblem":"None","aura":"None","fill":"Ink","form":"Arrow"})",
             R"({"form":"Arrow","extra":{"a":[1,2]},"fill":"Ink","aura":"None","emblem":"None","edge":"Clean","tint":"Inferno"})",
             R"({"form":"Arrow","fill":{"Ink":null},"aura":"None","emblem":"None","edge":"Clean","tint":"Inferno"})",
         }) {
        // The read starts from form Paw, unlike `want`, so a read that left form untouched would
        // show up.
        Fx fx{FxForm::Paw};
        auto [ok, error] = read_text<Fx>(text, fx, config::deserialize_fx);
        ASSERT_TRUE(ok) << text << ": " << error;
        EXPECT_EQ(fx, want) << text;
    }
}

TEST(FxJson, RefusesIncompleteOrMisspeltEffects) {
    // Five of the six fields, without braces and without tint, for building the missing-field row.
    const std::string six = R"("form":"Arrow","fill":"Ink","aura":"None","emblem":"None","edge":"Clean")";
    struct Case {
        std::string text;
        std::string message;
    };
    // A missing field is reported at the closing brace, once all keys have been seen. In the first
    // row the brace is byte 74: 72 bytes of `six` plus the two braces. A duplicate is caught at
    // the second key. Array lengths are checked at the closing bracket (column 2 for []), but a
    // seventh element is trailing characters. A bare string or boolean fails as "expected struct
    // Fx".
    const Case cases[] = {
        {"{" + six + "}", "missing field `tint` at line 1 column 74"},
        {R"({"form":"Arrow","aura":"None","emblem":"None","edge":"Clean"})", "missing field `fill` at line 1 column 61"},
        {R"({"form":"Arrow","form":"Arrow"})", "duplicate field `form` at line 1 column 22"},
        {R"({"form":"arrow"})", "unknown variant `arrow`, expected " + one_of(fx::form_names) + " at line 1 column 15"},
        {R"({"fill":{"Glass":1}})", "invalid type: integer `1`, expected unit at line 1 column 18"},
        {"[]", "invalid length 0, expected struct Fx with 6 elements at line 1 column 2"},
        {R"(["Arrow","Ink","None","None","Clean"])", "invalid length 5, expected struct Fx with 6 elements at line 1 column 37"},
        {R"(["Arrow","Ink","None","None","Clean","Inferno","Inferno"])", "trailing characters at line 1 column 48"},
        {R"(["Arrow","Ink","None","None","Clean","Inferno",])", "trailing comma at line 1 column 48"},
        {R"("Arrow")", "invalid type: string \"Arrow\", expected struct Fx at line 1 column 7"},
        {"true", "invalid type: boolean `true`, expected struct Fx at line 1 column 4"},
    };
    for (const auto& c : cases) {
        Fx fx;
        auto [ok, error] = read_text<Fx>(c.text, fx, config::deserialize_fx);
        EXPECT_FALSE(ok) << c.text;
        EXPECT_EQ(error, c.message) << c.text;
    }
    // Equality includes tint: two default Fx values differing only in tint compare unequal.
    Fx a{}, b{};
    b.tint = FxTint::Crimson;
    EXPECT_NE(a, b);
}

// JSON names here are not the display names. "Katana" reads as design 15, which MotionNames shows
// as "Sakura Katana", while design 20 (shown as "Katana") is read as "Blade".
TEST(SigJson, NamesAreTheFileNamesNotTheDisplayNames) {
    struct Case {
        const char* text;
        int id;
    };
    const Case cases[] = {{R"("Blade")", 20}, {R"("Katana")", 15}, {R"({"Gold":null})", 19}, {R"("EInk")", 51}};
    for (const auto& c : cases) {
        // The id starts at 255 so that a read which never writes the value fails the comparison.
        std::uint8_t id = 255;
        auto [ok, error] = read_text<std::uint8_t>(c.text, id, config::deserialize_sig);
        ASSERT_TRUE(ok) << c.text << ": " << error;
        EXPECT_EQ(id, c.id) << c.text;
    }
    // Lower-case names and display-style spellings such as "E-Ink" are refused. A Gold payload
    // must be null, a second key fails, and a bare number is not taken as an id.
    const std::string all = one_of(sig::json_names);
    const std::pair<const char*, std::string> bad[] = {
        {R"("gold")", "unknown variant `gold`, expected " + all + " at line 1 column 6"},
        {R"("E-Ink")", "unknown variant `E-Ink`, expected " + all + " at line 1 column 7"},
        {R"({"Gold":1})", "invalid type: integer `1`, expected unit at line 1 column 9"},
        {R"({"Gold":null,"Iris":null})", "expected value at line 1 column 12"},
        {"19", "expected value at line 1 column 1"},
    };
    for (const auto& [text, message] : bad) {
        std::uint8_t id = 0;
        auto [ok, error] = read_text<std::uint8_t>(text, id, config::deserialize_sig);
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(error, message) << text;
    }
}

// Each id from 0 to design_count - 1 is written compact and read back. The last check pins one
// name, Gold for 19, in the writing direction.
TEST(SigJson, EveryIdRoundTrips) {
    for (int id = 0; id < sig::design_count; ++id) {
        std::string text = compact([&](JsonWriter& w) { config::serialize_sig(w, static_cast<std::uint8_t>(id)); });
        std::uint8_t back = 255;
        auto [ok, error] = read_text<std::uint8_t>(text, back, config::deserialize_sig);
        ASSERT_TRUE(ok) << text << ": " << error;
        EXPECT_EQ(back, id);
    }
    EXPECT_EQ(compact([](JsonWriter& w) { config::serialize_sig(w, 19); }), R"("Gold")");
}

// ClickEffect names must match exactly, with no case folding and no trimming of a leading space.
// Halo is 4, Plus 55, Pop 25 and Bracket 33, and the one-key object form with null is also read.
// Numbers and arrays fail at column 1 with "expected value".
TEST(ClickEffectJson, ReadsOnlyExactNames) {
    const std::pair<const char*, int> good[] = {
        {R"("Halo")", 4}, {R"("Plus")", 55}, {R"("Pop")", 25}, {R"({"Bracket":null})", 33}};
    for (const auto& [text, kind] : good) {
        ClickEffect k{};
        auto [ok, error] = read_text<ClickEffect>(text, k, config::deserialize_click_effect);
        ASSERT_TRUE(ok) << text << ": " << error;
        EXPECT_EQ(static_cast<int>(k), kind) << text;
    }
    const std::string all = one_of(clickfx::variant_names);
    const std::pair<const char*, std::string> bad[] = {
        {R"("halo")", "unknown variant `halo`, expected " + all + " at line 1 column 6"},
        {R"("Ink ripple")", "unknown variant `Ink ripple`, expected " + all + " at line 1 column 12"},
        {R"("Focus")", "unknown variant `Focus`, expected " + all + " at line 1 column 7"},
        {R"(" Halo")", "unknown variant ` Halo`, expected " + all + " at line 1 column 7"},
        {"4", "expected value at line 1 column 1"},
        {"[\"Halo\"]", "expected value at line 1 column 1"},
    };
    for (const auto& [text, message] : bad) {
        ClickEffect k{};
        auto [ok, error] = read_text<ClickEffect>(text, k, config::deserialize_click_effect);
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(error, message) << text;
    }
}

// Every kind from 0 to kind_count - 1 is written and must read back equal.
TEST(ClickEffectJson, EveryKindRoundTrips) {
    for (int kind = 0; kind < clickfx::kind_count; ++kind) {
        auto k = static_cast<ClickEffect>(kind);
        std::string text = compact([&](JsonWriter& w) { config::serialize_click_effect(w, k); });
        ClickEffect back{};
        auto [ok, error] = read_text<ClickEffect>(text, back, config::deserialize_click_effect);
        ASSERT_TRUE(ok) << text << ": " << error;
        EXPECT_EQ(back, k);
    }
}

}  // namespace
