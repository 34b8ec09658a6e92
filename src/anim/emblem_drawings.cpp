// The twelve emblem animations.
//
// Sections, in table order:
//   Spinner, Coin, Heartbeat, Ghost, Slime, Hourglass,
//   StarSpin, Radar, Clock, Fireball, Sword, Rocket

#include "anim/emblem_drawings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "anim/drawing_rules.h"
#include "anim/grid_paint.h"
#include "anim/pixel_hash.h"

namespace anim {
namespace {

using config::Rgba;

constexpr Rgba white{255, 255, 255, 255};

float as_float(std::int32_t v) { return static_cast<float>(v); }

// The pixel centre's offset from a point, in pixels.
float centre_offset(std::int32_t v, float origin) { return as_float(v) + 0.5f - origin; }

// std::round sends halves away from zero, so 7.5 → 8 and −2.5 → −3; the cast then only drops a
// zero fraction.
std::int32_t round_i32(float v) { return static_cast<std::int32_t>(std::round(v)); }

}  // namespace

// ---- Spinner -------------------------------------------------------------

void draw_spinner(PixelGrid& grid, float, std::uint32_t i) {
    // Eight 2 × 2 dots clockwise from straight up; the head is dot i, two
    // fading dots trail it.
    for (std::uint32_t j = 0; j < 8; ++j) {
        // Steps of an eighth turn; subtracting a quarter turn puts dot 0 straight up because y
        // grows downward, and rising angles run clockwise on screen.
        const float angle = static_cast<float>(j) * two_pi * 0.125f - half_pi;
        // The ring has radius 5.6 about (8.5, 8.5); the − 1 moves from a dot's centre to the
        // top-left cell of its 2 × 2 block.
        const std::int32_t x0 = round_i32(5.6f * std::cos(angle) + 8.5f - 1.0f);
        const std::int32_t y0 = round_i32(5.6f * std::sin(angle) + 8.5f - 1.0f);
        Rgba c{60, 85, 135, 255};
        // Unsigned wraparound keeps the distance behind the head in 0 … 7: with i = 2, dot 2 is
        // the head, dots 1 and 0 trail, and dot 7 gives (2 − 7) & 7 = 3, the dim default.
        switch ((i - j) & 7u) {
            case 0: c = {235, 250, 255, 255}; break;
            case 1: c = {150, 200, 255, 255}; break;
            case 2: c = {100, 150, 220, 255}; break;
            default: break;
        }
        for (std::int32_t dy = 0; dy < 2; ++dy)
            for (std::int32_t dx = 0; dx < 2; ++dx) grid.put(x0 + dx, y0 + dy, c);
    }
}

// ---- Coin ----------------------------------------------------------------

void draw_coin(PixelGrid& grid, float t, std::uint32_t) {
    // The coin turns about its vertical axis: its half-width follows |cos|.
    const float a = std::max(0.7f, 7.5f * std::fabs(std::cos(pi * t)));
    // b is the inner face's half-width, 1.3 narrower than the outline, never below 0.3; a itself
    // never drops below 0.7, so the coin never vanishes.
    const float b = std::max(0.3f, a - 1.3f);
    for (std::int32_t y = 0; y < grid.h; ++y)
        for (std::int32_t x = 0; x < grid.w; ++x) {
            const float f = centre_offset(x, 8.0f);
            const float c = centre_offset(y, 9.0f);
            const float fa = f / a;
            const float cy = c / 7.5f;
            // Inside the outer ellipse centred on (8, 9), vertical half-axis 7.5; every other
            // pixel stays transparent.
            if (!(fa * fa + cy * cy <= 1.0f)) continue;
            // Of the twelve frames only frame 6 (t = 0.5, a = 0.7) is edge-on, since frame 5
            // already gives a ≈ 1.94.
            if (a < 1.6f) {
                grid.at(x, y) = {205, 140, 20, 255};  // edge-on
                continue;
            }
            const float fb = f / b;
            const float cr = c / 6.2f;
            // The band between the outer ellipse and the inner one, vertical half-axis 6.2, is the
            // rim.
            if (fb * fb + cr * cr > 1.0f) {
                grid.at(x, y) = {215, 145, 15, 255};  // rim
            } else if (c < 0.0f && f < -0.35f * a) {
                grid.at(x, y) = {255, 245, 160, 255};  // highlight
            } else if (a > 4.0f && std::fabs(c) < 3.5f && std::fabs(f) < 0.6f) {
                grid.at(x, y) = {225, 160, 25, 255};  // slot, only while facing the viewer
            } else {
                grid.at(x, y) = {255, 210, 50, 255};
            }
        }
}

// ---- Heartbeat -----------------------------------------------------------

void draw_heartbeat(PixelGrid& grid, float t, std::uint32_t) {
    static constexpr std::array<std::string_view, 8> big_heart{
        ".##...##.",
        "#h##.####",
        "#########",
        "#########",
        ".#######.",
        "..#####..",
        "...###...",
        "....#....",
    };
    static constexpr std::array<std::string_view, 6> small_heart{
        ".##.##.",
        "#h#####",
        "#######",
        ".#####.",
        "..###..",
        "...#...",
    };
    // A double beat: big, small, big again, then a long rest.
    const bool beat = t < 0.12f || (t >= 0.24f && t < 0.36f);
    // At t = i / 16, frames 0, 1, 4 and 5 show the big heart and the other twelve the small one.
    if (beat) {
        paint_ascii(grid, 1, 1, big_heart, {255, 50, 80, 255});
    } else {
        paint_ascii(grid, 2, 2, small_heart, {225, 30, 60, 255});
    }
}

// ---- Ghost ---------------------------------------------------------------

void draw_ghost(PixelGrid& grid, float t, std::uint32_t i) {
    // Over 16 frames sin(2πt) reaches ±0.5 from frame 2 (0.707 → 1); frames 0, 1, 7, 8, 9 and 15
    // stay at 0.
    const std::int32_t bob = round_i32(std::sin(two_pi * t));  // −1, 0 or 1
    for (std::int32_t k = 0; k <= 12; ++k) {
        const std::int32_t y = bob + 2 + k;
        if (y < 0 || y >= grid.h) continue;
        for (std::int32_t j = 0; j < 12; ++j) {
            const std::int32_t x = j + 1;
            if (x >= grid.w) continue;
            bool body = true;
            // The top six rows keep cells whose centre lies within √36.5 ≈ 6.04 of (6, 6); rows 6
            // … 11 are solid.
            if (k <= 5) {
                const float dj = as_float(j) + 0.5f - 6.0f;
                const float dk = as_float(k) + 0.5f - 6.0f;
                body = dj * dj + dk * dk <= 36.5f;  // the dome
            } else if (k == 12) {
                body = (static_cast<std::int32_t>(i / 2) + j) % 4 <= 1;  // scallops move every two frames
            }
            if (body) grid.at(x, y) = j < 9 ? Rgba{240, 240, 255, 255} : Rgba{205, 205, 240, 255};
        }
    }
    // The gaze shifts right for the second half of the loop.
    const std::int32_t e = t >= 0.5f ? 1 : 0;
    // Each eye is a dark 2 × 3 block whose top-left pixel is repainted as a glint; the eyes bob
    // with the body.
    for (std::int32_t eye_x : {4 + e, 8 + e}) {
        for (std::int32_t y = bob + 6; y <= bob + 8; ++y) {
            grid.put(eye_x, y, {35, 35, 70, 255});
            grid.put(eye_x + 1, y, {35, 35, 70, 255});
        }
        grid.put(eye_x, bob + 6, {120, 140, 255, 255});
    }
}

// ---- Slime ---------------------------------------------------------------

void draw_slime(PixelGrid& grid, float t, std::uint32_t) {
    // Half an ellipse standing on row 12 that widens as it flattens.
    const float s = 1.4f * std::sin(two_pi * t);
    // The half-axes move oppositely by the same s: at t = 0.25 (s = 1.4) the blob is 3.8 tall and
    // 8.2 half-wide.
    const float b = 5.2f - s;
    const float a = 6.8f + s;
    for (std::int32_t y = 0; y <= 11 && y < grid.h; ++y) {
        const float c = centre_offset(y, 12.0f) / b;
        // d is 0 at the ellipse top (c = −1) and nears 1 at the floor, shading light green to
        // darker green; rows above the top clamp to 0 but fail the ellipse test anyway.
        const float d = std::clamp(c + 1.0f, 0.0f, 1.0f);
        const Rgba color{round_byte(150.0f - 120.0f * d), round_byte(255.0f - 85.0f * d), round_byte(120.0f - 60.0f * d),
                         255};
        for (std::int32_t x = 0; x < grid.w; ++x) {
            const float q = centre_offset(x, 8.5f) / a;
            if (q * q + c * c <= 1.0f) grid.at(x, y) = color;
        }
    }
    // Highlight near the upper left: at t = 0, a = 6.8 and b = 5.2 put it at (5, 8).
    grid.put(static_cast<std::int32_t>(8.5f - 0.5f * a), round_i32(12.0f - b) + 1, {230, 255, 220, 255});
    // The eye row follows the blob's height: b = 5.2 gives round(9.66) = 10.
    const std::int32_t eyes = round_i32(12.0f - 0.45f * b);
    grid.put(6, eyes, {22, 18, 32, 255});
    grid.put(10, eyes, {22, 18, 32, 255});
}

// ---- Hourglass -----------------------------------------------------------

void draw_hourglass(PixelGrid& grid, float t, std::uint32_t i) {
    // Half-width of the glass's inside on rows 2 … 14.
    static constexpr std::array<std::int32_t, 13> opening{4, 4, 3, 2, 1, 0, 0, 0, 1, 2, 3, 4, 4};
    // Reads the table for rows 2 … 14 only, and every caller stays in that range.
    auto open = [](std::int32_t y) { return opening[static_cast<std::size_t>(y - 2)]; };
    for (std::int32_t y = 2; y <= 14; ++y) {
        const std::int32_t o = open(y);
        for (std::int32_t x = 6 - o; x <= 6 + o; ++x) grid.put(x, y, {200, 230, 255, 70});
        grid.put(5 - o, y, {190, 220, 255, 255});
        grid.put(7 + o, y, {190, 220, 255, 255});
    }

    // Sand fills from the centre of a row outward; the upper heap drains from
    // its top, the lower one grows from the bottom. 34 cells each.
    auto cells_of = [&](std::initializer_list<std::int32_t> rows) {
        std::vector<std::array<std::int32_t, 2>> cells;
        for (std::int32_t y : rows) {
            // Centre first, then pairs outward, so a row cut short leaves a centred strip.
            cells.push_back({6, y});
            for (std::int32_t k = 1; k <= open(y); ++k) {
                cells.push_back({6 - k, y});
                cells.push_back({6 + k, y});
            }
        }
        return cells;
    };
    // Upper rows are listed from the neck upward, so cutting the list short empties the top first;
    // the lower list starts at the bottom row. Built once, on the first call: 1 + 3 + 5 + 7 + 9 +
    // 9 = 34 cells each.
    static const auto upper = cells_of({7, 6, 5, 4, 3, 2});
    static const auto lower = cells_of({14, 13, 12, 11, 10, 9});
    constexpr Rgba sand{245, 200, 90, 255};
    // At t = 0 the top holds all 34 grains; over 20 frames, frame 10 splits them 17 and 17.
    const auto upper_n = static_cast<std::size_t>(std::max(0.0f, std::round((1.0f - t) * 34.0f)));
    const auto lower_n = static_cast<std::size_t>(std::clamp(std::round(34.0f * t), 0.0f, 34.0f));
    for (std::size_t n = 0; n < upper_n && n < upper.size(); ++n) grid.put(upper[n][0], upper[n][1], sand);
    for (std::size_t n = 0; n < lower_n && n < lower.size(); ++n) grid.put(lower[n][0], lower[n][1], sand);

    // With 20 frames the stream shows on frames 1 … 18; frame 19 has t = 0.95 and fails the strict
    // test.
    if (t > 0.02f && t < 0.95f) {
        // Grains on rows 7, 9, 11 on even frames and 8, 10, 12 on odd ones, so the stream seems to
        // fall.
        const std::int32_t first = i % 2 == 0 ? 7 : 8;
        for (std::int32_t y = first; y <= first + 4; y += 2)
            if (grid.contains(6, y) && grid.at(6, y).a < 200) grid.at(6, y) = sand;  // never over sand or walls
    }

    // Caps above and below the glass; columns 1, 4, 7 and 10 are lighter.
    for (std::int32_t y : {1, 15}) {
        if (y >= grid.h) continue;
        for (std::int32_t x = 1; x <= 11; ++x)
            grid.put(x, y, x % 3 == 1 ? Rgba{160, 100, 50, 255} : Rgba{125, 72, 30, 255});
    }
}

// ---- StarSpin ------------------------------------------------------------

void draw_star_spin(PixelGrid& grid, float t, std::uint32_t) {
    // A fifth of a turn per loop: the five-pointed star looks the same at both ends.
    const float r = t * two_pi / 5.0f;
    fill_path_into_grid(grid, star_path(8.2f, 3.5f, r), {255, 205, 30, 255});
    // Drawn second with the same rotation, the smaller, paler star lies over the larger one.
    fill_path_into_grid(grid, star_path(4.0f, 1.8f, r), {255, 245, 160, 255});
}

// ---- Radar ---------------------------------------------------------------

void draw_radar(PixelGrid& grid, float t, std::uint32_t) {
    const float a = two_pi * t;
    for (std::int32_t y = 0; y < grid.h; ++y)
        for (std::int32_t x = 0; x < grid.w; ++x) {
            const float dx = centre_offset(x, 9.0f);
            const float dy = centre_offset(y, 9.0f);
            const float c = std::sqrt(dx * dx + dy * dy);
            // Centred on (9, 9): radius 8 bounds the scope, and the band from 7 to 8 is the bezel.
            if (c > 8.0f) continue;
            if (c > 7.0f) {
                grid.at(x, y) = {70, 230, 110, 255};  // bezel
                continue;
            }
            const bool line = std::fabs(c - 4.0f) < 0.5f || x == 8 || y == 8;
            const Rgba base = line ? Rgba{0, 95, 40, 255} : Rgba{0, 38, 16, 255};
            // The beam's leading edge is brightest; it fades over 1.3 radians behind.
            const float h = wrap(a - std::atan2(dy, dx), two_pi);
            // h is how far the pixel lies behind the beam; with y pointing down atan2 grows
            // clockwise, so the beam sweeps clockwise.
            if (h < 1.3f) {
                // At h = 0.65, k = 0.5 takes a line pixel (0, 95, 40) halfway to (45, 175, 85).
                const float k = std::clamp(1.0f - h / 1.3f, 0.0f, 1.0f);
                auto toward = [k](std::uint8_t from, float to) {
                    const float f = static_cast<float>(from);
                    return round_byte(f + (to - f) * k);
                };
                grid.at(x, y) = {toward(base.r, 90.0f), toward(base.g, 255.0f), toward(base.b, 130.0f), 255};
            } else {
                grid.at(x, y) = base;
            }
        }
    // The blip flashes as the beam passes over it and fades over 3 radians.
    const float g = wrap(a + quarter_pi, two_pi);
    // The blip's centre lies at (+3.5, −3.5) from the middle, angle −π/4, so g is its own h: 0 as
    // the beam's edge reaches it. From 3 radians on it is not drawn and keeps the sweep's colour.
    if (g < 3.0f) {
        const float k = std::clamp(g / 3.0f, 0.0f, 1.0f);
        grid.put(12, 5, {round_byte(220.0f - 220.0f * k), round_byte(255.0f - 160.0f * k), round_byte(220.0f - 180.0f * k),
                         255});
    }
}

// ---- Clock ---------------------------------------------------------------

void draw_clock(PixelGrid& grid, float t, std::uint32_t) {
    for (std::int32_t y = 0; y < grid.h; ++y)
        for (std::int32_t x = 0; x < grid.w; ++x) {
            const float dx = centre_offset(x, 8.0f);
            const float dy = centre_offset(y, 8.0f);
            const float r = std::sqrt(dx * dx + dy * dy);
            // Face out to radius 6.2 about (8, 8), then a blue ring to 7.3; the corners stay
            // transparent.
            if (r <= 6.2f) {
                grid.at(x, y) = {250, 248, 240, 255};
            } else if (r <= 7.3f) {
                grid.at(x, y) = {70, 90, 160, 255};
            }
        }
    for (auto [x, y] : {std::array{12, 8}, std::array{8, 12}, std::array{3, 7}, std::array{8, 3}})
        grid.put(x, y, {60, 60, 80, 255});

    // Points every 0.4 pixel along a hand, the distance summed step by step.
    auto hand = [&grid](float angle, int points, Rgba color) {
        // Each point lies b pixels from the centre along the angle; the − 0.5 turns that position
        // into the index of the pixel around it, and −π/2 points to twelve.
        const float cx = std::cos(angle);
        const float sy = std::sin(angle);
        float b = 0.0f;
        for (int n = 0; n < points; ++n, b += 0.4f)
            grid.put(round_i32(cx * b + 8.0f - 0.5f), round_i32(sy * b + 8.0f - 0.5f), color);
    };
    // The minute hand goes round once per loop (13 points, while b < 5), the
    // hour hand a quarter turn, drawn on top.
    hand(two_pi * t - half_pi, 13, {225, 40, 50, 255});
    // One radian (about 57°) ahead of the minute hand at t = 0; its 8 points reach b = 2.8.
    hand(0.25f * (two_pi * t) - half_pi + 1.0f, 8, {40, 40, 60, 255});
}

// ---- Fireball ------------------------------------------------------------

void draw_fireball(PixelGrid& grid, float, std::uint32_t i) {
    for (std::int32_t y = 0; y < grid.h; ++y)
        for (std::int32_t x = 0; x < grid.w; ++x) {
            const float dx = centre_offset(x, 5.5f);
            const float dy = centre_offset(y, 5.5f);
            const float d = std::sqrt(dx * dx + dy * dy);
            float heat = 0.0f;
            // A solid core of radius 3.8 about (5.5, 5.5): heat 1 at the centre, 0.65 at its edge.
            if (d <= 3.8f) {
                heat = 1.0f - 0.35f * d / 3.8f;
            } else {
                // The tail trails down and to the right and flickers with the frame.
                const float u = (dx + dy) / 1.4142135f;
                // u runs along the down-right diagonal, v across it; dividing by √2 keeps both in
                // pixels.
                const float v = (dx - dy) / 1.4142135f;
                if (!(u > 0.0f && u < 13.0f)) continue;
                const float l = u / 13.0f;
                const float m =
                    pixel_hash(pixel_key(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), i)) - 0.5f;
                // The tail narrows from half-width 3.8 at the core to 0 at u = 13, moved by 1.5 ×
                // m, where m = hash − 0.5 varies with x, y and the frame.
                if (!(1.5f * m + 3.8f * (1.0f - l) > std::fabs(v))) continue;
                heat = 0.35f * m + 0.75f - 0.75f * l;
            }
            // Pixels at heat 0.12 or less stay transparent, trimming the tail's ragged end; at l =
            // 0.5 with m = 0 the heat is 0.375.
            if (heat > 0.12f) grid.at(x, y) = ramp_color(fire_ramp, std::min(heat, 1.0f));
        }
}

// ---- Sword ---------------------------------------------------------------

void draw_sword(PixelGrid& grid, float t, std::uint32_t) {
    // The shine runs from before the tip to past the guard once per loop.
    const float s = 28.0f * t - 5.0f;
    auto pick = [](float f, Rgba near, Rgba mid, Rgba far) { return f < 0.8f ? near : f < 2.0f ? mid : far; };
    // The tip counts as k = 0. Frame 4 of 18 gives s ≈ 1.22: tip mid, k = 1 and 2 white, k = 3
    // mid.
    grid.put(1, 1, pick(std::fabs(s), white, {240, 243, 248, 255}, {225, 230, 240, 255}));
    for (std::int32_t k = 1; k <= 10; ++k) {
        const float f = std::fabs(as_float(k) - s);
        grid.put(k + 1, k + 1, pick(f, white, {240, 243, 248, 255}, {225, 230, 240, 255}));
    }
    // Edges beside the centre line, the upper-right brighter and the lower-left darker, catch the
    // same shine.
    for (std::int32_t k = 1; k <= 10; ++k) {
        const float f = std::fabs(as_float(k) - s);
        grid.put(k + 2, k + 1, pick(f, white, {253, 253, 255, 255}, {250, 250, 255, 255}));
        grid.put(k + 1, k + 2, pick(f, white, {203, 208, 220, 255}, {150, 160, 185, 255}));
    }
    constexpr Rgba gold{235, 185, 45, 255};
    for (std::int32_t k = 0; k < 7; ++k) grid.put(9 + k, 15 - k, gold);  // cross-guard
    // The grip continues the blade's diagonal past the guard, which crosses it at (12, 12); its
    // upper-right neighbours are darker.
    grid.put(13, 13, {120, 65, 30, 255});
    grid.put(14, 14, {120, 65, 30, 255});
    grid.put(14, 13, {90, 50, 22, 255});
    grid.put(15, 14, {90, 50, 22, 255});
    for (auto [x, y] : {std::array{15, 15}, std::array{16, 15}, std::array{15, 16}, std::array{16, 16}})
        grid.put(x, y, gold);  // pommel
}

// ---- Rocket --------------------------------------------------------------

std::int32_t rocket_flame_length(std::uint32_t i) {
    // Depends only on i, so a frame gets the same flame length every time it is drawn: 3 plus the
    // truncated 4 × hash.
    return 3 + static_cast<std::int32_t>(4.0f * pixel_hash((i * 374761393u) ^ 0xfc579bc3u));
}

void draw_rocket(PixelGrid& grid, float, std::uint32_t i) {
    constexpr Rgba red{235, 55, 55, 255};
    grid.put(1, 1, red);
    grid.put(2, 2, red);
    grid.put(3, 2, {200, 40, 40, 255});
    grid.put(2, 3, {200, 40, 40, 255});
    // Hull along the diagonal from (3, 3) to (9, 9), each cell with a lighter pixel to its right
    // and a shaded one below.
    for (std::int32_t k = 3; k <= 9; ++k) {
        grid.put(k, k, {240, 240, 250, 255});
        grid.put(k + 1, k, {250, 250, 255, 255});
        grid.put(k, k + 1, {185, 190, 210, 255});
    }
    grid.put(5, 5, {70, 175, 255, 255});  // window
    grid.put(6, 5, {160, 220, 255, 255});
    for (auto [x, y] : {std::array{11, 7}, std::array{12, 6}, std::array{12, 7}, std::array{7, 11}, std::array{6, 12},
                        std::array{7, 12}})
        grid.put(x, y, red);  // fins

    // The exhaust flickers in length; hotter along its axis.
    const std::int32_t n = rocket_flame_length(i);
    for (std::int32_t j = 0; j < n; ++j) {
        // m falls from 1 at the nozzle toward 0: for n = 4, j = 2 gives axis heat 0.7 and side
        // heat 0.5.
        const float m = 1.0f - as_float(j) / as_float(n);
        grid.put(11 + j, 11 + j, ramp_color(fire_ramp, 0.6f * m + 0.4f));
        // The sides stop one short of the axis, so the flame ends in a single point.
        if (j < n - 1) {
            const Rgba side = ramp_color(fire_ramp, 0.5f * m + 0.25f);
            grid.put(12 + j, 11 + j, side);
            grid.put(11 + j, 12 + j, side);
        }
    }
}

}  // namespace anim
