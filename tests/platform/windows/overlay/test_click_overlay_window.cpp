// The click-effect overlay for real, under Wine on a virtual display: presses
// injected with SendInput reach the low-level hook, and the overlay window
// shows where and as large as the rules say, then hides once the effect's
// time is up. It injects mouse presses, so it runs under Wine or on a
// Windows machine kept for tests.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/click_effect_value.h"
#include "platform/click_overlay_core.h"
#include "support/wine_only.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t test_kind = 4;
constexpr std::uint16_t test_duration_ms = 400;

// Plays for 400 ms and draws an opaque square of the click colour.
platform::ClickFrameSource square_source() {
    platform::ClickFrameSource source;
    source.duration_ms = [](std::uint8_t) { return test_duration_ms; };
    source.render = [](std::uint8_t, std::uint32_t rgb, float, std::uint32_t side) {
        std::vector<std::uint8_t> px(std::size_t{side} * side * 4);
        for (std::size_t i = 0; i < px.size(); i += 4) {
            px[i] = static_cast<std::uint8_t>(rgb);
            px[i + 1] = static_cast<std::uint8_t>(rgb >> 8);
            px[i + 2] = static_cast<std::uint8_t>(rgb >> 16);
            px[i + 3] = 255;
        }
        return px;
    };
    return source;
}

HWND overlay() { return FindWindowW(L"MorloClickEffect", nullptr); }

// Polls for up to two seconds.
bool within_two_seconds(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return done();
}

// Moves the pointer there and presses and releases a button; the point the
// system put the pointer at.
POINT press(int x, int y, DWORD down, DWORD up, DWORD data = 0) {
    SetCursorPos(x, y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = down;
    input[0].mi.mouseData = data;
    input[1].mi.dwFlags = up;
    input[1].mi.mouseData = data;
    SendInput(up ? 2 : 1, input, sizeof(INPUT));
    POINT at{};
    GetCursorPos(&at);
    return at;
}

bool shown_at(HWND w, const RECT& expected) {
    RECT r{};
    return IsWindowVisible(w) && GetWindowRect(w, &r) && r.left == expected.left && r.top == expected.top &&
           r.right == expected.right && r.bottom == expected.bottom;
}

RECT expected_rect(POINT at) {
    const auto p = platform::overlay_placement(GetDpiForSystem(), at.x, at.y);
    return {p.left, p.top, p.left + static_cast<LONG>(p.side), p.top + static_cast<LONG>(p.side)};
}

// Nothing shows for a while after a press: the window stays hidden.
bool stays_hidden(HWND w) {
    const auto end = std::chrono::steady_clock::now() + 600ms;
    while (std::chrono::steady_clock::now() < end) {
        if (IsWindowVisible(w)) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace

// One test: the overlay starts once per process and never stops.
TEST(ClickOverlayWindow, PressesShowTheEffectCentredOnThemWhileEffectsAreOn) {
    platform::set_click_frame_source(square_source());

    // Effects off from the start: no overlay, whatever is pressed.
    platform::set_click_effect(platform::pack_click_effect(platform::click_effect_off, 0, 0, 0));
    press(500, 300, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(overlay(), nullptr) << "no overlay before an effect is switched on";

    platform::set_click_effect(platform::pack_click_effect(test_kind, 232, 74, 44));
    ASSERT_TRUE(within_two_seconds([] { return overlay() != nullptr; })) << "the overlay window exists";
    const HWND w = overlay();
    EXPECT_FALSE(IsWindowVisible(w)) << "hidden until the first press";
    const LONG_PTR ex = GetWindowLongPtrW(w, GWL_EXSTYLE);
    EXPECT_EQ(ex & 0x080800A8, 0x080800A8) << "topmost, click-through, tool window, layered, no activation";

    // The hook is installed just after the window is published: press until
    // the window first shows, then let that effect end.
    bool hooked = false;
    for (int i = 0; i < 20 && !hooked; ++i) {
        press(200, 200, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        hooked = within_two_seconds([&] { return IsWindowVisible(w) != FALSE; });
    }
    ASSERT_TRUE(hooked) << "a press reaches the overlay";
    ASSERT_TRUE(within_two_seconds([&] { return !IsWindowVisible(w); }));

    // A left press: shown at the rules' place and size, hidden once the
    // effect's time has passed.
    const POINT left = press(500, 300, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    const RECT at_left = expected_rect(left);
    if (GetDpiForSystem() == 96 && left.x == 500 && left.y == 300) {
        EXPECT_EQ(at_left.left, 425);
        EXPECT_EQ(at_left.top, 225);
        EXPECT_EQ(at_left.right - at_left.left, 150);
    }
    RECT seen{};
    EXPECT_TRUE(within_two_seconds([&] { return shown_at(w, at_left); }))
        << "expected at " << at_left.left << ", " << at_left.top << " with side " << at_left.right - at_left.left
        << "; visible " << IsWindowVisible(w) << " at " << (GetWindowRect(w, &seen), seen.left) << ", " << seen.top
        << " to " << seen.right << ", " << seen.bottom;
    EXPECT_TRUE(within_two_seconds([&] { return !IsWindowVisible(w); })) << "hidden after the effect";

    // A right press plays too, at its own point.
    const POINT right = press(900, 640, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    const RECT at_right = expected_rect(right);
    EXPECT_TRUE(within_two_seconds([&] { return shown_at(w, at_right); }));
    EXPECT_TRUE(within_two_seconds([&] { return !IsWindowVisible(w); }));

    // A middle press and a wheel turn do not.
    press(700, 500, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
    press(700, 500, MOUSEEVENTF_WHEEL, 0, WHEEL_DELTA);
    EXPECT_TRUE(stays_hidden(w));

    // Switched off: the next press shows nothing.
    platform::set_click_effect(platform::pack_click_effect(platform::click_effect_off, 0, 0, 0));
    press(500, 300, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(stays_hidden(w));
}

int main(int argc, char** argv) {
    if (!test_support::may_change_this_system("test_click_overlay_window", "it presses mouse buttons")) return 2;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
