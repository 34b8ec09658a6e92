#include "main/design_file.h"

#include "config/text_encoding.h"
#include "config/text_file.h"
#include "main/image_location.h"

namespace app {
namespace {

morlo::Error import_failed(const std::string& why) { return morlo::fail("Import failed: " + why); }

}  // namespace

platform::FileFilter design_file_filter() { return {"Morlo cursor", {"json"}}; }

morlo::Result<config::CursorConfig> import_design(const std::filesystem::path& file) {
    auto text = config::read_text_file(file);
    if (!text) return import_failed(text.error());
    auto design = config::cursor_from_json(*text);
    if (!design) return import_failed(design.error());
    // The design opens its picture at every preview and every sign-in: one
    // from a file that came from elsewhere is held to the rule of a dropped one.
    if (design->image_path) {
        if (auto allowed = check_image_location(*design->image_path); !allowed) return import_failed(allowed.error());
    }
    return design;
}

morlo::Result<std::string> export_design(const config::CursorConfig& design, const std::filesystem::path& file) {
    auto json = config::cursor_to_json(design);
    if (!json) return morlo::fail("Export failed: " + json.error());
    if (auto written = config::replace_file(file, *json); !written)
        return morlo::fail("Export failed: " + written.error());
    return "Saved " + config::path_to_utf8_lossy(file);
}

}  // namespace app
