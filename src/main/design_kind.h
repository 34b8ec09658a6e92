#pragma once
// How the customise steps see the design: its kind (which sections it gets
// and which kind tile is lit), the looks remembered per kind so that
// switching away and back restores them, and the two title lines.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/cursor_config.h"
#include "library/gallery.h"

namespace app {

// The values are the kind tiles' values.
enum class DesignKind : std::uint32_t { Static = 0, Smooth = 1, Pixel = 2, Effects = 3 };

// The kind of a design without pixel art. A design with both `motion` and
// `anim` is the kind of its `motion`.
DesignKind design_kind(const config::CursorConfig& design);

// The looks last shown per kind.
struct RememberedLooks {
    Motion& fx;      // the last composed effect
    Motion& effect;  // the last built-in effect or hand-drawn design
    config::Anim& anim;
};

// Refreshes the remembered look of the design's own kind.
void remember_look(const config::CursorConfig& design, RememberedLooks looks);

// Makes the design of kind `to` with that kind's remembered look; `anim` is
// set only for Pixel and cleared for every other kind, `motion` cleared for
// Static and Pixel. An image design switched to Pixel takes the arrow shape,
// since an image hides any animation. Every other field stays. Switching to
// the kind the design already has changes nothing.
void switch_kind(config::CursorConfig& design, DesignKind to, const RememberedLooks& looks);

// The design moves: an animation, or a pixel cursor of more than one frame.
bool design_moves(const config::CursorConfig& design);

struct DesignTitle {
    std::string title;
    std::string subtitle;
    // The gallery item the title names: it gets the favourite button.
    std::optional<std::size_t> item;
};

// The selected gallery item's name while the design still counts as that
// item, else "Your cursor" for a design of one's own, else the pixel
// cursor's name.
DesignTitle design_title(const config::CursorConfig& design, std::optional<std::size_t> selected,
                         const std::vector<library::GalleryItem>& gallery);

}  // namespace app
