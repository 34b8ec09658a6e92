/*
 * Imports a picture file into the current frame, synchronously or through a background read.
 * read_picture decodes the file, keeps its first frame, fits it with fit_picture and resamples it
 * to that size; paste_picture then centres it on the canvas as one undo step. import_picture runs
 * the dialog and either pastes at once or spawns the read and stores a channel receiver in
 * state.picture_import. take_imported_picture, called every displayed frame, polls that receiver
 * and pastes the picture only if the canvas still has the size the picture was fitted to.
 */
#include "editor/picture_import.h"

#include <algorithm>
#include <cmath>

#include "draw/pixel.h"
#include "draw/resample.h"
#include "editor/history.h"
#include "render/image/decode_image.h"
#include "theme/repaint.h"

namespace editor {
namespace {

// Pixel art keeps a picture's pixel only from this alpha up, painted opaque.
constexpr std::uint8_t pixel_art_alpha_threshold = 110;

// How often the window looks for a picture being read, in seconds.
constexpr double import_poll_seconds = 0.05;

// Scales one side by s and rounds it, held to 1 … canvas_side (a canvas side of 0 counts as 1). A
// 1000 × 1 picture on a 32 × 32 canvas has s = 0.032, so its height rounds to 0 and is raised to
// 1.
std::uint32_t fitted_side(std::uint32_t side, double s, std::uint32_t canvas_side) {
    const double v = std::round(double(side) * s);
    return static_cast<std::uint32_t>(std::clamp(v, 1.0, double(std::max<std::uint32_t>(canvas_side, 1))));
}

}  // namespace

platform::FileFilter picture_filter() { return {"Images", {"png", "jpg", "jpeg", "bmp", "gif", "ico"}}; }

// Example: 100 × 50 into 32 × 32 gives s = min(0.32, 0.64) = 0.32, so 32 × 16. A picture with a
// zero side becomes 1 × 1.
PictureSize fit_picture(std::uint32_t w, std::uint32_t h, std::uint32_t canvas_w, std::uint32_t canvas_h) {
    if (w == 0 || h == 0) return {1, 1};
    const double s = std::min(double(canvas_w) / w, double(canvas_h) / h);
    return {fitted_side(w, s, canvas_w), fitted_side(h, s, canvas_h)};
}

void paste_picture(EditorState& state, std::span<const std::uint8_t> rgba, PictureSize size) {
    // The snapshot is taken before any cell changes, so one undo restores the frame as it was
    // before the paste.
    push_undo(state);
    const std::uint32_t W = state.art.w, H = state.art.h;
    // Centring offsets. A 16-wide picture on a 32-wide canvas gives dx = (32 − 16) / 2 = 8.
    const std::int64_t dx = (std::int64_t(W) - size.w) / 2, dy = (std::int64_t(H) - size.h) / 2;
    // Floor of a negative half: the picture is never wider than the canvas,
    // so the offsets are at least 0 here; the bounds test below holds anyway.
    config::PixelFrame& frame = current_frame(state);
    for (std::uint32_t y = 0; y < size.h; ++y) {
        for (std::uint32_t x = 0; x < size.w; ++x) {
            const std::size_t i = (std::size_t(y) * size.w + x) * 4;
            // Skips pixels past the end of a buffer shorter than size.w × size.h × 4 bytes.
            if (i + 3 >= rgba.size()) continue;
            const std::int64_t tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= W || ty >= H) continue;
            const std::uint8_t r = rgba[i], g = rgba[i + 1], b = rgba[i + 2], a = rgba[i + 3];
            std::uint32_t& cell = frame[std::size_t(ty) * W + std::size_t(tx)];
            if (state.art.smooth) {
                // Fully transparent pixels leave the canvas cell as it was; any other alpha,
                // partial included, replaces it.
                if (a > 0) cell = draw::rgba(r, g, b, a);
            } else {
                cell = a < pixel_art_alpha_threshold ? draw::transparent : draw::rgba(r, g, b, 255);
            }
        }
    }
    pixels_changed(state);
}

std::optional<ImportedPicture> read_picture(const std::filesystem::path& path, std::uint32_t canvas_w,
                                            std::uint32_t canvas_h) {
    // Only the first decoded frame is used. An empty result or a zero-sized frame gives none.
    auto decoded = render::decode_image_file(path);
    if (!decoded || decoded->empty()) return std::nullopt;
    const render::DecodedFrame& picture = decoded->front();
    if (picture.width == 0 || picture.height == 0) return std::nullopt;
    ImportedPicture out;
    out.size = fit_picture(picture.width, picture.height, canvas_w, canvas_h);
    out.rgba = draw::resample(picture.rgba, picture.width, picture.height, out.size.w, out.size.h);
    // The canvas size is kept so that take_imported_picture can drop a result that was fitted for
    // a canvas the art no longer has.
    out.canvas_w = canvas_w;
    out.canvas_h = canvas_h;
    return out;
}

bool import_picture_file(EditorState& state, const std::filesystem::path& path) {
    const auto picture = read_picture(path, state.art.w, state.art.h);
    if (!picture) return false;
    paste_picture(state, picture->rgba, picture->size);
    return true;
}

void import_picture(EditorState& state, const ChooseFile& choose, const Spawn& spawn) {
    // No chooser, or a cancelled dialog, changes nothing.
    if (!choose) return;
    const auto path = choose(picture_filter());
    if (!path) return;
    if (!spawn) {
        import_picture_file(state, *path);
        return;
    }
    auto [tx, rx] = morlo::make_channel<ImportedPicture>();
    // A newer import takes the place of one still being read.
    state.picture_import = std::make_shared<morlo::Receiver<ImportedPicture>>(std::move(rx));
    auto sender = std::make_shared<morlo::Sender<ImportedPicture>>(std::move(tx));
    // The path and the canvas size are copied when the request is made, so the thread never reads
    // editor state. When reading fails, nothing is sent.
    spawn([sender, path = *path, w = state.art.w, h = state.art.h] {
        if (auto picture = read_picture(path, w, h)) (void)sender->send(std::move(*picture));
    });
}

void take_imported_picture(EditorState& state) {
    if (!state.picture_import) return;
    std::optional<ImportedPicture> picture;
    const auto poll = state.picture_import->try_recv(picture);
    if (poll == morlo::Poll::Empty) {
        // Asks for a repaint after 0.05 s, so polling goes on while the window gets no input.
        theme::request_repaint_after(import_poll_seconds);
        return;
    }
    // The receiver is released before the outcome is checked, so a closed channel, a stale picture
    // and a pasted one all end the wait.
    state.picture_import.reset();
    if (poll == morlo::Poll::Closed) return;
    if (picture->canvas_w != state.art.w || picture->canvas_h != state.art.h) return;
    paste_picture(state, picture->rgba, picture->size);
}

}  // namespace editor
