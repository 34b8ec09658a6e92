#pragma once
// CursorConfig: the one record that describes a cursor design. Which of
// `art`, `motion`, an Image shape and `anim` is drawn is the renderer's rule;
// the record allows any combination and clamps nothing. Sizes are pixels at
// 100 % scale, angles degrees.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "config/design_enums.h"
#include "config/json_fwd.h"
#include "config/motion.h"
#include "config/pixel_art.h"
#include "config/rgba.h"

namespace config {

struct CursorConfig {
    Shape shape = Shape::Arrow;
    float size = 24.0f;
    float rotation = 0.0f;
    Rgba fill{255, 255, 255, 255};  // also the gradient's first colour
    bool gradient = false;          // vertical, fill to fill2
    Rgba fill2{200, 200, 200, 255};
    Rgba outline{0, 0, 0, 255};
    float outline_width = 1.5f;
    float thickness = 0.18f;  // line width of the line shapes, relative to size
    bool shadow = true;
    float shadow_opacity = 0.35f;
    bool glow = false;
    Rgba glow_color{0, 240, 255, 255};
    float glow_size = 10.0f;
    std::optional<Anim> anim;
    std::optional<Motion> motion;
    float anim_speed = 1.0f;  // frame times are divided by it
    float anim_hue = 0.0f;    // hue rotation of the rendered frames
    std::optional<PixelArt> art;
    std::optional<std::filesystem::path> image_path;
    std::array<float, 2> image_hotspot{0.0f, 0.0f};  // fractions of the image's width and height
    bool image_cutout = false;

    // Design equality: floats as numbers (0.0 equals -0.0, NaN equals
    // nothing), image paths component by component.
    bool eq(const CursorConfig& other) const;
    friend bool operator==(const CursorConfig& a, const CursorConfig& b) { return a.eq(b); }

    // Copies are deep: the pixel art and the path are the copy's own.
    CursorConfig clone() const { return *this; }

    // One object with all 22 keys. A float that is not finite is written as
    // that field's default, so the file always reads back. Fails only on an
    // image path that is not valid Unicode.
    morlo::Status serialize(JsonWriter& w) const;
    // Object or positional array; keys left out keep their defaults.
    static bool deserialize(JsonReader& r, CursorConfig& out);
};

// The design as an exported design file: pretty JSON.
morlo::Result<std::string> cursor_to_json(const CursorConfig& config);

// A whole text holding one design and nothing after it but whitespace.
morlo::Result<CursorConfig> cursor_from_json(std::string_view text);

// Paths compared as the design compares them: "\" and "/" alike, repeated
// and trailing separators and inner "." components ignored, drive letters
// in either case; everything else exactly.
bool same_path(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace config
