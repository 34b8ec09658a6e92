#include "editor/adjust/alpha_mask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/saturate.h"
#include "draw/pixel.h"

namespace adjust {
namespace {

// One pass of the box blur along lines of `len` samples `step` apart; the
// line starts are `count` samples `stride` apart.
void box_pass(const std::vector<float>& in, std::vector<float>& out, std::size_t len, std::size_t step,
              std::size_t count, std::size_t stride, std::size_t k) {
    const float divisor = static_cast<float>(2 * k + 1);
    for (std::size_t line = 0; line < count; ++line) {
        const std::size_t base = line * stride;
        float sum = 0.0f;
        for (std::size_t i = 0; i <= k && i < len; ++i) sum += in[base + i * step];
        for (std::size_t i = 0; i < len; ++i) {
            out[base + i * step] = sum / divisor;
            if (i + k + 1 < len) sum += in[base + (i + k + 1) * step];
            if (i >= k) sum -= in[base + (i - k) * step];
        }
    }
}

float distance_of(std::int64_t squared) { return std::sqrt(static_cast<float>(squared)); }

// The weight of an offset `squared` cells² away; 0 when it is left out.
float dilation_weight(std::int64_t squared, float radius, bool hard) {
    const float d = distance_of(squared);
    if (hard) return d <= radius + 0.01f ? 1.0f : 0.0f;
    const float weight = std::clamp(1.0f + radius - d, 0.0f, 1.0f);
    return weight > 0.0f ? weight : 0.0f;
}

// The weights of every offset (dx, dy) within `reach`, row by row: 0 where
// the kernel leaves an offset out, which changes no maximum since the output
// starts at 0.
std::vector<float> dilation_weights(std::int32_t reach, float radius, bool hard) {
    const std::size_t side = std::size_t(2 * reach + 1);
    std::vector<float> weights(side * side, 0.0f);
    for (std::int32_t dy = -reach; dy <= reach; ++dy)
        for (std::int32_t dx = -reach; dx <= reach; ++dx)
            weights[std::size_t(dy + reach) * side + std::size_t(dx + reach)] =
                dilation_weight(std::int64_t{dx} * dx + std::int64_t{dy} * dy, radius, hard);
    return weights;
}

constexpr std::uint32_t max_side = 32768;  // squared distances then fit 32 bits
constexpr std::int32_t far_away = std::numeric_limits<std::int32_t>::max();

// The exact squared distance from every pixel to the nearest pixel that is
// on, in whole cells (far_away when none is): distances down the columns
// first, then the lower envelope of parabolas along each row.
std::vector<std::int32_t> squared_distances(const std::vector<std::uint8_t>& on, std::uint32_t w, std::uint32_t h) {
    std::vector<std::int32_t> column(std::size_t(w) * h, far_away);
    for (std::uint32_t x = 0; x < w; ++x) {
        std::int32_t last = -1;
        for (std::int32_t y = 0; y < std::int32_t(h); ++y) {
            if (on[std::size_t(y) * w + x]) last = y;
            if (last >= 0) column[std::size_t(y) * w + x] = (y - last) * (y - last);
        }
        last = -1;
        for (std::int32_t y = std::int32_t(h); y-- > 0;) {
            if (on[std::size_t(y) * w + x]) last = y;
            if (last >= 0) {
                std::int32_t& d = column[std::size_t(y) * w + x];
                d = std::min(d, (last - y) * (last - y));
            }
        }
    }
    std::vector<std::int32_t> out(std::size_t(w) * h, far_away);
    std::vector<std::int32_t> sites;  // the parabolas of the envelope, by position
    std::vector<double> starts;       // where each begins to be the lowest
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::int32_t* f = &column[std::size_t(y) * w];
        const auto meet = [&](std::int32_t p, std::int32_t q) {
            return static_cast<double>((f[q] + q * q) - (f[p] + p * p)) / static_cast<double>(2 * (q - p));
        };
        sites.clear();
        starts.clear();
        for (std::int32_t q = 0; q < std::int32_t(w); ++q) {
            if (f[q] == far_away) continue;
            while (!sites.empty() && meet(sites.back(), q) <= starts.back()) sites.pop_back(), starts.pop_back();
            starts.push_back(sites.empty() ? -std::numeric_limits<double>::infinity() : meet(sites.back(), q));
            sites.push_back(q);
        }
        if (sites.empty()) continue;
        std::size_t k = 0;
        for (std::int32_t x = 0; x < std::int32_t(w); ++x) {
            while (k + 1 < sites.size() && starts[k + 1] <= static_cast<double>(x)) ++k;
            const std::int32_t dx = x - sites[k];
            out[std::size_t(y) * w + std::size_t(x)] = dx * dx + f[sites[k]];
        }
    }
    return out;
}

}  // namespace

std::vector<float> alpha_mask(std::span<const std::uint32_t> frame) {
    std::vector<float> mask(frame.size());
    for (std::size_t i = 0; i < frame.size(); ++i) mask[i] = static_cast<float>(draw::alpha(frame[i])) / 255.0f;
    return mask;
}

void blur_alpha(std::span<float> mask, std::uint32_t w, std::uint32_t h, float radius) {
    const std::size_t n = std::size_t(w) * h;
    if (n == 0 || mask.size() < n) return;
    const float q = std::round(radius / 1.7f);
    const std::size_t k = std::max<std::size_t>(1, morlo::saturate_u32(q));
    std::vector<float> a(mask.begin(), mask.begin() + std::ptrdiff_t(n)), b(n);
    for (int round = 0; round < 3; ++round) {
        box_pass(a, b, w, 1, h, w, k);
        box_pass(b, a, h, w, w, 1, k);
    }
    std::copy(a.begin(), a.end(), mask.begin());
}

std::vector<float> dilate_alpha(std::span<const float> mask, std::uint32_t w, std::uint32_t h, float radius,
                                bool hard) {
    const std::size_t n = std::size_t(w) * h;
    std::vector<float> out(n, 0.0f);
    if (n == 0 || mask.size() < n || w > max_side || h > max_side) return out;
    // The output is the largest weight × value over the kernel, and the
    // weight falls with distance. Full values (1, or above 0.45 in hard
    // mode) are settled at once by the distance to the nearest of them;
    // the few partial ones of anti-aliased edges spread their own kernel.
    std::vector<std::uint8_t> full(n, 0);
    std::vector<std::size_t> partial;
    for (std::size_t i = 0; i < n; ++i) {
        const float v = mask[i];
        if (hard ? v > 0.45f : v == 1.0f) full[i] = 1;
        else if (!hard && v > 0.0f) partial.push_back(i);
    }
    const std::vector<std::int32_t> nearest = squared_distances(full, w, h);
    for (std::size_t i = 0; i < n; ++i)
        if (nearest[i] != far_away) out[i] = dilation_weight(nearest[i], radius, hard);
    if (partial.empty()) return out;
    // Only soft mode has partial values: its kernel reaches ceil(radius) + 1.
    const std::int32_t reach = std::max(0, morlo::saturate_i32(std::ceil(radius) + 1.0f));
    const std::vector<float> weights = dilation_weights(reach, radius, hard);
    const std::size_t side = std::size_t(2 * reach + 1);
    for (const std::size_t i : partial) {
        const std::int64_t x = std::int64_t(i % w), y = std::int64_t(i / w);
        const float v = mask[i];
        // Pixel (tx, ty) sees this one at offset (x − tx, y − ty); the
        // weights depend on dx² alone, so the row reads forwards.
        const std::int64_t x0 = std::max<std::int64_t>(0, x - reach), x1 = std::min<std::int64_t>(w - 1, x + reach);
        const std::int64_t y0 = std::max<std::int64_t>(0, y - reach), y1 = std::min<std::int64_t>(h - 1, y + reach);
        for (std::int64_t ty = y0; ty <= y1; ++ty) {
            const float* row = &weights[std::size_t(y - ty + reach) * side];
            float* o = &out[std::size_t(ty) * w];
            for (std::int64_t tx = x0; tx <= x1; ++tx)
                o[tx] = std::max(o[tx], row[std::size_t(tx - x + reach)] * v);
        }
    }
    return out;
}

}  // namespace adjust
