// "E-Ink" of the Tech Lab collection: the plain arrow as e-paper whose page
// refreshes with a dark and a light flash. Drawn with the identity pen.

#include <cstdint>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/pen.h"
#include "motion/tech/designs.h"
#include "motion/tech/tech_lab_helpers.h"

namespace tech {

namespace {

using motion::ColorStop;
using raster::Point;
using sig::terms::clamp01;
using sig::terms::hex;
using sig::terms::linear;
using sig::terms::smooth_step;
using sig::terms::solid;
using sig::terms::with_alpha_of;

constexpr ColorStop e_ink_body[] = {{0.0f, hex(0xE8E8E0)}, {1.0f, hex(0xC4C4BC)}};
// The capsule positions depend only on the loop index, never on t, so the same 120 specks appear
// in every frame.
constexpr std::uint32_t capsule_count = 120;
constexpr std::uint32_t text_lines = 9;
// The page shown before and after the refresh.
constexpr std::uint32_t first_page = 0;
// The page number is mixed into each line's hash seed as 5i + page. The first page uses seeds 0 …
// 40 and this one 50 … 90, so no line of the second page reuses a first-page length.
constexpr std::uint32_t second_page = 50;
// The text swaps pages at the same phase where ramp b begins, inside the dark flash.
constexpr float page_turn = 0.62f;

}  // namespace

void draw_e_ink(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, e_ink_body));

    raster::Path capsules;
    for (std::uint32_t i = 0; i < capsule_count; ++i) {
        const std::uint32_t s = i * 0x3C6EF372u;
        (void)capsules.push_circle(0.6f * packs::hash_unit(s + 0x6902A4CCu), packs::hash_unit(s + 0x073A1E85u), 0.004f);
    }
    pen.fill_shader_clipped(arrow, capsules, solid(hex(0x5A5A56, 0x5A)));

    // The page is picked by a hard switch with no blend, so the text changes in a single frame,
    // under the flash.
    const std::uint32_t page = t < page_turn ? first_page : second_page;
    for (std::uint32_t i = 0; i < text_lines; ++i) {
        const float v = packs::hash_unit((5u * i + page) * 0x9E3779B9u);
        const float y = 0.2f + 0.07f * float(i);
        const Point ends[] = {{0.04f, y}, {0.19f + 0.35f * v, y}};
        pen.stroke_clipped(arrow, packs::polyline_path(ends), hex(0x3C3C3A, 0x96), 0.018f);
    }

    // The ramp arguments cross 0 … 1 over t = 0.58 … 0.61 for a, 0.62 … 0.65 for b and 0.66 … 0.72
    // for c.
    const float a = smooth_step((t - 0.58f) / 0.03f);
    const float b = smooth_step((t - 0.62f) / 0.03f);
    const float c = smooth_step((t - 0.66f) / 0.06f);
    // The dark wash grows with a and is cancelled as b rises, so it covers the page swap. The
    // light wash then takes over as b rises and fades as c rises.
    const float dark = a * (1.0f - b);
    // The wash is skipped while its strength is zero, which holds for most of the loop.
    if (dark > 0.0f) pen.fill_shader_clipped(arrow, arrow, solid(with_alpha_of(hex(0x181818), dark)));
    const float light = b * (1.0f - c);
    if (light > 0.0f) pen.fill_shader_clipped(arrow, arrow, solid(with_alpha_of(hex(0xF0F0EA), light)));

    outline(pen, arrow, hex(0x282828, 0xF0), hex(0xFFFFFA, 0xB4));
}

}  // namespace tech
