/*
 * These are pure conversions between stored values and what the panels show. They cover the
 * preview's frame from elapsed time, a zoom that fits art in a box, fps against milliseconds per
 * frame, opacity percent against alpha, swatch picking, hex text and an art info line. The fixed
 * 28-colour palette is defined here as well. No function touches editor state; callers pass values
 * in and write results back themselves.
 */
#include "editor/panel_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace editor {

std::size_t preview_index(double t, std::size_t n, std::uint32_t frame_ms) {
    if (n == 0) return 0;
    // The step count is elapsed milliseconds over frame_ms, floored; negative time counts as 0 and
    // frame_ms 0 as 1. For example, t = 1.25 s at 100 ms gives 12 steps, and with 5 frames 12 % 5
    // = 2.
    const double step = std::floor(std::max(t, 0.0) * 1000.0 / std::max<std::uint32_t>(frame_ms, 1));
    // Beyond 2^64 steps the count no longer fits; any frame serves there.
    if (!(step < 18446744073709551616.0)) return 0;
    return static_cast<std::size_t>(static_cast<std::uint64_t>(step) % n);
}

float fit_zoom(float side, std::uint32_t w, std::uint32_t h) {
    // The smaller of the two fits wins. At 1 or above it is floored to a whole zoom; below 1 it
    // stays fractional. For example, side 50 for 16 × 24 gives min(3.125, 2.083), so 2.
    const float s = std::min(side / float(std::max<std::uint32_t>(w, 1)), side / float(std::max<std::uint32_t>(h, 1)));
    return s >= 1 ? std::floor(s) : s;
}

// A frame_ms of 70 gives 1000 / 70 = 14.28, rounded to 14 fps.
float fps_of(std::uint32_t frame_ms) { return std::round(1000.0f / float(std::max<std::uint32_t>(frame_ms, 1))); }

std::uint32_t frame_ms_of(float fps) {
    // fps is clamped to 1 to 30 before converting; 30 fps gives 33 ms, and 14 gives 71.
    return static_cast<std::uint32_t>(std::lround(1000.0f / std::clamp(fps, 1.0f, 30.0f)));
}

// Alpha 255 gives 100 and alpha 128 gives about 50.2.
float opacity_of(std::uint8_t alpha) { return float(alpha) / 255.0f * 100.0f; }

std::uint8_t alpha_of(float percent) {
    // The result is rounded and clamped to a byte; 50 percent gives 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(percent / 100.0f * 255.0f), 0, 255));
}

config::Rgba pick_swatch(config::Rgba current, config::Rgba swatch) {
    // A fully transparent current colour becomes alpha 1, so a pick never keeps alpha 0 from it; a
    // translucent swatch's own alpha replaces the current one.
    std::uint8_t a = current.a == 0 ? std::uint8_t{1} : current.a;
    if (swatch.a < 255) a = swatch.a;
    return {swatch.r, swatch.g, swatch.b, a};
}

namespace {
constexpr config::Rgba hex(std::uint32_t rgb) {
    // The top, middle and low bytes of the 24-bit value become red, green and blue, with alpha
    // 255.
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
}
}  // namespace

const std::array<config::Rgba, 28> palette{
    hex(0x000000), hex(0x1D1828), hex(0x46465A), hex(0x828296), hex(0xC3C3D2), hex(0xFFFFFF), hex(0x781428),
    hex(0xE6283C), hex(0xFF821E), hex(0xFFD732), hex(0xFFF5A0), hex(0x6E4123), hex(0xC88C50), hex(0xFFCDA0),
    hex(0x145A32), hex(0x3CBE46), hex(0xA0F050), hex(0x148C8C), hex(0x5AF0F0), hex(0x5ABEFF), hex(0x286EE6),
    hex(0x19286E), hex(0x0F1432), hex(0x642896), hex(0xA05AE6), hex(0xFF6EBE), hex(0xFFBEDC), hex(0xE6AA28),
};

std::string hex_text(config::Rgba c) {
    char text[8];
    // Eight bytes hold "#", six hex digits and the terminator.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string art_info_line(const config::PixelArt& art) {
    const std::size_t n = art.frames.size();
    // The frame count takes the plural "frames" except when it is exactly one; the word "canvas"
    // or "pixels" follows from the smooth flag.
    return std::to_string(art.w) + " \xc3\x97 " + std::to_string(art.h) + (art.smooth ? " canvas" : " pixels") +
           " \xc2\xb7 " + std::to_string(n) + " frame" + (n == 1 ? "" : "s");
}

// The thickness slider tops out at 16 in smooth mode and 3 in pixel mode.
float max_thickness(bool smooth) { return smooth ? 16.0f : 3.0f; }

}  // namespace editor
