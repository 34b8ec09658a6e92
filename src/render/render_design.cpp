/*
 * Sends a design to exactly one renderer, chosen in a fixed order: pixel art wins over motion,
 * motion over an image shape, and so on down to the still shape. Only the still-shape result is
 * wrapped here into a one-frame Rendered.
 */
#include "anim/builtin_render.h"
#include "anim/pixel_art_render.h"
#include "render/image/image_cache.h"
#include "render/image/image_frame.h"
#include "motion/pipeline/render_motion.h"
#include "render/render.h"

namespace render {
namespace {

morlo::Result<Rendered> render_image(const config::CursorConfig& design, float scale) {
    if (!design.image_path) return morlo::fail("Pick an image file first");
    auto decoded = load_image_cached(*design.image_path, design.image_cutout);
    if (!decoded) return std::move(decoded).take_error();
    const auto& frames = **decoded;
    Rendered out;
    // A single decoded frame becomes a still cursor with frame_ms left unset; two or more go
    // through collect_image_frames, timed by image_frame_ms from the design's anim_speed.
    if (frames.size() == 1) {
        auto frame = render_image_frame(frames.front(), design, scale);
        if (!frame) return std::move(frame).take_error();
        out.frames.push_back(std::move(*frame));
        return out;
    }
    auto all = collect_image_frames(frames, design, scale);
    if (!all) return std::move(all).take_error();
    out.frames = std::move(*all);
    out.frame_ms = image_frame_ms(frames, design.anim_speed);
    return out;
}

}  // namespace

morlo::Result<Rendered> render_design(const config::CursorConfig& design, float scale) {
    if (design.art) return anim::render_pixel_art(design, scale);
    if (design.motion) return motion::render_motion(*design.motion, design, scale);
    if (design.shape == config::Shape::Image) return render_image(design, scale);
    if (design.anim) return anim::render_builtin(*design.anim, design, scale);

    auto frame = render_shape(design, scale);
    if (!frame) return std::move(frame).take_error();
    Rendered out;
    out.frames.push_back(std::move(*frame));
    return out;
}

}  // namespace render
