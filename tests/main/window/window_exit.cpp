// Starts the program with its own settings folders under a virtual display,
// waits for its window, closes it the way a window manager's close does
// (SIGTERM) and checks that it exits 0 having written its settings and the
// editor draft.
//
//   morlo_window_exit PATH-TO-MORLO

#include <cstdio>

#include "window_session.h"

namespace {

int fail(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return fail("usage: morlo_window_exit PATH-TO-MORLO");
    const auto home = std::filesystem::temp_directory_path() / ("morlo-window-exit-" + std::to_string(::getpid()));
    const auto config = home / "config", state = home / "state";
    std::filesystem::create_directories(home);

    const auto outcome = window_session::open_and_close(argv[1], config, state);
    if (!outcome.failure.empty()) return fail(outcome.failure.c_str());
    const int status = outcome.status;
    int failures = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "exit status %d, expected a normal exit with code 0\n", status);
        ++failures;
    }
    for (const char* file : {"settings.json", "editor-draft.json"}) {
        if (!std::filesystem::exists(config / "Morlo" / file)) {
            std::fprintf(stderr, "%s was not written\n", file);
            ++failures;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    if (failures == 0) std::printf("closed with SIGTERM: exit 0, settings.json and editor-draft.json written\n");
    return failures == 0 ? 0 : 1;
}
