#include "motion/blur.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/saturate.h"

namespace motion {

namespace {

// One row: a running sum that starts over samples 0 … r (those inside the
// row), then per step adds the sample entering at +r and removes the one
// leaving at −r − 1.
void blur_row(const float* src, float* dst, std::int64_t n, std::int64_t r, float divisor) {
    float sum = 0.0f;
    const std::int64_t first_end = std::min(r, n - 1);
    for (std::int64_t i = 0; i <= first_end; ++i) sum += src[i];
    dst[0] = sum / divisor;
    for (std::int64_t x = 1; x < n; ++x) {
        if (x + r < n) sum += src[x + r];
        if (x - r - 1 >= 0) sum -= src[x - r - 1];
        dst[x] = sum / divisor;
    }
}

// Running sums over `lanes` interleaved lines at once: line k's samples are
// line[i × lanes + k]. Each lane does exactly what blur_row does to one
// line, but the lanes are independent, so they fill the vector units instead
// of waiting on one chain of additions.
template <std::int64_t lanes>
void blur_lanes(const float* src, float* dst, std::int64_t n, std::int64_t r, float divisor) {
    float sum[lanes] = {};
    const std::int64_t first_end = std::min(r, n - 1);
    for (std::int64_t i = 0; i <= first_end; ++i) {
        for (std::int64_t k = 0; k < lanes; ++k) sum[k] += src[i * lanes + k];
    }
    for (std::int64_t k = 0; k < lanes; ++k) dst[k] = sum[k] / divisor;
    for (std::int64_t x = 1; x < n; ++x) {
        if (x + r < n) {
            for (std::int64_t k = 0; k < lanes; ++k) sum[k] += src[(x + r) * lanes + k];
        }
        if (x - r - 1 >= 0) {
            for (std::int64_t k = 0; k < lanes; ++k) sum[k] -= src[(x - r - 1) * lanes + k];
        }
        for (std::int64_t k = 0; k < lanes; ++k) dst[x * lanes + k] = sum[k] / divisor;
    }
}

// Every row, eight at a time through a small interleaved copy.
void blur_rows(const float* src, float* dst, std::int64_t w, std::int64_t h, std::int64_t r, float divisor,
               std::vector<float>& in, std::vector<float>& out) {
    constexpr std::int64_t kLanes = 8;
    in.resize(std::size_t(w * kLanes));
    out.resize(std::size_t(w * kLanes));
    std::int64_t y = 0;
    for (; y + kLanes <= h; y += kLanes) {
        for (std::int64_t k = 0; k < kLanes; ++k) {
            const float* row = src + (y + k) * w;
            for (std::int64_t x = 0; x < w; ++x) in[std::size_t(x * kLanes + k)] = row[x];
        }
        blur_lanes<kLanes>(in.data(), out.data(), w, r, divisor);
        for (std::int64_t k = 0; k < kLanes; ++k) {
            float* row = dst + (y + k) * w;
            for (std::int64_t x = 0; x < w; ++x) row[x] = out[std::size_t(x * kLanes + k)];
        }
    }
    for (; y < h; ++y) blur_row(src + y * w, dst + y * w, w, r, divisor);
}

// Whole rows of running sums, eight values a step: fixed-size blocks over
// pointers that cannot overlap are what the compiler turns into vector code.
constexpr std::int64_t kBlock = 8;

void add_into(float* __restrict sums, const float* __restrict in, std::int64_t n) {
    std::int64_t x = 0;
    for (; x + kBlock <= n; x += kBlock) {
        for (std::int64_t k = 0; k < kBlock; ++k) sums[x + k] += in[x + k];
    }
    for (; x < n; ++x) sums[x] += in[x];
}

void subtract_from(float* __restrict sums, const float* __restrict in, std::int64_t n) {
    std::int64_t x = 0;
    for (; x + kBlock <= n; x += kBlock) {
        for (std::int64_t k = 0; k < kBlock; ++k) sums[x + k] -= in[x + k];
    }
    for (; x < n; ++x) sums[x] -= in[x];
}

void divide_into(float* __restrict out, const float* __restrict sums, float divisor, std::int64_t n) {
    std::int64_t x = 0;
    for (; x + kBlock <= n; x += kBlock) {
        for (std::int64_t k = 0; k < kBlock; ++k) out[x + k] = sums[x + k] / divisor;
    }
    for (; x < n; ++x) out[x] = sums[x] / divisor;
}

// All columns at once, a running sum per column, walking down the rows: the
// same additions in the same order as one column at a time, but reading the
// grid row by row.
void blur_columns(const float* src, float* dst, std::int64_t w, std::int64_t h, std::int64_t r, float divisor,
                  std::vector<float>& sums) {
    sums.assign(std::size_t(w), 0.0f);
    float* s = sums.data();
    const std::int64_t first_end = std::min(r, h - 1);
    for (std::int64_t i = 0; i <= first_end; ++i) add_into(s, src + i * w, w);
    divide_into(dst, s, divisor, w);
    for (std::int64_t y = 1; y < h; ++y) {
        if (y + r < h) add_into(s, src + (y + r) * w, w);
        if (y - r - 1 >= 0) subtract_from(s, src + (y - r - 1) * w, w);
        divide_into(dst + y * w, s, divisor, w);
    }
}

}  // namespace

std::uint32_t shadow_blur_radius(float blur, float scale) {
    float extent = blur * scale;
    // Written so that not-a-number also falls to the 0.5 floor.
    if (!(extent >= 0.5f)) extent = 0.5f;
    return std::max<std::uint32_t>(morlo::round_u32(extent / 1.7f), 1);
}

void box_blur3(std::span<float> values, std::uint32_t width, std::uint32_t height, std::uint32_t radius) {
    const std::int64_t w = width, h = height, r = radius;
    if (w == 0 || h == 0 || values.size() < std::size_t(w * h)) return;
    const float divisor = float(2.0 * double(r) + 1.0);
    std::vector<float> copy(std::size_t(w * h));
    std::vector<float> sums, lanes_in, lanes_out;
    float* a = values.data();
    float* b = copy.data();
    for (int pass = 0; pass < 3; ++pass) {
        blur_rows(a, b, w, h, r, divisor, lanes_in, lanes_out);
        blur_columns(b, a, w, h, r, divisor, sums);
    }
}

}  // namespace motion
