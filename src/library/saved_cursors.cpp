#include "library/saved_cursors.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "config/settings.h"
#include "config/text_file.h"
#include "platform/platform.h"

namespace library {
namespace {

bool ascii_alnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// A file the listing looks at: its path and the time the scan reported.
struct CustomFile {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
};

// Advances the scan to the next entry whose extension is exactly "json"
// (lower case; a name that is only ".json" has none). Entries whose time
// cannot be had are passed over.
std::optional<CustomFile> next_custom_file(std::filesystem::directory_iterator& it) {
    const std::filesystem::directory_iterator end;
    std::error_code ec;
    for (; it != end; it.increment(ec)) {
        if (ec) return std::nullopt;
        const std::filesystem::directory_entry& entry = *it;
        if (entry.path().extension() != ".json") continue;
        std::error_code time_ec;
        const auto written = entry.last_write_time(time_ec);
        if (time_ec) continue;
        CustomFile file{entry.path(), written};
        it.increment(ec);
        if (ec) it = end;
        return file;
    }
    return std::nullopt;
}

struct Listed {
    std::filesystem::file_time_type written;
    config::PixelArt art;
};

std::vector<Listed> collect_custom_files(const std::filesystem::path& folder) {
    std::vector<Listed> kept;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return kept;
    while (auto file = next_custom_file(it)) {
        if (auto art = load_custom_file(file->path)) kept.push_back({file->written, std::move(*art)});
    }
    return kept;
}

}  // namespace

std::string sanitize_id(std::string_view id) {
    std::string out;
    for (char c : id)
        if (ascii_alnum(c)) out += c;
    return out;
}

std::optional<std::filesystem::path> custom_dir() {
    auto dir = config::settings_dir();
    if (!dir) return std::nullopt;
    return *dir / "custom";
}

std::optional<std::filesystem::path> custom_path(std::string_view id) {
    const std::string file_id = sanitize_id(id);
    if (file_id.empty()) return std::nullopt;
    auto dir = custom_dir();
    if (!dir) return std::nullopt;
    return *dir / (file_id + ".json");
}

morlo::Status save_custom(const config::PixelArt& art) {
    const auto path = custom_path(art.id);
    if (!path) return morlo::fail("no config directory");
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    if (ec) return morlo::fail(platform::os_error_text(ec));
    if (auto written = config::replace_file(*path, art.serialize_compact()); !written)
        return morlo::fail("Couldn't save: " + written.error());
    return {};
}

morlo::Status delete_custom(std::string_view id) {
    const auto path = custom_path(id);
    if (!path) return morlo::fail("bad id");
    std::error_code ec;
    const bool removed = std::filesystem::remove(*path, ec);
    if (ec) return morlo::fail("Couldn't delete: " + platform::os_error_text(ec));
    // A file that is already gone is a failure too, with the system's own text.
    if (!removed) return morlo::fail("Couldn't delete: " + platform::os_error_text(ENOENT));
    return {};
}

std::optional<config::PixelArt> load_custom_file(const std::filesystem::path& path) {
    auto text = config::read_text_file(path);
    if (!text) return std::nullopt;
    auto art = config::pixel_art_from_json(*text);
    if (!art || !art->is_valid()) return std::nullopt;
    return std::move(art).value();
}

std::vector<config::PixelArt> list_custom() {
    auto dir = config::settings_dir();
    if (!dir) return {};
    std::vector<Listed> kept = collect_custom_files(*dir / "custom");
    std::stable_sort(kept.begin(), kept.end(), [](const Listed& a, const Listed& b) { return a.written > b.written; });
    std::vector<config::PixelArt> arts;
    arts.reserve(kept.size());
    for (Listed& l : kept) arts.push_back(std::move(l.art));
    return arts;
}

}  // namespace library
