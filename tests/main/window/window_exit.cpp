// Starts the program with its own settings folders under a virtual display,
// waits for its window, closes it the way a window manager's close does
// (SIGTERM) and checks that it exits 0 having written its settings and the
// editor draft; and, with the settings folder blocked, that closing names
// the files it could not write on standard error.
//
//   morlo_window_exit PATH-TO-MORLO

#include <cstdio>
#include <string>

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

    // Where the last writes fail (a file stands where the settings folder
    // would be), closing says so on standard error.
    const auto blocked = home / "blocked";
    std::filesystem::create_directories(blocked);
    std::FILE* in_the_way = std::fopen((blocked / "Morlo").c_str(), "w");
    if (in_the_way) std::fclose(in_the_way);
    const auto errors = home / "errors.txt";
    const auto failed = window_session::open_and_close(argv[1], blocked, state, errors);
    std::string said;
    if (std::FILE* f = std::fopen(errors.c_str(), "r")) {
        for (int c; (c = std::fgetc(f)) != EOF;) said += static_cast<char>(c);
        std::fclose(f);
    }
    if (!failed.failure.empty()) {
        std::fprintf(stderr, "with the folder blocked: %s\n", failed.failure.c_str());
        ++failures;
    }
    for (const char* file : {"settings.json", "editor-draft.json"}) {
        const std::string line = "morlo: Couldn't save " + (blocked / "Morlo" / file).string() + ": ";
        if (said.find(line) == std::string::npos) {
            std::fprintf(stderr, "standard error does not say \"%s\": it says\n%s\n", line.c_str(), said.c_str());
            ++failures;
        }
    }

    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    if (failures == 0)
        std::printf("closed with SIGTERM: exit 0, settings.json and editor-draft.json written; "
                    "failed last writes named on standard error\n");
    return failures == 0 ? 0 : 1;
}
