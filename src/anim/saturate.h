#pragma once
// Float to integer conversions that saturate: not-a-number gives 0, values
// beyond the range give its nearest end. The pixel renderers turn sizes,
// factors and frame times computed from user values into integers with these.

#include <cmath>
#include <cstdint>
#include <limits>

namespace anim {

inline std::uint32_t saturate_u32(float v) {
    if (std::isnan(v) || v <= 0.0f) return 0;
    if (v >= 4294967296.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(v);
}

inline std::int32_t saturate_i32(float v) {
    if (std::isnan(v)) return 0;
    if (v <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

}  // namespace anim
