/*
 * Turns decoded pictures into cursor frames. render_image_frame scales the longer side, resizes,
 * premultiplies, rotates onto a padded canvas and carries the hotspot along. collect_image_frames
 * applies it to each frame of an animation, and image_frame_ms derives one shared frame duration
 * from the decoded delays.
 */
#include "render/image/image_frame.h"

#include <algorithm>
#include <cmath>

#include "base/saturate.h"
#include "config/json_float.h"
#include "render/image/lanczos.h"
#include "raster/draw_pixmap.h"
#include "raster/pixmap.h"
#include "raster/transform.h"

namespace render {

namespace {

// A float to unsigned 32-bit as a saturating cast does it: NaN and negatives
// give 0, values past the range the maximum, the rest truncated.
std::uint32_t rounded_side(std::uint32_t side, float factor) {
    // The floor of 1 keeps a thin side alive: 1000×2 scaled to a longer side of 40 gives f = 0.04,
    // and 2 × 0.04 rounds to 0, so the height becomes 1.
    return std::max<std::uint32_t>(morlo::saturate_u32(std::round(float(side) * factor)), 1);
}

}  // namespace

morlo::Result<Frame> render_image_frame(const DecodedFrame& decoded, const config::CursorConfig& design,
                                        float scale) {
    // Longer side before rotation, in pixels.
    const float k = std::clamp(design.size * scale, 4.0f, 250.0f);
    // Example: size 32 at scale 2 gives k = 64; a 200×100 picture gets f = 0.32, so w = 64 and h =
    // 32.
    const float f = k / float(std::max(decoded.width, decoded.height));
    const std::uint32_t w = rounded_side(decoded.width, f);
    const std::uint32_t h = rounded_side(decoded.height, f);

    std::vector<std::uint8_t> pixels = resize_lanczos3(decoded.rgba, decoded.width, decoded.height, w, h);
    // Premultiplication happens after resizing, because the resize works in straight alpha, with
    // rounded division: colour 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (int c = 0; c < 3; ++c) pixels[i + c] = std::uint8_t((pixels[i + c] * a + 127) / 255);
    }
    auto picture = raster::Pixmap::from_premultiplied(w, h, std::move(pixels));
    if (!picture) return morlo::fail("bad image");

    const float fw = float(w), fh = float(h);
    const raster::Transform rotate = raster::Transform::from_rotate_at(design.rotation, fw / 2.0f, fh / 2.0f);
    // The rotation is checked here so that a non-finite angle gets a message naming the field;
    // other non-finite results fall to the plain "bad transform" checks below.
    if (!std::isfinite(design.rotation))
        return morlo::fail("bad transform: " + config::field_value_text("rotation", design.rotation) +
                           " is not a finite number");
    if (!rotate.is_finite()) return morlo::fail("bad transform");
    // The four mapped corners give the axis-aligned bounds of the rotated picture.
    const raster::Point corners[4] = {rotate.map_point({0.0f, 0.0f}), rotate.map_point({fw, 0.0f}),
                                      rotate.map_point({0.0f, fh}), rotate.map_point({fw, fh})};
    float left = corners[0].x, top = corners[0].y, right = corners[0].x, bottom = corners[0].y;
    for (const raster::Point& p : corners) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return morlo::fail("bad transform");
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // The rotated picture sits one pixel in from the top-left.
    const raster::Transform place = rotate.post_translate(1.0f - left, 1.0f - top);

    // The canvas is the bounds plus a one-pixel margin on each side: a 64×32 picture turned 90°
    // has 32×64 bounds and gets a 34×66 canvas.
    auto canvas = raster::Pixmap::create(morlo::saturate_u32(std::ceil(right - left + 2.0f)),
                                         morlo::saturate_u32(std::ceil(bottom - top + 2.0f)));
    if (!canvas) return morlo::fail("image too large");
    raster::PixmapPaint paint;
    paint.quality = raster::FilterQuality::Bicubic;
    paint.opacity = 1.0f;
    raster::draw_pixmap(*canvas, *picture, place, paint);

    // The hotspot is a fraction of the unrotated picture, pushed through the same transform, so
    // [0.5, 0.5] lands at the canvas centre at any angle.
    const raster::Point hot = place.map_point({fw * design.image_hotspot[0], fh * design.image_hotspot[1]});
    const std::uint32_t cw = canvas->width(), ch = canvas->height();
    return Frame::from_premultiplied(cw, ch, canvas->take_data(), hot.x, hot.y);
}

morlo::Result<std::vector<Frame>> collect_image_frames(const std::vector<DecodedFrame>& decoded,
                                                       const config::CursorConfig& design, float scale) {
    std::vector<Frame> frames;
    frames.reserve(decoded.size());
    for (const DecodedFrame& d : decoded) {
        auto frame = render_image_frame(d, design, scale);
        // On the first failure, the frames made so far are dropped.
        if (!frame) return std::move(frame).take_error();
        frames.push_back(std::move(*frame));
    }
    return frames;
}

std::uint32_t image_frame_ms(const std::vector<DecodedFrame>& decoded, float anim_speed) {
    std::uint64_t total = 0;
    for (const DecodedFrame& d : decoded) total += d.delay_ms;
    // An empty list gives a mean of 0, which the final clamp lifts to 20 ms.
    const std::uint64_t mean = decoded.empty() ? 0 : total / decoded.size();
    const float speed = std::clamp(anim_speed, 0.1f, 5.0f);
    // Example: delays 100, 100 and 40 give a mean of 80; at speed 2 that is 40 ms. A 300 ms mean
    // at speed 0.1 gives 3000, which is held to 2000.
    const std::uint32_t t = morlo::saturate_u32(float(mean) / speed);
    return std::clamp<std::uint32_t>(t, 20, 2000);
}

}  // namespace render
