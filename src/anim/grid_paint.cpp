/*
 * Implements the grid painting helpers: straight-alpha compositing, outline and shadow passes that
 * read a snapshot copy while writing the live grid, path fills that rasterise into a temporary
 * pixmap and copy the touched pixels back, star paths, piecewise-linear colour ramps and character
 * sprites. add_outline uses lay_over for half-transparent ring pixels, and the fixed-array ramp
 * overload forwards to the span version.
 */
#include "anim/grid_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "raster/fill.h"
#include "raster/paint.h"
#include "raster/pixmap.h"

namespace anim {
namespace {

// Solid means alpha at least 128; add_outline and add_drop_shadow both test pixels against this
// threshold.
bool solid(config::Rgba p) { return p.a >= 128; }

// Length in bytes of the UTF-8 sequence a leading byte starts; a stray
// continuation byte counts as one character of its own.
std::size_t utf8_length(unsigned char lead) {
    // Example: 0xe2 starts a three-byte sequence, so paint_ascii advances its byte index by 3 and
    // its column by 1; bytes below 0xc0 step by one.
    if (lead >= 0xf0) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

}  // namespace

config::Rgba lay_over(config::Rgba top, config::Rgba bottom) {
    // Alphas become fractions and out_a = a + c(1 − a); e.g. top alpha 128 (about 0.502) over an
    // opaque bottom gives out_a = 1, so each channel mixes about 0.502 of top with 0.498 of
    // bottom.
    const float a = static_cast<float>(top.a) / 255.0f;
    const float c = static_cast<float>(bottom.a) / 255.0f;
    const float out_a = a + c * (1.0f - a);
    // Guards the division by out_a below.
    if (out_a <= 0.0f) return bottom;
    auto mix = [&](std::uint8_t t, std::uint8_t b) {
        return round_byte((static_cast<float>(t) * a + static_cast<float>(b) * c * (1.0f - a)) / out_a);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), round_byte(out_a * 255.0f)};
}

void add_outline(PixelGrid& grid, config::Rgba color) {
    const PixelGrid snapshot = grid;
    auto solid_at = [&](std::int32_t x, std::int32_t y) { return snapshot.contains(x, y) && solid(snapshot.at(x, y)); };
    for (std::int32_t y = 0; y < grid.h; ++y)
        for (std::int32_t x = 0; x < grid.w; ++x) {
            const config::Rgba p = snapshot.at(x, y);
            if (solid(p)) continue;
            // A pixel joins the ring when any of its four direct neighbours is solid in the
            // snapshot; solid_at is false outside the grid, so edge pixels simply have fewer
            // neighbours.
            if (!solid_at(x - 1, y) && !solid_at(x + 1, y) && !solid_at(x, y - 1) && !solid_at(x, y + 1)) continue;
            // A fully transparent pixel takes the colour directly; for an opaque colour lay_over
            // would give the same value.
            grid.at(x, y) = p.a == 0 ? color : lay_over(p, color);
        }
}

void add_drop_shadow(PixelGrid& grid) {
    const PixelGrid snapshot = grid;
    // Loops start at 1 because the source is the pixel one up and one left, so row 0 and column 0
    // never receive shadow; the test reads the snapshot so only original pixels cast.
    for (std::int32_t y = 1; y < grid.h; ++y)
        for (std::int32_t x = 1; x < grid.w; ++x)
            if (snapshot.at(x, y).a == 0 && solid(snapshot.at(x - 1, y - 1))) grid.at(x, y) = shadow_color;
}

void fill_path_into_grid(PixelGrid& grid, const raster::Path& path, config::Rgba color) {
    // Nothing to fill in an empty grid.
    if (grid.w < 1 || grid.h < 1) return;
    auto pixmap = raster::Pixmap::create(static_cast<std::uint32_t>(grid.w), static_cast<std::uint32_t>(grid.h));
    // If the pixmap cannot be created the grid is left as it was.
    if (!pixmap.ok()) return;
    // Alpha is forced to 255 so the fill is opaque whatever alpha `color` carries.
    raster::Paint paint = raster::Paint::from_color(raster::Color::from_rgba8(color.r, color.g, color.b, 255));
    paint.anti_alias = false;
    raster::fill_path(*pixmap, path, paint, raster::FillRule::NonZero);

    // The pixmap has the grid's size, so bytes i·4 … i·4 + 3 are grid.pixels[i], read as r, g, b,
    // a.
    const std::vector<std::uint8_t>& bytes = pixmap->data();
    for (std::size_t i = 0; i < grid.pixels.size(); ++i) {
        const std::uint8_t* p = &bytes[i * 4];
        const std::uint8_t a = p[3];
        // Pixmap pixels the fill did not touch have alpha 0 and leave the grid pixel unchanged.
        if (a == 0) continue;
        // An unaliased fill leaves only opaque pixels; anything else is
        // un-premultiplied, half up.
        auto straight = [a](std::uint8_t c) {
            if (a == 255) return c;
            // Example: a premultiplied 64 at alpha 128 gives 64·255/128 + 0.5 = 128, truncated to
            // 128; the min keeps the result within 255.
            return static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>(c) * 255.0f / a + 0.5f));
        };
        grid.pixels[i] = {straight(p[0]), straight(p[1]), straight(p[2]), a};
    }
}

raster::Path star_path(float outer, float inner, float rotation) {
    raster::Path path;
    for (int i = 0; i < 10; ++i) {
        // Even indices are the five tips, odd ones the five inner corners between them.
        const float radius = i % 2 == 0 ? outer : inner;
        // 0.62831855 is a tenth of a turn; y grows downward, so −π/2 is up.
        const float angle = static_cast<float>(i) * 0.62831855f - morlo::half_pi + rotation;
        const float x = 9.0f + radius * std::cos(angle);
        const float y = 9.3f + radius * std::sin(angle);
        if (i == 0) {
            path.move_to(x, y);
        } else {
            path.line_to(x, y);
        }
    }
    path.close();
    return path;
}

config::Rgba ramp_color(std::span<const RampStop> stops, float t) {
    // With no stops the result is fully transparent.
    if (stops.empty()) return {0, 0, 0, 0};
    t = std::clamp(t, 0.0f, 1.0f);
    // Finds the first stop from index 1 whose position is at or past t. Example with fire_ramp and
    // t = 0.5: stop 1 (0.35) is passed, stop 2 (0.6) matches, f = 0.6, giving (235, 87, 0, 255).
    std::size_t j = 1;
    while (j < stops.size() && !(t <= stops[j].position)) ++j;
    // t lies past every stop's position, so the last stop's colour is used.
    if (j == stops.size()) return stops.back().color;
    const RampStop& from = stops[j - 1];
    const RampStop& to = stops[j];
    const float f = std::clamp((t - from.position) / (to.position - from.position), 0.0f, 1.0f);
    auto mix = [f](std::uint8_t s, std::uint8_t e) {
        const float sf = static_cast<float>(s);
        return round_byte(sf + f * (static_cast<float>(e) - sf));
    };
    return {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
            mix(from.color.a, to.color.a)};
}

config::Rgba ramp_color(const Ramp& stops, float t) { return ramp_color(std::span<const RampStop>(stops), t); }

void paint_ascii(PixelGrid& grid, std::int32_t x0, std::int32_t y0, std::span<const std::string_view> rows,
                 config::Rgba color) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::int32_t y = y0 + static_cast<std::int32_t>(r);
        // Rows below the grid end the loop; rows above it and cells left or right of it are
        // dropped by put.
        if (y >= grid.h) break;
        const std::string_view row = rows[r];
        std::int32_t x = x0;
        // The byte index advances by the character's UTF-8 length while x advances by one, so each
        // code point is one cell; a sequence cut short at the row's end still ends the loop
        // because the index only has to reach or pass row.size().
        for (std::size_t at = 0; at < row.size(); at += utf8_length(static_cast<unsigned char>(row[at])), ++x) {
            // Only the lead byte is compared, so a multi-byte character never matches '#' or 'h'
            // and leaves its cell alone.
            if (row[at] == '#') {
                grid.put(x, y, color);
            } else if (row[at] == 'h') {
                grid.put(x, y, ascii_highlight);
            }
        }
    }
}

}  // namespace anim
