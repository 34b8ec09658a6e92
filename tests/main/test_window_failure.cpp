// What the user is told when the window cannot open.
#include <gtest/gtest.h>

#include <cstdlib>

#include "main/window_failure.h"
#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

TEST(WindowFailure, TheReasonNamesTheStepAndKeepsTheToolkitsWords) {
    struct Case {
        app::WindowStep step;
        const char* detail;
        const char* reason;
    };
    const Case cases[] = {
        {app::WindowStep::Video, "No available video device", "The video system did not start: No available video device"},
        {app::WindowStep::Window, "", "The system gave no window"},
        {app::WindowStep::OpenGl, "Could not create GL context: The operation completed successfully.",
         "The graphics driver gave no OpenGL 3.2 context: Could not create GL context: The operation completed "
         "successfully."},
    };
    for (const auto& c : cases) {
        const std::string reason = app::window_failure_reason(c.step, c.detail);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(app::window_failure_text(reason), "Morlo could not open its window.\n\n" + reason);
    }
    EXPECT_STREQ(app::window_failure_title, "Morlo");
}

TEST(WindowFailure, WithoutADisplayTheProgramSaysWhyOnStandardErrorAndExits1) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    TempHome home;
    const ProgramRun run = run_program("morlo", {}, home.root());
    EXPECT_EQ(run.exit_code, 1);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.rfind("Error: The video system did not start: ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
}
