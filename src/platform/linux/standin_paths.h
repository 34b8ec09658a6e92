#pragma once
// Where the Linux stand-in keeps what Windows keeps in the registry: one folder
// under the XDG state home.

#include <filesystem>
#include <optional>

namespace platform::standin {

// An environment variable's value when it is an absolute path.
std::optional<std::filesystem::path> absolute_env_path(const char* name);

// $XDG_STATE_HOME/morlo-standin, else $HOME/.local/state/morlo-standin.
std::optional<std::filesystem::path> state_dir();

}  // namespace platform::standin
