// The built-in gallery: five blocks joined in a fixed order, then the
// whole-name dark rule.

#include "library/gallery.h"

#include <array>
#include <utility>

#include "config/sig_names.h"
#include "library/still_presets.h"
#include "motion/fx/presets.h"

namespace library {
namespace {

using config::Anim;
using config::Shape;

// Hand-drawn designs by id, in the order the gallery shows them.
constexpr std::array<int, sig::design_count> sig_display_order{
    21, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
    37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
    54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 0,  1,  2,  3,  19,
    10, 11, 12, 13, 9,  14, 4,  17, 7,  8,  16, 5,  18, 6,  15,
};

// Hand-drawn design whose tile stays light: its own artwork is dark.
constexpr int light_tile_design = 3;

// The pixel animations in Anim order, with their gallery names.
struct PixelAnimRow {
    Anim anim;
    std::string_view name;
};
// Row order sets the gallery indexes from first_pixel_anim onward. Items are known by position, so
// inserting or reordering a row shifts the indexes of this block and of the still presets after
// it.
constexpr PixelAnimRow pixel_anims[] = {
    {Anim::Rainbow,    "Rainbow Arrow"},
    {Anim::Inferno,    "Inferno"},
    {Anim::Matrix,     "Code Rain"},
    {Anim::Shine,      "Golden Shine"},
    {Anim::Glitch,     "Glitch"},
    {Anim::Ocean,      "Ocean Wave"},
    {Anim::Disco,      "Disco"},
    {Anim::NeonPulse,  "Neon Pulse"},
    {Anim::Lava,       "Lava Lamp"},
    {Anim::Frost,      "Frostbite"},
    {Anim::Sparkle,    "Sparkle"},
    {Anim::Electric,   "Electric"},
    {Anim::Bubbles,    "Bubbles"},
    {Anim::Galaxy,     "Galaxy"},
    {Anim::Spinner,    "Spinner"},
    {Anim::Coin,       "Spinning Coin"},
    {Anim::Heartbeat,  "Heartbeat"},
    {Anim::Ghost,      "Spooky Ghost"},
    {Anim::Slime,      "Slime"},
    {Anim::Hourglass,  "Hourglass"},
    {Anim::StarSpin,   "Star Spin"},
    {Anim::Radar,      "Radar"},
    {Anim::Clock,      "Tick Tock"},
    {Anim::Fireball,   "Fireball"},
    {Anim::Sword,      "Sword Shine"},
    {Anim::Rocket,     "Pixel Rocket"},
};

// Names that get a dark tile wherever they occur, compared whole.
constexpr std::array<std::string_view, 3> dark_names{"Ghost", "Midnight", "Slim Dark"};

// Used for every effect preset and motion effect: an arrow at the with_motion defaults, always on
// a dark tile.
GalleryItem dark_motion_item(std::string_view name, Collection collection, Motion motion) {
    GalleryItem item = GalleryItem::with_motion(name, collection, Shape::Arrow, motion);
    item.dark = true;
    return item;
}

// Adds one item per entry of sig_display_order, so gallery indexes 0 … 65 follow that table rather
// than design ids. For example, index 0 is design 21 and index 1 is design 20.
void add_sig_designs(std::vector<GalleryItem>& items) {
    for (int id : sig_display_order) {
        GalleryItem item = GalleryItem::with_motion(sig::display_name(id), collection_of_design(id), Shape::Arrow,
                                                    Motion::of_sig(static_cast<std::uint8_t>(id)));
        // Every design tile is dark except light_tile_design.
        item.dark = id != light_tile_design;
        items.push_back(std::move(item));
    }
}

// Items follow the order of fx::presets(). Each preset's category indexes collection_of_category,
// so it must lie in 0 … 15.
void add_fx_presets(std::vector<GalleryItem>& items) {
    for (const auto& preset : fx::presets())
        items.push_back(dark_motion_item(preset.name, collection_of_category[preset.category], Motion::of_fx(preset.fx)));
}

void add_motion_effects(std::vector<GalleryItem>& items) {
    for (MotionKind kind : motion::builtin_effects) {
        const Motion m = Motion::effect(kind);
        items.push_back(dark_motion_item(motion::display_name(m), Collection::Smooth, m));
    }
}

// Pixel animations skip with_motion. They keep the default shape and motion, take size 34 instead
// of 40, and set anim.
void add_pixel_anims(std::vector<GalleryItem>& items) {
    for (const auto& row : pixel_anims) {
        GalleryItem item;
        item.config.size = 34.0f;
        item.config.anim = row.anim;
        item.name = std::string(row.name);
        item.dark = true;
        item.collection = Collection::Pixel;
        items.push_back(std::move(item));
    }
}

}  // namespace

GalleryItem GalleryItem::with_motion(std::string_view name, Collection collection, Shape shape, Motion motion) {
    GalleryItem item;
    item.config.shape = shape;
    // The default size for every with_motion item; pixel animations set 34 themselves.
    item.config.size = 40.0f;
    item.config.motion = motion;
    item.name = std::string(name);
    item.collection = collection;
    return item;
}

// The block order here must match the first_* constants in gallery.h. When the block counts add up
// to gallery_size, the reserve lets the vector fill without reallocating.
std::vector<GalleryItem> builtin_gallery() {
    std::vector<GalleryItem> items;
    items.reserve(gallery_size);
    add_sig_designs(items);
    add_fx_presets(items);
    add_motion_effects(items);
    add_pixel_anims(items);
    for (auto& item : still_presets()) items.push_back(std::move(item));

    // This runs after all five blocks, so it can also darken a still preset. Names are compared
    // whole, so "Spooky Ghost" does not match "Ghost".
    for (auto& item : items)
        for (std::string_view dark : dark_names)
            if (item.name == dark) item.dark = true;
    return items;
}

}  // namespace library
