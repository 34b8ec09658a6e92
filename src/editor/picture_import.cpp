#include "editor/picture_import.h"

#include <algorithm>
#include <cmath>

#include "draw/pixel.h"
#include "draw/resample.h"
#include "editor/history.h"
#include "render/image/decode_image.h"

namespace editor {
namespace {

// Pixel art keeps a picture's pixel only from this alpha up, painted opaque.
constexpr std::uint8_t pixel_art_alpha_threshold = 110;

std::uint32_t fitted_side(std::uint32_t side, double s, std::uint32_t canvas_side) {
    const double v = std::round(double(side) * s);
    return static_cast<std::uint32_t>(std::clamp(v, 1.0, double(std::max<std::uint32_t>(canvas_side, 1))));
}

}  // namespace

platform::FileFilter picture_filter() { return {"Images", {"png", "jpg", "jpeg", "bmp", "gif", "ico"}}; }

PictureSize fit_picture(std::uint32_t w, std::uint32_t h, std::uint32_t canvas_w, std::uint32_t canvas_h) {
    if (w == 0 || h == 0) return {1, 1};
    const double s = std::min(double(canvas_w) / w, double(canvas_h) / h);
    return {fitted_side(w, s, canvas_w), fitted_side(h, s, canvas_h)};
}

void paste_picture(EditorState& state, std::span<const std::uint8_t> rgba, PictureSize size) {
    push_undo(state);
    const std::uint32_t W = state.art.w, H = state.art.h;
    const std::int64_t dx = (std::int64_t(W) - size.w) / 2, dy = (std::int64_t(H) - size.h) / 2;
    // Floor of a negative half: the picture is never wider than the canvas,
    // so the offsets are at least 0 here; the bounds test below holds anyway.
    config::PixelFrame& frame = current_frame(state);
    for (std::uint32_t y = 0; y < size.h; ++y) {
        for (std::uint32_t x = 0; x < size.w; ++x) {
            const std::size_t i = (std::size_t(y) * size.w + x) * 4;
            if (i + 3 >= rgba.size()) continue;
            const std::int64_t tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= W || ty >= H) continue;
            const std::uint8_t r = rgba[i], g = rgba[i + 1], b = rgba[i + 2], a = rgba[i + 3];
            std::uint32_t& cell = frame[std::size_t(ty) * W + std::size_t(tx)];
            if (state.art.smooth) {
                if (a > 0) cell = draw::rgba(r, g, b, a);
            } else {
                cell = a < pixel_art_alpha_threshold ? draw::transparent : draw::rgba(r, g, b, 255);
            }
        }
    }
    pixels_changed(state);
}

bool import_picture_file(EditorState& state, const std::filesystem::path& path) {
    auto decoded = render::decode_image_file(path);
    if (!decoded || decoded->empty()) return false;
    const render::DecodedFrame& picture = decoded->front();
    if (picture.width == 0 || picture.height == 0) return false;
    const PictureSize size = fit_picture(picture.width, picture.height, state.art.w, state.art.h);
    const auto resized = draw::resample(picture.rgba, picture.width, picture.height, size.w, size.h);
    paste_picture(state, resized, size);
    return true;
}

void import_picture(EditorState& state, const ChooseFile& choose) {
    if (!choose) return;
    if (auto path = choose(picture_filter())) import_picture_file(state, *path);
}

}  // namespace editor
