/*
 * Builds the art a canvas starts from. It covers the "New" templates by mode, a drawing made from
 * a built-in cursor's rendered shape, and a remix of a built-in animation. drawing_from_builtin
 * renders the design through the caller's RenderShape, shrinks it when it is too large, and copies
 * it centred into a blank drawing together with its click point. start_from_builtin loads that
 * drawing and marks it as not saved.
 */
#include "editor/start_from.h"

#include <algorithm>

#include "anim/builtin_table.h"
#include "anim/default_arrow.h"
#include "anim/remix.h"
#include "draw/pixel.h"
#include "editor/history.h"

namespace editor {
namespace {

// The blank sizes, in the order template_names lists them. The order matters, because template_art
// indexes them.
constexpr std::uint32_t blank_sides[] = {16, 24, 32, 48, 64};
constexpr std::uint32_t drawing_side = 256;
constexpr float start_size = 192;
// The largest rendered side accepted before a second, smaller render is made. It leaves room
// within the 256-point drawing.
constexpr std::uint32_t start_max_side = 252;

}  // namespace

std::vector<std::string> template_names(bool smooth) {
    if (smooth) return {"Blank drawing"};
    std::vector<std::string> names;
    for (std::uint32_t n : blank_sides)
        names.push_back(std::to_string(n) + " \xc3\x97 " + std::to_string(n) + " blank");
    names.push_back("Pixel arrow (14 \xc3\x97 20)");
    return names;
}

config::PixelArt template_art(bool smooth, std::size_t index) {
    if (smooth) return config::PixelArt::new_drawing(drawing_side);
    // Any index past the blank sizes, 5 and above, gives the pixel arrow.
    if (index < std::size(blank_sides)) return config::PixelArt::new_art(blank_sides[index], blank_sides[index]);
    return anim::default_arrow_art();
}

bool offered_as_start(const config::CursorConfig& design) {
    return !design.anim && design.shape != config::Shape::Image;
}

std::optional<config::PixelArt> drawing_from_builtin(const std::string& name, const config::CursorConfig& design,
                                                     const RenderShape& render_shape) {
    if (!render_shape) return std::nullopt;
    config::CursorConfig sized = design;
    sized.size = start_size;
    auto frame = render_shape(sized, 1.0f);
    if (!frame) return std::nullopt;
    const std::uint32_t longer = std::max(frame->width, frame->height);
    if (longer > start_max_side) {
        // Scales the size down in proportion. A 300-point-wide shape gives 192 × 252 / 300 =
        // 161.28 for the second render.
        sized.size = start_size * float(start_max_side) / float(longer);
        frame = render_shape(sized, 1.0f);
        if (!frame) return std::nullopt;
    }
    config::PixelArt art = config::PixelArt::new_drawing(drawing_side);
    art.name = name;
    const std::uint32_t w = frame->width, h = frame->height;
    // Centring offsets. A 200-wide shape gives dx = 28. A shape wider than the drawing starts at
    // 0, and the loops crop its excess.
    const std::uint32_t dx = w < drawing_side ? (drawing_side - w) / 2 : 0;
    const std::uint32_t dy = h < drawing_side ? (drawing_side - h) / 2 : 0;
    config::PixelFrame& out = art.frames.front();
    for (std::uint32_t y = 0; y < h && y + dy < drawing_side; ++y) {
        for (std::uint32_t x = 0; x < w && x + dx < drawing_side; ++x) {
            const std::size_t i = (std::size_t(y) * w + x) * 4;
            // Skips pixels past the end of a short RGBA buffer.
            if (i + 3 >= frame->rgba.size()) continue;
            const auto* p = &frame->rgba[i];
            out[std::size_t(y + dy) * drawing_side + (x + dx)] = draw::rgba(p[0], p[1], p[2], p[3]);
        }
    }
    // The click point moves with the shape and is kept inside the drawing.
    art.hotspot = {std::min(frame->hot_x + dx, drawing_side - 1), std::min(frame->hot_y + dy, drawing_side - 1)};
    return art;
}

void start_from_builtin(EditorState& state, const std::string& name, const config::CursorConfig& design,
                        const RenderShape& render_shape) {
    auto art = drawing_from_builtin(name, design, render_shape);
    if (!art) return;
    // saved is cleared only when load_art succeeds.
    if (load_art(state, std::move(*art))) state.saved.reset();
}

config::PixelArt remix_art(config::Anim kind) {
    config::PixelArt art = anim::builtin_to_pixel_art(kind);
    // Gives the remix the id that new_art gives a newly made art, in place of the built-in one.
    art.id = config::PixelArt::new_art(1, 1).id;
    return art;
}

std::string_view animation_name(config::Anim kind) { return anim::builtin_kind(kind).display_name; }

}  // namespace editor
