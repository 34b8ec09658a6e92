#include "config/damaged_copies.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/text_file.h"
#include "platform/platform.h"

namespace config {
namespace {

namespace fs = std::filesystem;

// The number of a damaged copy's name: 1 for "{name}.bad", n for
// "{name}.bad.{n}"; none for any other name.
std::optional<long> copy_number(const std::string& candidate, const std::string& bad_name) {
    if (candidate == bad_name) return 1;
    if (!candidate.starts_with(bad_name + ".")) return std::nullopt;
    const std::string digits = candidate.substr(bad_name.size() + 1);
    if (digits.empty() || digits.size() > 9 || digits.front() == '0') return std::nullopt;
    if (digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stol(digits);
}

fs::path copy_path(const fs::path& folder, const std::string& bad_name, long number) {
    return folder / (number == 1 ? bad_name : bad_name + "." + std::to_string(number));
}

// The copies in the folder, by number, lowest first.
std::vector<std::pair<long, fs::path>> damaged_copies(const fs::path& folder, const std::string& bad_name) {
    std::vector<std::pair<long, fs::path>> copies;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (auto number = copy_number(it->path().filename().string(), bad_name))
            copies.emplace_back(*number, it->path());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

}  // namespace

morlo::Status set_damaged_file_aside(const fs::path& file) {
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return {};
    const fs::path folder = file.parent_path();
    const std::string bad_name = file.filename().string() + ".bad";

    const auto copies = damaged_copies(folder, bad_name);
    long number = copies.empty() ? 1 : copies.back().first + 1;
    // Another run may take the same number at the same moment: the rename
    // never replaces, it moves on to the next number.
    for (int attempt = 0;; ++attempt, ++number) {
        const fs::path target = copy_path(folder, bad_name, number);
        auto moved = platform::move_file_to_new_name(file, target);
        if (moved) break;
        if (attempt == 100 || !fs::exists(target, ec)) return moved;
    }

    // Only copies the program made, regular files, are dropped, oldest first.
    std::vector<fs::path> files;
    for (const auto& [n, path] : damaged_copies(folder, bad_name)) {
        if (fs::symlink_status(path, ec).type() == fs::file_type::regular) files.push_back(path);
    }
    for (std::size_t i = 0; i + kept_damaged_copies < files.size(); ++i) fs::remove(files[i], ec);
    return {};
}

morlo::Status set_still_damaged_file_aside(const fs::path& file,
                                           const std::function<bool(std::string_view text)>& usable) {
    if (is_missing_file(file)) return {};
    const auto text = read_text_file(file);
    if (text && usable(*text)) return {};
    return set_damaged_file_aside(file);
}

}  // namespace config
