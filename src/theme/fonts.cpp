/*
 * Reads the system UI fonts, plans which faces each family draws from, and bakes every family at a
 * fixed list of point sizes into the toolkit's atlas. plan_font_set chooses the chains of faces,
 * bake_fonts merges each chain into one font per size and records it, and font() later picks the
 * nearest baked size. Bytes, icon ranges and the baked list live in one function-local static,
 * because the atlas keeps reading them.
 */
#include "theme/fonts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/files.h"
#include "theme/icons.h"

extern const unsigned char embedded_icon_font[];
extern const std::size_t embedded_icon_font_size;

namespace theme {
namespace {

// The sizes the panels ask for, in points.
constexpr float proportional_sizes[] = {11.5f, 12, 12.5f, 13, 13.5f, 14, 14.5f, 15, 16, 17, 18, 20, 22, 26};
constexpr float bold_sizes[] = {12, 13, 14, 14.5f, 15, 16, 18, 20, 22, 26};
constexpr float monospace_sizes[] = {13};

// Latin-1, general punctuation (typographic quotes, dashes, the ellipsis)
// and arrows.
constexpr ImWchar text_ranges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0x2190, 0x21FF, 0x2212, 0x2212, 0};

struct Baked {
    Family family;
    float size;
    ImFont* font;
};

// What the atlas reads from while it exists; kept for the whole run.
struct Installed {
    FontSet set;
    std::vector<ImWchar> icon_ranges;
    std::vector<Baked> baked;
};

Installed& installed() {
    static Installed fonts;
    return fonts;
}

// Each icon code point becomes a one-character range, with start equal to end, and the list ends
// with the 0 the toolkit takes as its terminator.
std::vector<ImWchar> icon_glyph_ranges() {
    std::vector<ImWchar> ranges;
    for (auto cp : icon::all_code_points) {
        ranges.push_back(static_cast<ImWchar>(cp));
        ranges.push_back(static_cast<ImWchar>(cp));
    }
    ranges.push_back(0);
    return ranges;
}

ImFont* add_source(ImFontAtlas& atlas, const std::string& name, float pixels, bool merge, Installed& fonts) {
    ImFontConfig cfg;
    cfg.MergeMode = merge;
    // The atlas neither owns nor frees the bytes; they stay in the static Installed that
    // bake_fonts fills before adding any source.
    cfg.FontDataOwnedByAtlas = false;
    cfg.OversampleH = 2;
    cfg.OversampleV = 1;
    cfg.SizePixels = pixels;
    if (name == builtin_font) return atlas.AddFontDefault(&cfg);
    if (name == icon_font) {
        // Icons sit on the text's baseline a little lower than the font draws them.
        cfg.GlyphOffset.y = std::round(pixels * 0.12f);
        cfg.PixelSnapH = true;
        return atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(embedded_icon_font),
                                          static_cast<int>(embedded_icon_font_size), pixels, &cfg,
                                          fonts.icon_ranges.data());
    }
    // at() throws for a name that has no bytes, so every other name in a family must be one that
    // plan_font_set stored.
    auto& bytes = fonts.set.files.at(name);
    return atlas.AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), pixels, &cfg, text_ranges);
}

ImFont* bake_family(ImFontAtlas& atlas, const std::vector<std::string>& family, float size, float ppp,
                    Installed& fonts) {
    ImFont* first = nullptr;
    for (const auto& name : family) {
        // The first face is added plainly and each later one is merged into it, so glyphs missing
        // from the first come from the next; the first font is what is returned.
        ImFont* f = add_source(atlas, name, size * ppp, first != nullptr, fonts);
        if (!first) first = f;
    }
    return first;
}

}  // namespace

std::optional<FontBytes> read_font_file(const std::filesystem::path& path) {
    auto file = platform::read_whole_file(path, max_font_file_bytes);
    if (!file || file->empty()) return std::nullopt;
    FontBytes bytes(file->begin(), file->end());
    // A damaged file is left out as a missing one is: the family falls back.
    if (!opens_as_font(bytes)) return std::nullopt;
    return bytes;
}

FontSet plan_font_set(const FontFiles& files, const ReadFont& read) {
    FontSet set;
    set.proportional = {builtin_font};
    std::optional<FontBytes> regular = read(files.regular);
    if (regular) {
        set.files[ui_font] = *regular;
        set.proportional.insert(set.proportional.begin(), ui_font);
    }
    std::optional<FontBytes> bold = read(files.semibold);
    if (!bold) bold = read(files.bold);
    // Bold falls back from semi-bold to bold to the regular bytes; regular is moved only here,
    // after set.files already holds its own copy.
    if (!bold && regular) bold = std::move(regular);
    if (bold) set.files[ui_bold_font] = std::move(*bold);

    if (set.files.contains(ui_bold_font)) set.bold.push_back(ui_bold_font);
    set.bold.insert(set.bold.end(), set.proportional.begin(), set.proportional.end());

    // proportional always holds builtin_font here, so the icons become the second source: [ui,
    // icon, builtin] with a UI font, [builtin, icon] without.
    const auto at = set.proportional.empty() ? 0 : 1;
    set.proportional.insert(set.proportional.begin() + at, icon_font);
    set.bold.push_back(icon_font);
    return set;
}

void bake_fonts(ImFontAtlas& atlas, FontSet set, float pixels_per_point) {
    Installed& fonts = installed();
    atlas.Clear();
    fonts.baked.clear();
    fonts.set = std::move(set);
    fonts.icon_ranges = icon_glyph_ranges();
    // A non-positive scale is taken as 1, which keeps the 1 / ppp below finite.
    const float ppp = pixels_per_point > 0.0f ? pixels_per_point : 1.0f;

    // The first font added is the toolkit's default: the body style.
    fonts.baked.push_back({Family::Proportional, body.size, bake_family(atlas, fonts.set.proportional, body.size, ppp, fonts)});
    for (float size : proportional_sizes) {
        if (size == body.size) continue;
        fonts.baked.push_back({Family::Proportional, size, bake_family(atlas, fonts.set.proportional, size, ppp, fonts)});
    }
    for (float size : bold_sizes)
        fonts.baked.push_back({Family::Bold, size, bake_family(atlas, fonts.set.bold, size, ppp, fonts)});
    for (float size : monospace_sizes)
        fonts.baked.push_back({Family::Monospace, size, bake_family(atlas, {builtin_font}, size, ppp, fonts)});
    // Glyphs are rasterised at size × ppp pixels and drawn at 1 / ppp, so they keep their point
    // size; e.g. 13 points at ppp 2 bakes 26 pixels shown at half scale.
    for (auto& b : fonts.baked) b.font->Scale = 1.0f / ppp;
}

// Returns the nearest baked size in the family, the earlier one on a tie, or null when none is
// baked.
ImFont* font(Family family, float size) {
    ImFont* best = nullptr;
    float best_gap = 0.0f;
    for (const auto& b : installed().baked) {
        if (b.family != family) continue;
        const float gap = std::fabs(b.size - size);
        if (!best || gap < best_gap) {
            best = b.font;
            best_gap = gap;
        }
    }
    return best;
}

}  // namespace theme
