#pragma once
// A fresh, empty folder standing in for the user's home during one test:
// XDG_CONFIG_HOME and XDG_STATE_HOME point inside it while the object lives.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/files.h"

namespace test_support {

class TempHome {
public:
    TempHome() {
        save("XDG_CONFIG_HOME", old_config_);
        save("XDG_STATE_HOME", old_state_);
        save("HOME", old_home_);
        setenv("XDG_CONFIG_HOME", config().c_str(), 1);
        setenv("XDG_STATE_HOME", state().c_str(), 1);
    }
    ~TempHome() {
        restore("XDG_CONFIG_HOME", old_config_);
        restore("XDG_STATE_HOME", old_state_);
        restore("HOME", old_home_);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return folder_.root(); }
    std::filesystem::path config() const { return root() / "config"; }
    std::filesystem::path state() const { return root() / "state"; }

private:
    static void save(const char* name, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) setenv(name, slot->c_str(), 1);
        else unsetenv(name);
    }

    TempFolder folder_;
    std::optional<std::string> old_config_, old_state_, old_home_;
};

}  // namespace test_support
