// The Windows door tests write the sign-in Run value, replace system cursors
// and clear the settings folder, so they run under Wine, or on a Windows
// machine kept for tests, never on someone's own Windows.

#include <gtest/gtest.h>

#include "support/wine_only.h"

int main(int argc, char** argv) {
    if (!test_support::may_change_this_system(
            "morlo_windows_door_tests", "these tests change the user's Run key, system cursors and settings"))
        return 2;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
