/*
 * Builds a float mask from the art's alpha and shapes it into an outline, shadow or glow.
 * composite_under then lays a colour under the art at the mask's strength. The touch-ups differ
 * only in how the w × h mask is grown, shifted or blurred before compositing.
 */
#include "editor/adjust/touch_ups.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/saturate.h"
#include "draw/pixel.h"
#include "editor/adjust/alpha_mask.h"

namespace adjust {

void composite_under(std::span<std::uint32_t> frame, std::span<const float> mask, std::uint32_t colour) {
    const std::size_t n = std::min(frame.size(), mask.size());
    const float colour_alpha = static_cast<float>(draw::alpha(colour));
    for (std::size_t i = 0; i < n; ++i) {
        const float m = mask[i];
        // Written as !(m > 0) so that zero, negative and NaN mask values are all skipped.
        if (!(m > 0.0f)) continue;
        const std::uint32_t px = frame[i];
        if (draw::alpha(px) == 255) continue;  // the art covers the colour whole
        // The colour's alpha is scaled by the mask and rounded to a byte. With mask 0.4 and colour
        // alpha 255, sa is 0.4. Under a pixel of alpha 51 (da 0.2), out is 0.4 × 0.8 + 0.2 = 0.52,
        // stored as 133.
        const float sa = static_cast<float>(morlo::round_u8(std::min(m, 1.0f) * colour_alpha)) / 255.0f;
        const float da = static_cast<float>(draw::alpha(px)) / 255.0f;
        const float out = sa * (1.0f - da) + da;
        if (out <= 0.0f) {
            frame[i] = draw::transparent;
            continue;
        }
        // Each channel blends the two colours weighted by their share of out, so the art's own
        // colour dominates as its alpha rises.
        const auto channel = [&](std::uint8_t c_colour, std::uint8_t c_pixel) {
            return morlo::round_u8((sa * (1.0f - da) * static_cast<float>(c_colour) + da * static_cast<float>(c_pixel)) /
                                   out);
        };
        frame[i] = draw::rgba(channel(draw::red(colour), draw::red(px)), channel(draw::green(colour), draw::green(px)),
                               channel(draw::blue(colour), draw::blue(px)), morlo::round_u8(out * 255.0f));
    }
}

void add_outline(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, float radius,
                 std::uint32_t colour, bool hard) {
    const std::vector<float> mask = dilate_alpha(alpha_mask(frame), w, h, radius, hard);
    composite_under(frame, mask, colour);
}

void add_shadow(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, float thickness, bool pixel_art) {
    const std::size_t n = std::min(frame.size(), std::size_t(w) * h);
    // The offset for thickness 4 is round(2.4) = 2 cells; thickness 0 still gives 1.
    const std::int64_t s = std::max<std::int64_t>(1, morlo::round_i32(0.6f * thickness));
    std::vector<float> mask(n, 0.0f);
    // The shadow at (x, y) takes the art's alpha from (x − s, y − s), so the first s rows and
    // columns stay 0.
    for (std::int64_t y = s; y < std::int64_t{h}; ++y)
        for (std::int64_t x = s; x < std::int64_t{w}; ++x) {
            const std::size_t from = std::size_t(y - s) * w + std::size_t(x - s);
            const std::size_t to = std::size_t(y) * w + std::size_t(x);
            if (to < n) mask[to] = static_cast<float>(draw::alpha(frame[from])) / 255.0f;
        }
    if (!pixel_art) blur_alpha(mask, w, h, 0.8f * thickness);
    composite_under(frame, mask, draw::rgba(0, 0, 0, pixel_art ? 110 : 150));
}

void add_glow(std::span<std::uint32_t> frame, std::uint32_t w, std::uint32_t h, float radius, std::uint32_t colour) {
    std::vector<float> mask = dilate_alpha(alpha_mask(frame), w, h, 0.35f * radius, false);
    blur_alpha(mask, w, h, radius);
    // Blurring thins the mask, so it is boosted: 0.5 becomes 0.8, and anything from 0.625 up
    // becomes 1.
    for (float& m : mask) m = std::min(m * 1.6f, 1.0f);
    composite_under(frame, mask, colour);
}

}  // namespace adjust
