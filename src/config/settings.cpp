// Settings: the record's JSON form, the settings folder, loading and saving.

#include "config/settings.h"

#include <array>
#include <atomic>
#include <system_error>

#include "config/damaged_copies.h"
#include "config/file_writer.h"
#include "config/json_record.h"
#include "config/text_encoding.h"
#include "config/text_file.h"
#include "platform/platform.h"

namespace config {
namespace {

// The fields in the order the file writes them and the array form lists them.
constexpr std::array settings_fields{
    field<&Settings::cursor>("cursor"),
    field<&Settings::replace_all>("replace_all"),
    field<&Settings::apply_on_launch>("apply_on_launch"),
    field<&Settings::favorites>("favorites"),
    field<&Settings::click_on>("click_on"),
    field<&Settings::click_effect>("click_effect"),
};

constexpr RecordForm<Settings> settings_form{"struct Settings", settings_fields};

constexpr std::string_view settings_file_name = "settings.json";

// Set by load_settings when settings.json existed but could not be read;
// the next save first moves that file aside. Process-wide: the settings
// folder is one per user.
std::atomic<bool> unreadable_file_on_disk{false};

}  // namespace

// ------------------------------------------------------------- JSON form

morlo::Status Settings::serialize(JsonWriter& w) const {
    return write_record<Settings>(w, settings_fields, *this, Settings{});
}

bool Settings::deserialize(JsonReader& r, Settings& out) {
    Settings s;
    if (!read_record(r, settings_form, s)) return false;
    out = std::move(s);
    return true;
}

morlo::Result<std::string> settings_to_json(const Settings& settings) {
    JsonWriter w(JsonLayout::Pretty);
    if (auto st = settings.serialize(w); !st) return morlo::fail(st.error());
    return w.take();
}

morlo::Result<Settings> settings_from_json(std::string_view text) {
    if (!is_utf8(text)) return morlo::fail("stream did not contain valid UTF-8");
    JsonReader r(text);
    Settings s;
    if (!Settings::deserialize(r, s) || !r.end()) return morlo::fail(r.error_text());
    return s;
}

// ------------------------------------------------------- settings folder

std::optional<std::filesystem::path> settings_dir() {
    auto roaming = platform::roaming_app_data_dir();
    if (!roaming) return std::nullopt;
    auto dir = *roaming / "Morlo";
    std::error_code ec;
    (void)std::filesystem::status(dir, ec);
    if (ec) {
        auto former = *roaming / "Vantrel";
        std::error_code ec2;
        if (std::filesystem::is_directory(former, ec2)) {
            // A failed move leaves both names as they were; the folder is
            // then simply made anew by the first save.
            (void)platform::move_folder(former, dir);
        }
    }
    return dir;
}

// ------------------------------------------------------ loading and saving

std::optional<std::filesystem::path> settings_file() {
    auto dir = settings_dir();
    if (!dir) return std::nullopt;
    return *dir / settings_file_name;
}

Settings load_settings() {
    auto dir = settings_dir();
    if (!dir) return Settings{};
    auto file = *dir / settings_file_name;
    wait_for_writes(file);

    std::error_code ec;
    if (std::filesystem::status(file, ec).type() == std::filesystem::file_type::not_found) return Settings{};

    auto text = read_text_file(file);
    auto settings = text ? settings_from_json(*text) : morlo::Result<Settings>(morlo::fail(text.error()));
    if (!settings) {
        unreadable_file_on_disk = true;
        return Settings{};
    }
    return std::move(settings).value();
}

morlo::Status save_settings(const Settings& settings) {
    auto dir = settings_dir();
    if (!dir) return morlo::fail("no config directory");
    auto file = *dir / settings_file_name;

    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    if (ec) return morlo::fail(platform::os_error_text(ec));

    auto text = settings_to_json(settings);
    if (!text) return morlo::fail(text.error());

    if (unreadable_file_on_disk.load()) {
        // The user's last saved design is in that file; keep it before the
        // current settings replace it. The flag stays set until it is kept.
        // Another window started on the same damaged file may have kept it
        // and written good settings since: those are replaced, not kept.
        auto usable = [](std::string_view found) { return settings_from_json(found).ok(); };
        if (auto kept = set_still_damaged_file_aside(file, usable); !kept) return kept;
        unreadable_file_on_disk = false;
    }
    return replace_file(file, *text);
}

}  // namespace config
