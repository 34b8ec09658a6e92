// What the user is told when the window cannot open.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "main/window_failure.h"
#include "support/environment.h"
#include "support/run_program.h"
#include "support/temp_home.h"

using namespace test_support;

namespace app {
void PrintTo(const GlVersion& v, std::ostream* out) { *out << v.major << "." << v.minor; }
}  // namespace app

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

// The version text comes from the driver: desktop OpenGL's begins
// "major.minor", then a release number or the vendor's words, or nothing.
TEST(WindowFailure, TheContextsVersionIsReadFromTheFrontOfItsText) {
    struct Case {
        const char* text;
        std::optional<app::GlVersion> version;
    };
    const Case cases[] = {
        {"4.5 (Core Profile) Mesa 22.3.6", app::GlVersion{4, 5}},
        {"3.2.0 NVIDIA 535.54.03", app::GlVersion{3, 2}},
        {"2.1 Mesa 22.3.6", app::GlVersion{2, 1}},
        {"1.1.0", app::GlVersion{1, 1}},  // Windows' own software OpenGL
        {"3.10", app::GlVersion{3, 10}},   // numbers, not decimals
        {"10.0", app::GlVersion{10, 0}},
        {"4.6.0-build.31", app::GlVersion{4, 6}},
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"OpenGL ES 3.2 Mesa 22.3.6", std::nullopt},
        {"OpenGL ES-CM 1.1", std::nullopt},
        {" 3.3", std::nullopt},
        {"3", std::nullopt},
        {"3.", std::nullopt},
        {"3.x", std::nullopt},
        {".2", std::nullopt},
        {"-3.2", std::nullopt},
        {"3.-2", std::nullopt},
        {"+3.2", std::nullopt},
        {"99999999999.2", std::nullopt},  // beyond an int: not a version a driver gives
        {"garbage", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::read_gl_version(c.text), c.version) << (c.text ? c.text : "(null)");
    }
}

// A context older than 3.2, or one whose version cannot be read, stops the
// start with what the driver offers and what to try.
TEST(WindowFailure, AContextBelowOpenGl32IsNamedWithWhatTheDriverOffers) {
    struct Case {
        const char* text;
        std::optional<std::string> reason;
    };
    const Case cases[] = {
        {"3.2.0", std::nullopt},
        {"3.3 (Compatibility Profile) Mesa 22.3.6", std::nullopt},
        {"4.0", std::nullopt},
        {"3.10", std::nullopt},
        {"2.1 Mesa 22.3.6",
         "The graphics driver offers OpenGL 2.1; Morlo needs 3.2. Updating the graphics driver may help."},
        {"1.1.0", "The graphics driver offers OpenGL 1.1; Morlo needs 3.2. Updating the graphics driver may help."},
        {"3.1.0 Build 20.19.15.4531",
         "The graphics driver offers OpenGL 3.1; Morlo needs 3.2. Updating the graphics driver may help."},
        {"3.0", "The graphics driver offers OpenGL 3.0; Morlo needs 3.2. Updating the graphics driver may help."},
        {nullptr,
         "The graphics driver gave no OpenGL version; Morlo needs 3.2. Updating the graphics driver may help."},
        {"", "The graphics driver gave the OpenGL version \"\", which Morlo cannot read; Morlo needs 3.2. Updating the "
             "graphics driver may help."},
        {"Version 4", "The graphics driver gave the OpenGL version \"Version 4\", which Morlo cannot read; Morlo needs "
                      "3.2. Updating the graphics driver may help."},
        {"OpenGL ES 3.2 Mesa 22.3.6",
         "The graphics driver offers only OpenGL ES (\"OpenGL ES 3.2 Mesa 22.3.6\"); Morlo needs desktop OpenGL 3.2. "
         "Updating the graphics driver may help."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::old_gl_reason(c.text), c.reason) << (c.text ? c.text : "(null)");
    }
    EXPECT_EQ(app::renderer_failure_reason({4, 5}),
              "The graphics driver offers OpenGL 4.5, but Morlo's drawing did not start on it. Updating the graphics "
              "driver may help.");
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
