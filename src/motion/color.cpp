/*
 * Converts hue, saturation and value into red, green and blue shares by the six-sector HSV
 * formula.
 */
#include "motion/color.h"

#include <algorithm>
#include <cmath>

namespace motion {

ColorShares hsv_shares(float h, float s, float v) {
    const float sector = std::floor(6.0f * h);
    const float f = 6.0f * h - sector;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float u = v * (1.0f - s * (1.0f - f));
    // Sectors below 0 become 0 and above 5 become 5, so h = 1 takes sector 5 with f = 0.
    switch (sector > 0.0f ? int(std::min(sector, 5.0f)) : 0) {
        case 0: return {v, u, p};
        case 1: return {q, v, p};
        case 2: return {p, v, u};
        case 3: return {p, q, v};
        case 4: return {u, p, v};
        default: return {v, p, q};
    }
}

}  // namespace motion
