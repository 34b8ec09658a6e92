// Two damaged settings.json and editor-draft.json files in a row, each
// followed by opening and closing the window: every damaged text stays on
// disk beside the files the program wrote in their place. Then two windows
// started together on a third pair of damaged files and closed in turn: the
// first keeps the damaged files, the second replaces the good ones the first
// wrote instead of keeping them as damaged.
//
//   morlo_damaged_files_window PATH-TO-MORLO

#include <cstdio>

#include "support/files.h"
#include "window_session.h"

using test_support::read_file;
using test_support::write_file;

// Runs the program at the given path against a scratch home named after this test's process id,
// writing each damaged pair into config/Morlo before every launch. The first two pairs go through
// open_and_close one after the other. For the third pair it starts two processes, waits for one
// window and then two, and closes them in that order. It then compares the numbered .bad copies
// with the exact texts written, requires the .bad.4 names to be absent, and requires both live
// files to begin with "{". Each failed check prints a line and adds to one counter, and only a
// zero count gives exit status 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: morlo_damaged_files_window PATH-TO-MORLO\n");
        return 1;
    }
    // The process id keeps separate runs of this test out of each other's folders, and the whole
    // home is removed at the end whether or not the checks passed.
    const auto home = std::filesystem::temp_directory_path() / ("morlo-damaged-" + std::to_string(::getpid()));
    const auto config = home / "config", folder = config / "Morlo";
    int failures = 0;
    const char* runs[] = {"first", "second"};
    for (const char* run : runs) {
        // The settings text stops before any closing brace, while the draft text is complete JSON;
        // the list of expected names below still expects each draft to be kept as .bad.
        write_file(folder / "settings.json", std::string("{\"replace_all\": true, ") + run + " damaged");
        write_file(folder / "editor-draft.json", std::string("{\"w\": 0, \"run\": \"") + run + "\"}");
        const auto outcome = window_session::open_and_close(argv[1], config, home / "state");
        // A run fails on any reported failure text, or on anything other than a normal exit with
        // status 0.
        if (!outcome.failure.empty() || !WIFEXITED(outcome.status) || WEXITSTATUS(outcome.status) != 0) {
            std::fprintf(stderr, "%s run: %s (status %d)\n", run, outcome.failure.c_str(), outcome.status);
            ++failures;
        }
    }
    write_file(folder / "settings.json", "{\"replace_all\": true, third damaged");
    write_file(folder / "editor-draft.json", "{\"w\": 0, \"run\": \"third\"}");
    const pid_t first = window_session::start(argv[1], config, home / "state");
    const bool first_shown = window_session::wait_for_windows(1);
    // The second process starts only after the first window is seen, so the launches are ordered.
    // If the first never shows, the second is still started and then handed to never_shown along
    // with the first.
    const pid_t second = window_session::start(argv[1], config, home / "state");
    if (!first_shown || !window_session::wait_for_windows(2)) {
        std::fprintf(stderr, "two windows at once: %s\n", window_session::never_shown(first).failure.c_str());
        window_session::never_shown(second);
        ++failures;
    } else {
        // Closing first and then second makes the second window the one that finds the good files
        // the first wrote.
        for (const pid_t window : {first, second}) {
            const auto outcome = window_session::close(window);
            if (!outcome.failure.empty() || !WIFEXITED(outcome.status) || WEXITSTATUS(outcome.status) != 0) {
                std::fprintf(stderr, "two windows at once: %s (status %d)\n", outcome.failure.c_str(), outcome.status);
                ++failures;
            }
        }
    }
    // One damaged pair per launch gives the suffixes in order: the first run makes .bad, the
    // second .bad.2, and the third pair .bad.3.
    const std::pair<const char*, std::string> kept[] = {
        {"settings.json.bad", "{\"replace_all\": true, first damaged"},
        {"settings.json.bad.2", "{\"replace_all\": true, second damaged"},
        {"settings.json.bad.3", "{\"replace_all\": true, third damaged"},
        {"editor-draft.json.bad", "{\"w\": 0, \"run\": \"first\"}"},
        {"editor-draft.json.bad.2", "{\"w\": 0, \"run\": \"second\"}"},
        {"editor-draft.json.bad.3", "{\"w\": 0, \"run\": \"third\"}"},
    };
    for (const auto& [name, text] : kept) {
        if (read_file(folder / name) != text) {
            std::fprintf(stderr, "%s does not hold the damaged text \"%s\"\n", name, text.c_str());
            ++failures;
        }
    }
    // A .bad.4 would mean the second window stored the first window's good files as damaged.
    for (const char* good : {"settings.json.bad.4", "editor-draft.json.bad.4"}) {
        if (std::filesystem::exists(folder / good)) {
            std::fprintf(stderr, "%s holds the good file the first window wrote\n", good);
            ++failures;
        }
    }
    for (const char* written : {"settings.json", "editor-draft.json"}) {
        // rfind starting at position 0 matches only at the very start, so this checks that the
        // text begins with "{".
        if (read_file(folder / written).rfind("{", 0) != 0) {
            std::fprintf(stderr, "%s was not written anew\n", written);
            ++failures;
        }
    }
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing, and the cleanup result never
    // changes the exit status.
    std::filesystem::remove_all(home, ec);
    if (failures == 0) std::printf("damaged settings and drafts kept as .bad, .bad.2 and .bad.3, good ones never\n");
    return failures == 0 ? 0 : 1;
}
