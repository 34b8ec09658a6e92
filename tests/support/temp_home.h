#pragma once
// A fresh, empty folder standing in for the user's home during one test:
// XDG_CONFIG_HOME and XDG_STATE_HOME point inside it while the object lives.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace testing_support {

class TempHome {
public:
    TempHome() {
        std::random_device rd;
        std::ostringstream name;
        name << "morlo-test-" << std::hex << rd() << rd();
        root_ = std::filesystem::temp_directory_path() / name.str();
        std::filesystem::create_directories(root_);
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
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path config() const { return root_ / "config"; }
    std::filesystem::path state() const { return root_ / "state"; }

private:
    static void save(const char* name, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(name)) slot = v;
    }
    static void restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) setenv(name, slot->c_str(), 1);
        else unsetenv(name);
    }

    std::filesystem::path root_;
    std::optional<std::string> old_config_, old_state_, old_home_;
};

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace testing_support
