/*
 * Finds where a picture should click. inspect_image decodes the file directly only to test for a
 * plain background, then find_click_point loads it through the cache with that cut-out flag and
 * scans the first frame with click_point_of, so the point is measured with the background gone.
 */
#include "render/image/click_point.h"

#include "render/image/background.h"
#include "render/image/decode_image.h"
#include "render/image/image_cache.h"

namespace render {

ClickPoint click_point_of(const DecodedFrame& frame) {
    const std::uint32_t w = frame.width, h = frame.height;
    if (w == 0 || h == 0) return {0.0f, 0.0f};
    const float fw = float(w), fh = float(h);
    bool found = false;
    float best = 0.0f;
    std::uint32_t best_x = 0, best_y = 0;
    const std::uint8_t* p = frame.rgba.data();
    for (std::uint32_t y = 0; y < h; ++y) {
        for (std::uint32_t x = 0; x < w; ++x, p += 4) {
            if (p[3] <= 140) continue;
            // Each axis is scaled by its own size: in a 200 × 100 picture, (100, 0) and (0, 50)
            // both score 0.5.
            const float score = float(x) / fw + float(y) / fh;
            // Strict less-than keeps the first pixel in reading order among equal scores.
            if (!found || score < best) {
                found = true;
                best = score;
                best_x = x;
                best_y = y;
            }
        }
    }
    if (!found) return {0.0f, 0.0f};
    return {float(best_x) / fw, float(best_y) / fh};
}

morlo::Result<ClickPoint> find_click_point(const std::filesystem::path& path, bool cutout) {
    auto frames = load_image_cached(path, cutout);
    if (!frames) return std::move(frames).take_error();
    return click_point_of((*frames)->front());
}

morlo::Result<ImageInspection> inspect_image(const std::filesystem::path& path) {
    auto frames = decode_image_file(path);
    if (!frames) return std::move(frames).take_error();
    ImageInspection result;
    result.cutout = detect_background(frames->front()).has_value();
    auto point = find_click_point(path, result.cutout);
    if (!point) return std::move(point).take_error();
    result.click_point = *point;
    return result;
}

}  // namespace render
