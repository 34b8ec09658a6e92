/*
 * Turns a built-in animation kind into editable pixel art: new_art sets the size, the kind's name,
 * hotspot and frame time are copied, and its built frames replace the art's frame list in order.
 */
#include "anim/remix.h"

#include <string>

#include "anim/builtin_render.h"
#include "anim/builtin_table.h"
#include "anim/pixel_art_convert.h"

namespace anim {

config::PixelArt builtin_to_pixel_art(config::Anim kind) {
    const BuiltinKind& row = builtin_kind(kind);
    config::PixelArt art = config::PixelArt::new_art(static_cast<std::uint32_t>(row.w), static_cast<std::uint32_t>(row.h));
    art.name = std::string(row.display_name) + " remix";
    art.hotspot = {static_cast<std::uint32_t>(row.hot_x), static_cast<std::uint32_t>(row.hot_y)};
    art.frame_ms = row.ms;
    art.smooth = false;
    // Any frames new_art created are dropped so only the built frames remain.
    art.frames.clear();
    for (const PixelGrid& grid : build_frames(row)) art.frames.push_back(to_pixel_frame(grid));
    return art;
}

}  // namespace anim
