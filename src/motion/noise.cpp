// Fractal gradient noise, one point at a time and eight at a time.
//
//   gradients        the 1024 corner gradients, made at run time
//   lattice_floor    floor as a 32-bit integer without a library call
//   fbm_noise        one point
//   Lanes            the same arithmetic on eight points side by side, for
//                    processors with AVX2
//   fbm_noise_many   many points
//
// Every lane does the single-precision operations of fbm_noise in the same
// order, so the two give the same bits; a lane whose point leaves the range
// a 32-bit integer holds is done again one point at a time.

#include "motion/noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <immintrin.h>

#include "base/numbers.h"
#include "base/saturate.h"

namespace motion {

namespace {

struct Gradient {
    float x;
    float y;
};
static_assert(sizeof(Gradient) == 8, "the lanes gather x and y 8 bytes apart");

// The 1024 gradients a corner can have, (cos, sin) of
// (h & 1023) × 0.0009765625 × 6.2831855, with the same single-precision
// arithmetic and the same run-time cos and sin a direct evaluation uses. The
// angle is read back through a volatile so that the compiler cannot fold the
// table at build time: its correctly rounded constants differ now and then
// in the last bit from the run-time library.
std::array<Gradient, 1024> make_gradients() {
    std::array<Gradient, 1024> g{};
    for (std::uint32_t i = 0; i < 1024; ++i) {
        volatile float angle = float(i) * 0.0009765625f * morlo::two_pi;
        const float a = angle;
        g[i] = Gradient{std::cos(a), std::sin(a)};
    }
    return g;
}

const std::array<Gradient, 1024>& gradients() {
    static const std::array<Gradient, 1024> table = make_gradients();
    return table;
}

// The corner hash multipliers: h = (a × K1) xor (b × K2), then mixed.
constexpr std::uint32_t kHashA = 0x8DA6B343u;
constexpr std::uint32_t kHashB = 0xD8163841u;
constexpr std::uint32_t kHashMix = 0x85EBCA6Bu;

// Floats at or beyond these do not fit a 32-bit integer after floor.
constexpr float kLowest = -2147483648.0f;
constexpr float kPastHighest = 2147483648.0f;

float lerp(float a, float b, float w) { return a + (b - a) * w; }

float fade(float f) { return f * f * f * (f * (6.0f * f - 15.0f) + 10.0f); }

// floor(v) as a signed 32-bit integer, saturating beyond the range and 0 for
// not-a-number. Inside the range truncation is exact and converts back
// exactly, so one comparison tells a negative fraction and the floor is one
// less.
std::int32_t lattice_floor(float v) {
    if (!(v >= kLowest && v < kPastHighest)) return morlo::saturate_i32(std::floor(v));
    const std::int32_t t = std::int32_t(v);
    return float(t) > v ? t - 1 : t;
}

// The hash of lattice corner (a, b) from a × K1 and b × K2, its integer
// coordinates taken as 32-bit two's complement, in wrapping arithmetic; the
// low ten bits pick the corner's gradient.
std::uint32_t mix(std::uint32_t ha, std::uint32_t hb) {
    std::uint32_t h = ha ^ hb;
    h ^= h >> 13;
    h *= kHashMix;
    h ^= h >> 16;
    return h;
}

// The dot product of the corner's gradient with the offset from the corner.
float corner(const Gradient* g, std::uint32_t h, float dx, float dy) {
    const Gradient& v = g[h & 1023u];
    return v.x * dx + v.y * dy;
}

// ---------------------------------------------------------------- Lanes

#pragma GCC push_options
#pragma GCC target("avx2")
// The lane types never cross a call: every function on them is inlined, so
// the warning about how 32-byte vectors are passed does not apply.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

constexpr int kLanes = 8;
typedef float Floats __attribute__((vector_size(4 * kLanes)));
typedef std::int32_t Ints __attribute__((vector_size(4 * kLanes)));
typedef std::uint32_t Words __attribute__((vector_size(4 * kLanes)));

inline __attribute__((always_inline)) Words mix_lanes(Words ha, Words hb) {
    Words h = ha ^ hb;
    h ^= h >> 13;
    h *= kHashMix;
    h ^= h >> 16;
    return h;
}

// The gradients are gathered eight at a time: x and y lie 8 bytes apart.
inline __attribute__((always_inline)) Floats corner_lanes(const Gradient* g, Words h, Floats dx, Floats dy) {
    const __m256i index = __m256i(h & 1023u);
    const Floats gx = Floats(_mm256_i32gather_ps(&g->x, index, 8));
    const Floats gy = Floats(_mm256_i32gather_ps(&g->y, index, 8));
    return gx * dx + gy * dy;
}

inline __attribute__((always_inline)) Floats fade_lanes(Floats f) {
    return f * f * f * (f * (6.0f * f - 15.0f) + 10.0f);
}

inline __attribute__((always_inline)) Floats lerp_lanes(Floats a, Floats b, Floats w) { return a + (b - a) * w; }

// Eight points on their way through the octaves.
struct Lanes {
    Floats px;
    Floats py;
    Floats sum;
    // All ones in a lane whose point left the integer range in some octave:
    // that lane holds nothing usable.
    Ints bad;
};

inline __attribute__((always_inline)) void octave_lanes(const Gradient* g, Lanes& s, float amplitude) {
    const Ints fits = (s.px >= kLowest) & (s.px < kPastHighest) & (s.py >= kLowest) & (s.py < kPastHighest);
    s.bad |= ~fits;
    // Points out of range go through as 0; their lanes are redone alone.
    const Floats sx = Floats(Ints(s.px) & fits);
    const Floats sy = Floats(Ints(s.py) & fits);
    const Ints tx = __builtin_convertvector(sx, Ints);
    const Ints ty = __builtin_convertvector(sy, Ints);
    // A comparison gives −1 where true: one less where truncation rounded up.
    const Ints i = tx + (__builtin_convertvector(tx, Floats) > sx);
    const Ints j = ty + (__builtin_convertvector(ty, Floats) > sy);
    const Floats fx = sx - __builtin_convertvector(i, Floats);
    const Floats fy = sy - __builtin_convertvector(j, Floats);
    // (a + 1) × K1 is a × K1 + K1 in wrapping arithmetic.
    const Words ha = Words(i) * kHashA;
    const Words hb = Words(j) * kHashB;
    const Words ha1 = ha + kHashA;
    const Words hb1 = hb + kHashB;
    const Floats fx1 = fx - 1.0f;
    const Floats fy1 = fy - 1.0f;
    const Floats n_a = corner_lanes(g, mix_lanes(ha, hb), fx, fy);
    const Floats n_b = corner_lanes(g, mix_lanes(ha1, hb), fx1, fy);
    const Floats n_c = corner_lanes(g, mix_lanes(ha, hb1), fx, fy1);
    const Floats n_d = corner_lanes(g, mix_lanes(ha1, hb1), fx1, fy1);
    const Floats u = fade_lanes(fx);
    const Floats v = fade_lanes(fy);
    const Floats noise = lerp_lanes(lerp_lanes(n_a, n_b, u), lerp_lanes(n_c, n_d, u), v);
    s.sum = s.sum + noise * amplitude;
    const Floats nx = 1.6f * s.px + 1.2f * s.py + 3.7f;
    const Floats ny = -1.2f * s.px + 1.6f * s.py + 1.3f;
    s.px = nx;
    s.py = ny;
}

// Eight points; returns a bit per point that has to be redone alone.
inline __attribute__((always_inline)) unsigned noise_lanes(const Gradient* g, const float* xs, const float* ys,
                                                           float* out) {
    // Field by field: unoptimised, GCC 12 stops with an internal error on
    // a constructor of these lanes under the avx2 target.
    Lanes s;
    s.sum = Floats{};
    s.bad = Ints{};
    __builtin_memcpy(&s.px, xs, sizeof(Floats));
    __builtin_memcpy(&s.py, ys, sizeof(Floats));
    float amplitude = 0.5f;
    for (int octave = 0; octave < 4; ++octave) {
        octave_lanes(g, s, amplitude);
        amplitude = amplitude * 0.5f;
    }
    const Floats r = s.sum * 1.1f + 0.5f;
    unsigned redo = 0;
    for (int k = 0; k < kLanes; ++k) {
        out[k] = morlo::saturate_unit(r[k]);
        if (s.bad[k] != 0) redo |= 1u << k;
    }
    return redo;
}

// Groups of eight; the last group is padded with zeros.
void noise_groups_avx2(const float* x, const float* y, float* out, std::size_t n) {
    const Gradient* g = gradients().data();
    for (std::size_t i = 0; i < n; i += kLanes) {
        const std::size_t count = std::min<std::size_t>(kLanes, n - i);
        float px[kLanes] = {}, py[kLanes] = {}, value[kLanes];
        std::copy_n(x + i, count, px);
        std::copy_n(y + i, count, py);
        const unsigned redo = noise_lanes(g, px, py, value);
        for (std::size_t k = 0; k < count; ++k) {
            out[i + k] = (redo & (1u << k)) ? fbm_noise(px[k], py[k]) : value[k];
        }
    }
}

#pragma GCC diagnostic pop
#pragma GCC pop_options

// Without AVX2 the lanes are no faster than one point at a time.
void noise_one_by_one(const float* x, const float* y, float* out, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out[i] = fbm_noise(x[i], y[i]);
}

using GroupFn = void (*)(const float*, const float*, float*, std::size_t);

GroupFn group_fn() {
    static const GroupFn fn = __builtin_cpu_supports("avx2") ? noise_groups_avx2 : noise_one_by_one;
    return fn;
}

}  // namespace

float fbm_noise(float x, float y) {
    const Gradient* g = gradients().data();
    float sum = 0.0f;
    float amplitude = 0.5f;
    float px = x;
    float py = y;
    for (int octave = 0; octave < 4; ++octave) {
        const std::int32_t i = lattice_floor(px);
        const std::int32_t j = lattice_floor(py);
        const float fx = px - float(i);
        const float fy = py - float(j);
        // Corner coordinates wrap as the hash does: i + 1 past the top of
        // the 32-bit range is the bottom, and (i + 1) × K1 = i × K1 + K1.
        const std::uint32_t ha = std::uint32_t(i) * kHashA;
        const std::uint32_t hb = std::uint32_t(j) * kHashB;
        const float n_a = corner(g, mix(ha, hb), fx, fy);
        const float n_b = corner(g, mix(ha + kHashA, hb), fx - 1.0f, fy);
        const float n_c = corner(g, mix(ha, hb + kHashB), fx, fy - 1.0f);
        const float n_d = corner(g, mix(ha + kHashA, hb + kHashB), fx - 1.0f, fy - 1.0f);
        const float u = fade(fx);
        const float v = fade(fy);
        const float noise = lerp(lerp(n_a, n_b, u), lerp(n_c, n_d, u), v);
        sum = sum + noise * amplitude;
        amplitude = amplitude * 0.5f;
        const float nx = 1.6f * px + 1.2f * py + 3.7f;
        const float ny = -1.2f * px + 1.6f * py + 1.3f;
        px = nx;
        py = ny;
    }
    return morlo::saturate_unit(sum * 1.1f + 0.5f);
}

void fbm_noise_many(std::span<const float> x, std::span<const float> y, std::span<float> out) {
    group_fn()(x.data(), y.data(), out.data(), std::min({x.size(), y.size(), out.size()}));
}

}  // namespace motion
