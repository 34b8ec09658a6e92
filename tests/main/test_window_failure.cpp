// What the user is told when the window cannot open.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "main/window_failure.h"
#include "support/environment.h"
#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

TEST(WindowFailure, TheReasonNamesTheStepWithTheToolkitsOwnWordsAndWhatToTry) {
    struct Case {
        app::WindowStep step;
        const char* detail;
        const char* reason;
    };
    const char* const gl_reason =
        "The graphics driver gave no OpenGL 3.2 context. Updating the graphics driver may help.";
    const Case cases[] = {
        {app::WindowStep::Display, "neither DISPLAY nor WAYLAND_DISPLAY is set",
         "No display was found: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Morlo in a desktop session."},
        {app::WindowStep::Display, "", "No display was found. Start Morlo in a desktop session."},
        {app::WindowStep::Video, "No available video device", "The video system did not start: No available video device"},
        {app::WindowStep::Window, "", "The system gave no window"},
        {app::WindowStep::Window, "Couldn't find matching GLX visual",
         "The system gave no window: Couldn't find matching GLX visual"},
        // The toolkit's words for a failed context end with whatever the
        // system's last error was, from any earlier call: never shown.
        {app::WindowStep::OpenGl, "Could not create GL context: Environment variable not found.", gl_reason},
        {app::WindowStep::OpenGl, "Could not create GL context: The operation completed successfully.", gl_reason},
        {app::WindowStep::OpenGl, "", gl_reason},
    };
    for (const auto& c : cases) {
        const std::string reason = app::window_failure_reason(c.step, c.detail);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(app::window_failure_text(reason), "Morlo could not open its window.\n\n" + reason);
    }
    EXPECT_STREQ(app::window_failure_title, "Morlo");
}

// Over SSH, or with a display that does not answer, the program must end at
// once with its reason instead of running unseen on a fallback without a
// screen; a video driver the user chose is still the one tried.
TEST(WindowFailure, WithoutADisplayTheProgramSaysWhyOnStandardErrorAndExits1) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> environment;  // set for the run
        std::string err;
    };
    const Case cases[] = {
        {{},
         "Error: No display was found: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Morlo in a desktop "
         "session.\n"},
        // A named display that is not there: SDL tries the desktop's drivers,
        // then falls back to one without a screen.
        {{{"WAYLAND_DISPLAY", "morlo-no-such-display"}},
         "Error: No display was found: DISPLAY is not set and WAYLAND_DISPLAY is \"morlo-no-such-display\". Start "
         "Morlo in a desktop session.\n"},
        {{{"SDL_VIDEODRIVER", "x11"}}, "Error: The video system did not start: x11 not available\n"},
    };
    for (const auto& c : cases) {
        TempHome home;
        EnvironmentChanges environment;
        environment.unset("DISPLAY").unset("WAYLAND_DISPLAY").unset("WAYLAND_SOCKET").unset("SDL_VIDEODRIVER");
        // Where a session over SSH keeps its sockets (none here).
        environment.set("XDG_RUNTIME_DIR", home.root().string());
        for (const auto& [name, value] : c.environment) environment.set(name, value);

        const ProgramRun run = run_program("morlo", {}, home.root(), 60);
        EXPECT_EQ(run.exit_code, 1) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}
