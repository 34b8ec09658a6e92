/*
 * Builds the full cursor set from one design. build_cursor_set renders the design once and takes
 * the palette from its first frame. It then sets the palette's texture byte and passes the result
 * to render_roles. render_roles adds the roles in this order: the design's own render first, then
 * every kind from kind_text to kind_link through render_role, then the background and help roles,
 * which are the own render with a badge composed over it.
 */
#include "motion/set/cursor_set.h"

#include "motion/frame_geometry.h"
#include "motion/set/badge_roles.h"
#include "motion/set/role_pictures.h"
#include "motion/set/textured_designs.h"
#include "render/render.h"

namespace set {

namespace {

// Indices into platform::cursor_roles for the two badge roles.
constexpr std::uint8_t kind_background = 12;
constexpr std::uint8_t kind_help = 13;

}  // namespace

std::uint8_t texture_design(const config::CursorConfig& design) {
    // Pixel art is drawn in place of any motion the record still holds.
    if (design.art) return plain_fill;
    if (design.motion && design.motion->kind == MotionKind::Sig && design_is_texture(design.motion->sig)) {
        return design.motion->sig;
    }
    return plain_fill;
}

morlo::Result<CursorSet> render_roles(const config::CursorConfig& design, const render::Rendered& own, float scale,
                                      const SetPalette& palette, std::uint32_t workers) {
    CursorSet roles;
    roles.reserve(platform::cursor_roles.size());
    // Entry 0 is the design's own render, kept unchanged.
    roles.emplace_back(platform::cursor_roles[0].role, own);
    for (std::uint8_t kind = kind_text; kind <= kind_link; ++kind) {
        auto picture = render_role(kind, design, scale, palette, workers);
        // The first role that fails ends the build, and the roles made so far are dropped.
        if (!picture) return std::move(picture).take_error();
        roles.emplace_back(platform::cursor_roles[kind].role, std::move(picture).value());
    }
    roles.emplace_back(platform::cursor_roles[kind_background].role,
                       compose_badge_role(own, design.size, design.anim_speed, scale, palette, draw_busy_badge));
    roles.emplace_back(platform::cursor_roles[kind_help].role,
                       compose_badge_role(own, design.size, design.anim_speed, scale, palette, draw_help_badge));
    return roles;
}

morlo::Result<CursorSet> build_cursor_set(const config::CursorConfig& design, float scale, std::uint32_t workers) {
    auto own = render::render_design(design, scale);
    if (!own) return std::move(own).take_error();
    // Guards the call to front() below.
    if (own->frames.empty()) return morlo::fail("frame render");  // never from a successful render
    // The palette comes from the design as rendered at this scale, so a hue
    // setting the render applied is in it.
    SetPalette palette = derive_palette(own->frames.front());
    // This byte decides whether role shapes are textured with the design or filled with the
    // gradient.
    palette.design = texture_design(design);
    return render_roles(design, *own, scale, palette, workers);
}

morlo::Result<CursorSet> build_cursor_set(const config::CursorConfig& design, float scale) {
    return build_cursor_set(design, scale, motion::thread_frame_workers());
}

}  // namespace set
