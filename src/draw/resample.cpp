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
    float q = (static_cast<float>(out_index) + 0.5f) * scale - 0.5f;
    q = std::min(std::max(q, 0.0f), last);
    const float k = std::floor(q);
    const float t = q - k;
    const auto ki = static_cast<std::uint32_t>(k);
    list.push_back({ki, 1.0f - t});
    list.push_back({std::min(ki + 1, source_len - 1), t});
    return list;
}

namespace {

// Premultiplied pixel: colour × alpha / 255, alpha kept on the 0 … 255 scale.
using Px = std::array<float, 4>;

std::vector<std::vector<ResampleWeight>> axis_weights(std::uint32_t source_len, std::uint32_t target_len) {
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
    std::vector<Px> src(src_pixels, Px{});
    for (std::size_t i = 0; i < have; ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        const float alpha = static_cast<float>(p[3]) / 255.0f;
        src[i] = {static_cast<float>(p[0]) * alpha, static_cast<float>(p[1]) * alpha,
                  static_cast<float>(p[2]) * alpha, static_cast<float>(p[3])};
    }

    const auto cols = axis_weights(src_w, dst_w);
    const auto rows = axis_weights(src_h, dst_h);

    // Rows first: src_h rows of dst_w pixels.
    std::vector<Px> mid(std::size_t(src_h) * dst_w, Px{});
    for (std::uint32_t y = 0; y < src_h; ++y) {
        const Px* row = &src[std::size_t(y) * src_w];
        for (std::uint32_t i = 0; i < dst_w; ++i) {
            Px acc{};
            for (const ResampleWeight& w : cols[i])
                for (int c = 0; c < 4; ++c) acc[c] += row[w.index][c] * w.weight;
            mid[std::size_t(y) * dst_w + i] = acc;
        }
    }

    for (std::uint32_t j = 0; j < dst_h; ++j) {
        for (std::uint32_t i = 0; i < dst_w; ++i) {
            Px acc{};
            for (const ResampleWeight& w : rows[j])
                for (int c = 0; c < 4; ++c) acc[c] += mid[std::size_t(w.index) * dst_w + i][c] * w.weight;
            const float alpha = std::clamp(acc[3], 0.0f, 255.0f);
            if (alpha < 0.5f) continue;  // already (0, 0, 0, 0)
            std::uint8_t* o = &out[(std::size_t(j) * dst_w + i) * 4];
            for (int c = 0; c < 3; ++c) o[c] = to_byte(acc[c] * 255.0f / alpha);
            o[3] = to_byte(alpha);
        }
    }
    return out;
}

}  // namespace draw
