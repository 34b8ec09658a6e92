/*
 * Maps cursor ids to files in the settings folder's "custom" folder and saves, deletes, loads and
 * lists them. A save runs prepare_custom_file (path from sanitize_id, folder created) and then
 * write_custom. A load runs read_text_file, pixel_art_from_json and is_valid in turn. A listing
 * scans the folder with next_custom_file, reuses the entries of the caller's CustomListing whose
 * size and write time still match, and sorts newest first. remember_custom lets a caller record a
 * file it just wrote, so the next listing need not read it again.
 */
#include "library/saved_cursors.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "config/settings.h"
#include "config/text_file.h"
#include "platform/platform.h"

namespace library {
namespace {

// Plain range checks, so the characters kept never depend on the locale the way std::isalnum
// would.
bool ascii_alnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// A file the listing looks at: its path and the size and time the scan reported.
struct CustomFile {
    std::filesystem::path path;
    config::FileStamp stamp;
};

// Advances the scan to the next entry whose extension is exactly "json"
// (lower case; a name that is only ".json" has none). Entries whose time or
// size cannot be had (a folder among them) are passed over.
std::optional<CustomFile> next_custom_file(std::filesystem::directory_iterator& it) {
    // A default-constructed directory_iterator is the end iterator.
    const std::filesystem::directory_iterator end;
    std::error_code ec;
    for (; it != end; it.increment(ec)) {
        // An error from the previous increment ends the scan; the files already returned stay
        // listed.
        if (ec) return std::nullopt;
        const std::filesystem::directory_entry& entry = *it;
        if (entry.path().extension() != ".json") continue;
        std::error_code time_ec, size_ec;
        const auto written = entry.last_write_time(time_ec);
        const auto size = entry.file_size(size_ec);
        if (time_ec || size_ec) continue;
        // Normalized paths match the keys that remember_custom stores, which it also normalizes.
        CustomFile file{entry.path().lexically_normal(), {size, written}};
        // The iterator moves past this entry before returning, so the next call resumes after it.
        // An increment error sets it to end, so the scan stops after this file.
        it.increment(ec);
        if (ec) it = end;
        return file;
    }
    return std::nullopt;
}

struct Listed {
    // Kept beside the art only for the newest-first sort.
    std::filesystem::file_time_type written;
    config::PixelArt art;
};

// Every accepted file of the folder, read only when `known` lacks it as it
// is; `known` is left holding exactly the files found.
std::vector<Listed> collect_custom_files(const std::filesystem::path& folder, CustomListing& known) {
    std::vector<Listed> kept;
    CustomListing found;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (!ec) {
        while (auto file = next_custom_file(it)) {
            // A remembered entry is reused only when both size and write time equal the scan's. It
            // is moved out of known, which found replaces below anyway.
            auto same = known.find(file->path);
            ListedFile listed = same != known.end() && same->second.stamp == file->stamp
                                    ? std::move(same->second)
                                    : ListedFile{file->stamp, load_custom_file(file->path)};
            // A file that gave no valid art is still recorded in found, without art, so an
            // unchanged broken file is not read again next time.
            if (listed.art) kept.push_back({file->stamp.written, *listed.art});
            found[file->path] = std::move(listed);
        }
    }
    // Files no longer in the folder drop out of known here. If the folder cannot be opened, known
    // ends up empty.
    known = std::move(found);
    return kept;
}

}  // namespace

std::string sanitize_id(std::string_view id) {
    std::string out;
    // Example: "my-cursor_2" becomes "mycursor2", so ids that differ only in other characters
    // share one file.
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
    // An id with no ASCII letters or digits gets no path rather than a bare ".json".
    if (file_id.empty()) return std::nullopt;
    auto dir = custom_dir();
    if (!dir) return std::nullopt;
    return *dir / (file_id + ".json");
}

std::optional<std::filesystem::path> custom_folder() {
    auto dir = config::settings_dir();
    if (!dir) return std::nullopt;
    return *dir / "custom";
}

morlo::Result<std::filesystem::path> prepare_custom_file(std::string_view id) {
    auto path = custom_path(id);
    if (!path) return morlo::fail("no config directory");
    std::error_code ec;
    // An existing folder is not an error: create_directories then returns false and leaves ec
    // clear.
    std::filesystem::create_directories(path->parent_path(), ec);
    if (ec) return morlo::fail(platform::os_error_text(ec));
    return std::move(*path);
}

morlo::Status write_custom(const std::filesystem::path& file, const config::PixelArt& art) {
    // replace_file's text gets the "Couldn't save: " prefix here. save_custom passes
    // prepare_custom_file's text on without it.
    if (auto written = config::replace_file(file, art.serialize_compact()); !written)
        return morlo::fail("Couldn't save: " + written.error());
    return {};
}

morlo::Status save_custom(const config::PixelArt& art) {
    auto file = prepare_custom_file(art.id);
    if (!file) return morlo::fail(file.error());
    return write_custom(*file, art);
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
    // A file that reads but parses to an invalid picture is treated the same as one that cannot be
    // read.
    if (!art || !art->is_valid()) return std::nullopt;
    return std::move(art).value();
}

std::vector<config::PixelArt> list_custom(CustomListing& known) {
    auto folder = custom_folder();
    if (!folder) {
        known.clear();
        return {};
    }
    std::vector<Listed> kept = collect_custom_files(*folder, known);
    std::stable_sort(kept.begin(), kept.end(), [](const Listed& a, const Listed& b) { return a.written > b.written; });
    std::vector<config::PixelArt> arts;
    arts.reserve(kept.size());
    for (Listed& l : kept) arts.push_back(std::move(l.art));
    return arts;
}

std::vector<config::PixelArt> list_custom() {
    if (auto folder = custom_folder()) config::wait_for_writes_in(*folder);
    // An empty listing means every file is read, since there is nothing to reuse.
    CustomListing fresh;
    return list_custom(fresh);
}

void remember_custom(CustomListing& known, const std::filesystem::path& file, const config::FileStamp& stamp,
                     const config::PixelArt& art) {
    // Invalid art is stored without art, the same as a scan records such a file, so the next
    // listing leaves it out without reading it until its stamp changes.
    known[file.lexically_normal()] = ListedFile{stamp, art.is_valid() ? std::optional(art) : std::nullopt};
}

}  // namespace library
