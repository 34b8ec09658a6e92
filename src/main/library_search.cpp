// Sections:
//   text: lower case and the query
//   the filter
//   collections: labels, picker groups, chip counts
//   widgets: search row, collection picker

#include "main/library_search.h"

#include <imgui_stdlib.h>

#include <algorithm>

#include "main/ui_draw.h"
#include "main/unicode_text.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/widgets.h"

namespace app {

// ---- text: lower case and the query ----------------------------------------------

std::string lower_case(std::string_view text) { return unicode::lower_case(text); }

std::string search_query(std::string_view text) {
    // White space is trimmed up to the first character that is not white
    // space at each end (an ill-formed sequence reads as U+FFFD, which is not).
    std::size_t start = text.size();
    // Sentinels: start past the end and end at 0, so text with no non-space character leaves start
    // ≥ end.
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t here = at;
        // next_char advances `at` past one character; `here` is that character's first byte.
        if (!unicode::is_white_space(unicode::next_char(text, at))) {
            // start keeps the first such offset, and end moves to just past the latest one.
            start = std::min(start, here);
            end = at;
        }
    }
    // Empty or all-space text gives the empty query, which matches every item.
    if (start >= end) return {};
    // "  Fire " gives start 2 and end 6, then "fire"; lower case matches the lower-cased names in
    // gallery_filter_next.
    return lower_case(text.substr(start, end - start));
}

// ---- the filter -------------------------------------------------------------------

bool my_cursors_view(std::uint8_t library_tab, std::uint8_t collection) {
    // Either the My cursors tab, or the My cursors collection picked on another tab.
    return library_tab == tab_my_cursors || collection == static_cast<std::uint8_t>(library::Collection::MyCursors);
}

std::size_t gallery_filter_next(std::size_t from, std::uint8_t collection, const std::vector<library::GalleryItem>& gallery,
                                std::string_view query, const AppState& state, bool my_view) {
    const auto& favorites = state.settings.favorites;
    // Returns the first index at or after `from` that passes every test, or gallery.size() when
    // none does.
    for (std::size_t i = from; i < gallery.size(); ++i) {
        const library::GalleryItem& item = gallery[i];
        // all_collections lets every item through the collection test.
        if (collection != all_collections && static_cast<std::uint8_t>(item.collection) != collection) continue;
        // A case-insensitive substring match; each name is lower-cased anew on every call.
        if (!query.empty() && lower_case(item.name).find(query) == std::string::npos) continue;
        // On Favorites, an item must be named in the saved favorites list.
        if (state.library_tab == tab_favorites &&
            std::find(favorites.begin(), favorites.end(), item.name) == favorites.end())
            continue;
        // The my-cursors view shows no gallery items, so every candidate is skipped and the result
        // is gallery.size().
        if (my_view) continue;
        return i;
    }
    return gallery.size();
}

std::vector<std::size_t> filter_gallery(std::uint8_t collection, const std::vector<library::GalleryItem>& gallery,
                                        std::string_view query, const AppState& state, bool my_view) {
    std::vector<std::size_t> shown;
    // Collects indices in ascending order, each once; the loop ends at the gallery.size()
    // sentinel.
    for (std::size_t i = gallery_filter_next(0, collection, gallery, query, state, my_view); i < gallery.size();
         i = gallery_filter_next(i + 1, collection, gallery, query, state, my_view))
        shown.push_back(i);
    return shown;
}

// ---- collections: labels, picker groups, chip counts -------------------------------

namespace {

using library::Collection;

// The five groups list 32 collections, each once.
constexpr Collection effects[] = {
    Collection::Fire,  Collection::Dark,     Collection::Anime, Collection::Gaming,    Collection::Cute,
    Collection::Cosmic, Collection::Magic,   Collection::Elements, Collection::Tech,   Collection::Neon,
    Collection::Animals, Collection::Seasonal, Collection::Aesthetic, Collection::Retro, Collection::Weapons,
};
constexpr Collection animated[] = {Collection::Signature, Collection::Smooth, Collection::Pixel};
constexpr Collection packs[] = {
    Collection::Samurai,  Collection::PitLane,  Collection::Cathedral,    Collection::SushiCounter,
    Collection::Kintsugi, Collection::PoolHall, Collection::RetroDesktop, Collection::TechLab,
};
constexpr Collection simple[] = {Collection::Classic, Collection::Colorful, Collection::Minimal, Collection::Fun,
                                 Collection::BigClear};
constexpr Collection yours[] = {Collection::MyCursors};

// The groups appear in this order in the picker, after the All chip.
constexpr PickerGroup groups[] = {
    {"Effects", effects}, {"Animated", animated}, {"Collections", packs}, {"Simple", simple}, {"Yours", yours},
};

// Spacing between chips on a line and between wrapped lines.
constexpr float chip_spacing = 6;

}  // namespace

std::string_view collection_label(std::uint8_t collection) {
    // all_collections (255) is named here, before the cast to Collection.
    if (collection == all_collections) return "All";
    return library::collection_name(static_cast<Collection>(collection));
}

std::span<const PickerGroup> picker_groups() { return groups; }

std::size_t chip_count(Collection c, const std::vector<library::GalleryItem>& gallery, std::size_t saved_cursors) {
    // My cursors counts saved cursors, which are not gallery items.
    if (c == Collection::MyCursors) return saved_cursors;
    // Any other collection counts its gallery items, with a full scan on each call.
    return static_cast<std::size_t>(
        std::count_if(gallery.begin(), gallery.end(), [&](const auto& item) { return item.collection == c; }));
}

std::string chip_label(Collection c, std::size_t count) {
    // Two spaces separate the name from the count, as in "Fire  12".
    return std::string(library::collection_name(c)) + "  " + std::to_string(count);
}

// ---- widgets: search row, collection picker ------------------------------------------

void search_bar(float box_width, std::string& search_text) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    ImGui::BeginGroup();
    // 20 narrower than the box; controls offsets the row by 10, leaving 10 at each side.
    ImGui::PushItemWidth(box_width - 20);
    search_field(search_text);
    ImGui::PopItemWidth();
    ImGui::EndGroup();
    // The row is replaced by one dummy of the same width and 36 high, so the layout sees a single
    // item whatever search_field placed.
    ImGui::SetCursorScreenPos(row);
    ImGui::Dummy(ImVec2(box_width - 20, 36));
}

void search_field(std::string& search_text) {
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float row_width = ImGui::CalcItemWidth();
    constexpr float row_height = 36;
    const ImVec2 icon = ui::text_size(theme::Family::Proportional, 14, theme::icon::magnifier);
    // The icon is centred vertically in the 36 row.
    ImGui::SetCursorScreenPos(ImVec2(row.x, row.y + (row_height - icon.y) / 2));
    ui::label(theme::icon::magnifier, 14, theme::muted_text);

    // The field starts after the icon and one item spacing.
    const float field_left = row.x + icon.x + ImGui::GetStyle().ItemSpacing.x;
    const float field_height = ImGui::GetFrameHeight();
    ImGui::SetCursorScreenPos(ImVec2(field_left, row.y + (row_height - field_height) / 2));
    // The box around the row is the field's background.
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0);
    // No horizontal padding, so the text starts where the field does, just right of the icon.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, ImGui::GetStyle().FramePadding.y));
    // The field takes what is left of the item width up to its right edge, and at least 1.
    const float field_width = std::max(1.0f, row.x + row_width - field_left);
    ImGui::SetNextItemWidth(field_width);
    // A narrow field shortens its hint with "…" and shows it whole on hover.
    constexpr std::string_view hint = "Search cursors";
    const auto measure = [](std::string_view s) { return ImGui::CalcTextSize(s.data(), s.data() + s.size()).x; };
    // fitted_text shortens the hint to field_width, measured in ImGui's current font.
    const std::string shown = theme::fitted_text(hint, field_width, measure);
    ImGui::InputTextWithHint("##search", shown.c_str(), &search_text);
    // The tooltip shows only while the shortened hint is visible, that is, while the field is
    // empty.
    if (shown != hint && search_text.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", hint.data());
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();
}

std::uint8_t collection_picker(std::uint8_t collection, const std::vector<library::GalleryItem>& gallery,
                               std::size_t saved_cursors, float width) {
    std::uint8_t report = nothing_picked;
    // The All chip counts the whole gallery; saved cursors are not included.
    const std::string all = "All  " + std::to_string(gallery.size());
    // Later clicks overwrite the report, so the last chip clicked in drawing order is reported.
    if (theme::chip(collection == all_collections, all).clicked) report = all_collections;

    const float padding = ImGui::GetStyle().FramePadding.x;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(chip_spacing, chip_spacing));
    for (const PickerGroup& group : groups) {
        // While the pushed spacing holds, ItemSpacing.y equals chip_spacing, so this is a gap of
        // 10.
        ui::gap(10 + ImGui::GetStyle().ItemSpacing.y - chip_spacing);
        ui::label(group.label, 11.5f, theme::muted_text);
        ui::gap(4 + ImGui::GetStyle().ItemSpacing.y - chip_spacing);
        // A wrapping row: a chip that would pass the right edge starts a new line.
        float x = 0;
        bool first = true;
        for (Collection c : group.collections) {
            const std::string text = chip_label(c, chip_count(c, gallery, saved_cursors));
            const float w = ui::text_size(theme::Family::Proportional, 13, text).x + 2 * padding;
            // At width 300 with 120-wide chips, the second fits (120 + 6 + 120 = 246) and shares
            // the line; the third (372) starts a new one with x = 120.
            if (!first && x + chip_spacing + w <= width) {
                ImGui::SameLine(0, chip_spacing);
                x += chip_spacing + w;
            } else {
                // A group's first chip always begins a new line.
                x = w;
            }
            first = false;
            // The chip for the current filter is drawn selected.
            if (theme::chip(static_cast<std::uint8_t>(c) == collection, text).clicked)
                report = static_cast<std::uint8_t>(c);
        }
    }
    ImGui::PopStyleVar();
    return report;
}

}  // namespace app
