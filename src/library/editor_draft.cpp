#include "library/editor_draft.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "config/damaged_copies.h"
#include "config/file_writer.h"
#include "config/settings.h"
#include "config/text_file.h"

namespace library {
namespace {

constexpr const char* draft_file_name = "editor-draft.json";

// The draft file that load_draft found but could not use, until save_draft
// has moved it aside. Kept by path so a later settings folder is not confused
// with an earlier one.
std::mutex damaged_mutex;
std::optional<std::filesystem::path> damaged_draft;

void remember_damaged(const std::filesystem::path& path) {
    std::lock_guard lock(damaged_mutex);
    damaged_draft = path;
}

// Success when nothing stands in the way of writing `path`.
morlo::Status set_damaged_draft_aside(const std::filesystem::path& path) {
    std::lock_guard lock(damaged_mutex);
    if (damaged_draft != path) return {};
    auto usable = [](std::string_view found) {
        auto art = config::pixel_art_from_json(found);
        return art.ok() && art->is_valid();
    };
    if (auto kept = config::set_still_damaged_file_aside(path, usable); !kept) return kept;
    damaged_draft.reset();
    return {};
}

}  // namespace

std::optional<std::filesystem::path> draft_file() {
    auto dir = config::settings_dir();
    if (!dir) return std::nullopt;
    return *dir / draft_file_name;
}

std::optional<config::PixelArt> load_draft() {
    const auto file = draft_file();
    if (!file) return std::nullopt;
    const auto& path = *file;
    config::wait_for_writes(path);
    if (config::is_missing_file(path)) return std::nullopt;
    auto text = config::read_text_file(path);
    if (!text) {
        remember_damaged(path);
        return std::nullopt;
    }
    auto art = config::pixel_art_from_json(*text);
    if (!art || !art->is_valid()) {
        remember_damaged(path);
        return std::nullopt;
    }
    return std::move(art).value();
}

void save_draft(const config::PixelArt& art) { (void)save_draft_reporting(art); }

morlo::Status save_draft_reporting(const config::PixelArt& art) {
    auto dir = config::settings_dir();
    if (!dir) return morlo::fail("no config directory");
    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    const auto path = *dir / draft_file_name;
    if (auto kept = set_damaged_draft_aside(path); !kept) return kept;
    return config::replace_file(path, art.serialize_compact());
}

}  // namespace library
