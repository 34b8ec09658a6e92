// Every hand-drawn design, by id through the dispatcher on a canvas of its
// own geometry from the frame table: the same phase draws the same pixels
// on any thread, and the loop closes (or restarts) the way the design means
// it to.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "config/sig_names.h"
#include "motion/frame_spec.h"
#include "motion/sig/dispatch/draw_design.h"
#include "motion/sig/object_frames.h"

namespace {

using sig_test::Frame;
using sig_test::largest_difference;

// How the frame at t = 1 compares with the frame at t = 0.
enum class Wrap {
    Repeats,   // any t + 1 draws exactly what t draws
    Closes,    // t = 1 within `tolerance` levels of t = 0 (rounding in the phases)
    Restarts,  // t = 1 is the first frame of the next loop, visibly not the last
};
// How the last frame of one loop (N frames, t = i / N) leads to the first.
enum class Seam {
    Smooth,   // no bigger a change than the largest between neighbouring frames
    Settled,  // under a twentieth of that: only a remainder of a dying motion
    Jumps,    // bigger than any step, by design
};

struct Row {
    std::uint8_t id;
    Wrap wrap;
    Seam seam;
    int tolerance = 2;
};

using W = Wrap;
using S = Seam;
constexpr std::array<Row, sig::design_count> rows{{
    {0, W::Repeats, S::Smooth},          // Glass
    {1, W::Closes, S::Smooth},           // Iris
    {2, W::Repeats, S::Smooth},          // Jelly
    {3, W::Closes, S::Smooth},           // Midnight
    {4, W::Closes, S::Smooth},           // Pencil
    {5, W::Closes, S::Smooth},           // Wand
    {6, W::Repeats, S::Smooth},          // Sword
    {7, W::Closes, S::Smooth},           // PaperPlane
    {8, W::Closes, S::Smooth},           // Rocket
    {9, W::Closes, S::Smooth},           // IceCream
    {10, W::Repeats, S::Smooth},         // Kitty
    {11, W::Repeats, S::Smooth},         // Ghosty
    {12, W::Closes, S::Smooth},          // Strawberry
    {13, W::Closes, S::Smooth},          // Boba
    {14, W::Repeats, S::Smooth},         // Pizza
    {15, W::Closes, S::Smooth},          // Katana
    {16, W::Repeats, S::Smooth},         // Comet
    {17, W::Repeats, S::Smooth},         // Quill
    {18, W::Closes, S::Smooth},          // Crystal
    {19, W::Restarts, S::Jumps},         // Gold: the pattern steps back half a period
    {20, W::Closes, S::Smooth},          // Blade
    {21, W::Repeats, S::Settled},        // RedLacquer: the bounce has not quite died
    {22, W::Closes, S::Smooth},          // WarFan
    {23, W::Closes, S::Smooth},          // Sashimono
    {24, W::Restarts, S::Jumps},         // Inkstroke: the flicks jump back
    {25, W::Closes, S::Smooth},          // Tsuba
    {26, W::Closes, S::Smooth},          // Bamboo
    {27, W::Closes, S::Smooth},          // Moonsteel
    {28, W::Closes, S::Smooth},          // Carbon
    {29, W::Closes, S::Smooth},          // Checkered
    {30, W::Closes, S::Smooth},          // Curb
    {31, W::Closes, S::Smooth},          // StainedGlass
    {32, W::Closes, S::Smooth},          // IvoryArch
    {33, W::Closes, S::Smooth},          // IronSpire
    {34, W::Closes, S::Smooth},          // Onigiri
    {35, W::Closes, S::Smooth},          // Nigiri
    {36, W::Closes, S::Smooth},          // Chopsticks
    {37, W::Closes, S::Smooth},          // KintsugiBlack
    {38, W::Closes, S::Smooth, 1},       // KintsugiJade
    {39, W::Closes, S::Smooth},          // KintsugiPorcelain
    {40, W::Closes, S::Smooth, 3},       // Rack: the balls within 0.00001 of their places
    {41, W::Closes, S::Smooth},          // Cue
    {42, W::Closes, S::Smooth, 1},       // Felt
    {43, W::Closes, S::Smooth},          // Beige: the blink back at its first step
    {44, W::Closes, S::Smooth},          // Floppy
    {45, W::Closes, S::Smooth},          // Teal
    {46, W::Closes, S::Smooth},          // CathodeRay
    {47, W::Closes, S::Smooth},          // FloppyArrow
    {48, W::Restarts, S::Smooth},        // DialUp: the lights step on as at every twelfth
    {49, W::Closes, S::Smooth},          // Motherboard
    {50, W::Restarts, S::Jumps},         // FiberOptic: the pulses jump half a pass
    {51, W::Restarts, S::Smooth},        // EInk: the first page again after the second
    {52, W::Closes, S::Smooth, 3},       // DotMatrix
    {53, W::Closes, S::Smooth, 3},       // Nixie
    {54, W::Closes, S::Smooth, 3},       // VacuumTube
    {55, W::Closes, S::Smooth, 3},       // SolarArray
    {56, W::Restarts, S::Jumps},         // LiquidCooling: the dashes step back 0.08
    {57, W::Closes, S::Smooth},          // QuantumChip
    {58, W::Closes, S::Smooth},          // RadarScope
    {59, W::Closes, S::Smooth},          // Maglev
    {60, W::Closes, S::Smooth},          // SpaceBlanket
    {61, W::Closes, S::Smooth},          // Thermal
    {62, W::Restarts, S::Jumps},         // Terminal: typing starts over
    {63, W::Closes, S::Smooth},          // Minidisc
    {64, W::Closes, S::Smooth},          // MechSwitch
    {65, W::Closes, S::Smooth},          // LaserPrism
}};

std::string name_of(const Row& row) { return std::string(sig::json_names[row.id]); }

sig_test::Room room_of(const Row& row) {
    const motion::FrameSpec spec = motion::sig_frame_spec(row.id);
    return {spec.width, spec.height, spec.origin.x, spec.origin.y};
}

Frame draw(const Row& row, float t) {
    return sig_test::draw([&](motion::Canvas& c, float phase) { sig::draw_design(row.id, c, phase); }, room_of(row), t);
}

TEST(EveryHandDrawnDesign, RowsFollowTheIds) {
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].id, i);
}

TEST(EveryHandDrawnDesign, SamePhaseGivesTheSamePixelsOnAnyThread) {
    for (const Row& row : rows) {
        SCOPED_TRACE(name_of(row));
        for (const float t : {0.0f, 0.13f, 0.3f, 0.37f, 0.4f, 0.43f, 0.5f, 0.55f, 0.61f, 0.81f}) {
            std::vector<std::uint8_t> there;
            std::thread([&] { there = draw(row, t).bytes(); }).join();
            EXPECT_EQ(draw(row, t).bytes(), there) << "t " << t;
        }
    }
}

TEST(EveryHandDrawnDesign, LoopsAsTheDesignMeansIt) {
    for (const Row& row : rows) {
        SCOPED_TRACE(name_of(row));
        const Frame first = draw(row, 0.0f);
        const int wrapped = largest_difference(first, draw(row, 1.0f));
        switch (row.wrap) {
            case Wrap::Repeats:
                EXPECT_EQ(wrapped, 0);
                for (const float t : {0.0625f, 0.25f, 0.3125f, 0.4921875f, 0.5234375f, 0.625f, 0.828125f, 0.90625f})
                    EXPECT_EQ(largest_difference(draw(row, t), draw(row, t + 1.0f)), 0) << "t " << t;
                break;
            case Wrap::Closes:
                EXPECT_LE(wrapped, row.tolerance);
                break;
            case Wrap::Restarts:
                EXPECT_GT(wrapped, 40);
                break;
        }

        const auto frames = int(motion::sig_frame_spec(row.id).frames);
        const auto [steps, seam] = sig_test::steps_and_seam(
            [&](motion::Canvas& c, float t) { sig::draw_design(row.id, c, t); }, room_of(row), frames);
        // It moves: something changes from frame to frame, and visibly over the loop.
        EXPECT_GT(steps, 0);
        int farthest = 0;
        for (int i = 1; i < frames; ++i)
            farthest = std::max(farthest, largest_difference(first, draw(row, float(i) / float(frames))));
        EXPECT_GT(farthest, 20);
        switch (row.seam) {
            case Seam::Smooth:
                EXPECT_LE(seam, steps);
                break;
            case Seam::Settled:
                EXPECT_LT(seam * 20, steps);
                break;
            case Seam::Jumps:
                EXPECT_GT(seam, steps);
                break;
        }
    }
}

}  // namespace
