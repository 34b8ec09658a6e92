#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "motion/canvas.h"
#include "motion/packs/pack_helpers.h"
#include "motion/tech/cathode_floppy_dial_up_motherboard_fiber.h"
#include "motion/tech/tech_lab_helpers.h"
#include "motion/pen.h"
#include "motion/sig/object_frames.h"
#include "motion/tech/designs.h"
#include "raster/path.h"

namespace {

using sig_test::draw;
using sig_test::Frame;
using sig_test::max_difference;
using sig_test::total_difference;

constexpr sig_test::Room room{0.96f, 1.38f, 0.12f, 0.12f};

using DrawFn = void (*)(motion::Canvas&, float);
struct Design {
    const char* name;
    DrawFn fn;
};
constexpr std::array<Design, 5> designs{{
    {"CathodeRay", tech::draw_cathode_ray},
    {"FloppyArrow", tech::draw_floppy_arrow},
    {"DialUp", tech::draw_dial_up},
    {"Motherboard", tech::draw_motherboard},
    {"FiberOptic", tech::draw_fiber_optic},
}};

TEST(CathodeFloppyDialUpMotherboardFiber, EveryDesignIsOpaqueInsideTheArrowAndClearBeyond) {
    for (const Design& d : designs) {
        SCOPED_TRACE(d.name);
        for (const float t : {0.0f, 0.37f, 0.81f}) {
            const Frame a = draw(d.fn, room, t);
            // Well inside the arrow the body covers the pixel.
            EXPECT_GE(a.at({0.12f, 0.45f})[3], 220);
            // Far right of the arrow, beyond any shadow, nothing.
            EXPECT_EQ(a.at({0.8f, 0.1f})[3], 0);
        }
    }
}

TEST(CathodeFloppyDialUpMotherboardFiber, CathodeRayIsAGreenScreenWithABandRunningDown) {
    const Frame f = draw(tech::draw_cathode_ray, room, 0.1f);
    const auto body = f.at({0.15f, 0.7f});
    EXPECT_GT(body[1], body[0]);
    EXPECT_GT(body[1], body[2]);
    // The band's centre at t = 0.5 is y = 0.5; at t = 0.1 it is near the tip.
    const int lit = draw(tech::draw_cathode_ray, room, 0.5f).brightness({0.15f, 0.5f});
    EXPECT_GT(lit, f.brightness({0.15f, 0.5f}) + 60);
}

TEST(CathodeFloppyDialUpMotherboardFiber, FloppyWindowOpensAndShuts) {
    EXPECT_FLOAT_EQ(tech::floppy_window_offset(0.0f), 0.03f);
    EXPECT_FLOAT_EQ(tech::floppy_window_offset(0.15f), 0.03f);
    EXPECT_NEAR(tech::floppy_window_offset(0.3f), 0.10f, 1e-6f);
    EXPECT_NEAR(tech::floppy_window_offset(0.6f), 0.10f, 1e-6f);
    for (const float t : {0.75f, 0.8f, 0.99f}) EXPECT_FLOAT_EQ(tech::floppy_window_offset(t), 0.03f);

    // (0.12, 0.23) is bare shutter metal while shut and dark window while open.
    const int shut = draw(tech::draw_floppy_arrow, room, 0.0f).brightness({0.12f, 0.23f});
    const int open = draw(tech::draw_floppy_arrow, room, 0.45f).brightness({0.12f, 0.23f});
    EXPECT_GT(shut, 3 * 150);
    EXPECT_LT(open, 3 * 60);
    // The paper label stays put.
    EXPECT_GT(draw(tech::draw_floppy_arrow, room, 0.45f).brightness({0.2f, 0.5f}), 3 * 220);
}

TEST(CathodeFloppyDialUpMotherboardFiber, DialUpLightsChangeOnlyOnTwelfthsAndGlintOnlyLate) {
    // Within one twelfth and before the glint, frames are identical.
    EXPECT_EQ(max_difference(draw(tech::draw_dial_up, room, 0.0f), draw(tech::draw_dial_up, room, 0.08f)), 0);
    // Glint finished by t = 0.9: same step, same picture.
    EXPECT_EQ(max_difference(draw(tech::draw_dial_up, room, 0.9f), draw(tech::draw_dial_up, room, 0.91f)), 0);
    // Mid-glint in one step: the band moves.
    EXPECT_GT(total_difference(draw(tech::draw_dial_up, room, 0.7f), draw(tech::draw_dial_up, room, 0.74f)), 1000);

    // The pattern is not constant, and each light is drawn as its state says.
    int changes = 0;
    for (std::uint32_t step = 0; step < 12; ++step) {
        const Frame f = draw(tech::draw_dial_up, room, (float(step) + 0.5f) / 12.0f);
        for (std::uint32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "step " << step << " light " << i);
            const auto px = f.at({0.06f + 0.065f * float(i), 0.31f});
            if (tech::dial_up_light_on(step, i))
                EXPECT_GT(px[0], 200);
            else
                EXPECT_LT(px[0], 110);
            if (step > 0 && tech::dial_up_light_on(step, i) != tech::dial_up_light_on(step - 1, i)) ++changes;
        }
    }
    EXPECT_GT(changes, 0);
}

TEST(CathodeFloppyDialUpMotherboardFiber, MotherboardPulseRunsAlongTraceZero) {
    // Trace 0 is 0.31 + 0.08√2 + 0.25 long; its dash begins frac(2t) × (length
    // + 0.3) − 0.15 along it. Choose t so that the dash covers 0.1 … 0.17,
    // around (0.03, 0.275).
    const float run = 0.31f + 0.08f * std::sqrt(2.0f) + 0.25f + 0.3f;
    const float t = 0.25f / run / 2.0f;
    const auto pulse = draw(tech::draw_motherboard, room, t).at({0.03f, 0.275f});
    const auto quiet = draw(tech::draw_motherboard, room, 0.5f).at({0.03f, 0.275f});
    EXPECT_GT(pulse[2], 150);
    EXPECT_LT(quiet[2], 120);
    EXPECT_GT(quiet[0], 150);  // the gold trace itself
    // The chip is dark; the pins show beside it.
    EXPECT_LT(draw(tech::draw_motherboard, room, 0.5f).brightness({0.15f, 0.4f}), 3 * 70);
}

TEST(CathodeFloppyDialUpMotherboardFiber, FiberOpticPulseHeadIsBrightWhereItStands) {
    // Fibre 3 ends at (0.36, 0.96); half way its pulse head sits at (0.19, 0.505).
    const float h = packs::hash_unit(3u * 0x9E3779B9u);
    const float t = (0.5f - h + (h > 0.5f ? 1.0f : 0.0f)) / 1.5f;
    const Frame f = draw(tech::draw_fiber_optic, room, t);
    const Frame later = draw(tech::draw_fiber_optic, room, t + 0.2f > 1.0f ? t - 0.2f : t + 0.2f);
    EXPECT_GT(f.brightness({0.19f, 0.505f}), 3 * 200);
    EXPECT_LT(later.brightness({0.19f, 0.505f}), 3 * 150);
}

TEST(CathodeFloppyDialUpMotherboardFiber, GlassBodyKeepsOnlyTheSharedAlphaBits) {
    const raster::Path body = raster::Path::rect(0.0f, 0.0f, 1.2f, 1.2f).value();
    // (1.0, 1.1) lies past the gradient's end and outside the sheen, over the
    // shadow (#0A1428 a50).
    struct Case {
        std::uint32_t tint;
        int alpha;
    };
    for (const Case c : {Case{0xFFFF0000u, 176}, Case{0x80FF0000u, 168}, Case{0x70FF0000u, 80}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.tint);
        auto canvas = motion::Canvas::create(150, 150, raster::Point{0.1f, 0.1f}, 100.0f).value();
        tech::glass_body(motion::Pen(canvas), body, c.tint);
        const std::uint8_t* px = canvas.pixmap.data().data() + 4 * (std::size_t(120) * 150 + 110);
        EXPECT_NEAR(int(px[3]), c.alpha, 3);
    }
}

TEST(CathodeFloppyDialUpMotherboardFiber, StrokeToPathOutlinesOrReturnsTheInput) {
    const std::array<raster::Point, 2> ends{{{0.0f, 0.0f}, {1.0f, 0.0f}}};
    const raster::Path line = packs::polyline_path(ends);
    const raster::Rect box = tech::stroke_to_path(line, 0.2f).bounds();
    EXPECT_NEAR(box.left, -0.1f, 1e-3f);
    EXPECT_NEAR(box.right, 1.1f, 1e-3f);
    EXPECT_NEAR(box.top, -0.1f, 1e-3f);
    EXPECT_NEAR(box.bottom, 0.1f, 1e-3f);
    // A width of 0 cannot be stroked.
    const raster::Path same = tech::stroke_to_path(line, 0.0f);
    EXPECT_EQ(same.points(), line.points());
    EXPECT_EQ(same.verbs(), line.verbs());
}

}  // namespace
