#pragma once
// What the install lock promises on every system, checked with two threads
// of the test (the lock keeps threads apart as it keeps processes apart). The
// stand-in's tests and the Windows door's tests run these in their own
// surroundings. Waits for a lock expected to come are bounded generously: a
// lock that never comes fails the check instead of hanging it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/cursors.h"
#include "platform/install_lock.h"

namespace test_support {

inline constexpr std::chrono::milliseconds lock_surely_comes{std::chrono::seconds(60)};

// While the test holds the lock, `second` runs on another thread; the test
// lets go a while later. `second` reports whether it ended after that.
inline bool ends_after_the_holder_lets_go(const std::function<void()>& second) {
    auto first = platform::lock_cursor_installs(lock_surely_comes);
    EXPECT_TRUE(first) << first.error();
    std::atomic<bool> let_go{false};
    bool ended_after = false;
    std::thread other([&] {
        second();
        ended_after = let_go.load();
    });
    // Long enough for `second` to reach the lock on a loaded machine; if it
    // has not, the check passes without having shown anything, never falsely fails.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    let_go = true;
    if (first) first->reset();
    other.join();
    return ended_after;
}

inline void check_a_second_holder_waits_for_the_first() {
    bool taken = false;
    EXPECT_TRUE(ends_after_the_holder_lets_go([&] {
        auto second = platform::lock_cursor_installs(lock_surely_comes);
        taken = second.ok();
    }));
    EXPECT_TRUE(taken);
}

inline void check_a_restore_waits_for_an_install() {
    EXPECT_TRUE(ends_after_the_holder_lets_go([] { (void)platform::restore_default_cursors(); }));
}

inline void check_the_bound_passing_gives_the_message() {
    auto first = platform::lock_cursor_installs(lock_surely_comes);
    ASSERT_TRUE(first) << first.error();
    std::string error;
    std::thread([&] {
        auto second = platform::lock_cursor_installs(std::chrono::milliseconds(200));
        error = second ? "taken" : second.error();
    }).join();
    EXPECT_EQ(error, "Another install of cursors is still running; try again");
    // Once let go, a wait of no time at all takes it.
    first->reset();
    std::thread([&] {
        auto third = platform::lock_cursor_installs(std::chrono::milliseconds(0));
        error = third ? "taken" : third.error();
    }).join();
    EXPECT_EQ(error, "taken");
}

}  // namespace test_support
