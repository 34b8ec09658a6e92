/*
 * Converts design stop lists into rasteriser stops and gradient shaders, and samples a stop list
 * without the rasteriser. Each shader builder converts the stops when given a span, then asks the
 * rasteriser for the gradient; if that fails, it returns the solid first-stop shader it set aside
 * beforehand. sample_gradient works on the design stops directly, mixing their 0xAABBGGRR bytes
 * channel by channel.
 */
#include "motion/gradient.h"

#include <cmath>
#include <utility>

#include "base/saturate.h"
#include "motion/color.h"

namespace motion {

namespace {

// An empty list gives a default-constructed colour.
raster::Shader first_stop_fallback(const std::vector<raster::GradientStop>& stops) {
    return raster::Shader::solid(stops.empty() ? raster::Color{} : stops.front().color);
}

}  // namespace

std::vector<raster::GradientStop> raster_stops(std::span<const ColorStop> stops) {
    std::vector<raster::GradientStop> out;
    out.reserve(stops.size());
    for (const ColorStop& stop : stops) {
        // A position of −0.3 or not-a-number becomes 0, 1.7 becomes 1, and 0.4 stays 0.4.
        const float p = std::isfinite(stop.position) && stop.position > 0.0f
                            ? (stop.position < 1.0f ? stop.position : 1.0f)
                            : 0.0f;
        out.push_back(raster::GradientStop{p, raster_color(stop.color)});
    }
    return out;
}

raster::Shader linear_shader(raster::Point start, raster::Point end, std::vector<raster::GradientStop> stops,
                             raster::SpreadMode spread) {
    // The fallback is taken before the next line moves `stops` into the rasteriser call, because
    // the list must not be read after that move.
    raster::Shader fallback = first_stop_fallback(stops);
    auto shader = raster::Shader::linear_gradient(start, end, std::move(stops), spread);
    return shader ? std::move(shader).value() : fallback;
}

raster::Shader linear_shader(raster::Point start, raster::Point end, std::span<const ColorStop> stops,
                             raster::SpreadMode spread) {
    return linear_shader(start, end, raster_stops(stops), spread);
}

raster::Shader radial_shader(raster::Point start, float start_radius, raster::Point end, float end_radius,
                             std::vector<raster::GradientStop> stops, raster::SpreadMode spread) {
    raster::Shader fallback = first_stop_fallback(stops);
    auto shader = raster::Shader::radial_gradient(start, start_radius, end, end_radius, std::move(stops), spread);
    return shader ? std::move(shader).value() : fallback;
}

raster::Shader radial_shader(raster::Point start, float start_radius, raster::Point end, float end_radius,
                             std::span<const ColorStop> stops, raster::SpreadMode spread) {
    return radial_shader(start, start_radius, end, end_radius, raster_stops(stops), spread);
}

std::uint32_t sample_gradient(std::span<const ColorStop> stops, float t) {
    if (stops.empty()) return 0;
    const float a = morlo::saturate_unit(t);
    std::size_t k = 1;
    while (k < stops.size() && !(a <= stops[k].position)) ++k;
    if (k == stops.size()) return stops.back().color;
    const ColorStop& s0 = stops[k - 1];
    const ColorStop& s1 = stops[k];
    const float span = s1.position - s0.position;
    // The 0.0001 floor keeps coinciding stops from dividing by zero. Saturating makes an a that
    // lies before the first stop give w = 0, which is that stop's colour. Example: with stops at 0
    // and 1 and t = 0.25, a red byte of 255 mixing toward 0 gives 191.25, which rounds to 191.
    const float w = morlo::saturate_unit((a - s0.position) / (span > 0.0001f ? span : 0.0001f));
    std::uint32_t out = 0;
    // All four bytes are mixed, alpha included.
    for (int shift = 0; shift < 32; shift += 8) {
        const float c0 = float((s0.color >> shift) & 0xFFu);
        const float c1 = float((s1.color >> shift) & 0xFFu);
        out |= std::uint32_t(morlo::round_u8(c0 + (c1 - c0) * w)) << shift;
    }
    return out;
}

}  // namespace motion
