#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/linux/standin_paths.h"
#include "platform/platform.h"

namespace platform {

std::optional<std::filesystem::path> roaming_app_data_dir() {
    if (auto config = standin::absolute_env_path("XDG_CONFIG_HOME")) return config;
    if (auto home = standin::absolute_env_path("HOME")) return *home / ".config";
    return std::nullopt;
}

std::vector<std::filesystem::path> door_folders() {
    if (auto dir = standin::state_dir()) return {*dir};
    return {};
}

morlo::Status move_folder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) return morlo::fail(os_error_text(ec));
    return {};
}

morlo::Status move_file_to_new_name(const std::filesystem::path& from, const std::filesystem::path& to) {
    // With RENAME_NOREPLACE, renameat2 fails with EEXIST rather than replace a file. EINVAL or
    // ENOSYS mean the file system or kernel cannot rename that way, and only those two lead to the
    // link fallback.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return morlo::fail(os_error_text(errno));
    // A file system that cannot rename without replacing: a second name, which
    // is never made over an existing one, then the first name goes.
    if (::link(from.c_str(), to.c_str()) != 0) return morlo::fail(os_error_text(errno));
    ::unlink(from.c_str());
    return {};
}

std::string os_error_text(int code) {
    return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

std::string os_error_text(const std::error_code& ec) {
    return ec.message() + " (os error " + std::to_string(ec.value()) + ")";
}

}  // namespace platform
