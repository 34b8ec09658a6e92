#pragma once
// What a fill or stroke paints with: a solid colour or a gradient, how its
// edges are smoothed and how it blends with the pixels already there.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/result.h"
#include "raster/color.h"
#include "raster/transform.h"

namespace raster {

// SourceOver lays the paint over the pixmap; DestinationOut erases the
// pixmap by the paint's alpha times coverage and ignores its colour.
enum class BlendMode : std::uint8_t { SourceOver, DestinationOut };

// Beyond the end stops a Pad gradient holds the end colours; a Repeat
// gradient starts its stops over with the gradient's period.
enum class SpreadMode : std::uint8_t { Pad, Repeat };

// position 0 … 1 along the gradient (clamped there); stops are taken in list
// order and a position below the one before counts as that one.
struct GradientStop {
    float position = 0.0f;
    Color color;
};

// Gradients interpolate the straight colours of their stops and premultiply
// the result, sampled at pixel centres through a 256-step table: the end
// stops come out exactly, steps between them to within one level.
class Shader {
public:
    // Solid opaque black.
    Shader() = default;

    static Shader solid(Color color);

    // Position 0 at `start`, 1 at `end`, constant across the line between
    // them. Coordinates are those of the path being painted, first mapped by
    // `transform` (the shader's own) and then by the fill's transform.
    // Refused when there are fewer than 2 stops, a number is not finite, the
    // points are closer than 1/4096 or the transform cannot be inverted.
    static morlo::Result<Shader> linear_gradient(Point start, Point end, std::vector<GradientStop> stops,
                                                 SpreadMode spread, const Transform& transform = Transform{});

    // A two-point conical gradient: position t is the largest t whose circle,
    // centre start + t·(end − start) and radius r0 + t·(r1 − r0) ≥ 0, passes
    // through the pixel; pixels no such circle reaches stay unpainted. The
    // common radial gradient is start = end with r0 = 0. Refused as the
    // linear gradient is, and when a radius is negative, both radii are 0,
    // or the two circles are the same.
    static morlo::Result<Shader> radial_gradient(Point start, float start_radius, Point end, float end_radius,
                                                 std::vector<GradientStop> stops, SpreadMode spread,
                                                 const Transform& transform = Transform{});

    bool is_solid() const { return gradient_ == nullptr; }
    // The colour of a solid shader.
    Color color() const { return color_; }

    // The prepared gradient; only the module's own drawing code reads it.
    struct Gradient;
    const Gradient* gradient() const { return gradient_.get(); }

private:
    Color color_{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<const Gradient> gradient_;
};

struct Paint {
    Shader shader;
    bool anti_alias = true;
    BlendMode blend_mode = BlendMode::SourceOver;

    // An anti-aliased source-over paint of one colour.
    static Paint from_color(Color color);
    static Paint from_shader(Shader shader);
};

}  // namespace raster
