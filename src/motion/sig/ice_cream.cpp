// "Ice Cream": a leaning cone, modelled pointing down +y with its point at the
// hotspot, its scoop dotted with twinkling sprinkles under a bobbing cherry.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "motion/color.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/paths.h"
#include "motion/sig/designs.h"

namespace sig {

using namespace terms;

namespace {

struct Sprinkle {
    raster::Point centre;
    float rotation;  // radians
};

constexpr std::array<Sprinkle, 7> sprinkles{{
    {{-0.12f, 0.74f}, 0.6f},
    {{0.1f, 0.7f}, -0.4f},
    {{-0.02f, 0.86f}, 1.2f},
    {{0.15f, 0.88f}, 0.2f},
    {{-0.16f, 0.9f}, -1.0f},
    {{0.04f, 0.78f}, 2.0f},
    {{0.0f, 0.97f}, 0.8f},
}};

constexpr std::array<std::uint32_t, 5> sprinkle_palette{
    hex(0xFFFFFF), hex(0x78C8FF), hex(0xFFE65A), hex(0x82DC96), hex(0xBE8CFF),
};

}  // namespace

void draw_ice_cream(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas, object_lean);

    const raster::Path cone = rounded({{0.0f, 0.0f}, {0.19f, 0.6f}, {-0.19f, 0.6f}}, 0.01f);

    // Five scallops along the cone's rim, then the round of the scoop.
    raster::Path scoop;
    scoop.move_to(-0.24f, 0.62f);
    for (int s = 0; s < 5; ++s) {
        const float x = -0.24f + 0.096f * float(s);
        scoop.quad_to(x + 0.048f, 0.55f, x + 0.096f, 0.62f);
    }
    scoop.cubic_to(0.3f, 0.8f, 0.2f, 1.02f, 0.0f, 1.03f);
    scoop.cubic_to(-0.2f, 1.02f, -0.3f, 0.8f, -0.24f, 0.62f);
    scoop.close();

    // The cherry bobs once per loop.
    const float cy = 1.06f + 0.012f * std::sin(two_pi * t);
    const raster::Path cherry = circle(0.03f, cy, 0.065f);

    standard_shadow(pen, cone);
    standard_shadow(pen, scoop);
    standard_shadow(pen, cherry);

    pen.fill_shader(cone, across(-0.19f, 0.19f, {{0.0f, hex(0xF4C478)}, {1.0f, hex(0xC88440)}}));
    if (const auto inside = pen.mask(cone)) {
        for (int i = -6; i <= 6; ++i) {
            const float shift = 0.07f * float(i);
            pen.stroke_masked(*inside, line({-0.4f + shift, 0.0f}, {0.4f + shift, 0.8f}), hex(0xA06024, 150), 0.012f);
            pen.stroke_masked(*inside, line({0.4f + shift, 0.0f}, {-0.4f + shift, 0.8f}), hex(0xA06024, 150), 0.012f);
        }
    }
    pen.stroke(cone, hex(0x784618, 200), 0.018f);

    pen.fill_shader(scoop, radial({-0.08f, 0.72f}, 0.36f,
                                  {{0.0f, hex(0xFFD6E2)}, {0.6f, hex(0xFFA0BE)}, {1.0f, hex(0xE66E96)}}));

    // Each sprinkle twinkles between alpha 102 and 255, one after another.
    for (std::size_t k = 0; k < sprinkles.size(); ++k) {
        const auto [c, turn] = sprinkles[k];
        const raster::Path capsule = rounded({{c.x - 0.03f, c.y - 0.009f},
                                              {c.x + 0.03f, c.y - 0.009f},
                                              {c.x + 0.03f, c.y + 0.009f},
                                              {c.x - 0.03f, c.y + 0.009f}},
                                             0.009f);
        // 57.3, not 180/π: the sprinkles' turn as it has always been drawn.
        const raster::Path placed = motion::rotate_path(capsule, turn * 57.3f, c.x, c.y);
        const float a = 0.7f + 0.3f * std::sin(two_pi * (float(k) / 7.0f + t));
        pen.fill(placed, motion::with_alpha(sprinkle_palette[k % 5], alpha_of(a)));
    }

    pen.stroke(scoop, hex(0xB43C64, 200), 0.018f);
    pen.stroke(line({0.03f, cy}, {0.08f, cy + 0.1f}), hex(0x508228), 0.016f);
    pen.fill_shader(cherry, radial({0.0f, cy - 0.02f}, 0.08f,
                                   {{0.0f, hex(0xFF7878)}, {0.7f, hex(0xD21428)}, {1.0f, hex(0x960014)}}));
    pen.fill(oval(-0.014f, cy - 0.04f, 0.028f, 0.04f), hex(0xFFFFFF, 220));
}

}  // namespace sig
