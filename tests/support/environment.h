#pragma once
// Environment variables changed for one test (and the programs it starts),
// each put back as it was when the object goes.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class EnvironmentChanges {
public:
    EnvironmentChanges() = default;
    ~EnvironmentChanges() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }
    EnvironmentChanges(const EnvironmentChanges&) = delete;
    EnvironmentChanges& operator=(const EnvironmentChanges&) = delete;

    EnvironmentChanges& set(const std::string& name, const std::string& value) {
        keep(name);
        setenv(name.c_str(), value.c_str(), 1);
        return *this;
    }
    EnvironmentChanges& unset(const std::string& name) {
        keep(name);
        unsetenv(name.c_str());
        return *this;
    }
    // Puts the variable back at the end, whoever changes it meanwhile.
    EnvironmentChanges& keep(const std::string& name) {
        const char* v = std::getenv(name.c_str());
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        return *this;
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace test_support
