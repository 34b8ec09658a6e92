/*
 * Runs a file chooser as a child process and turns its standard output into a chosen path.
 * zenity_arguments and zenity_save_arguments build the argument list through filter_argument.
 * chosen_with hands that list to run_for_output, which spawns the program with its output on a
 * pipe, reads to end of file, waits for the exit, and returns the text only on status 0.
 * chosen_path then strips the trailing newline. Any failure along the way, a cancel included,
 * becomes no path.
 */
#include "platform/linux/file_dialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

// posix_spawnp is given this process's environment, so the chooser inherits it, PATH included.
extern char** environ;

namespace platform::standin {
namespace {

std::string upper_ascii(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Closes what it holds when it goes.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// The filter as zenity takes it, each extension in both letter cases.
std::string filter_argument(const FileFilter& filter) {
    std::string patterns;
    auto add = [&](const std::string& ext) {
        if (!patterns.empty()) patterns += ' ';
        patterns += "*." + ext;
    };
    for (const auto& ext : filter.extensions) add(ext);
    for (const auto& ext : filter.extensions)
        if (upper_ascii(ext) != ext) add(upper_ascii(ext));
    return "--file-filter=" + filter.name + " | " + patterns;
}

}  // namespace

std::vector<std::string> zenity_arguments(const FileFilter& filter) {
    return {"--file-selection", "--title=Open", filter_argument(filter)};
}

std::vector<std::string> zenity_save_arguments(const FileFilter& filter, const std::string& suggested_name) {
    return {"--file-selection", "--save", "--confirm-overwrite", "--filename=" + suggested_name, "--title=Save",
            filter_argument(filter)};
}

std::optional<std::string> run_for_output(const std::string& program, const std::vector<std::string>& args) {
    int ends[2];
    // O_CLOEXEC keeps both pipe ends out of the child. The only exception is the copy that dup2
    // places on its standard output. A stray inherited write end would keep the read loop below
    // from ever seeing end of file.
    if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    Fd read_end{ends[0]};
    Fd write_end{ends[1]};

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, write_end.fd, STDOUT_FILENO);
    // The chooser's toolkit warnings are no business of ours.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t child = -1;
    const int spawned = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // On a failed spawn, the two Fd guards close both pipe ends.
    if (spawned != 0) return std::nullopt;
    // Only the child writes now: reading ends when it exits.
    ::close(write_end.fd);
    write_end.fd = -1;

    std::string output;
    char buffer[4096];
    for (;;) {
        // read returns 0 only once no process holds a write end open, which after the close above
        // means the child has exited or closed its output.
        const ssize_t n = ::read(read_end.fd, buffer, sizeof buffer);
        if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    int status = 0;
    // The child is reaped only after the pipe is drained. Waiting first could block for good once
    // the child fills the pipe buffer and stalls on its write.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

std::optional<std::filesystem::path> chosen_path(std::string_view output) {
    // Only one newline is removed: "/tmp/a.png\n" gives "/tmp/a.png", and a lone "\n" gives no
    // path.
    if (!output.empty() && output.back() == '\n') output.remove_suffix(1);
    if (output.empty()) return std::nullopt;
    return std::filesystem::path(std::string(output));
}

std::optional<std::filesystem::path> chosen_with(const std::string& program, const std::vector<std::string>& args) {
    auto output = run_for_output(program, args);
    if (!output) return std::nullopt;
    return chosen_path(*output);
}

std::optional<std::filesystem::path> choose_file_with(const std::string& program, const FileFilter& filter) {
    return chosen_with(program, zenity_arguments(filter));
}

}  // namespace platform::standin

namespace platform {

std::optional<std::filesystem::path> choose_file_to_open(const FileFilter& filter) {
    // A missing zenity cannot start, and a cancel exits with 1: both choose nothing.
    return standin::choose_file_with("zenity", filter);
}

std::optional<std::filesystem::path> choose_file_to_save(const FileFilter& filter, const std::string& suggested_name) {
    return standin::chosen_with("zenity", standin::zenity_save_arguments(filter, suggested_name));
}

}  // namespace platform
