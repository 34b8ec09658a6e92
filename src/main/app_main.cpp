#include "main/app_main.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <utility>

#include "config/settings.h"
#include "library/leftover_files.h"
#include "main/window.h"
#include "platform/install/installer.h"
#include "platform/platform.h"

namespace app {
namespace {

bool has_option(std::span<const std::string> args, std::string_view option) {
    return std::any_of(args.begin(), args.end(), [&](const std::string& a) { return a == option; });
}

int finish_option(const morlo::Status& status) {
    if (status) return 0;
    std::fprintf(stderr, "morlo: %s\n", status.error().c_str());
    return 1;
}

}  // namespace

int main(std::span<const std::string> args) {
    config::Settings settings = config::load_settings();
    library::remove_leftover_files();

    // "--apply" wins over "--restore" wherever each stands in the list.
    if (has_option(args, "--apply")) {
        // Running out of memory while rendering is one error line, not an abort.
        try {
            return finish_option(platform::apply_cursor_set(settings.cursor, settings.replace_all));
        } catch (const std::bad_alloc&) {
            return finish_option(morlo::fail("out of memory"));
        }
    }
    if (has_option(args, "--restore")) return finish_option(platform::restore_default_cursors());

    // Keep the sign-in value pointing at this copy of the program.
    if (settings.apply_on_launch) (void)platform::set_run_at_sign_in(true);
    return run_window(std::move(settings));
}

}  // namespace app
