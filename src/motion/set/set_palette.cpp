/*
 * Derives a set's five colours from the opaque pixels of a design's first frame and offers two
 * transforms of a finished palette. derive_palette sorts those pixels by luma. The mean of the
 * middle luma band gives the fill, and the darkest or brightest sixteenth gives the contrast
 * colour. The most saturated quarter of the vivid, mid-luma pixels gives the accent. hue_turned
 * turns all five colours in one pass, and accent_palette rebuilds the fill gradient around the
 * accent.
 */
#include "motion/set/set_palette.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "motion/color.h"
#include "motion/hue.h"

namespace set {

namespace {

// (hi − lo) / hi, for example 0.5 for (1, 0.5, 0.5); near-black colours count as unsaturated
// instead of dividing by almost zero.
float saturation(const Rgb& c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    return hi < 0.001f ? 0.0f : (hi - lo) / hi;
}

// Channel sums in list order, then one division each.
Rgb mean(const Rgb* first, std::size_t count) {
    // Callers always pass at least one colour, so n is never zero.
    Rgb sum;
    for (std::size_t i = 0; i < count; ++i) {
        sum.r += first[i].r;
        sum.g += first[i].g;
        sum.b += first[i].b;
    }
    const float n = float(count);
    return Rgb{sum.r / n, sum.g / n, sum.b / n};
}

// Each channel c + (target − c)·k.
Rgb toward(const Rgb& c, float target, float k) {
    return Rgb{c.r + (target - c.r) * k, c.g + (target - c.g) * k, c.b + (target - c.b) * k};
}

// Stable, so colours of equal key keep their order. Keys are never NaN here
// (channels come from bytes), where < and the total order agree.
template <typename Key>
void stable_sort_by(std::vector<Rgb>& colours, Key key) {
    // Each key is computed once per colour rather than on every comparison the sort makes.
    std::vector<std::pair<float, Rgb>> keyed;
    keyed.reserve(colours.size());
    for (const Rgb& c : colours) keyed.emplace_back(key(c), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = keyed[i].second;
}

}  // namespace

float luma(const Rgb& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

std::vector<Rgb> opaque_colors(const render::Frame& frame) {
    std::vector<Rgb> out;
    // The smaller of the buffer's pixel count and width × height, so a short rgba buffer is never
    // read past its end.
    const std::size_t pixels = std::min(frame.rgba.size() / 4, std::size_t(frame.width) * frame.height);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = &frame.rgba[i * 4];
        if (p[3] > 200) out.push_back(Rgb{float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f});
    }
    return out;
}

std::vector<Rgb> accent_candidates(const std::vector<Rgb>& sorted) {
    std::vector<Rgb> out;
    for (const Rgb& c : sorted) {
        const float hi = std::max({c.r, c.g, c.b});
        const float y = luma(c);
        if (hi >= 0.001f && saturation(c) > 0.3f && y >= 0.12f && y < 0.95f) out.push_back(c);
    }
    return out;
}

std::uint32_t opaque_word(const Rgb& c) {
    // Clamped before rounding, so out-of-range channels saturate; 0.5 gives round(127.5) = 128.
    const auto byte = [](float v) { return std::uint8_t(std::round(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return motion::rgba(byte(c.r), byte(c.g), byte(c.b), 255);
}

SetPalette accent_palette(const SetPalette& set, float lighten) {
    // Works on the accent's bytes; for example, channel 100 with lighten 0.5 gives round(100 + 155
    // × 0.5) = 178.
    const auto mix = [&](float target, float k) {
        const auto channel = [&](std::uint8_t c) {
            return std::uint8_t(std::round(float(c) + (target - float(c)) * k));
        };
        const std::uint32_t a = set.accent;
        return motion::rgba(channel(motion::red(a)), channel(motion::green(a)), channel(motion::blue(a)), 255);
    };
    SetPalette out = set;
    out.base = set.accent;
    out.light = mix(255.0f, lighten);
    out.dark = mix(0.0f, 0.3f);
    out.design = plain_fill;
    return out;
}

SetPalette hue_turned(const SetPalette& palette, float degrees) {
    // The negated test also returns NaN degrees unchanged.
    if (!(std::fabs(degrees) > 0.5f)) return palette;
    SetPalette out = palette;
    std::uint32_t* colours[] = {&out.base, &out.light, &out.dark, &out.contrast, &out.accent};
    // The five colours are packed as one 20-byte RGBA strip, so a single hue_rotate call turns
    // them all alike.
    std::uint8_t pixels[4 * std::size(colours)];
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        const config::Rgba c = motion::to_rgba(*colours[i]);
        pixels[4 * i] = c.r, pixels[4 * i + 1] = c.g, pixels[4 * i + 2] = c.b, pixels[4 * i + 3] = c.a;
    }
    motion::hue_rotate(pixels, degrees / 360.0f);
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        *colours[i] = motion::rgba(pixels[4 * i], pixels[4 * i + 1], pixels[4 * i + 2], pixels[4 * i + 3]);
    }
    return out;
}

SetPalette derive_palette(const render::Frame& first_frame) {
    std::vector<Rgb> colours = opaque_colors(first_frame);
    // The fallback gives n = 3, sorted black, white, white; base is then the mean of black and
    // white, contrast black, and with no saturated candidate the accent is one of the fixed blues.
    if (colours.size() <= 7) colours = {Rgb{1, 1, 1}, Rgb{1, 1, 1}, Rgb{0, 0, 0}};
    const std::size_t n = colours.size();
    stable_sort_by(colours, luma);

    // The middle luma band: neither the outline's darkest pixels nor the
    // highlights decide the fill colour.
    const std::size_t lo = 30 * n / 100;
    // For n = 100 the band is colours 30 … 91, 62 of them; the max keeps at least one colour when
    // n is small.
    const std::size_t hi = std::max(92 * n / 100, lo + 1);
    const Rgb base = mean(&colours[lo], hi - lo);
    const float l = luma(base);

    // The size of the extreme sixteenth used for contrast, for example 6 of 100, and at least 1.
    const std::size_t j = std::max<std::size_t>(n / 16, 1);
    Rgb contrast;
    // A light fill gets a dark contrast: the darkest pixels pulled 30 % toward black if they are
    // dark enough, otherwise a fixed near-black.
    if (l > 0.42f) {
        const Rgb darkest = mean(&colours[0], j);
        contrast = luma(darkest) < 0.3f ? toward(darkest, 0.0f, 0.3f) : Rgb{0.08f, 0.08f, 0.10f};
    } else {
        const Rgb brightest = mean(&colours[n - j], j);
        contrast = luma(brightest) > 0.75f ? brightest : Rgb{0.97f, 0.97f, 1.0f};
    }

    std::vector<Rgb> candidates = accent_candidates(colours);
    const std::size_t m = candidates.size();
    Rgb accent;
    // Too few vivid pixels, fewer than 3 or fewer than one in 40 (10 of 400), fall back to a fixed
    // blue chosen by how light the fill is.
    if (m < std::max<std::size_t>(3, n / 40)) {
        accent = l > 0.5f ? Rgb{0.3f, 0.52f, 1.0f} : Rgb{0.45f, 0.78f, 1.0f};
    } else {
        // The negated key puts the most saturated first, and stability keeps luma order among
        // ties.
        stable_sort_by(candidates, [](const Rgb& c) { return -saturation(c); });
        accent = mean(candidates.data(), std::max<std::size_t>(m / 4, 1));
        // The sum of absolute channel differences from the fill.
        const float distance =
            std::fabs(accent.r - base.r) + std::fabs(accent.g - base.g) + std::fabs(accent.b - base.b);
        // Too close to the fill to stand out on it.
        if (distance < 0.35f) accent = l > 0.6f ? toward(accent, 0.0f, 0.35f) : toward(accent, 1.0f, 0.5f);
    }

    // phase, design and draw_texture keep their defaults: 0, plain_fill and nullptr.
    SetPalette palette;
    palette.base = opaque_word(base);
    palette.light = opaque_word(toward(base, 1.0f, 0.45f));
    palette.dark = opaque_word(toward(base, 0.0f, 0.3f));
    palette.contrast = opaque_word(contrast);
    palette.accent = opaque_word(accent);
    return palette;
}

}  // namespace set
