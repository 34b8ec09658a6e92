/*
 * Works out the look picker's data and geometry without drawing anything. It builds the entry
 * lists, tests which entry the current design shows, finds the gallery item and label for an
 * entry, computes tile, preview and fitted-thumbnail sizes, gives the hue strip's colours and
 * formats a pixel cursor's summary line. Every function is a pure computation: callers pass the
 * design's current anim and motion and the gallery, and nothing is stored between calls.
 */
#include "main/animation_controls.h"

#include <algorithm>
#include <cmath>

#include "main/surprise.h"

namespace app {

std::vector<LookEntry> pixel_looks() {
    std::vector<LookEntry> out;
    // An entry's Anim is its index in config::anim_names, so the list follows that table's order.
    for (std::size_t i = 0; i < config::anim_names.size(); ++i) out.push_back({static_cast<config::Anim>(i), {}});
    return out;
}

std::vector<LookEntry> smooth_looks() {
    std::vector<LookEntry> out;
    // Walks the MotionKind values from Hellfire to Twinkle inclusive by their integer values. Any
    // kind whose value lies in that range is offered.
    for (int k = static_cast<int>(MotionKind::Hellfire); k <= static_cast<int>(MotionKind::Twinkle); ++k)
        out.push_back({std::nullopt, Motion::effect(static_cast<MotionKind>(k))});
    return out;
}

bool look_selected(const LookEntry& entry, const std::optional<config::Anim>& anim,
                   const std::optional<Motion>& motion) {
    // A pixel entry compares only the anim and a motion entry only the motion, so one design can
    // match an entry from each list.
    if (entry.anim) return anim && *anim == *entry.anim;
    return motion && *motion == entry.motion;
}

std::optional<std::size_t> look_gallery_item(const LookEntry& entry,
                                             const std::vector<library::GalleryItem>& gallery) {
    const library::Collection wanted = entry.anim ? library::Collection::Pixel : library::Collection::Smooth;
    for (std::size_t i = 0; i < gallery.size(); ++i) {
        const auto& item = gallery[i];
        if (item.collection != wanted) continue;
        if (entry.anim ? item.config.anim == entry.anim : item.config.motion && *item.config.motion == entry.motion)
            return i;
    }
    return std::nullopt;
}

std::string look_label(const LookEntry& entry, const std::vector<library::GalleryItem>& gallery) {
    if (!entry.anim) return std::string(motion::effect_display_name(entry.motion.kind));
    // The gallery's pixel items are expected in Anim order from first_pixel_anim. When that slot
    // is out of range or holds another animation, the config's own name is used instead.
    const std::size_t at = library::first_pixel_anim + static_cast<std::size_t>(*entry.anim);
    if (at < gallery.size() && gallery[at].config.anim == entry.anim) return gallery[at].name;
    return std::string(config::anim_name(*entry.anim));
}

float look_tile_width(float available) {
    // Example: an available width of 300 gives ⌊(300 − 12) / 3⌋ = 96 per tile.
    return std::floor((available - 2 * look_tile_gap) / static_cast<float>(look_tiles_per_row));
}

ImVec2 look_tile_size(float tile_width) { return ImVec2(tile_width, 0.72f * tile_width + 22); }

ImVec2 look_preview_size(float tile_width) { return ImVec2(tile_width - 8, 0.72f * tile_width - 4); }

ImVec2 look_fitted_size(ImVec2 frame, ImVec2 box) {
    const float a = box.x - 8, b = box.y - 8;
    if (!(frame.x > 0) || !(frame.y > 0)) return ImVec2(0, 0);
    // The scale is capped at 1, so frames are only shrunk. Example: a 64 × 64 frame in an 88 ×
    // 65.12 box gives a = 80, b = 57.12 and s = min(1, 1.25, 0.8925), so the frame is drawn at
    // 57.12 × 57.12. A zero, negative or NaN frame size returns (0, 0) on the line above.
    const float s = std::min({1.0f, a / frame.x, b / frame.y});
    return ImVec2(s * frame.x, s * frame.y);
}

config::Rgba hue_strip_color(int column) {
    return hsv_color(static_cast<float>(column) / hue_strip_columns, 0.8f, 1.0f);
}

std::string pixel_cursor_summary(bool smooth, int w, int h, std::size_t frames) {
    // "1 frame" is singular; 0 or 2 or more get "frames".
    const std::string count = frames == 1 ? "1 frame" : std::to_string(frames) + " frames";
    return std::string(smooth ? "Drawing" : "Pixel art") + " \xc2\xb7 " + std::to_string(w) + " \xc3\x97 " +
           std::to_string(h) + " \xc2\xb7 " + count;
}

}  // namespace app
