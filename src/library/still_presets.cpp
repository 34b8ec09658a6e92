// The still designs of the gallery, one row per design. Every field a row
// does not set keeps the design default; sizes are pixels at 100 % scale.

#include "library/still_presets.h"

namespace library {
namespace {

using config::Rgba;
using config::Shape;
using enum Collection;

// Builds an opaque colour with alpha fixed at 255. Rows that need translucency pass a full Rgba{r,
// g, b, a} instead, as "Hologram" does with a fill alpha of 70.
constexpr Rgba rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }

// One row: the fixed columns in the constructor, the other design values as
// chained setters in the design's field order.
struct Still {
    // The item this row builds. still_presets copies it out, so the Still wrapper never leaves
    // this file.
    GalleryItem item;

    // The four fixed columns every row must give. The name is copied into an owned std::string
    // because rows pass string literals as string_view.
    Still(std::string_view name, Collection collection, Shape shape, float size) {
        item.name = std::string(name);
        item.collection = collection;
        item.config.shape = shape;
        item.config.size = size;
    }
    // Each setter writes one or a few config fields and returns *this, so a row chains its calls.
    // A field set twice in one chain keeps the last value.
    Still& rotation(float degrees) {
        item.config.rotation = degrees;
        return *this;
    }
    Still& fill(Rgba c) {
        item.config.fill = c;
        return *this;
    }
    // A gradient always comes with its second colour.
    Still& gradient(Rgba fill2) {
        item.config.gradient = true;
        item.config.fill2 = fill2;
        return *this;
    }
    Still& outline(Rgba c) {
        item.config.outline = c;
        return *this;
    }
    // The rows that set a width of 0 ("Laser Sight", "Neon Ring", "Red Alert") also set a
    // thickness and a fill, so those shapes have no outline stroke.
    Still& outline_width(float w) {
        item.config.outline_width = w;
        return *this;
    }
    // In the rows, only the Crosshair, Ring, Plus and Target shapes get a thickness, with values
    // from 0.08 to 0.2.
    Still& thickness(float t) {
        item.config.thickness = t;
        return *this;
    }
    // Every Neon row and every Minimal row calls this, as do "Spotlight" and "Presenter Dot". All
    // other rows keep the default shadow setting.
    Still& no_shadow() {
        item.config.shadow = false;
        return *this;
    }
    // The flag, colour and size are always set together, so a glowing row never keeps a default
    // glow colour or size. The glow colour's alpha is honoured: "Inferno", "Gem" and "Rocket" pass
    // translucent glow colours.
    Still& glow(Rgba c, float size) {
        item.config.glow = true;
        item.config.glow_color = c;
        item.config.glow_size = size;
        return *this;
    }
};

}  // namespace

// Returns the 44 rows in array order: Classic 6, Neon 9, Colorful 9, Minimal 6, Fun 8 and BigClear
// 6. This array order is the gallery order the header promises.
std::vector<GalleryItem> still_presets() {
    // clang-format off
    const Still rows[] = {
        Still("Classic White", Classic, Shape::Arrow, 24),
        Still("Midnight",      Classic, Shape::Arrow, 24).fill(rgb(22, 22, 26)).outline(rgb(255, 255, 255)),
        Still("Slim Light",    Classic, Shape::Pointer, 30).outline_width(1.2f),
        Still("Slim Dark",     Classic, Shape::Pointer, 30).fill(rgb(20, 20, 24)).outline(rgb(255, 255, 255)).outline_width(1.4f),
        Still("Paper Dart",    Classic, Shape::Dart, 30).outline(rgb(35, 35, 40)),
        Still("Graphite",      Classic, Shape::Arrow, 24).fill(rgb(110, 116, 128)).gradient(rgb(40, 44, 52)).outline(rgb(235, 238, 245)),

        Still("Cyber Cyan",    Neon, Shape::Dart, 32).fill(rgb(0, 240, 255)).outline(rgb(230, 255, 255)).outline_width(1).no_shadow().glow(rgb(0, 220, 255), 7),
        Still("Synthwave",     Neon, Shape::Pointer, 36).fill(rgb(255, 0, 200)).gradient(rgb(120, 40, 255)).outline(rgb(255, 220, 255)).no_shadow().glow(rgb(255, 0, 200), 8),
        Still("Toxic",         Neon, Shape::Arrow, 24).fill(rgb(80, 255, 40)).outline(rgb(10, 50, 10)).no_shadow().glow(rgb(60, 255, 30), 7),
        Still("Laser Sight",   Neon, Shape::Crosshair, 38).fill(rgb(255, 40, 60)).outline_width(0).thickness(0.09f).no_shadow().glow(rgb(255, 20, 40), 5),
        Still("Neon Ring",     Neon, Shape::Ring, 40).fill(rgb(0, 255, 230)).outline_width(0).thickness(0.1f).no_shadow().glow(rgb(0, 255, 230), 6.5f),
        Still("Plasma Bolt",   Neon, Shape::Bolt, 38).fill(rgb(255, 250, 120)).gradient(rgb(255, 120, 0)).outline(rgb(255, 255, 220)).outline_width(1).no_shadow().glow(rgb(255, 140, 0), 7),
        Still("Hologram",      Neon, Shape::Hexagon, 30).fill(Rgba{0, 255, 200, 70}).outline(rgb(0, 255, 200)).outline_width(2).no_shadow().glow(rgb(0, 255, 200), 6),
        Still("Ultraviolet",   Neon, Shape::Arrow, 24).fill(rgb(200, 120, 255)).gradient(rgb(90, 0, 255)).outline(rgb(240, 220, 255)).outline_width(1.2f).no_shadow().glow(rgb(150, 60, 255), 8),
        Still("Red Alert",     Neon, Shape::Target, 36).fill(rgb(255, 50, 50)).outline_width(0).thickness(0.12f).no_shadow().glow(rgb(255, 0, 0), 6),

        Still("Sunset",        Colorful, Shape::Arrow, 24).fill(rgb(255, 205, 0)).gradient(rgb(255, 60, 120)).outline(rgb(70, 0, 40)),
        Still("Ocean",         Colorful, Shape::Pointer, 34).fill(rgb(0, 210, 255)).gradient(rgb(0, 70, 210)).outline(rgb(255, 255, 255)).outline_width(1.6f),
        Still("Aurora",        Colorful, Shape::Dart, 34).fill(rgb(0, 255, 170)).gradient(rgb(140, 80, 255)).outline(rgb(255, 255, 255)),
        Still("Cotton Candy",  Colorful, Shape::Arrow, 24).fill(rgb(255, 160, 220)).gradient(rgb(150, 200, 255)).outline(rgb(255, 255, 255)).outline_width(2),
        Still("Inferno",       Colorful, Shape::Arrow, 24).fill(rgb(255, 235, 0)).gradient(rgb(255, 40, 0)).outline(rgb(80, 0, 0)).glow(Rgba{255, 90, 0, 160}, 5),
        Still("Glacier",       Colorful, Shape::Arrow, 24).gradient(rgb(140, 215, 255)).outline(rgb(30, 80, 130)),
        Still("Royal",         Colorful, Shape::Arrow, 24).fill(rgb(130, 50, 210)).gradient(rgb(255, 190, 60)).outline(rgb(35, 0, 60)),
        Still("Forest",        Colorful, Shape::Pointer, 34).fill(rgb(170, 235, 90)).gradient(rgb(20, 120, 60)).outline(rgb(10, 40, 20)),
        Still("Gold Rush",     Colorful, Shape::Dart, 32).fill(rgb(255, 240, 150)).gradient(rgb(200, 140, 20)).outline(rgb(90, 60, 0)),

        Still("Tiny Dot",      Minimal, Shape::Dot, 14).fill(rgb(20, 20, 24)).outline(rgb(255, 255, 255)).no_shadow(),
        Still("Outline Only",  Minimal, Shape::Arrow, 24).fill(Rgba{255, 255, 255, 0}).outline(rgb(20, 20, 24)).outline_width(2.2f).no_shadow(),
        Still("Ghost",         Minimal, Shape::Arrow, 24).fill(Rgba{255, 255, 255, 120}).outline(Rgba{255, 255, 255, 220}).no_shadow(),
        Still("Thin Ring",     Minimal, Shape::Ring, 28).fill(rgb(20, 20, 24)).outline(Rgba{255, 255, 255, 200}).outline_width(1).thickness(0.08f).no_shadow(),
        Still("Plus",          Minimal, Shape::Plus, 22).fill(rgb(20, 20, 24)).outline(rgb(255, 255, 255)).outline_width(1.2f).thickness(0.14f).no_shadow(),
        Still("Mini Diamond",  Minimal, Shape::Diamond, 16).fill(rgb(20, 20, 24)).outline(rgb(255, 255, 255)).outline_width(1.2f).no_shadow(),

        Still("Love",          Fun, Shape::Heart, 32).fill(rgb(255, 100, 130)).gradient(rgb(220, 0, 60)).outline(rgb(255, 255, 255)).outline_width(2),
        Still("Superstar",     Fun, Shape::Star, 36).fill(rgb(255, 235, 90)).gradient(rgb(255, 160, 0)).outline(rgb(120, 70, 0)),
        Still("Zap",           Fun, Shape::Bolt, 36).fill(rgb(255, 220, 0)).outline(rgb(20, 20, 24)).outline_width(2),
        Still("Bullseye",      Fun, Shape::Target, 34).fill(rgb(230, 30, 40)).outline(rgb(255, 255, 255)).thickness(0.16f),
        Still("Gem",           Fun, Shape::Diamond, 30).fill(rgb(140, 255, 255)).gradient(rgb(0, 110, 255)).outline(rgb(255, 255, 255)).glow(Rgba{0, 200, 255, 150}, 6),
        Still("Bubblegum",     Fun, Shape::Star, 34).rotation(15).fill(rgb(255, 150, 230)).gradient(rgb(255, 60, 170)).outline(rgb(255, 255, 255)).outline_width(2),
        Still("Rocket",        Fun, Shape::Dart, 34).fill(rgb(240, 240, 250)).gradient(rgb(140, 150, 170)).outline(rgb(255, 80, 40)).outline_width(2).glow(Rgba{255, 120, 0, 170}, 6),
        Still("Honeycomb",     Fun, Shape::Hexagon, 28).fill(rgb(255, 210, 60)).gradient(rgb(240, 150, 0)).outline(rgb(90, 50, 0)).outline_width(2),

        Still("Big Yellow",    BigClear, Shape::Arrow, 72).fill(rgb(255, 220, 0)).outline_width(4),
        Still("Giant Black",   BigClear, Shape::Arrow, 96).fill(rgb(20, 20, 24)).outline(rgb(255, 255, 255)).outline_width(3),
        Still("Magenta Pop",   BigClear, Shape::Arrow, 64).fill(rgb(255, 0, 170)).outline(rgb(255, 255, 255)).outline_width(3),
        Still("Spotlight",     BigClear, Shape::Ring, 72).fill(Rgba{255, 225, 0, 160}).outline(Rgba{0, 0, 0, 120}).outline_width(1).thickness(0.2f).no_shadow(),
        Still("Presenter Dot", BigClear, Shape::Dot, 32).fill(Rgba{255, 30, 30, 170}).outline(Rgba{255, 255, 255, 230}).outline_width(2).no_shadow(),
        Still("Lime Giant",    BigClear, Shape::Pointer, 80).fill(rgb(160, 255, 0)).outline(rgb(20, 20, 24)).outline_width(4),
    };
    // clang-format on

    std::vector<GalleryItem> items;
    // One slot per row (44), so the push_backs below never reallocate.
    items.reserve(std::size(rows));
    for (const auto& row : rows) {
        // row.item is const, so each GalleryItem is copied into the vector.
        items.push_back(row.item);
        // Assigned for every item, not only the Neon ones. That makes dark true for exactly the 9
        // Neon rows and false for the other 35, whatever GalleryItem's default for dark is.
        items.back().dark = row.item.collection == Neon;
    }
    return items;
}

}  // namespace library
