/*
 * Carries out what the library page's controls report: tab and pack choices set state.library_tab
 * and state.collection, gallery picks and saved-cursor actions change state.settings.cursor or the
 * saved cursors, and the pack cards and image filter are fixed tables read elsewhere. Choosing a
 * design only changes the settings; the status text asks the user to apply it.
 */
#include "main/library_actions.h"

#include <chrono>
#include <utility>

#include "editor/editor_state.h"
#include "editor/history.h"
#include "library/saved_cursors.h"
#include "main/library_search.h"
#include "main/surprise.h"

namespace app {
namespace {

// The My cursors collection as the byte that state.collection stores.
constexpr auto my_cursors = static_cast<std::uint8_t>(library::Collection::MyCursors);

using library::Collection;
// Each card names its pack's cover design; the empty name makes pack_cover fall back to the pack's
// first gallery item.
constexpr PackCard cards[] = {
    {Collection::Samurai, "Red Lacquer"},       {Collection::Kintsugi, "Black Kintsugi"},
    {Collection::TechLab, "Cathode Ray"},       {Collection::PitLane, "Carbon Stripe"},
    {Collection::Cathedral, "Stained Glass"},   {Collection::SushiCounter, "Salmon Nigiri"},
    {Collection::PoolHall, "Triangle Rack"},    {Collection::RetroDesktop, "Floppy Disk"},
    {Collection::Signature, ""},
};

std::uint64_t nanoseconds_since_1970(std::chrono::system_clock::time_point now) {
    const auto since = now.time_since_epoch();
    // A clock set before 1970 gives 0 rather than a wrapped huge value.
    if (since.count() < 0) return 0;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

}  // namespace

void click_tab(AppState& state, std::uint8_t tab) {
    state.library_tab = tab;
    // Opening the My cursors tab, or changing tab while My cursors is the filter, resets the
    // filter to all collections.
    if (tab == tab_my_cursors || state.collection == my_cursors) state.collection = all_collections;
}

void apply_picker_report(AppState& state, std::uint8_t report) {
    // A picker closed without a choice leaves the tab, the filter and the picker's open state as
    // they were.
    if (report == nothing_picked) return;
    state.collection = report;
    // Picking My cursors moves to its tab; any other pick moves to All packs.
    state.library_tab = report == my_cursors ? tab_my_cursors : tab_all_packs;
    state.collection_picker_open = false;
}

void click_pack_card(AppState& state, library::Collection collection) {
    const auto c = static_cast<std::uint8_t>(collection);
    state.library_tab = tab_all_packs;
    // Clicking the card of the pack already shown toggles back to all collections.
    state.collection = state.collection == c ? all_collections : c;
}

void choose_gallery_item(AppState& state, std::size_t index) {
    if (index >= state.gallery.size()) return;
    const library::GalleryItem& item = state.gallery[index];
    config::CursorConfig design = item.config;
    // The picked design keeps the user's current size and image path, so only its look changes.
    design.size = state.settings.cursor.size;
    design.image_path = state.settings.cursor.image_path;
    state.settings.cursor = std::move(design);
    state.selected_item = index;
    state.set_status(item.name + " \xe2\x80\x94 hit Apply cursor to use it");
}

void carry_out(AppState& state, SavedCursorReport report) {
    if (report.index >= state.my_cursors.size()) return;
    // Taken as a copy before the action runs, so it stays valid whatever the action does to
    // state.my_cursors.
    const config::PixelArt cursor = state.my_cursors[report.index];
    switch (report.action) {
        case SavedCursorAction::Use:
            state.set_status(cursor.name + " \xe2\x80\x94 hit Apply cursor to use it");
            state.use_saved_art(cursor);
            break;
        case SavedCursorAction::Edit:
            // The page moves to the editor only if the art loads.
            if (editor::load_art(state.editor, cursor)) state.page = 1;
            break;
        case SavedCursorAction::Delete: state.remove_saved_cursor(cursor); break;
        case SavedCursorAction::Duplicate: {
            config::PixelArt copy = cursor;
            // The copy gets a new id from the wall clock, "c" followed by nanoseconds since 1970,
            // and its name gets " copy" appended.
            copy.id = "c" + std::to_string(nanoseconds_since_1970(state.services.wall_clock()));
            copy.name = cursor.name + " copy";
            state.write_saved_cursor(copy);
            break;
        }
    }
}

void surprise_me(AppState& state) {
    // Built from the current design using the state's shared random generator.
    state.settings.cursor = surprise_design(state.settings.cursor, state.rng);
    state.set_status("Random cursor! Hit Surprise me again for another.");
}

platform::FileFilter image_file_filter() { return {"Images", {"png", "jpg", "jpeg", "gif", "webp", "bmp", "ico"}}; }

void upload_image(AppState& state) {
    // Without a file chooser nothing happens; a cancelled dialog imports nothing.
    if (!state.services.choose_file) return;
    if (auto path = state.services.choose_file(image_file_filter())) state.import_image(*path);
}

std::span<const PackCard> pack_cards_list() { return cards; }

std::optional<std::size_t> pack_cover(const std::vector<library::GalleryItem>& gallery, const PackCard& card) {
    std::optional<std::size_t> first;
    for (std::size_t i = 0; i < gallery.size(); ++i) {
        if (gallery[i].collection != card.collection) continue;
        // The named cover wins as soon as it is found; otherwise the pack's first gallery item, or
        // none if the pack has no items.
        if (!card.cover.empty() && gallery[i].name == card.cover) return i;
        if (!first) first = i;
    }
    return first;
}

}  // namespace app
