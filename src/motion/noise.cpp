#include "motion/noise.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "base/saturate.h"

namespace motion {

namespace {

struct Gradient {
    float x;
    float y;
};

// The 1024 gradients a corner can have, (cos, sin) of
// (h & 1023) × 0.0009765625 × 6.2831855, with the same single-precision
// arithmetic and the same run-time cos and sin a direct evaluation uses. The
// angle is read back through a volatile so that the compiler cannot fold the
// table at build time: its correctly rounded constants differ now and then
// in the last bit from the run-time library.
std::array<Gradient, 1024> make_gradients() {
    std::array<Gradient, 1024> g{};
    for (std::uint32_t i = 0; i < 1024; ++i) {
        volatile float angle = float(i) * 0.0009765625f * 6.2831855f;
        const float a = angle;
        g[i] = Gradient{std::cos(a), std::sin(a)};
    }
    return g;
}

const std::array<Gradient, 1024>& gradients() {
    static const std::array<Gradient, 1024> table = make_gradients();
    return table;
}

float lerp(float a, float b, float w) { return a + (b - a) * w; }

float fade(float f) { return f * f * f * (f * (6.0f * f - 15.0f) + 10.0f); }

// The hash of lattice corner (a, b), its integer coordinates taken as 32-bit
// two's complement, in wrapping arithmetic; the low ten bits pick the
// corner's gradient.
std::uint32_t corner_hash(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = (a * 0x8DA6B343u) ^ (b * 0xD8163841u);
    h ^= h >> 13;
    h *= 0x85EBCA6Bu;
    h ^= h >> 16;
    return h;
}

// The dot product of the corner's gradient with the offset from the corner.
float corner(const std::array<Gradient, 1024>& g, std::uint32_t a, std::uint32_t b, float dx, float dy) {
    const Gradient& v = g[corner_hash(a, b) & 1023u];
    return v.x * dx + v.y * dy;
}

}  // namespace

float fbm_noise(float x, float y) {
    const std::array<Gradient, 1024>& g = gradients();
    float sum = 0.0f;
    float amplitude = 0.5f;
    float px = x;
    float py = y;
    for (int octave = 0; octave < 4; ++octave) {
        const std::int32_t i = morlo::saturate_i32(std::floor(px));
        const std::int32_t j = morlo::saturate_i32(std::floor(py));
        const float fx = px - float(i);
        const float fy = py - float(j);
        // Corner coordinates wrap as the hash does: i + 1 past the top of
        // the 32-bit range is the bottom.
        const std::uint32_t a = std::uint32_t(i);
        const std::uint32_t b = std::uint32_t(j);
        const float n_a = corner(g, a, b, fx, fy);
        const float n_b = corner(g, a + 1, b, fx - 1.0f, fy);
        const float n_c = corner(g, a, b + 1, fx, fy - 1.0f);
        const float n_d = corner(g, a + 1, b + 1, fx - 1.0f, fy - 1.0f);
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

}  // namespace motion
