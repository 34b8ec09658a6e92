// Sections:
//   grid geometry and titles
//   pack cards
//   the heading
//   the list

#include "main/library_list.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "main/library_actions.h"
#include "main/library_search.h"
#include "main/library_tiles.h"
#include "main/panels.h"
#include "main/ui_draw.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/widgets.h"

namespace app {
namespace {

// Must match the 10 that grid_geometry subtracts between columns; library_grid pushes it as both
// the horizontal and the vertical item spacing for tile rows.
constexpr float tile_spacing = 10;
// The cover area inside a card is the card less 12 at each side, 10 above and 46 below, so 152 ×
// 94.
constexpr float card_width = 176;
constexpr float card_height = 150;
constexpr float card_spacing = 12;
// Left under the cards by both pack_cards_row's height and the cursor reset at the end of
// pack_cards.
constexpr float card_row_gap = 6;

// The whole part of a non-negative count, saturating at 0.
int saturating_int(float x) {
    // The negated test also sends NaN to 0, which a plain x <= 0 test would not.
    if (!(x > 0.0f)) return 0;
    // Values at or above the int maximum clamp to it instead of overflowing the cast.
    if (x >= 2147483647.0f) return 2147483647;
    return static_cast<int>(x);
}

}  // namespace

// ---- grid geometry and titles --------------------------------------------------------

GridGeometry grid_geometry(float a) {
    GridGeometry g;
    // Each column needs 150 plus a 10 gap, and the extra 10 pays for the gap the last column
    // lacks: 630 gives ⌊640/160⌋ = 4, and 629 gives 3.
    g.columns = saturating_int(std::floor((a + 10.0f) / 160.0f));
    // Any count of 0, 1, 2 or 3 becomes 3, so n is at least 3 and the row loops in library_grid
    // always advance.
    if (g.columns < 4) g.columns = 3;
    const auto n = static_cast<float>(g.columns);
    // The width left after n − 1 gaps, shared out and floored: 800 gives 5 columns of ⌊760/5⌋ =
    // 152.
    g.tile_width = std::floor((a - 10.0f * (n - 1.0f)) / n);
    // A tile 152 wide gets ⌊109.44 + 30⌋ = 139 high.
    g.tile_height = std::floor(0.72f * g.tile_width + 30.0f);
    return g;
}

std::string_view section_title(std::uint8_t library_tab, std::uint8_t collection) {
    // The tabs take precedence over the filter, so a collection still set on Favorites titles the
    // section "Favorites".
    if (library_tab == tab_favorites) return "Favorites";
    if (library_tab == tab_my_cursors) return "My cursors";
    // all_collections (255) gets its own title here instead of collection_label's "All".
    if (collection == all_collections) return "All cursors";
    return collection_label(collection);
}

// ---- pack cards --------------------------------------------------------------------------

std::optional<library::Collection> pack_cards_row(AppState& state, double time, float width) {
    // The area holds its content exactly, cards and gap: with nothing to
    // scroll vertically, the wheel over the cards passes to the page.
    const float height = card_height + card_row_gap + ImGui::GetStyle().ScrollbarSize;
    // The width is fixed by the caller; a horizontal scrollbar appears when the nine cards are
    // wider, and its height is already counted in `height`.
    ImGui::BeginChild("##packs", ImVec2(width, height), false, ImGuiWindowFlags_HorizontalScrollbar);
    auto clicked = pack_cards(state, time);
    ImGui::EndChild();
    return clicked;
}

std::optional<library::Collection> pack_cards(AppState& state, double time) {
    std::optional<library::Collection> clicked;
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const auto cards = pack_cards_list();
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const PackCard& card = cards[k];
        if (k > 0) ImGui::SameLine(0, card_spacing);
        const ImVec2 r0 = ImGui::GetCursorScreenPos();
        const ImVec2 r1(r0.x + card_width, r0.y + card_height);
        // Every card's button has the label "card"; the pushed index keeps their identifiers
        // distinct.
        ImGui::PushID(static_cast<int>(k));
        const bool pressed = ImGui::InvisibleButton("card", ImVec2(card_width, card_height));
        ImGui::PopID();
        // The click is recorded before the visibility check, and the caller applies it.
        if (pressed) clicked = card.collection;
        // Cards scrolled out of view are laid out but not drawn, which also keeps their covers out
        // of thumb_seen and thumb_queue.
        if (!ImGui::IsItemVisible()) continue;
        const bool hovered = ImGui::IsItemHovered();
        if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);

        ImDrawList& painter = *ImGui::GetWindowDrawList();
        painter.AddRectFilled(r0, r1, hovered ? ui::rgb(30, 30, 33) : theme::faint_fill, 10);
        painter.AddRect(ImVec2(r0.x + 0.5f, r0.y + 0.5f), ImVec2(r1.x - 0.5f, r1.y - 0.5f), theme::outline, 10, 0, 1);

        if (const auto cover = pack_cover(state.gallery, card)) {
            const std::size_t i = *cover;
            // Drawn only once the thumbnail exists with at least one frame; the bounds check
            // guards a gallery_thumbs shorter than the gallery.
            if (i < state.gallery_thumbs.size() && state.gallery_thumbs[i] && !state.gallery_thumbs[i]->frames.empty()) {
                // Records that this thumbnail was used this frame.
                state.thumb_seen.push_back(i);
                const FrameTextures& thumbs = *state.gallery_thumbs[i];
                // frame_at picks the frame for the current time from the frame count and per-frame
                // milliseconds.
                const auto& f = thumbs.frames[frame_at(time, thumbs.frames.size(), thumbs.frame_ms)];
                const ImVec2 a0(r0.x + 12, r0.y + 10), a1(r1.x - 12, r1.y - 46);
                // Fit inside 152 × 94 and enlarge at most 1.5×: a 64 × 64 frame gets min(2.375,
                // 1.47, 1.5) = 1.47, so about 94 × 94.
                const float s = std::min({(a1.x - a0.x) / f.size.x, (a1.y - a0.y) / f.size.y, 1.5f});
                const ImVec2 size(f.size.x * s, f.size.y * s);
                // Centred in the cover area and rounded to whole pixels.
                const ImVec2 at(std::floor((a0.x + a1.x - size.x) / 2 + 0.5f), std::floor((a0.y + a1.y - size.y) / 2 + 0.5f));
                painter.AddImage(f.texture.id(), at, ImVec2(at.x + size.x, at.y + size.y));
            } else {
                // A missing or empty thumbnail is queued by index; until it is ready, the card
                // draws without a cover.
                state.thumb_queue.push_back(i);
            }
        }

        const float cx = (r0.x + r1.x) / 2;
        ui::text_centred(painter, theme::Family::Bold, 16, ImVec2(cx, r1.y - 34), theme::white,
                         library::collection_name(card.collection));
        const std::string count =
            std::to_string(chip_count(card.collection, state.gallery, state.my_cursors.size())) + " cursors";
        ui::text_centred(painter, theme::Family::Proportional, 12, ImVec2(cx, r1.y - 15), theme::muted_text, count);
        // The accent outline marks the card that is the current filter, and only on the All packs
        // tab.
        if (static_cast<std::uint8_t>(card.collection) == state.collection && state.library_tab == tab_all_packs)
            painter.AddRect(ImVec2(r0.x + 1, r0.y + 1), ImVec2(r1.x - 1, r1.y - 1), theme::accent, 10, 0, 2);
    }
    // The gap under the cards, without the item spacing the row left: the
    // toolkit counts the cursor's lowest point as content.
    ImGui::SetCursorScreenPos(ImVec2(row.x, row.y + card_height + card_row_gap));
    return clicked;
}

// ---- the heading ----------------------------------------------------------------------------

void collection_heading(std::string_view title, std::uint8_t library_tab, std::uint8_t& collection) {
    // Saved before the title so the button can be centred against the row's top.
    const ImVec2 row = ImGui::GetCursorScreenPos();
    ui::label(title, 22, theme::white, theme::Family::Bold);
    // The "Show all" button appears only on All packs while a collection filters it.
    if (collection == all_collections || library_tab != tab_all_packs) return;
    const float title_height = ImGui::GetItemRectSize().y;
    ImGui::SameLine();
    const std::string text = theme::icon_label(theme::icon::cross, "Show all");
    const ui::ButtonLook look{13, theme::muted_text, theme::light_text, IM_COL32(0, 0, 0, 0), 0, ImVec2(0, 0)};
    // The button's height, its text plus vertical frame padding on both sides, is computed ahead
    // so it can be centred.
    const float height = ui::text_size(theme::Family::Proportional, 13, text).y + 2 * ImGui::GetStyle().FramePadding.y;
    // Offset by half the height difference below the row top: a 30-high title and a 20-high button
    // put the button 5 down.
    ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, row.y + (title_height - height) / 2));
    // Writes through the reference, so the caller's filter is cleared in this frame and the list
    // below draws unfiltered.
    if (ui::button(text, look)) collection = all_collections;
}

// ---- the list ----------------------------------------------------------------------------------

void library_grid(AppState& state, const FrameInput& in) {
    // Keeps 8 points clear at the right for every row below.
    const float width = ImGui::GetContentRegionAvail().x - 8;
    ImGui::PushItemWidth(width);

    if (state.library_tab != tab_my_cursors) {
        ui::label("Packs", 22, theme::white, theme::Family::Bold);
        ui::gap(4);
        // The packs row is skipped on My cursors; a card click goes through click_pack_card, which
        // toggles the filter.
        if (const auto card = pack_cards_row(state, in.time, width)) click_pack_card(state, *card);
        ui::gap(14);
    }

    // Passing state.collection by reference lets "Show all" clear it before the filter below runs.
    collection_heading(section_title(state.library_tab, state.collection), state.library_tab, state.collection);
    ui::gap(4);

    const bool my_view = my_cursors_view(state.library_tab, state.collection);
    const std::string query = search_query(state.search_text);
    // In the my-cursors view, gallery_filter_next skips every item, so shown is empty and only
    // saved cursors fill the grid.
    const std::vector<std::size_t> shown = filter_gallery(state.collection, state.gallery, query, state, my_view);
    // Favorites gets its own note; the my-cursors view gets none here, since its empty state
    // follows.
    if (shown.empty()) {
        if (state.library_tab == tab_favorites) {
            ui::gap(20);
            no_favorites_note();
        } else if (!my_view) {
            ui::gap(20);
            no_match_note(state.collection, state.search_text);
        }
    }

    if (my_view && state.my_cursors.empty()) empty_state("Nothing here yet", state.page);

    const GridGeometry grid = grid_geometry(width);
    const auto n = static_cast<std::size_t>(grid.columns);
    // Rows as well as tiles 10 apart.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(tile_spacing, tile_spacing));

    if (my_view) {
        std::optional<std::string> art_id;
        if (state.settings.cursor.art) art_id = state.settings.cursor.art->id;
        // The saved cursors are shown in their stored order, as rows of n indices.
        std::vector<std::size_t> indices(state.my_cursors.size());
        for (std::size_t j = 0; j < indices.size(); ++j) indices[j] = j;
        std::optional<SavedCursorReport> report;
        for (std::size_t start = 0; start < indices.size(); start += n) {
            // The last row may be short: 11 items at 4 columns give rows of 4, 4 and 3.
            const std::span<const std::size_t> row(indices.data() + start, std::min(n, indices.size() - start));
            if (auto r = my_cursor_tiles(tile_spacing, row, state, art_id, grid.tile_width, grid.tile_height, in.time))
                report = r;
        }
        // The action runs after every row is drawn, so a delete or duplicate never changes
        // my_cursors while rows still read from it.
        if (report) carry_out(state, *report);
    }

    GalleryRowReport chosen;
    for (std::size_t start = 0; start < shown.size(); start += n) {
        const std::span<const std::size_t> row(shown.data() + start, std::min(n, shown.size() - start));
        const GalleryRowReport r = gallery_tiles(tile_spacing, row, state, grid.tile_width, grid.tile_height, in.time);
        // Across rows, the last click or favorite toggle of the frame wins.
        if (r.clicked) chosen.clicked = r.clicked;
        if (r.favorite) chosen.favorite = r.favorite;
    }
    ImGui::PopStyleVar();
    // Applied after all rows are drawn, so the tiles drawn this frame match the `shown` list
    // computed above.
    if (chosen.favorite) state.toggle_favorite(*chosen.favorite);
    if (chosen.clicked) choose_gallery_item(state, *chosen.clicked);

    ui::gap(16);
    ImGui::PopItemWidth();
}

}  // namespace app
