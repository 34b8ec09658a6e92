#pragma once
// Area-averaging (shrink) and bilinear (enlarge) resizing of a straight-alpha
// picture, blended in premultiplied light so transparent pixels lend no colour.

#include <cstdint>
#include <span>
#include <vector>

namespace draw {

// One source pixel's share in an output pixel along one axis.
struct ResampleWeight {
    std::uint32_t index = 0;
    float weight = 0.0f;
};

// The source pixels that make output pixel `out_index` along an axis of
// `source_len` pixels resized to `target_len`; `scale` is source_len / target_len
// in single precision. Shrinking averages the covered span [i·s, (i + 1)·s);
// enlarging or keeping the size samples linearly between two neighbours,
// clamped to the edge pixels.
std::vector<ResampleWeight> resample_weights(std::uint32_t source_len, std::uint32_t target_len, float scale,
                                             std::uint32_t out_index);

// Resizes `rgba` (bytes r, g, b, a per pixel, straight alpha, row-major,
// top row first, src_w × src_h pixels) to dst_w × dst_h pixels in the same
// layout: first along rows, then along columns. Never fails: source pixels
// beyond the end of a short buffer count as transparent, and an empty source
// gives a transparent picture. Output pixels whose alpha rounds below 0.5 are
// (0, 0, 0, 0).
std::vector<std::uint8_t> resample(std::span<const std::uint8_t> rgba, std::uint32_t src_w, std::uint32_t src_h,
                                   std::uint32_t dst_w, std::uint32_t dst_h);

}  // namespace draw
