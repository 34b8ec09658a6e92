#pragma once
// The rules behind the still-design controls and the compact view's quick
// controls, apart from their drawing: the shape tiles, the size chips, which
// shapes have a line thickness, the cursor size text and the seven colour
// swatches. Sizes are points.

#include <array>
#include <optional>
#include <string>

#include "config/cursor_config.h"

namespace app {

struct ShapeTileEntry {
    const char* label;
    config::Shape shape;
};

// The 14 shape tiles in the order they show, four to a row.
inline constexpr std::array<ShapeTileEntry, 14> shape_tiles{{
    {"Arrow", config::Shape::Arrow},     {"Slim", config::Shape::Pointer},     {"Dart", config::Shape::Dart},
    {"Dot", config::Shape::Dot},         {"Ring", config::Shape::Ring},        {"Target", config::Shape::Target},
    {"Cross", config::Shape::Crosshair}, {"Plus", config::Shape::Plus},        {"Diamond", config::Shape::Diamond},
    {"Hexagon", config::Shape::Hexagon}, {"Star", config::Shape::Star},        {"Heart", config::Shape::Heart},
    {"Bolt", config::Shape::Bolt},       {"Image", config::Shape::Image},
}};
inline constexpr std::size_t shape_tiles_per_row = 4;

// Four tiles and three gaps of 6 fill the row.
float shape_tile_width(float available);

struct SizeChip {
    const char* label;
    float size;
};
inline constexpr std::array<SizeChip, 5> size_chips{{
    {"S", 24}, {"M", 32}, {"L", 48}, {"XL", 72}, {"XXL", 112},
}};

// The shapes drawn with lines: Ring, Target, Crosshair and Plus.
bool has_line_thickness(config::Shape shape);

// Ranges of the sliders that edit a design.
struct SliderRange {
    float min, max;
};
inline constexpr SliderRange size_range{12, 256};
inline constexpr SliderRange compact_size_range{16, 128};
inline constexpr SliderRange rotation_range{-180, 180};
inline constexpr SliderRange thickness_range{0.04f, 0.45f};
inline constexpr SliderRange outline_width_range{0, 8};
inline constexpr float outline_width_step = 0.1f;
inline constexpr SliderRange glow_size_range{2, 24};
inline constexpr SliderRange unit_range{0, 1};

// "{} px" with the size rounded to a whole number, halves away from zero.
std::string cursor_size_text(float size);

// The "Colour" row: seven swatches of side min((w − 48) / 7, 34).
inline constexpr std::size_t colour_swatch_count = 7;
float colour_swatch_side(float w);

// A still design's swatches set `fill`; a moving or image design's set
// `anim_hue`.
bool colour_row_sets_hue(bool moves, config::Shape shape);

inline constexpr std::array<config::Rgba, colour_swatch_count> fill_swatches{{
    {255, 255, 255, 255}, {255, 59, 48, 255}, {255, 149, 0, 255}, {52, 199, 89, 255},
    {0, 200, 255, 255},   {124, 92, 255, 255}, {255, 45, 170, 255},
}};
inline constexpr std::array<float, colour_swatch_count> hue_swatches{0, 35, 110, 175, 215, 270, 320};

// A hue swatch: the preview's mean hue (0.02 when unknown, in turns) turned
// by the swatch's degrees, at saturation 0.78 and value 0.92 in linear light.
config::Rgba hue_swatch_color(float degrees, std::optional<float> mean_hue);

// Selection: a fill swatch by red, green and blue (alpha not compared), a hue
// swatch when `anim_hue` is within 1 degree of it.
bool fill_swatch_selected(const config::Rgba& fill, const config::Rgba& swatch);
bool hue_swatch_selected(float anim_hue, float degrees);

}  // namespace app
