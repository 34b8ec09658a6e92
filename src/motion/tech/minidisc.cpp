// "Minidisc" of the Tech Lab collection: the plain arrow as a cartridge with
// a turning disc and a lettered shutter. Drawn with the identity pen and
// ended with the collection's two-stroke outline.

#include "motion/tech/minidisc.h"

#include <cmath>

#include "motion/color.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/paths.h"
#include "motion/pen.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

namespace {

using raster::Point;
using sig::terms::hex;
using sig::terms::solid;
using sig::terms::two_pi;

// The sheen gradient further down repeats this centre as the literals 0.2 and 0.55, so moving the
// disc means changing both places.
constexpr Point disc_centre{0.2f, 0.55f};
constexpr float disc_radius = 0.17f;

}  // namespace

// The D starts at its top left (0.145, 0.24) and runs its stem down to 0.3. Two quadratic curves
// then bulge right to x 0.185 at mid-height 0.27 and come back to the start. The path is never
// closed, so it is meant for stroking only.
raster::Path letter_d_path() {
    raster::Path path;
    path.move_to(0.145f, 0.24f);
    path.line_to(0.145f, 0.3f);
    path.quad_to(0.185f, 0.3f, 0.185f, 0.27f);
    path.quad_to(0.185f, 0.24f, 0.145f, 0.24f);
    return path;
}

void draw_minidisc(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();
    const raster::Path disc = sig::terms::circle(disc_centre.x, disc_centre.y, disc_radius);

    // The shadow and the translucent body go down first, so the disc, shutter and letters that
    // follow are painted over them.
    pen.shadow(arrow, 0.03f, 0.06f, 0.05f, hex(0x001E28, 0x6E));
    pen.fill_shader(arrow, sig::terms::linear({0.0f, 0.0f}, {0.5f, 1.0f},
                                              {{0.0f, hex(0x8CDCDC, 0xD2)}, {1.0f, hex(0x146E82, 0xE6)}}));

    // The sheen's axis turns once a loop about the disc's centre.
    const float c = disc_radius * std::cos(two_pi * t);
    // The gradient runs along a diameter from centre − (c, s) to centre + (c, s). At t = 0.25, c =
    // 0 and s = 0.17, so the axis is vertical from (0.2, 0.38) to (0.2, 0.72). The first and last
    // stops share one colour, so the two light bands meet cleanly at the ends.
    const float s = disc_radius * std::sin(two_pi * t);
    pen.fill_shader_clipped(arrow, disc,
                            sig::terms::linear({0.2f - c, 0.55f - s}, {0.2f + c, 0.55f + s},
                                               {{0.0f, hex(0x969CAA)},
                                                {0.25f, hex(0xFAFCFF)},
                                                {0.5f, hex(0x828896)},
                                                {0.75f, hex(0xF0F4FF)},
                                                {1.0f, hex(0x969CAA)}}));
    // The overlay is clear inside 0.6 of the radius (0.102 units) and tints only the outer rim out
    // to 0.17.
    pen.fill_shader_clipped(arrow, disc,
                            sig::terms::radial(disc_centre, disc_radius,
                                               {{0.6f, hex(0xB48CFF, 0x00)},
                                                {0.85f, hex(0xB48CFF, 0x46)},
                                                {1.0f, hex(0x78DCFF, 0x28)}}));
    // The hub and then the smaller spindle hole are painted over both disc fills.
    pen.fill_shader_clipped(arrow, sig::terms::circle(disc_centre.x, disc_centre.y, 0.04f), solid(hex(0x3C4048)));
    pen.fill_shader_clipped(arrow, sig::terms::circle(disc_centre.x, disc_centre.y, 0.015f), solid(hex(0x14161A)));

    const raster::Path shutter =
        sig::terms::rounded({{0.04f, 0.22f}, {0.2f, 0.22f}, {0.2f, 0.32f}, {0.04f, 0.32f}}, 0.012f);
    pen.fill_shader_clipped(arrow, shutter, solid(hex(0x1E2228)));
    // These five points make four strokes, bottom to top, down to a middle dip, up, and down
    // again. Together they form an M shape beside the D.
    const Point m[] = {{0.07f, 0.3f}, {0.07f, 0.24f}, {0.095f, 0.27f}, {0.12f, 0.24f}, {0.12f, 0.3f}};
    pen.stroke_clipped(arrow, packs::polyline_path(m), hex(0xF0F0F0), 0.01f);
    pen.stroke_clipped(arrow, letter_d_path(), hex(0xF0F0F0), 0.01f);

    // The argument is 0 at t = 0.3 and 1 at t = 0.8. The guard draws the band only strictly
    // between those ends, and its position 2g − 0.3 sweeps from −0.3 to 1.7.
    const float g = smooth_step((t - 0.3f) * 2.0f);
    if (g > 0.0f && g < 1.0f) packs::sheen_band(pen, arrow, 2.0f * g - 0.3f, 0.16f, hex(0xFFFFFF, 0x6E));
    // The outline comes last so it sits over every fill and sheen.
    outline(pen, arrow, hex(0x003C46, 0xE6), hex(0xDCFFFF, 0xE6));
}

}  // namespace tech
