/*
 * Resizes a straight-alpha RGBA picture one axis at a time. Per-axis weight lists come from
 * resample_weights. Each source row is premultiplied, resized along x, and added with its row
 * weights into every output row it feeds. At the end, the accumulated sums are divided by alpha to
 * get straight bytes back. Shrinking uses exact area coverage; enlarging uses bilinear sampling
 * with pixel centres aligned.
 */
#include "draw/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace draw {

std::vector<ResampleWeight> resample_weights(std::uint32_t source_len, std::uint32_t target_len, float scale,
                                             std::uint32_t out_index) {
    std::vector<ResampleWeight> list;
    if (source_len == 0) return list;
    // Shrinking 5 → 2 gives s = 2.5, and output 1 spans [2.5, 5): pixel 2 overlaps by 0.5 (weight
    // 0.2), and pixels 3 and 4 by 1 each (weight 0.4), for a sum of 1.
    if (target_len < source_len) {
        const float lo = static_cast<float>(out_index) * scale;
        const float hi = static_cast<float>(out_index + 1) * scale;
        for (std::uint32_t k = static_cast<std::uint32_t>(std::floor(lo));
             k < source_len && static_cast<float>(k) < hi; ++k) {
            const float overlap = std::min(static_cast<float>(k + 1), hi) - std::max(static_cast<float>(k), lo);
            if (overlap > 0.0f) list.push_back({k, overlap / scale});
        }
        return list;
    }
    const float last = static_cast<float>(source_len - 1);
    // Maps output centres to source centres: 2 → 4 gives s = 0.5, so output 1 lands at q = 0.25,
    // giving pixel 0 weight 0.75 and pixel 1 weight 0.25.
    float q = (static_cast<float>(out_index) + 0.5f) * scale - 0.5f;
    q = std::min(std::max(q, 0.0f), last);
    const float k = std::floor(q);
    const float t = q - k;
    const auto ki = static_cast<std::uint32_t>(k);
    list.push_back({ki, 1.0f - t});
    // At the last pixel, q is clamped so t is 0, and the second index is clamped so it never
    // passes the end.
    list.push_back({std::min(ki + 1, source_len - 1), t});
    return list;
}

namespace {

// Premultiplied pixel: colour × alpha / 255, alpha kept on the 0 … 255 scale.
using Px = std::array<float, 4>;

std::vector<std::vector<ResampleWeight>> axis_weights(std::uint32_t source_len, std::uint32_t target_len) {
    // target_len is never 0 here, because resample returns before building weights when either
    // output side is 0.
    const float scale = static_cast<float>(source_len) / static_cast<float>(target_len);
    std::vector<std::vector<ResampleWeight>> lists(target_len);
    for (std::uint32_t i = 0; i < target_len; ++i) lists[i] = resample_weights(source_len, target_len, scale, i);
    return lists;
}

std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::clamp(std::round(v), 0.0f, 255.0f)); }

}  // namespace

std::vector<std::uint8_t> resample(std::span<const std::uint8_t> rgba, std::uint32_t src_w, std::uint32_t src_h,
                                   std::uint32_t dst_w, std::uint32_t dst_h) {
    const std::size_t out_pixels = std::size_t(dst_w) * dst_h;
    std::vector<std::uint8_t> out(out_pixels * 4, 0);
    if (out_pixels == 0 || src_w == 0 || src_h == 0) return out;

    const std::size_t src_pixels = std::size_t(src_w) * src_h;
    const std::size_t have = std::min(src_pixels, rgba.size() / 4);
    const auto cols = axis_weights(src_w, dst_w);
    const auto rows = axis_weights(src_h, dst_h);

    // The source is taken one row at a time, so a photo of many megapixels
    // costs two rows and the output in memory. Each row, resized along its
    // length, goes at once into every output row it has a share in; an
    // output row's shares arrive in the order of its weight list, so every
    // sum is added up exactly as a whole-picture pass would.
    std::vector<std::vector<std::pair<std::uint32_t, float>>> shares(src_h);
    // Inverts the row weights so each source row knows which output rows it feeds and with what
    // weight; source rows that feed none are skipped in the loop below.
    for (std::uint32_t j = 0; j < dst_h; ++j)
        for (const ResampleWeight& w : rows[j]) shares[w.index].emplace_back(j, w.weight);

    std::vector<Px> acc(out_pixels, Px{});
    std::vector<Px> row(src_w);
    std::vector<Px> mid(dst_w);
    for (std::uint32_t y = 0; y < src_h; ++y) {
        if (shares[y].empty()) continue;
        for (std::uint32_t x = 0; x < src_w; ++x) {
            const std::size_t i = std::size_t(y) * src_w + x;
            if (i >= have) {
                row[x] = Px{};
                continue;
            }
            const std::uint8_t* p = &rgba[i * 4];
            const float alpha = static_cast<float>(p[3]) / 255.0f;
            row[x] = {static_cast<float>(p[0]) * alpha, static_cast<float>(p[1]) * alpha,
                      static_cast<float>(p[2]) * alpha, static_cast<float>(p[3])};
        }
        for (std::uint32_t i = 0; i < dst_w; ++i) {
            Px sum{};
            for (const ResampleWeight& w : cols[i])
                for (int c = 0; c < 4; ++c) sum[c] += row[w.index][c] * w.weight;
            mid[i] = sum;
        }
        for (const auto& [j, weight] : shares[y]) {
            Px* out_row = &acc[std::size_t(j) * dst_w];
            for (std::uint32_t i = 0; i < dst_w; ++i)
                for (int c = 0; c < 4; ++c) out_row[i][c] += mid[i][c] * weight;
        }
    }

    for (std::size_t k = 0; k < out_pixels; ++k) {
        const Px& sum = acc[k];
        const float alpha = std::clamp(sum[3], 0.0f, 255.0f);
        // An alpha below 0.5 would round to 0, so the zero-filled bytes are kept and no division
        // by a near-zero alpha takes place.
        if (alpha < 0.5f) continue;  // already (0, 0, 0, 0)
        std::uint8_t* o = &out[k * 4];
        // Dividing by alpha undoes the premultiply; to_byte rounds and clamps, so small float
        // errors still land in 0 … 255.
        for (int c = 0; c < 3; ++c) o[c] = to_byte(sum[c] * 255.0f / alpha);
        o[3] = to_byte(alpha);
    }
    return out;
}

}  // namespace draw
