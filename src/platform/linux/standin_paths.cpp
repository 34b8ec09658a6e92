#include "platform/linux/standin_paths.h"

#include <cstdlib>

namespace platform::standin {

std::optional<std::filesystem::path> absolute_env_path(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

std::optional<std::filesystem::path> state_dir() {
    if (auto state = absolute_env_path("XDG_STATE_HOME")) return *state / "morlo-standin";
    if (auto home = absolute_env_path("HOME")) return *home / ".local" / "state" / "morlo-standin";
    return std::nullopt;
}

}  // namespace platform::standin
