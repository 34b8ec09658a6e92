#pragma once
// How each kind of field value is written, read and compared in the records'
// JSON forms. A record's field table (json_record.h) picks these by the
// member's type, so a field of a kind written one way is written that way in
// every record.
//
// Writers take the field's default as `fallback`: a float that is not finite
// would be written as null, which no float field reads back, so the default
// is written in its place and the file always reads back. Writers that can
// fail return a Status.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "config/click_effect.h"
#include "config/design_enums.h"
#include "config/fx.h"
#include "config/json_reader.h"
#include "config/json_writer.h"
#include "config/motion.h"
#include "config/pixel_art.h"
#include "config/rgba.h"

namespace config {

struct CursorConfig;

// ---- writing ----------------------------------------------------------------
void write_value(JsonWriter& w, bool value, bool fallback);
void write_value(JsonWriter& w, float value, float fallback);
void write_value(JsonWriter& w, std::uint32_t value, std::uint32_t fallback);
void write_value(JsonWriter& w, const std::string& value, const std::string& fallback);
void write_value(JsonWriter& w, Rgba value, Rgba fallback);  // [r, g, b, a]
void write_value(JsonWriter& w, Shape value, Shape fallback);
void write_value(JsonWriter& w, Anim value, Anim fallback);
void write_value(JsonWriter& w, ClickEffect value, ClickEffect fallback);
void write_value(JsonWriter& w, FxForm value, FxForm fallback);
void write_value(JsonWriter& w, FxFill value, FxFill fallback);
void write_value(JsonWriter& w, FxAura value, FxAura fallback);
void write_value(JsonWriter& w, FxEmblem value, FxEmblem fallback);
void write_value(JsonWriter& w, FxEdge value, FxEdge fallback);
void write_value(JsonWriter& w, FxTint value, FxTint fallback);
void write_value(JsonWriter& w, const Motion& value, const Motion& fallback);
void write_value(JsonWriter& w, const std::vector<std::string>& value, const std::vector<std::string>& fallback);
// Frames as hex strings.
void write_value(JsonWriter& w, const std::vector<PixelFrame>& value, const std::vector<PixelFrame>& fallback);
void write_value(JsonWriter& w, const PixelArt& value, const PixelArt& fallback);
morlo::Status write_value(JsonWriter& w, const CursorConfig& value, const CursorConfig& fallback);
// Fails for a path that is not valid Unicode.
morlo::Status write_value(JsonWriter& w, const std::optional<std::filesystem::path>& value,
                          const std::optional<std::filesystem::path>& fallback);

// An absent value is null.
template <class T>
void write_value(JsonWriter& w, const std::optional<T>& value, const std::optional<T>&) {
    if (value) write_value(w, *value, *value);
    else w.null();
}

template <class T>
void write_value(JsonWriter& w, const std::array<T, 2>& value, const std::array<T, 2>& fallback) {
    w.begin_array();
    write_value(w, value[0], fallback[0]);
    write_value(w, value[1], fallback[1]);
    w.end_array();
}

// ---- reading ----------------------------------------------------------------
// Each reads the value the reader stands at; on failure `out` may be changed
// and the reader holds the message.
bool read_value(JsonReader& r, bool& out);
bool read_value(JsonReader& r, float& out);
bool read_value(JsonReader& r, std::uint32_t& out);
bool read_value(JsonReader& r, std::string& out);
bool read_value(JsonReader& r, Rgba& out);
bool read_value(JsonReader& r, Shape& out);
bool read_value(JsonReader& r, Anim& out);
bool read_value(JsonReader& r, ClickEffect& out);
bool read_value(JsonReader& r, FxForm& out);
bool read_value(JsonReader& r, FxFill& out);
bool read_value(JsonReader& r, FxAura& out);
bool read_value(JsonReader& r, FxEmblem& out);
bool read_value(JsonReader& r, FxEdge& out);
bool read_value(JsonReader& r, FxTint& out);
bool read_value(JsonReader& r, Motion& out);
bool read_value(JsonReader& r, std::vector<std::string>& out);
// The whole list is read before any string is decoded.
bool read_value(JsonReader& r, std::vector<PixelFrame>& out);
bool read_value(JsonReader& r, PixelArt& out);
bool read_value(JsonReader& r, CursorConfig& out);
bool read_value(JsonReader& r, std::optional<std::filesystem::path>& out);

// null is none; anything else is read as a T.
template <class T>
bool read_value(JsonReader& r, std::optional<T>& out) {
    bool was_null = false;
    if (!r.read_null(was_null)) return false;
    if (was_null) {
        out.reset();
        return true;
    }
    T value{};
    if (!read_value(r, value)) return false;
    out = std::move(value);
    return true;
}

template <class T>
bool read_value(JsonReader& r, std::array<T, 2>& out) {
    return r.read_array<2>("an array of length 2", [&](std::size_t i) { return read_value(r, out[i]); });
}

// ---- comparing --------------------------------------------------------------
// Floats compare as numbers (0.0 equals -0.0, NaN equals nothing).
template <class T>
bool same_value(const T& a, const T& b) {
    return a == b;
}

// Paths compare as the design compares them (same_path in cursor_config.h).
bool same_value(const std::optional<std::filesystem::path>& a, const std::optional<std::filesystem::path>& b);

}  // namespace config
