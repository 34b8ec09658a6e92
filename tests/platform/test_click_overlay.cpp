#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "platform/click_effect_value.h"
#include "platform/click_overlay_core.h"

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr std::uint8_t ink_ripple = 0, halo = 4;

// Ink ripple 560 ms, Halo 600 ms; the rest as long as Halo.
std::uint16_t durations(std::uint8_t kind) { return kind == ink_ripple ? 560 : 600; }

const ClickClock::time_point t0 = ClickClock::time_point{} + 1000s;

}  // namespace

TEST(ClickOverlayPlacement, SideAndCornerFollowTheDpiAndThePress) {
    struct Case {
        std::uint32_t dpi;
        std::int32_t x, y;
        OverlayPlacement expected;
    };
    const Case cases[] = {
        {96, 500, 300, {425, 225, 150}},
        {120, 500, 300, {406, 206, 188}},
        {144, 500, 300, {388, 188, 225}},
        {192, 500, 300, {350, 150, 300}},
        // A monitor left of and above the primary one.
        {96, -1200, -40, {-1275, -115, 150}},
        // A DPI too small for a whole pixel still gives a picture of side 1.
        {0, 10, 10, {10, 10, 1}},
        {1, 10, 10, {9, 9, 2}},
    };
    for (const Case& c : cases) {
        const OverlayPlacement p = overlay_placement(c.dpi, c.x, c.y);
        EXPECT_EQ(p.left, c.expected.left) << c.dpi << " dpi at " << c.x;
        EXPECT_EQ(p.top, c.expected.top) << c.dpi << " dpi at " << c.y;
        EXPECT_EQ(p.side, c.expected.side) << c.dpi << " dpi";
    }
}

TEST(ClickOverlayPlacement, PressWordsKeepTheirSign) {
    EXPECT_EQ(press_coordinate(500), 500);
    EXPECT_EQ(press_coordinate(-1200), -1200);
    // Only the low 32 bits count.
    EXPECT_EQ(press_coordinate(std::int64_t{0x7'0000'0000} + 42), 42);
    EXPECT_EQ(press_coordinate(0xFFFF'FFFF), -1);
}

TEST(ClickOverlayHook, OnlyLeftAndRightPressesStartAnEffect) {
    struct Case {
        int code;
        std::uint32_t message;
        bool starts;
    };
    const Case cases[] = {
        {0, 0x0201, true},    // left down
        {0, 0x0204, true},    // right down
        {0, 0x0207, false},   // middle down
        {0, 0x020B, false},   // side button down
        {0, 0x0202, false},   // left up
        {0, 0x0205, false},   // right up
        {0, 0x020A, false},   // wheel
        {0, 0x0200, false},   // move
        {-1, 0x0201, false},  // not for the hook to act on
    };
    for (const Case& c : cases) EXPECT_EQ(press_starts_effect(c.code, c.message), c.starts) << std::hex << c.message;
}

TEST(ClickOverlayEffect, APressPlaysTheKindAndColourOfItsMomentUntilTheDurationHasPassed) {
    ClickOverlay overlay;
    ASSERT_TRUE(on_press(overlay, pack_click_effect(halo, 10, 20, 30), 500, 300, t0));
    // The setting changes while the effect plays: the playing one keeps its own.
    const auto first = on_tick(overlay, t0, durations);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, halo);
    EXPECT_EQ(first->rgb, 10u | 20u << 8 | 30u << 16);
    EXPECT_EQ(first->x, 500);
    EXPECT_EQ(first->y, 300);
    EXPECT_FLOAT_EQ(first->progress, 0.0f);

    const auto middle = on_tick(overlay, t0 + 300ms + 900us, durations);
    ASSERT_TRUE(middle);
    EXPECT_FLOAT_EQ(middle->progress, 0.5f);  // whole milliseconds only

    ASSERT_TRUE(on_tick(overlay, t0 + 599ms, durations));
    EXPECT_FALSE(on_tick(overlay, t0 + 600ms, durations));
    EXPECT_FALSE(overlay.anim) << "the end of an effect clears it";
    EXPECT_FALSE(on_tick(overlay, t0 + 615ms, durations));
}

TEST(ClickOverlayEffect, ASecondPressRestartsTheEffectAtItsPoint) {
    ClickOverlay overlay;
    ASSERT_TRUE(on_press(overlay, pack_click_effect(ink_ripple, 1, 2, 3), 100, 100, t0));
    ASSERT_TRUE(on_press(overlay, pack_click_effect(halo, 4, 5, 6), 800, 40, t0 + 100ms));
    const auto restarted = on_tick(overlay, t0 + 100ms, durations);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(restarted->x, 800);
    EXPECT_EQ(restarted->y, 40);
    EXPECT_EQ(restarted->kind, halo);
    EXPECT_FLOAT_EQ(restarted->progress, 0.0f);
    // It plays in full from the second press, past where the first would end.
    EXPECT_TRUE(on_tick(overlay, t0 + 100ms + 599ms, durations));
    EXPECT_FALSE(on_tick(overlay, t0 + 100ms + 600ms, durations));
}

TEST(ClickOverlayEffect, SwitchingOffLetsThePlayingEffectFinishAndLaterPressesShowNothing) {
    ClickOverlay overlay;
    ASSERT_TRUE(on_press(overlay, pack_click_effect(ink_ripple, 1, 2, 3), 100, 100, t0));
    EXPECT_FALSE(on_press(overlay, pack_click_effect(click_effect_off, 0, 0, 0), 400, 400, t0 + 200ms));
    const auto still = on_tick(overlay, t0 + 300ms, durations);
    ASSERT_TRUE(still);
    EXPECT_EQ(still->x, 100);
    EXPECT_FALSE(on_tick(overlay, t0 + 560ms, durations));

    EXPECT_FALSE(on_press(overlay, pack_click_effect(click_effect_off, 0, 0, 0), 400, 400, t0 + 700ms));
    EXPECT_FALSE(on_tick(overlay, t0 + 715ms, durations));
}

TEST(ClickOverlayEffect, WithoutADurationNothingPlays) {
    ClickOverlay overlay;
    ASSERT_TRUE(on_press(overlay, pack_click_effect(halo, 1, 2, 3), 0, 0, t0));
    EXPECT_FALSE(on_tick(overlay, t0, {}));
    EXPECT_FALSE(overlay.anim);
}

// The value is kept as given; the overlay's one-time start runs with the
// first value that has an effect on.
TEST(ClickOverlaySetting, StoredAndStartedOnlyOnceAnEffectIsOn) {
    EXPECT_EQ(click_effect_value(), pack_click_effect(click_effect_off, 0, 0, 0));
    set_click_effect(pack_click_effect(click_effect_off, 0, 0, 0));
    EXPECT_FALSE(click_overlay_wanted()) << "effects off at start-up start no overlay";
    set_click_effect(pack_click_effect(halo, 232, 74, 44));
    EXPECT_TRUE(click_overlay_wanted());
    EXPECT_EQ(click_effect_value(), 4u | 232u << 8 | 74u << 16 | 44u << 24);
    set_click_effect(pack_click_effect(click_effect_off, 0, 0, 0));
    EXPECT_EQ(click_effect_value() & 0xFF, click_effect_off);
    EXPECT_TRUE(click_overlay_wanted());
}
