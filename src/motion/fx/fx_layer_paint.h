#pragma once
// Small helpers of the particle auras, the trail auras and the emblems:
// smoothstep, HSV, circles and ellipses that skip what cannot be built, and
// the affine placing of a particle's path.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/numbers.h"
#include "motion/color.h"
#include "raster/path.h"

namespace fx::paint {

using morlo::fract_trunc;

using morlo::smooth_step;

inline std::uint8_t channel(float v) { return std::uint8_t(std::clamp(std::round(v), 0.0f, 255.0f)); }

// Nothing when the radius or the centre is not usable.
inline std::optional<raster::Path> circle(float cx, float cy, float r) {
    auto path = raster::Path::circle(cx, cy, r);
    if (!path) return std::nullopt;
    return std::move(path).value();
}

// The ellipse inscribed in the rectangle (left, top, width, height).
inline std::optional<raster::Path> ellipse(float left, float top, float width, float height) {
    auto path = raster::Path::oval(left, top, width, height);
    if (!path) return std::nullopt;
    return std::move(path).value();
}

// Every point mapped through x' = a x + c y + dx, y' = b x + d y + dy.
inline raster::Path map_path(const raster::Path& path, float a, float b, float c, float d, float dx, float dy) {
    raster::Path out;
    const auto& pts = path.points();
    std::size_t i = 0;
    auto at = [&](std::size_t k) {
        raster::Point p = pts[k];
        return raster::Point{a * p.x + c * p.y + dx, b * p.x + d * p.y + dy};
    };
    for (raster::PathVerb verb : path.verbs()) {
        switch (verb) {
            case raster::PathVerb::Move: { auto p = at(i++); out.move_to(p.x, p.y); break; }
            case raster::PathVerb::Line: { auto p = at(i++); out.line_to(p.x, p.y); break; }
            case raster::PathVerb::Quad: { auto c1 = at(i++); auto p = at(i++); out.quad_to(c1.x, c1.y, p.x, p.y); break; }
            case raster::PathVerb::Cubic: {
                auto c1 = at(i++); auto c2 = at(i++); auto p = at(i++);
                out.cubic_to(c1.x, c1.y, c2.x, c2.y, p.x, p.y);
                break;
            }
            case raster::PathVerb::Close: out.close(); break;
        }
    }
    return out;
}

// Rotated by θ radians about (0, 0), then moved to (x, y).
inline raster::Path turn_and_place(const raster::Path& path, float theta, float x, float y) {
    float c = std::cos(theta), s = std::sin(theta);
    return map_path(path, c, s, -s, c, x, y);
}

}  // namespace fx::paint
