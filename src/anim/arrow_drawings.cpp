// The fourteen arrow-shaped animations. Each paints the arrow template with
// an outline colour and a body colour worked out per pixel.
//
// Sections, in table order:
//   Rainbow, Inferno, Matrix, Shine, Glitch, Ocean, Disco,
//   NeonPulse, Lava, Frost, Sparkle, Electric, Bubbles, Galaxy

#include "anim/arrow_drawings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "anim/arrow_template.h"
#include "anim/drawing_rules.h"
#include "anim/grid_paint.h"
#include "anim/pixel_hash.h"

namespace anim {
namespace {

using config::Rgba;

// Full-opacity white, the peak colour for the shine core, ocean foam, frost glints, bolt heads and
// star centres.
constexpr Rgba white{255, 255, 255, 255};

float as_float(std::int32_t v) { return static_cast<float>(v); }
// The cast keeps the bit pattern, so a negative coordinate becomes a large key instead of failing.
std::uint32_t as_key(std::int32_t v) { return static_cast<std::uint32_t>(v); }

// A fraction of 255 truncated to a byte, kept to 0 … 255.
std::uint8_t trunc_byte(float v) {
    // std::clamp passes NaN through unchanged, and converting NaN to a byte is undefined, so NaN
    // maps to 0 first.
    if (std::isnan(v)) return 0;
    // Truncates rather than rounds: 255 × 0.65 = 165.75 becomes 165.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace

// ---- Rainbow -------------------------------------------------------------

void draw_rainbow(PixelGrid& grid, float t, std::uint32_t) {
    // Diagonal bands that move one full cycle per loop.
    paint_arrow(grid, 1, 1, {22, 18, 32, 255},
                [t](std::int32_t x, std::int32_t y) { return hsv_color(fract_floor(as_float(x + y) * 0.07f - t), 0.8f, 1.0f); });
}

// ---- Inferno -------------------------------------------------------------

void draw_inferno(PixelGrid& grid, float t, std::uint32_t i) {
    // Scaling t by two_pi makes every sine term below return to its start each time t advances by
    // 1.
    const float c = two_pi * t;
    paint_arrow(grid, 1, 1, {60, 8, 0, 255}, [&](std::int32_t x, std::int32_t y) {
        // wave lies in 0 … 1, and the inner sine bends each row's phase by x so the flames do not
        // run flat.
        const float wave = 0.5f + 0.5f * std::sin(0.9f * as_float(y) + 2.0f * c + 0.7f * std::sin(1.3f * as_float(x) + c));
        // The base heat grows with the row: 0.2 at y = 0 and 0.65 at y = 17.
        float heat = 0.45f * as_float(y) / 17.0f + 0.2f;
        heat += 0.3f * wave;
        // Per-pixel noise keyed on the frame index i, so the flicker differs from frame to frame
        // but repeats for the same i.
        heat += 0.12f * pixel_hash(pixel_key(as_key(x), as_key(y), i));
        // At y = 17 with wave 1 the sum is already 0.95 before the noise, so it is clamped to the
        // ramp's range.
        return ramp_color(fire_ramp, std::clamp(heat, 0.0f, 1.0f));
    });

    // Embers land only on still-empty pixels, so they show right of the slope.
    struct EmberKeys {
        // Four salts per ember: one each for its column, its row, whether it shows and its heat.
        std::uint32_t x, y, chance, heat;
    };
    constexpr std::array<EmberKeys, 3> embers{{
        {0x17af29dc, 0x9d9af453, 0x2386beca, 0x27d4eb2f},
        {0x1f94e6d, 0x8bcc93e2, 0x35d0d97b, 0x31828c9e},
        {0x3b03e6be, 0xb1363b31, 0xf2a71a8, 0xb78244d},
    }};
    // Two different per-frame seeds, so an ember's position and its heat vary independently.
    const std::uint32_t a = i * 668265263u;
    const std::uint32_t b = i * 0x85ebca77u;
    for (const EmberKeys& k : embers) {
        // Columns start at 3 and rows at 2; the hash spreads them over 7 columns and 6 rows.
        const std::int32_t x = 3 + static_cast<std::int32_t>(7.0f * pixel_hash(a ^ k.x));
        const std::int32_t y = 2 + static_cast<std::int32_t>(6.0f * pixel_hash(a ^ k.y));
        // The negated comparison also rejects a NaN hash; an ember shows only when its chance hash
        // exceeds 0.4.
        if (!grid.contains(x, y) || grid.at(x, y).a != 0 || !(pixel_hash(a ^ k.chance) > 0.4f)) continue;
        // Heat starts at 0.7, keeping embers in the upper part of the fire ramp.
        grid.at(x, y) = ramp_color(fire_ramp, 0.7f + 0.3f * pixel_hash(b ^ k.heat));
    }
}

// ---- Matrix --------------------------------------------------------------

void draw_matrix(PixelGrid& grid, float, std::uint32_t i) {
    // Each column has its own drop: a start row and a speed of 1 or 2 rows
    // per frame; 17 frames bring every drop back to its start.
    paint_arrow(grid, 1, 1, {0, 95, 35, 255}, [i](std::int32_t x, std::int32_t y) -> Rgba {
        // The seed depends on x alone, so a column's start row and speed stay the same in every
        // frame.
        const std::uint32_t column = as_key(x) * 374761393u;
        const std::int32_t offset = static_cast<std::int32_t>(17.0f * pixel_hash(column ^ 0x16d26e49u));
        const std::int32_t speed = static_cast<std::int32_t>(2.0f * pixel_hash(column ^ 0x777ec18du)) + 1;
        // d is how many rows the pixel sits behind the drop's head. C++ % keeps the sign, so a
        // negative result is lifted by 17: offset 3, i = 0, y = 5 gives -2, which becomes 15.
        std::int32_t d = (offset + static_cast<std::int32_t>(i) * speed - y) % 17;
        if (d < 0) d += 17;
        // The head itself is the brightest pale green.
        if (d == 0) return {210, 255, 210, 255};
        if (d <= 5) {
            // The trail fades over five rows: d = 1 gives f ≈ 0.83 and the colour {33, 220, 77}; d
            // = 5 gives f ≈ 0.17.
            const float f = std::clamp(1.0f - as_float(d) / 6.0f, 0.0f, 1.0f);
            return {round_byte(40.0f * f), round_byte(45.0f + 210.0f * f), round_byte(12.0f + 78.0f * f), 255};
        }
        // Every row more than five behind the head has the same dim green.
        return {0, 45, 12, 255};
    });
}

// ---- Shine ---------------------------------------------------------------

void draw_shine(PixelGrid& grid, float t, std::uint32_t) {
    // A bright diagonal sweeps from above the tip to past the tail.
    const float line = 44.0f * t - 8.0f;
    // line runs from -8 at t = 0 to 36 at t = 1, measured along x + y, so it sweeps past the whole
    // arrow.
    paint_arrow(grid, 1, 1, {100, 55, 0, 255}, [line](std::int32_t x, std::int32_t y) -> Rgba {
        const Rgba base = shaded({255, 228, 90, 50, 98, 75}, y);
        // The distance is taken in x + y units, not along the perpendicular.
        const float d = std::fabs(as_float(x + y) - line);
        if (d < 1.0f) return white;
        // Between 1 and 2.2 from the line, each channel moves 55 % of the way to 255: 100 becomes
        // 185.
        if (d < 2.2f) {
            auto glint = [](std::uint8_t c) {
                const float cf = static_cast<float>(c);
                return round_byte(cf + (255.0f - cf) * 0.55f);
            };
            return {glint(base.r), glint(base.g), glint(base.b), 255};
        }
        return base;
    });
}

// ---- Glitch --------------------------------------------------------------

std::optional<GlitchTear> glitch_tear(std::uint32_t i) {
    const std::uint32_t f = i * 374761393u;
    // Frames whose hash falls below 0.45 have no tear and show the plain arrow.
    if (pixel_hash(f ^ 0x929ef500u) < 0.45f) return std::nullopt;
    GlitchTear tear;
    // The truncated product plus 1: a hash of 0.5 gives 1 and 0.7 gives 2.
    tear.ghost_offset = static_cast<std::int32_t>(1.5f * pixel_hash(f ^ 0xfae3c871u)) + 1;
    tear.band_top = static_cast<std::int32_t>(15.0f * pixel_hash(f ^ 0xc234dfa2u));
    // At least two rows: a hash of 0.5 gives 1 + 2 = 3 rows.
    tear.band_rows = static_cast<std::int32_t>(3.0f * pixel_hash(f ^ 0x2a19b293u)) + 2;
    // The torn band slides 2 pixels one way or the other.
    tear.shift = pixel_hash(f ^ 0x726289c4u) >= 0.5f ? 2 : -2;
    return tear;
}

// Draws into a separate base grid, then writes each output pixel from shifted reads of base, so no
// read ever sees an already written pixel.
void draw_glitch(PixelGrid& grid, float, std::uint32_t i) {
    PixelGrid base(grid.w, grid.h);
    paint_arrow(base, 2, 1, {22, 18, 32, 255},
                [](std::int32_t, std::int32_t y) { return shaded({245, 245, 255, 45, 40, 30}, y); });
    const std::optional<GlitchTear> tear = glitch_tear(i);
    // With no tear the clean base is moved in whole, ghosts included in neither.
    if (!tear) {
        grid = std::move(base);
        return;
    }

    constexpr Rgba red_ghost{255, 0, 70, 210};
    constexpr Rgba cyan_ghost{0, 235, 255, 210};
    const std::int32_t c = tear->ghost_offset;
    // The bounds check makes shifted reads past the edge count as empty instead of reading outside
    // the grid.
    auto shows = [&base](std::int32_t x, std::int32_t y) { return base.contains(x, y) && base.at(x, y).a != 0; };
    for (std::int32_t y = 0; y < grid.h; ++y) {
        const bool in_band = y >= tear->band_top && y < tear->band_top + tear->band_rows;
        // Only rows inside the band sample from g columns away, which tears that strip sideways.
        const std::int32_t g = in_band ? tear->shift : 0;
        for (std::int32_t x = 0; x < grid.w; ++x) {
            Rgba px = anim::transparent;
            // Sampling c to the right puts a red copy c pixels left of the arrow; the cyan copy
            // below sits c pixels right and is laid over the red.
            if (shows(x + c - g, y)) px = lay_over(red_ghost, px);
            if (shows(x - c - g, y)) px = lay_over(cyan_ghost, px);
            // About 8 % of the arrow's pixels drop out.
            if (shows(x - g, y) && pixel_hash(pixel_key(as_key(x), as_key(y), i)) > 0.08f) px = base.at(x - g, y);
            // Every pixel is written, including empty ones, so nothing left in grid from before
            // survives.
            grid.at(x, y) = px;
        }
    }
}

// ---- Ocean ---------------------------------------------------------------

void draw_ocean(PixelGrid& grid, float t, std::uint32_t) {
    const float c = two_pi * t;
    paint_arrow(grid, 1, 1, {10, 35, 90, 255}, [c](std::int32_t x, std::int32_t y) -> Rgba {
        // The water line sits near row 8.5, rising and falling by 1.6 across x and moving with t.
        const float water_line = 8.5f + 1.6f * std::sin(0.75f * as_float(x) + c);
        const float yf = as_float(y);
        // Foam is a band 1.2 rows tall centred on the water line, with sky above it.
        if (yf < water_line - 0.6f) return {215, 240, 255, 255};  // sky
        if (yf < water_line + 0.6f) return white;                 // foam
        // Depth reaches full after 9 rows below the line, where the colour is {10, 50, 170}.
        const float d = std::clamp((yf - water_line) / 9.0f, 0.0f, 1.0f);
        return {round_byte(40.0f - 30.0f * d), round_byte(165.0f - 115.0f * d), round_byte(255.0f - 85.0f * d), 255};
    });
}

// ---- Disco ---------------------------------------------------------------

void draw_disco(PixelGrid& grid, float, std::uint32_t i) {
    // 2 × 2 tiles in a checker of two brightnesses, each stepping through
    // eight hues over the eight frames.
    paint_arrow(grid, 1, 1, {22, 18, 32, 255}, [i](std::int32_t x, std::int32_t y) {
        // Integer halving groups pixels into 2 × 2 tiles, and tile numbers diagonals of tiles.
        const std::int32_t tile = x / 2 + y / 2;
        // Odd and even tile numbers alternate, giving the checker of two brightnesses.
        const float v = tile % 2 == 0 ? 1.0f : 0.78f;
        // Each frame and each tile step the hue by 1/8: tile 3 at frame 2 gives 0.625.
        const float hue = fract_floor(static_cast<float>(static_cast<std::uint32_t>(tile) + i) * 0.125f);
        return hsv_color(hue, 0.75f, v);
    });
}

// ---- NeonPulse -----------------------------------------------------------

void draw_neon_pulse(PixelGrid& grid, float t, std::uint32_t) {
    // a is 1 at t = 0 and 0 at t = 0.5.
    const float a = 0.5f + 0.5f * std::cos(two_pi * t);
    // The tube's brightness never drops below 0.65 of full.
    const float d = 0.65f + 0.35f * a;
    // The glowing tube pulses; the dark striped body does not.
    const Rgba tube{trunc_byte(255.0f * d), trunc_byte(255.0f * (0.14999998f * d)),
                    trunc_byte(255.0f * (0.86400014f * d)), 255};
    // Every fifth diagonal of the body is a lighter stripe, and it does not change between frames.
    paint_arrow(grid, 2, 2, tube, [](std::int32_t x, std::int32_t y) -> Rgba {
        return (x + y) % 5 == 0 ? Rgba{55, 15, 80, 255} : Rgba{28, 8, 45, 255};
    });
    // Two outline passes whose alpha follows a: the first from 70 to 210, the second from 20 to
    // 80.
    add_outline(grid, {255, 60, 220, trunc_byte(140.0f * a + 70.0f)});
    add_outline(grid, {255, 60, 220, trunc_byte(60.0f * a + 20.0f)});
}

// ---- Lava ----------------------------------------------------------------

void draw_lava(PixelGrid& grid, float t, std::uint32_t) {
    // Heat 0 is dark red and 1 pale yellow, with the orange stops crowded into the upper half.
    static constexpr std::array<RampStop, 4> lava_ramp{{
        {0.0f, {95, 0, 15, 255}},
        {0.5f, {230, 45, 0, 255}},
        {0.8f, {255, 150, 0, 255}},
        {1.0f, {255, 240, 130, 255}},
    }};
    const float c = two_pi * t;
    paint_arrow(grid, 1, 1, {45, 0, 0, 255}, [c](std::int32_t x, std::int32_t y) {
        // The three sines sum to somewhere between -3 and 3.
        const float waves = std::sin(0.45f * as_float(x + y) + 2.0f * c) +
                            (std::sin(0.8f * as_float(x) + c) + std::sin(0.6f * as_float(y) - c));
        // Dividing by 6 and adding 0.5 maps that to 0 … 1: a sum of 1.2 gives heat 0.7.
        const float heat = std::clamp(waves / 6.0f + 0.5f, 0.0f, 1.0f);
        return ramp_color(std::span<const RampStop>(lava_ramp), heat);
    });
}

// ---- Frost ---------------------------------------------------------------

void draw_frost(PixelGrid& grid, float t, std::uint32_t i) {
    // Snow first, so the arrow covers the flakes that fall behind it. Every
    // flake falls the full height once per loop.
    constexpr Rgba flake{235, 245, 255, 230};
    constexpr Rgba flake_halo{200, 225, 255, 150};
    // The keys depend only on j, so each of the nine flakes keeps its column and its starting row
    // in every loop.
    for (std::uint32_t j = 0; j < 9; ++j) {
        const std::uint32_t key = j * 374761393u;
        const std::int32_t x = static_cast<std::int32_t>(18.0f * pixel_hash(key ^ 0xba4e1f7cu));
        // Adding 21 × t and wrapping at 21 moves each flake down the full 21 rows once per loop.
        std::int32_t y = static_cast<std::int32_t>(21.0f * pixel_hash(key ^ 0xd233220du) + 21.0f * t) % 21;
        // Guards against a negative remainder, as % keeps the sign.
        if (y < 0) y += 21;
        grid.put(x, y, flake);
        // Flakes 0, 3 and 6 get a four-pixel halo.
        if (j % 3 == 0) {
            grid.put(x - 1, y, flake_halo);
            grid.put(x + 1, y, flake_halo);
            grid.put(x, y - 1, flake_halo);
            grid.put(x, y + 1, flake_halo);
        }
    }
    // Painted after the snow, so body pixels replace the flakes that fall behind it.
    paint_arrow(grid, 1, 1, {40, 90, 150, 255}, [i](std::int32_t x, std::int32_t y) {
        // About 6 % of body pixels, chosen afresh for each frame index i, become white glints.
        if (pixel_hash(pixel_key(as_key(x), as_key(y), i)) > 0.94f) return white;  // a glint
        return shaded({230, 248, 255, 110, 58, 0}, y);
    });
}

// ---- Sparkle -------------------------------------------------------------

void draw_sparkle(PixelGrid& grid, float t, std::uint32_t) {
    paint_arrow(grid, 1, 1, {110, 60, 0, 255},
                [](std::int32_t, std::int32_t y) { return shaded({255, 232, 110, 30, 92, 90}, y); });

    // Each twinkle grows from a dot to a cross to a long cross and back,
    // staggered by 0.21 of a loop.
    constexpr Rgba star{255, 236, 140, 255};
    constexpr std::array<std::array<std::int32_t, 2>, 5> twinkles{{{15, 3}, {18, 10}, {14, 15}, {6, 19}, {18, 18}}};
    for (std::size_t j = 0; j < twinkles.size(); ++j) {
        const auto [x, y] = twinkles[j];
        // Each twinkle's phase is offset by 0.21 per index: j = 2 at t = 0.9 gives 0.32, the
        // long-cross stage.
        const float stage = fract_floor(0.21f * static_cast<float>(j) + t);
        auto cross = [&](std::int32_t r, Rgba c) {
            grid.put(x - r, y, c);
            grid.put(x + r, y, c);
            grid.put(x, y - r, c);
            grid.put(x, y + r, c);
        };
        // From 0.7 to the end of the loop nothing is drawn, so each twinkle is dark for about 30 %
        // of it.
        if (stage < 0.12f) {
            grid.put(x, y, star);
        } else if (stage < 0.3f) {
            grid.put(x, y, star);
            cross(1, star);
        } else if (stage < 0.45f) {
            grid.put(x, y, white);
            cross(1, star);
            cross(2, star);
        } else if (stage < 0.6f) {
            grid.put(x, y, star);
            cross(1, star);
        } else if (stage < 0.7f) {
            grid.put(x, y, star);
        }
    }
}

// ---- Electric ------------------------------------------------------------

std::int32_t electric_bolt_length(std::uint32_t i, std::uint32_t m) {
    // Mixing the bolt index m with the frame i gives each bolt in each frame its own length.
    const std::uint32_t s = (m * 668265263u) ^ (i * 374761393u);
    // Lengths start at 3; the hash adds up to four more.
    return 3 + static_cast<std::int32_t>(4.0f * pixel_hash(s ^ 0x470d7d94u));
}

void draw_electric(PixelGrid& grid, float, std::uint32_t i) {
    const std::uint32_t f = i * 374761393u;
    // The whole body dims by a factor between 0.75 and 1, chosen per frame.
    const float flicker = std::min(1.0f, 0.75f + 0.25f * pixel_hash(f ^ 0x91c35f65u));
    paint_arrow(grid, 2, 2, {140, 230, 255, 255}, [flicker](std::int32_t, std::int32_t y) {
        const Rgba base = shaded({60, 130, 255, 35, 90, 135}, y);
        auto dim = [flicker](std::uint8_t c) { return round_byte(static_cast<float>(c) * flicker); };
        return Rgba{dim(base.r), dim(base.g), dim(base.b), 255};
    });

    // Only pixels with at least half alpha count as solid; cells off the grid never do.
    auto solid_at = [&grid](std::int32_t x, std::int32_t y) { return grid.contains(x, y) && grid.at(x, y).a >= 128; };
    // Empty cells touching the arrow, in reading order: where sparks start.
    std::vector<std::array<std::int32_t, 2>> edge;
    for (std::int32_t y = 0; y < grid.h; ++y)
        for (std::int32_t x = 0; x < grid.w; ++x)
            if (grid.at(x, y).a == 0 &&
                (solid_at(x - 1, y) || solid_at(x + 1, y) || solid_at(x, y - 1) || solid_at(x, y + 1)))
                edge.push_back({x, y});
    // With no edge there is nowhere to start a spark, and the modulo below would divide by zero.
    if (edge.empty()) return;

    constexpr Rgba bolt{150, 215, 255, 255};
    for (std::uint32_t m = 0; m < 3; ++m) {
        const std::uint32_t s = (m * 668265263u) ^ f;
        const std::int32_t n = electric_bolt_length(i, m);
        const auto count = static_cast<std::uint32_t>(edge.size());
        const std::uint32_t start =
            static_cast<std::uint32_t>(static_cast<float>(count) * pixel_hash(s ^ 0xc121b31du)) % count;
        std::int32_t x = edge[start][0];
        std::int32_t y = edge[start][1];
        // The start cell is white; the later cells use the bolt colour.
        grid.at(x, y) = white;
        // One zig-zag step; true when the bolt runs into something solid.
        auto step = [&](std::uint32_t j) {
            const std::uint32_t q = (m * 0x8e512fd6u + j * 668265263u) ^ f;
            const float u = pixel_hash(q ^ 0xccf9480bu);
            // The branch table steps right for u below 0.4 or from 0.8 up, stays for 0.4 … 0.6 and
            // steps left for 0.6 … 0.8, so bolts lean right.
            x += u < 0.4f ? 1 : u < 0.6f ? 0 : u < 0.8f ? -1 : 1;
            // Down 60 % of the time, so bolts mostly run downward.
            y += pixel_hash(q ^ 0x52e51282u) < 0.6f ? 1 : -1;
            return solid_at(x, y);
        };
        // A bolt whose first step hits the arrow shows only its white start cell.
        if (step(0)) continue;
        // Each cell is painted before the next step, so the cell that hits the arrow is never
        // painted over; at most n - 1 bolt cells follow the start.
        for (std::int32_t j = 1; j < n; ++j) {
            grid.put(x, y, bolt);
            if (step(static_cast<std::uint32_t>(j))) break;
        }
    }
}

// ---- Bubbles -------------------------------------------------------------

void draw_bubbles(PixelGrid& grid, float t, std::uint32_t) {
    paint_arrow(grid, 1, 1, {10, 40, 110, 255},
                [](std::int32_t, std::int32_t y) { return shaded({70, 195, 255, 55, 125, 55}, y); });

    // Bubbles rise one template row at a time and show only on body cells.
    struct Bubble {
        // offset is the bubble's starting height in template rows.
        float offset;
        std::int32_t column;  // template cell index
        bool wide;            // a second, darker pixel to its right
    };
    constexpr std::array<Bubble, 6> bubbles{{
        {2.1534619f, 5, true},
        {0.07765162f, 2, false},
        {13.688461f, 5, true},
        {11.359093f, 1, false},
        {3.0735579f, 3, true},
        {2.2413213f, 5, false},
    }};
    // Checks that cell k of the template row is a body cell, marked '#'.
    auto body_cell = [](std::int32_t row, std::int32_t k) {
        const std::string_view cells = arrow_template[static_cast<std::size_t>(row)];
        return k >= 0 && static_cast<std::size_t>(k) < cells.size() && cells[static_cast<std::size_t>(k)] == '#';
    };
    for (const Bubble& b : bubbles) {
        // c grows with t and wraps at 17, so the row falls and the bubble rises: offset 2.15 at t
        // = 0 gives c = 2, template row 14 and grid row 15.
        std::int32_t c = static_cast<std::int32_t>(b.offset + 17.0f * t) % 17;
        if (c < 0) c += 17;
        const std::int32_t row = 16 - c;
        const std::int32_t y = 17 - c;
        if (!body_cell(row, b.column)) continue;
        // The grid cell is one column right and one row down from the template cell.
        grid.put(b.column + 1, y, {225, 245, 255, 255});
        // The darker second pixel shows only if the neighbouring template cell is body too.
        if (b.wide && body_cell(row, b.column + 1)) grid.put(b.column + 2, y, {150, 215, 255, 255});
    }
}

// ---- Galaxy --------------------------------------------------------------

void draw_galaxy(PixelGrid& grid, float t, std::uint32_t) {
    const float c = two_pi * t;
    paint_arrow(grid, 1, 1, {170, 130, 255, 255}, [c](std::int32_t x, std::int32_t y) -> Rgba {
        const Rgba base = shaded({60, 18, 105, 48, 4, 50}, y);
        // The same pixels are stars in every frame; each twinkles once or
        // twice per loop.
        const float w = pixel_hash((as_key(y) * 668265263u) ^ 0x47ebe5cbu ^ (as_key(x) * 374761393u));
        if (!(w > 0.78f)) return base;
        // The parity of the first decimal digit picks the rate: w = 0.85 twinkles once per loop, w
        // = 0.93 twice.
        const float rate = static_cast<float>(static_cast<std::int32_t>(10.0f * w) % 2 + 1);
        // 20 × w gives each star its own phase.
        const float k = 0.5f + 0.5f * std::sin(20.0f * w + c * rate);
        if (!(k > 0.45f)) return base;
        const float toward = std::min(1.0f, k);
        // Blends each channel toward white by k: channel 60 at k = 0.6 becomes 177.
        auto lift = [toward](std::uint8_t ch) {
            const float cf = static_cast<float>(ch);
            return round_byte(cf + toward * (255.0f - cf));
        };
        return {lift(base.r), lift(base.g), lift(base.b), 255};
    });
}

}  // namespace anim
