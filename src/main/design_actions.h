#pragma once
// The rules behind the design actions, apart from the state they change:
// the design a pixel art shows, when a design counts as a gallery item, how
// an image becomes the design, and the colour click effects play in.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "config/cursor_config.h"
#include "config/pixel_art.h"
#include "library/gallery.h"
#include "render/frame/frame.h"

namespace app {

// The design that shows the art (or the replacement, sized by the art): a
// drawing at 48, pixel art at its larger side, doubled up to 24.
config::CursorConfig design_from_art(const config::PixelArt& art,
                                     const std::optional<config::PixelArt>& replacement = std::nullopt);

// Equal once the design's size, speed, hue and image path are put into the
// preset.
bool same_as_preset(const config::CursorConfig& preset, const config::CursorConfig& design);

// The first gallery item the design counts as.
std::optional<std::size_t> find_gallery_item(const std::vector<library::GalleryItem>& gallery,
                                             const config::CursorConfig& design);

// Copies the image into the settings folder's "images" folder (unless it lies
// there already) and makes the design an image design with the suggested
// click point and cut-out. `now` names the copy. An image on a network
// share or a device is refused before it is opened. On failure the design
// is untouched.
morlo::Status store_image(config::CursorConfig& design, const std::filesystem::path& path,
                          std::chrono::system_clock::time_point now);

// The picture's name as "Your image" shows it: the file name with the
// seconds prefix of a stored copy ("1700000000-cat.png") dropped, that is
// the part after the first "-"; "No image yet" without a path or file name.
std::string image_shown_name(const std::optional<std::filesystem::path>& image_path);

// The mean hue of a frame in turns [0, 1), from every third pixel that is
// opaque enough, bright and saturated, weighted by saturation × value; none
// when too little colour agrees.
std::optional<float> mean_hue(const render::Frame& frame);

// What the preview keeps: the mean hue less the design's hue setting.
std::optional<float> preview_hue(const render::Frame& first_frame, float anim_hue);

// The click colour for a preview's hue, r, g, b; the click effects' own
// default without a hue.
std::array<std::uint8_t, 3> click_color(std::optional<float> preview_hue, float anim_hue);

// One linear-light channel to 8-bit sRGB.
std::uint8_t encode_srgb(float linear);

// Empty or only white space (Unicode's, not only ASCII's).
bool is_blank(std::string_view text);

}  // namespace app
