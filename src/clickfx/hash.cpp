/*
 * Mixes index and seed through multiply-xorshift rounds, then scales 24 bits into [0, 1).
 */
#include "clickfx/hash.h"

namespace clickfx {

float rand(std::uint32_t index, std::uint32_t seed) {
    std::uint32_t x = (index * 747796405u) ^ seed;
    x ^= x >> 16;
    x *= 2146121005u;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    return float((x & 0xFFFFFFu) ^ (x >> 16)) / 16777216.0f;
}

}  // namespace clickfx
