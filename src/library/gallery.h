#pragma once
// The built-in gallery: 523 ready-made designs in a fixed order, each with a
// display name, a dark-tile flag and a collection. An item is known by its
// position in the list (its gallery index); names repeat.

#include <string>
#include <string_view>
#include <vector>

#include "config/cursor_config.h"
#include "config/motion.h"
#include "library/collection.h"

namespace library {

// The list is five blocks in this order; each constant is the gallery index
// of the block's first item.
inline constexpr int first_sig_design = 0;      // 66 hand-drawn designs
inline constexpr int first_fx_preset = 66;      // 363 effect presets
inline constexpr int first_motion_effect = 429; // 24 built-in motion effects
inline constexpr int first_pixel_anim = 453;    // 26 pixel animations
inline constexpr int first_still_preset = 479;  // 44 still designs
inline constexpr int gallery_size = 523;

struct GalleryItem {
    config::CursorConfig config;
    std::string name;
    bool dark = false;  // the library draws the tile on a dark background
    Collection collection = Collection::MyCursors;

    // The default design at size 40 with the given shape and motion; not dark.
    static GalleryItem with_motion(std::string_view name, Collection collection, config::Shape shape,
                                   Motion motion);

    friend bool operator==(const GalleryItem&, const GalleryItem&) = default;
};

// A fresh list on every call, equal each time; built from constants only.
std::vector<GalleryItem> builtin_gallery();

}  // namespace library
