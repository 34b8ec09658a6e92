// Each field of each record read from an object or an array refuses a wrong
// value with its own message, in both forms: a field read by another field's
// rule, or from another place in the array, changes the message.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "config/cursor_config.h"
#include "config/json_reader.h"
#include "config/motion_json.h"
#include "config/pixel_art.h"
#include "config/settings.h"
#include "field_cases.h"

namespace {

// The error of reading a whole text with `read`, or "" when it read.
template <auto read>
std::string error_of(const std::string& text) {
    // read is a non-type template parameter, so a reader function is passed at compile time; its
    // result needs ok() and error().
    auto r = read(text);
    return r.ok() ? std::string() : r.error();
}

// Builds the message expected for a variant name outside a table, with config_test::one_of
// rendering the allowed names; N is deduced from the std::array, so tables of any length fit.
template <std::size_t N>
std::string unknown(std::string_view name, const std::array<std::string_view, N>& names) {
    return "unknown variant `" + std::string(name) + "`, expected " + config_test::one_of(names);
}

// Each row names a field, a value it accepts, a wrong value, and the message that wrong value must
// produce. The messages name the type the field asks for: f32 for size or rotation, a boolean for
// gradient, exactly four numbers for fill and the colours, and two numbers for image_hotspot. 256
// is refused for outline because u8 holds only 0 to 255.
TEST(CursorConfig, EachFieldRefusesAWrongValueWithItsOwnMessage) {
    const config_test::FieldCase fields[] = {
        {"shape", R"("Dot")", R"("Nope")", unknown("Nope", config::shape_names)},
        {"size", "1", R"("x")", "invalid type: string \"x\", expected f32"},
        {"rotation", "2", "true", "invalid type: boolean `true`, expected f32"},
        {"fill", "[1,2,3,4]", "[1]", "invalid length 1, expected an array of length 4"},
        {"gradient", "true", "1", "invalid type: integer `1`, expected a boolean"},
        {"fill2", "[5,6,7,8]", "[1,2]", "invalid length 2, expected an array of length 4"},
        {"outline", "[9,9,9,9]", "[256,0,0,0]", "invalid value: integer `256`, expected u8"},
        {"outline_width", "3", "[]", "invalid type: sequence, expected f32"},
        {"thickness", "0.5", "{}", "invalid type: map, expected f32"},
        {"shadow", "false", "null", "invalid type: null, expected a boolean"},
        {"shadow_opacity", "0.5", "false", "invalid type: boolean `false`, expected f32"},
        {"glow", "true", R"("on")", "invalid type: string \"on\", expected a boolean"},
        {"glow_color", "[1,1,1,1]", "[1,1,1]", "invalid length 3, expected an array of length 4"},
        {"glow_size", "4", "null", "invalid type: null, expected f32"},
        {"anim", R"("Coin")", R"("Nope")", unknown("Nope", config::anim_names)},
        {"motion", R"("Comet")", R"("Nope")", unknown("Nope", motion::variant_names)},
        {"anim_speed", "2", R"("fast")", "invalid type: string \"fast\", expected f32"},
        {"anim_hue", "90", "[90]", "invalid type: sequence, expected f32"},
        {"art", "null", "true", "invalid type: boolean `true`, expected struct PixelArt"},
        {"image_path", R"("a.png")", "5", "invalid type: integer `5`, expected path string"},
        {"image_hotspot", "[0.5,0.5]", "[1]", "invalid length 1, expected an array of length 2"},
        {"image_cutout", "true", "0", "invalid type: integer `0`, expected a boolean"},
    };
    // error_of binds the cursor reader, so each case's whole text is read and its error, or "" on
    // success, is compared.
    config_test::expect_each_field_refuses(fields, error_of<config::cursor_from_json>);
}

// w refuses -1 because u32 holds no negatives, and h refuses 1.5 as a floating point value; frames
// must be a sequence, so a bare string is refused even though it is hex.
TEST(PixelArt, EachFieldRefusesAWrongValueWithItsOwnMessage) {
    const config_test::FieldCase fields[] = {
        {"id", R"("x")", "5", "invalid type: integer `5`, expected a string"},
        {"name", R"("n")", "null", "invalid type: null, expected a string"},
        {"w", "2", "-1", "invalid value: integer `-1`, expected u32"},
        {"h", "1", "1.5", "invalid type: floating point `1.5`, expected u32"},
        {"hotspot", "[0,0]", "[1]", "invalid length 1, expected an array of length 2"},
        {"frame_ms", "10", R"("x")", "invalid type: string \"x\", expected u32"},
        {"smooth", "true", "0", "invalid type: integer `0`, expected a boolean"},
        {"frames", R"(["0000000000000000"])", R"("ff")", "invalid type: string \"ff\", expected a sequence"},
    };
    config_test::expect_each_field_refuses(fields, error_of<config::pixel_art_from_json>);
}

// cursor must be an object, so null is refused, and click_effect checks its name against
// clickfx::variant_names.
TEST(SettingsJson, EachFieldRefusesAWrongValueWithItsOwnMessage) {
    const config_test::FieldCase fields[] = {
        {"cursor", "{}", "null", "invalid type: null, expected struct CursorConfig"},
        {"replace_all", "true", "1", "invalid type: integer `1`, expected a boolean"},
        {"apply_on_launch", "false", R"("no")", "invalid type: string \"no\", expected a boolean"},
        {"favorites", R"(["a"])", R"("a")", "invalid type: string \"a\", expected a sequence"},
        {"click_on", "true", "null", "invalid type: null, expected a boolean"},
        {"click_effect", R"("Pop")", R"("Nope")", unknown("Nope", clickfx::variant_names)},
    };
    config_test::expect_each_field_refuses(fields, error_of<config::settings_from_json>);
}

// Each row's wrong value is a name that another fx part accepts, so the message must list the
// refused part's own names, which shows each part checks its own table and not a shared one.
TEST(FxJson, EachPartRefusesAnotherPartsNameWithItsOwnList) {
    const config_test::FieldCase fields[] = {
        {"form", R"("Cat")", R"("Ink")", unknown("Ink", fx::form_names)},
        {"fill", R"("Ink")", R"("Cat")", unknown("Cat", fx::fill_names)},
        {"aura", R"("Bats")", R"("Gem")", unknown("Gem", fx::aura_names)},
        {"emblem", R"("Gem")", R"("Bats")", unknown("Bats", fx::emblem_names)},
        {"edge", R"("Neon")", R"("Y2k")", unknown("Y2k", fx::edge_names)},
        {"tint", R"("Y2k")", R"("Marching")", unknown("Marching", fx::tint_names)},
    };
    // The reader reads a single Fx and must then be at the end of the text; if either step fails,
    // the reader's error text is returned, and "" means the text was accepted.
    config_test::expect_each_field_refuses(fields, [](const std::string& text) {
        config::JsonReader r(text);
        Fx fx;
        // The expression groups as (deserialize_fx && end) ? "" : error_text, and && stops before
        // end() when reading failed.
        return config::deserialize_fx(r, fx) && r.end() ? std::string() : r.error_text();
    });
}

}  // namespace
