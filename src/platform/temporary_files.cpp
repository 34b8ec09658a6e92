// The temporary files of replace_file: their names, and the clean-up of those
// that a killed program left behind. The same on every system.

#include <array>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {
namespace {

constexpr std::string_view prefix = ".morlo-";
constexpr std::string_view suffix = ".tmp";

bool is_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// ".morlo-{digits}-{digits}.tmp"
bool is_current_name(std::string_view name) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return false;
    name.remove_prefix(prefix.size());
    name.remove_suffix(suffix.size());
    const auto dash = name.find('-');
    return dash != std::string_view::npos && is_digits(name.substr(0, dash)) && is_digits(name.substr(dash + 1));
}

// "{name}.tmp" beside one of the files the program writes in its own folders.
bool is_former_name(std::string_view name) {
    if (!name.ends_with(suffix)) return false;
    name.remove_suffix(suffix.size());
    if (name == "run-key") return true;
    constexpr std::array<std::string_view, 3> extensions{".json", ".ani", ".cur"};
    for (const std::string_view extension : extensions) {
        if (name.size() > extension.size() && name.ends_with(extension)) return true;
    }
    return false;
}

}  // namespace

std::string temporary_file_name(std::uint32_t process_id, std::uint64_t count) {
    return std::string(prefix) + std::to_string(process_id) + "-" + std::to_string(count) + std::string(suffix);
}

bool is_temporary_file_name(const std::filesystem::path& name) {
    const std::u8string text = name.filename().u8string();
    const std::string_view view(reinterpret_cast<const char*>(text.data()), text.size());
    return is_current_name(view) || is_former_name(view);
}

int remove_stale_temporary_files(const std::filesystem::path& folder, std::chrono::seconds min_age) {
    namespace fs = std::filesystem;
    const auto written_before = fs::file_time_type::clock::now() - min_age;
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!is_temporary_file_name(it->path())) continue;
        std::error_code entry_ec;
        // A link or a folder of that name is not one of ours.
        if (!it->is_regular_file(entry_ec) || it->is_symlink(entry_ec)) continue;
        const auto written = it->last_write_time(entry_ec);
        if (!entry_ec && written < written_before) stale.push_back(it->path());
    }
    int removed = 0;
    for (const auto& file : stale) {
        if (fs::remove(file, ec)) ++removed;
    }
    return removed;
}

}  // namespace platform
