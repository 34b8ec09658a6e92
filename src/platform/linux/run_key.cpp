// The sign-in Run value. The stand-in keeps the Run key as a text file with
// one "name=value" line per value, in the order they were first written.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/linux/standin_paths.h"
#include "platform/platform.h"

namespace platform {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// A missing or unreadable file reads as no values. Each line splits at its first '=', so a value
// may itself contain '='. A line without one is skipped and is lost at the next write.
Values read_values(const std::filesystem::path& file) {
    Values values;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
    }
    return values;
}

void remove_value(Values& values, const std::string& name) {
    // Removes every line with that name, duplicates included.
    std::erase_if(values, [&](const auto& v) { return v.first == name; });
}

morlo::Status write_values(const std::filesystem::path& file, const Values& values) {
    std::ostringstream text;
    for (const auto& [name, value] : values) text << name << '=' << value << '\n';
    // Written through replace_file, so a reader sees either the whole old list or the whole new
    // one.
    return replace_file(file, text.str());
}

}  // namespace

morlo::Status set_run_at_sign_in(bool on) {
    // Opening the key: the stand-in's folder must exist.
    auto dir = standin::state_dir();
    if (!dir) return morlo::fail(os_error_text(ENOENT));
    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    if (ec) return morlo::fail(os_error_text(ec));
    auto file = *dir / "run-key";

    Values values = read_values(file);
    // This name's line is dropped on every call, whether the setting is being turned on or off.
    remove_value(values, "Vantrel");
    if (on) {
        // The running executable's path, read from the kernel's link for this process.
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) return morlo::fail(os_error_text(ec));
        // The path is quoted, so a path containing spaces stays one piece ahead of the argument.
        std::string value = "\"" + exe.string() + "\" --apply";
        bool replaced = false;
        for (auto& v : values) {
            // Every existing line of this name gets the new value and keeps its place in the
            // order. A new line is appended only when none exists.
            if (v.first == "Morlo") {
                v.second = value;
                replaced = true;
            }
        }
        if (!replaced) values.emplace_back("Morlo", value);
    } else {
        remove_value(values, "Morlo");
    }
    return write_values(file, values);
}

}  // namespace platform
