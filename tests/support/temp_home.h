#pragma once
// A fresh, empty folder standing in for the user's home during one test:
// XDG_CONFIG_HOME and XDG_STATE_HOME point inside it while the object lives.

#include <filesystem>

#include "support/environment.h"
#include "support/files.h"

namespace test_support {

class TempHome {
public:
    TempHome() {
        environment_.keep("HOME")
            .set("XDG_CONFIG_HOME", config().string())
            .set("XDG_STATE_HOME", state().string());
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return folder_.root(); }
    std::filesystem::path config() const { return root() / "config"; }
    std::filesystem::path state() const { return root() / "state"; }

private:
    TempFolder folder_;
    EnvironmentChanges environment_;
};

}  // namespace test_support
