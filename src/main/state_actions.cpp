/*
 * AppState's actions that report through its single status message: applying or restoring cursors,
 * loading an image, favourites, adopting saved art and saving the editor's art. A failure goes to
 * set_error and ends the action early; a success records its result and sets a status.
 */
#include <algorithm>
#include <utility>

#include "editor/editor_state.h"
#include "editor/history.h"
#include "main/app_state.h"
#include "main/design_actions.h"

namespace app {

void AppState::set_status(std::string text) { status = StatusMessage{std::move(text), false}; }

// Both setters replace the one message, so the last call in a frame is the one shown.
void AppState::set_error(std::string text) { status = StatusMessage{std::move(text), true}; }

void AppState::apply_current() {
    auto done = services.apply_cursor_set(settings.cursor, settings.replace_all);
    if (!done) {
        set_error(done.error());
        return;
    }
    // last_applied changes only once the set was accepted.
    last_applied = settings.cursor;
    set_status("Cursor applied");
}

void AppState::restore_defaults() {
    auto done = services.restore_default_cursors();
    if (!done) {
        set_error(done.error());
        return;
    }
    last_applied.reset();
    set_status("Default cursor restored");
}

void AppState::import_image(const std::filesystem::path& path) {
    auto stored = store_image(settings.cursor, path, services.wall_clock());
    if (!stored) {
        set_error(stored.error());
        return;
    }
    page = 0;
    customize_open = true;
    set_status("Image loaded. Check the red cross: that's where it clicks.");
}

void AppState::toggle_favorite(std::size_t gallery_index) {
    // An out-of-range index is ignored; favourites are kept by name.
    if (gallery_index >= gallery.size()) return;
    const std::string& name = gallery[gallery_index].name;
    auto& favorites = settings.favorites;
    auto found = std::find(favorites.begin(), favorites.end(), name);
    if (found != favorites.end()) favorites.erase(found);
    else favorites.push_back(name);
}

void AppState::use_saved_art(config::PixelArt art) {
    auto& design = settings.cursor;
    // Same id: only the art is replaced and the rest of the design kept; otherwise a whole design
    // is built from the art.
    if (design.art && design.art->id == art.id) {
        // The same cursor, perhaps read from its own file: the pixels the
        // design already shows stay shared with the settings last written.
        config::share_equal_frames(art, *design.art);
        design.art = std::move(art);
        return;
    }
    design = design_from_art(art);
}

bool AppState::save_editor_art(bool announce) {
    if (is_blank(editor.art.name)) editor.art.name = "My cursor";
    std::string notice = announce ? "Saved \xe2\x80\x9c" + editor.art.name + "\xe2\x80\x9d to My cursors" : "";
    // A failed write leaves the editor unmarked and the draft unwritten; an empty notice clears
    // any pending one for the file.
    if (!write_saved_cursor(editor.art, std::move(notice))) return false;
    editor::mark_saved(editor);
    write_draft();
    auto& design = settings.cursor;
    // A design already showing this art picks up the saved version.
    if (design.art && design.art->id == editor.art.id) design.art = editor.art;
    return true;
}

std::uint32_t AppState::click_effect_color() const {
    const auto c = click_color(preview ? preview->hue : std::nullopt, settings.cursor.anim_hue);
    // Red goes in the low byte, then green, then blue, with alpha left 0: {255, 128, 0} packs to
    // 0x0080FF.
    return std::uint32_t{c[0]} | std::uint32_t{c[1]} << 8 | std::uint32_t{c[2]} << 16;
}

}  // namespace app
