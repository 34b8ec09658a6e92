#pragma once
// Runs one of the built programs with arguments and captures what it says.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_home.h"

namespace test_support {

struct ProgramRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

inline std::string shell_quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') q += "'\\''";
        else q += c;
    }
    return q + "'";
}

// Runs build/NAME with the given arguments; the environment is the test's own.
// A run that should end by itself but might not (the window) is killed after
// `limit_seconds`, far beyond its usual time, so that the test fails rather than waits.
inline ProgramRun run_program(const std::string& name, const std::vector<std::string>& args,
                              const std::filesystem::path& scratch, std::optional<int> limit_seconds = std::nullopt) {
    std::string cmd = shell_quote(std::string(MORLO_BUILD_DIR) + "/" + name);
    if (limit_seconds) cmd = "timeout -s KILL " + std::to_string(*limit_seconds) + " " + cmd;
    for (const auto& a : args) cmd += " " + shell_quote(a);
    auto out = scratch / "stdout.txt";
    auto err = scratch / "stderr.txt";
    cmd += " </dev/null >" + shell_quote(out.string()) + " 2>" + shell_quote(err.string());
    int status = std::system(cmd.c_str());
    ProgramRun run;
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = read_file(out);
    run.err = read_file(err);
    return run;
}

}  // namespace test_support
