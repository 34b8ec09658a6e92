// Retro Desktop: "Beige Plastic" (the arrow in speckled computer plastic
// with a blinking disk-activity light), "Floppy Disk" (a diskette whose
// shutter slides open and shut) and "Translucent Teal" (see-through plastic
// over a circuit). All three draw through the identity pen.

#include "motion/packs/retro_desktop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "motion/color.h"
#include "motion/gradient.h"
#include "motion/kit/arrow.h"
#include "motion/kit/design_helpers.h"
#include "motion/kit/drawing_terms.h"
#include "motion/kit/pack_helpers.h"
#include "motion/kit/sig_paths.h"
#include "motion/packs/designs.h"
#include "motion/paths.h"
#include "motion/pen.h"

namespace packs {

namespace {

using motion::ColorStop;
using raster::Point;
using sig::terms::alpha_of;
using sig::terms::channel;
using sig::terms::clamp01;
using sig::terms::fract_trunc;
using sig::terms::hex;
using sig::terms::linear;
using sig::terms::radial;
using sig::terms::smooth_step;
using sig::terms::two_pi;

// ---- Beige Plastic ----------------------------------------------------

constexpr ColorStop beige_body[] = {{0.0f, hex(0xF4EED8)}, {1.0f, hex(0xCCC29E)}};
// Used with a repeating spread over 0.03 in y (see draw_beige), so the hard step between 0.5 and
// 0.51 makes ribs whose dark half is about 0.015 tall.
constexpr ColorStop beige_ribs[] = {
    {0.0f, hex(0x000000, 0)}, {0.5f, hex(0x000000, 0)}, {0.51f, hex(0x000000, 16)}, {1.0f, hex(0x000000, 16)}};
// Each speckle's position is hashed from its index, so the dots sit in the same places every
// frame. x spans 0 to 0.6 and y 0 to 1, and any dot outside the arrow is clipped away.
constexpr int beige_speckles = 36;
// Centre of the activity light; its radius of 0.024 is set where it is drawn.
constexpr Point activity_light{0.335f, 0.82f};
// One entry per eighth of the loop.
constexpr bool activity_blink[8] = {true, false, true, true, false, false, true, false};

// ---- Floppy Disk ------------------------------------------------------

constexpr Point floppy_corners[] = {{0.0f, 0.0f}, {0.67f, 0.0f}, {0.74f, 0.07f}, {0.74f, 0.74f}, {0.0f, 0.74f}};
// One radius per entry of floppy_corners, in the same order; the second and third corners bound
// the chamfered edge.
constexpr float floppy_radii[] = {0.012f, 0.01f, 0.01f, 0.03f, 0.03f};
constexpr Point floppy_label[] = {{0.12f, 0.06f}, {0.62f, 0.06f}, {0.62f, 0.4f}, {0.12f, 0.4f}};
// One line of handwriting on the label: a zigzag at height y running from x 0.17 to x_end.
struct Scribble {
    float y, x_end;
};
constexpr Scribble floppy_writing[] = {{0.19f, 0.5f}, {0.27f, 0.56f}, {0.34f, 0.42f}};

constexpr ColorStop floppy_plastic[] = {{0.0f, hex(0x4A589C)}, {1.0f, hex(0x161C40)}};
constexpr ColorStop floppy_sheen[] = {{0.0f, hex(0xFFFFFF, 40)}, {1.0f, hex(0xFFFFFF, 0)}};
constexpr ColorStop floppy_paper[] = {{0.0f, hex(0xFFFFFC)}, {1.0f, hex(0xE2E2DC)}};
constexpr ColorStop floppy_rainbow[] = {
    {0.0f, hex(0xF03C3C)}, {0.33f, hex(0xFAC828)}, {0.66f, hex(0x28B45A)}, {1.0f, hex(0x286EE6)}};
// Dark, light, dark across the window's width (0.36 to 0.46), so the disk surface reads as curved.
constexpr ColorStop floppy_disk[] = {{0.0f, hex(0x462E1C)}, {0.5f, hex(0x8C6038)}, {1.0f, hex(0x3C2816)}};
// Transparent at both ends, so the 0.06-tall reflection band fades out at its top and bottom.
constexpr ColorStop floppy_reflection[] = {
    {0.0f, hex(0xFFDCAA, 0)}, {0.5f, hex(0xFFDCAA, 120)}, {1.0f, hex(0xFFDCAA, 0)}};
constexpr ColorStop floppy_metal[] = {{0.0f, hex(0xECEEF4)}, {0.5f, hex(0xB0B4BE)}, {1.0f, hex(0x787C86)}};

// ---- Translucent Teal -------------------------------------------------

constexpr ColorStop teal_body[] = {
    {0.0f, hex(0x78DEE8, 205)}, {0.6f, hex(0x14A0B6, 200)}, {1.0f, hex(0x006482, 225)}};
constexpr ColorStop teal_ribs[] = {{0.0f, hex(0xFFFFFF, 0)}, {0.5f, hex(0xFFFFFF, 26)}, {1.0f, hex(0xFFFFFF, 0)}};
constexpr ColorStop teal_gloss[] = {{0.0f, hex(0xFFFFFF, 190)}, {1.0f, hex(0xFFFFFF, 20)}};
// The circuit traces, stroked as open polylines and clipped to the arrow.
constexpr Point teal_trace_a[] = {{0.06f, 0.28f}, {0.06f, 0.5f}, {0.16f, 0.6f}, {0.16f, 0.78f}};
constexpr Point teal_trace_b[] = {{0.12f, 0.2f}, {0.22f, 0.3f}, {0.34f, 0.3f}};
constexpr Point teal_trace_c[] = {{0.1f, 0.42f}, {0.24f, 0.42f}, {0.3f, 0.5f}};
constexpr Point teal_chip[] = {{0.1f, 0.46f}, {0.22f, 0.46f}, {0.22f, 0.56f}, {0.1f, 0.56f}};
// x positions of the chip's pins. Each pin runs from y 0.44 to 0.58, reaching 0.02 past the chip's
// top and bottom.
constexpr float teal_pins[] = {0.115f, 0.145f, 0.175f, 0.205f};

raster::Path rectangle(float x0, float y0, float x1, float y1) { return sig::terms::rect(x0, y0, x1, y1); }

}  // namespace

// Starts exactly at (0.17, y), then takes eight equal steps to x_end, alternating 0.008 to either
// side of y. For x_end 0.5 each step is 0.04125 wide. The path is left open for stroking.
raster::Path scribble_path(float y, float x_end) {
    raster::Path path;
    path.move_to(0.17f, y);
    for (int k = 1; k <= 8; ++k) {
        const float x = 0.17f + float(k) * (x_end - 0.17f) / 8.0f;
        path.line_to(x, k % 2 == 1 ? y + 0.008f : y - 0.008f);
    }
    return path;
}

// The outer rectangle plus a slot sub-path wound the opposite way, so the slot is a hole under
// both the even-odd and the nonzero fill rules. The hole is shifted 0.02 right of slot_left and
// slot_right. Note that slot_right comes after slot_bottom in the parameter list.
raster::Path shutter_path(float left, float top, float right, float bottom, float slot_left, float slot_top,
                          float slot_bottom, float slot_right) {
    raster::Path path;
    path.move_to(left, top);
    path.line_to(right, top);
    path.line_to(right, bottom);
    path.line_to(left, bottom);
    path.close();
    const float hole_left = slot_left + 0.02f;
    const float hole_right = slot_right + 0.02f;
    path.move_to(hole_left, slot_top);
    path.line_to(hole_left, slot_bottom);
    path.line_to(hole_right, slot_bottom);
    path.line_to(hole_right, slot_top);
    path.close();
    return path;
}

// Three quadratic curves that return to the start point (0.05, 0.12). The closed shape is only
// used as the clip for the teal gloss.
raster::Path gloss_highlight_path() {
    raster::Path path;
    path.move_to(0.05f, 0.12f);
    path.quad_to(0.06f, 0.48f, 0.1f, 0.58f);
    path.quad_to(0.15f, 0.44f, 0.34f, 0.42f);
    path.quad_to(0.17f, 0.27f, 0.05f, 0.12f);
    path.close();
    return path;
}

// Layers go shadow, body, speckles, bevel, ribs, moving band, activity light, and finally the
// outline on top of everything.
void draw_beige(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    sig::standard_shadow(pen, arrow);
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, beige_body));
    for (std::uint32_t i = 0; i < beige_speckles; ++i) {
        const std::uint32_t s = i * 0x3C6EF372u;
        const raster::Path dot =
            sig::terms::circle(0.6f * hash_unit(s + 0x5384540Fu), hash_unit(s + 0xF1BBCDC8u), 0.005f);
        pen.fill_shader_clipped(arrow, dot, raster::Shader::solid(motion::raster_color(hex(0x8C8060, 90))));
    }
    // The arrow's outline, offset by (0.025, 0.03) and clipped to the arrow, leaves a light rim
    // inside one side. The opposite offset on the next line gives a darker rim, and the two
    // together read as a bevel.
    pen.stroke_clipped(arrow, motion::translate_path(arrow, 0.025f, 0.03f), hex(0xFFFFFA, 220), 0.03f);
    pen.stroke_clipped(arrow, motion::translate_path(arrow, -0.025f, -0.03f), hex(0x928460, 200), 0.03f);
    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.0f}, {0.0f, 0.03f}, beige_ribs, raster::SpreadMode::Repeat));
    // From y = −0.2 to 1.2: above the arrow at the loop's start, below it at its end.
    horizontal_band(pen, arrow, 1.4f * t - 0.2f, 0.1f, hex(0xFFFFFF, 80));

    const raster::Path light = sig::terms::circle(activity_light.x, activity_light.y, 0.024f);
    // A phase outside [0, 1) still picks one of the eight steps.
    const int step = ((int(std::floor(8.0f * t)) % 8) + 8) % 8;
    if (activity_blink[step]) {
        pen.shadow(light, 0.0f, 0.0f, 0.03f, hex(0x5AFF78, 200));
        pen.fill(light, hex(0x78FF8C));
    } else {
        pen.fill(light, hex(0x285A32));
    }
    pen.stroke(light, hex(0x28321E, 200), 0.008f);
    pen.stroke(arrow, hex(0x5C543C, 235), 0.03f);
}

void draw_floppy(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    // The rounded body is used both as the clip for the sheen and the shutter and for the final
    // outline.
    const raster::Path body = rounded_corner_polygon_path(floppy_corners, floppy_radii);

    sig::standard_shadow(pen, body);
    pen.fill_shader(body, linear({0.0f, 0.0f}, {0.74f, 0.74f}, floppy_plastic));
    pen.fill_shader_clipped(body, body, radial({0.1f, 0.1f}, 0.5f, floppy_sheen));

    const raster::Path label = sig::rounded_polygon_path(floppy_label, 0.02f);
    pen.fill_shader(label, linear({0.0f, 0.06f}, {0.0f, 0.4f}, floppy_paper));
    // Clips the label to the strip from y 0.06 to 0.11. The rainbow is spread across the label's
    // own width, from x 0.12 to 0.62.
    pen.fill_shader_clipped(label, rectangle(0.0f, 0.06f, 1.0f, 0.11f),
                            linear({0.12f, 0.0f}, {0.62f, 0.0f}, floppy_rainbow));
    for (const Scribble& line : floppy_writing)
        pen.stroke(scribble_path(line.y, line.x_end), hex(0x283C96, 170), 0.008f);
    pen.stroke(label, hex(0x96968C, 200), 0.008f);

    const raster::Path window = rectangle(0.36f, 0.52f, 0.46f, 0.68f);
    pen.fill_shader(window, linear({0.36f, 0.0f}, {0.46f, 0.0f}, floppy_disk));
    // Three sweeps per loop, each from y 0.5 down to 0.7.
    const float yc = 0.5f + 0.2f * fract_trunc(3.0f * t);
    // The reflection is clipped to the window. For example, at t = 0.1, fract(0.3) gives yc =
    // 0.56, so the band spans y 0.53 to 0.59.
    pen.fill_shader_clipped(window, rectangle(0.3f, yc - 0.03f, 0.5f, yc + 0.03f),
                            linear({0.0f, yc - 0.03f}, {0.0f, yc + 0.03f}, floppy_reflection));

    // Opens over t 0.10–0.26, shuts over t 0.60–0.72.
    const float o = smooth_step((t - 0.1f) / 0.16f) * (1.0f - smooth_step((t - 0.6f) / 0.12f));
    // The shutter slides right by up to 0.16. At d = 0 its hole spans x 0.22 to 0.32, beside the
    // window at 0.36 to 0.46, so the disk is covered. At d = 0.16 the hole spans 0.38 to 0.48 and
    // lies mostly over the window.
    const float d = 0.16f * o;
    const raster::Path shutter =
        shutter_path(0.2f + d, 0.48f, 0.56f + d, 0.74f, 0.2f + d, 0.52f, 0.68f, 0.3f + d);
    pen.shadow(shutter, 0.01f, 0.015f, 0.015f, hex(0x000000, 90));
    // Fill and edge are both clipped to the body, so the slid shutter never draws outside the
    // diskette's outline.
    pen.fill_shader_clipped(body, shutter, linear({0.2f + d, 0.48f}, {0.56f + d, 0.74f}, floppy_metal));
    pen.stroke_clipped(body, shutter, hex(0x464A54, 200), 0.008f);

    pen.fill(rectangle(0.05f, 0.62f, 0.1f, 0.68f), hex(0x08080E));
    pen.stroke(body, hex(0x0A0C1E, 235), 0.02f);

    // Flashes up over t 0.70–0.73 as the shutter shuts, gone by 0.88.
    const float g = smooth_step((t - 0.7f) / 0.03f) * (1.0f - smooth_step((t - 0.74f) / 0.14f));
    // The sparkle's x follows d, so it sits at the shutter's edge as the shutter closes. Capping g
    // at 1 keeps the value passed to alpha_of within range.
    if (g > 0.0f) pen.fill(sig::sparkle_path(0.54f + d, 0.5f, 0.07f * g), hex(0xFFFFFF, alpha_of(std::min(g, 1.0f))));
}

// The circuit is stroked over the translucent body, and the ribs, gloss and sheen then go over it.
// The drop shadow here is tinted and set by hand rather than the standard one.
void draw_teal(motion::Canvas& canvas, float t) {
    const motion::Pen pen(canvas);
    const raster::Path arrow = sig::arrow_path();

    pen.shadow(arrow, 0.03f, 0.06f, 0.05f, hex(0x002832, 110));
    pen.fill_shader(arrow, linear({0.0f, 0.0f}, {0.5f, 1.0f}, teal_body));
    for (const std::span<const Point> trace : {std::span<const Point>(teal_trace_a), std::span<const Point>(teal_trace_b),
                                               std::span<const Point>(teal_trace_c)})
        pen.stroke_clipped(arrow, polyline_path(trace), hex(0x004650, 120), 0.012f);
    pen.fill(sig::rounded_polygon_path(teal_chip, 0.01f), hex(0x002832, 150));
    for (const float x : teal_pins) {
        const Point pin[] = {{x, 0.44f}, {x, 0.58f}};
        pen.stroke(polyline_path(pin), hex(0x003C46, 100), 0.006f);
    }

    // Dark at t = 0, brightest at t = 0.5.
    const float b = 0.5f - 0.5f * std::cos(two_pi * t);
    const raster::Path light = sig::terms::circle(0.2f, 0.35f, 0.02f);
    // The glow's alpha rises from 0.3 at b = 0 to 0.9 at b = 1. The fill moves from (160, 80, 20)
    // to (255, 210, 120).
    pen.shadow(light, 0.0f, 0.0f, 0.035f, hex(0xFFA03C, alpha_of(0.3f + 0.6f * b)));
    pen.fill(light, motion::rgba(channel(160.0f + 95.0f * b), channel(80.0f + 130.0f * b), channel(20.0f + 100.0f * b)));

    pen.fill_shader_clipped(arrow, arrow, linear({0.0f, 0.0f}, {0.0f, 0.05f}, teal_ribs, raster::SpreadMode::Repeat));
    pen.fill_shader_clipped(arrow, gloss_highlight_path(), linear({0.05f, 0.12f}, {0.2f, 0.6f}, teal_gloss));
    // Crosses during t 0.40–0.85 and is off at both ends of the loop.
    const float g = smooth_step((t - 0.4f) / 0.45f);
    // The band's position 2g − 0.3 runs from −0.3 to 1.7. It is skipped whenever g is exactly 0 or
    // 1.
    if (g > 0.0f && g < 1.0f) sheen_band(pen, arrow, 2.0f * g - 0.3f, 0.2f, hex(0xFFFFFF, 140));
    pen.stroke(arrow, hex(0x005064, 220), 0.035f);
    pen.stroke(arrow, hex(0xE6FFFF, 225), 0.014f);
}

}  // namespace packs
