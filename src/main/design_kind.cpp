/*
 * Sorts a design into one of four kinds by which optional parts it holds, and moves it between
 * kinds using a look remembered per kind. remember_look copies the current `motion` or `anim` into
 * its kind's slot, and switch_kind reads the target kind's slot back, so calling remember_look
 * before a switch is what lets a later switch back restore the latest look. design_title compares
 * the design with the selected gallery item's preset to pick its two title lines.
 */
#include "main/design_kind.h"

#include "main/design_actions.h"

namespace app {
namespace {

// The collections shown as packs: "{name} pack".
bool is_pack(library::Collection c) {
    using library::Collection;
    switch (c) {
        case Collection::Signature:
        case Collection::Samurai:
        case Collection::PitLane:
        case Collection::Cathedral:
        case Collection::SushiCounter:
        case Collection::Kintsugi:
        case Collection::PoolHall:
        case Collection::RetroDesktop:
        case Collection::TechLab: return true;
        default: return false;
    }
}

}  // namespace

// `motion` is tested before `anim`, so a design holding both takes its motion's kind: a motion of
// kind Fx gives Effects even with `anim` set.
DesignKind design_kind(const config::CursorConfig& design) {
    if (design.motion) return design.motion->kind == MotionKind::Fx ? DesignKind::Effects : DesignKind::Smooth;
    if (design.anim) return DesignKind::Pixel;
    return DesignKind::Static;
}

// RememberedLooks holds references, so taking it by value still writes into the caller's storage;
// a Static design has no look to keep.
void remember_look(const config::CursorConfig& design, RememberedLooks looks) {
    switch (design_kind(design)) {
        case DesignKind::Effects: looks.fx = *design.motion; break;
        case DesignKind::Smooth: looks.effect = *design.motion; break;
        case DesignKind::Pixel: looks.anim = *design.anim; break;
        case DesignKind::Static: break;
    }
}

void switch_kind(config::CursorConfig& design, DesignKind to, const RememberedLooks& looks) {
    // Returning early keeps a switch to the current kind from overwriting the design's look with
    // the remembered one.
    if (to == design_kind(design)) return;
    switch (to) {
        case DesignKind::Smooth: design.motion = looks.effect; break;
        case DesignKind::Effects: design.motion = looks.fx; break;
        case DesignKind::Static:
        case DesignKind::Pixel: design.motion.reset(); break;
    }
    if (to == DesignKind::Pixel) {
        design.anim = looks.anim;
        // An image is drawn whatever the animation says: the animation would
        // never show. The image's path stays for the shape tiles to go back to.
        if (design.shape == config::Shape::Image) design.shape = config::Shape::Arrow;
    } else {
        design.anim.reset();
    }
}

bool design_moves(const config::CursorConfig& design) {
    // Pixel art of a single frame is still; only two or more frames count as moving.
    return design.motion || design.anim || (design.art && design.art->frames.size() > 1);
}

DesignTitle design_title(const config::CursorConfig& design, std::optional<std::size_t> selected,
                         const std::vector<library::GalleryItem>& gallery) {
    // The index is checked against the gallery's size before use; once the design no longer
    // matches the item's preset, the title falls through to the design's own.
    if (selected && *selected < gallery.size() && same_as_preset(gallery[*selected].config, design)) {
        const auto& item = gallery[*selected];
        std::string collection(library::collection_name(item.collection));
        return {item.name, is_pack(item.collection) ? collection + " pack" : collection, selected};
    }
    if (!design.art) return {"Your cursor", "Custom design", std::nullopt};
    return {design.art->name, "My cursors", std::nullopt};
}

}  // namespace app
