#pragma once
// Settings: everything the program remembers between runs, kept as
// settings.json (pretty JSON) in the per-user settings folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "config/click_effect.h"
#include "config/cursor_config.h"
#include "config/json_fwd.h"

namespace config {

struct Settings {
    CursorConfig cursor;           // the current design, what "--apply" installs
    bool replace_all = false;      // "All cursor types"
    bool apply_on_launch = false;  // "Apply at sign-in"
    std::vector<std::string> favorites;  // in the order they were added
    bool click_on = false;
    ClickEffect click_effect = ClickEffect::InkRipple;

    bool operator==(const Settings&) const = default;

    morlo::Status serialize(JsonWriter& w) const;
    static bool deserialize(JsonReader& r, Settings& out);
};

// The roaming application-data folder joined with "Morlo"; none when the
// system reports no such folder. When that folder cannot be looked at and a
// folder "Vantrel" (the program's former name) stands beside it, that one is
// renamed into place first. Creates nothing.
std::optional<std::filesystem::path> settings_dir();

// settings folder / "settings.json"; none without a settings folder.
std::optional<std::filesystem::path> settings_file();

// Never fails: a missing or unreadable settings.json gives the defaults. An
// unreadable one is remembered so that the next save keeps it as a damaged
// copy ("settings.json.bad", then "settings.json.bad.2", …) instead of
// silently replacing it, unless by then the file reads as settings again. Waits for the writes of this process still queued
// for the file.
Settings load_settings();

// Writes settings.json through a temporary file renamed over the old one, so
// the file on disk is always either the old or the new settings.
morlo::Status save_settings(const Settings& settings);

morlo::Result<std::string> settings_to_json(const Settings& settings);

// A whole text holding one Settings value and nothing after it but whitespace.
morlo::Result<Settings> settings_from_json(std::string_view text);

}  // namespace config
