/*
 * Turns a source into a design: pixel art, or an image the user picked that is copied into the
 * settings folder. Each path resets the look to the same defaults. Helpers compare a design with
 * the gallery's presets and name an image for display. A hue is derived from a frame's colourful
 * pixels, and from it a pastel click colour is built. A UTF-8 text counts as blank when it holds
 * only white space.
 */
#include "main/design_actions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include "base/numbers.h"
#include "clickfx/colors.h"
#include "config/settings.h"
#include "config/text_encoding.h"
#include "render/image/click_point.h"
#include "main/image_location.h"
#include "platform/platform.h"

namespace app {
namespace {

// The look every fresh design starts from, apart from what shows it.
void reset_look(config::CursorConfig& d) {
    // Shape, size, art and image fields are left alone. Each caller sets those itself.
    d.rotation = 0;
    d.fill = {255, 255, 255, 255};
    d.gradient = false;
    d.fill2 = {200, 200, 200, 255};
    d.outline = {0, 0, 0, 255};
    d.outline_width = 1.5f;
    d.thickness = 0.18f;
    d.shadow = true;
    d.shadow_opacity = 0.35f;
    d.glow = false;
    d.glow_color = {0, 240, 255, 255};
    d.glow_size = 10;
    d.motion.reset();
    d.anim.reset();
    d.anim_speed = 1;
    d.anim_hue = 0;
}

// Whether the path lies inside the folder: its leading components are the
// folder's.
bool lies_in(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Compares lexically normalised paths component by component. The file system is not
    // consulted.
    const auto p = path.lexically_normal();
    auto f = folder.lexically_normal();
    // A trailing separator leaves an empty last component, which is dropped. For example,
    // "a/images/" becomes "a/images".
    if (!f.has_filename()) f = f.parent_path();
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi, ++pi) {
        if (pi == p.end() || *pi != *fi) return false;
    }
    // At least one component must remain after the folder's, so the folder itself is not inside
    // itself.
    return pi != p.end();
}

float linear_light(std::uint8_t c) {
    const float v = static_cast<float>(c);
    // The sRGB decoding curve, with its constants scaled for byte input from 0 to 255.
    return v <= 10.0f ? v / 3294.6f : std::pow((v + 14.025f) / 269.025f, 2.4f);
}

using morlo::fract_floor;

// Into [0, 1): a value that rounds up to 1 becomes 0.
float turns(float v) {
    float t = fract_floor(v);
    // Guards against a fraction that rounds up to exactly 1.
    return t >= 1.0f ? 0.0f : t;
}

// Code points of Unicode's White_Space property.
bool is_space(char32_t c) {
    // Code points tested against the standard's list.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

config::CursorConfig design_from_art(const config::PixelArt& art, const std::optional<config::PixelArt>& replacement) {
    config::CursorConfig d;
    if (art.smooth) {
        d.size = 48;
    } else {
        const std::uint32_t larger = std::max(art.w, art.h);
        // Small pixel art is doubled. For example, 16×20 becomes 40 while 32×32 stays 32. Smooth
        // art is always 48.
        d.size = static_cast<float>(larger <= 24 ? larger * 2 : larger);
    }
    // The size comes from `art`, while the art stored is the replacement when one is given.
    d.art = replacement ? *replacement : art;
    d.shape = config::Shape::Arrow;
    reset_look(d);
    d.image_path.reset();
    d.image_hotspot = {0, 0};
    d.image_cutout = false;
    return d;
}

bool same_as_preset(const config::CursorConfig& preset, const config::CursorConfig& design) {
    // Fields the user may change without leaving the preset are copied from the design before the
    // comparison.
    config::CursorConfig copy = preset;
    copy.size = design.size;
    copy.anim_speed = design.anim_speed;
    copy.anim_hue = design.anim_hue;
    copy.image_path = design.image_path;
    return copy == design;
}

std::optional<std::size_t> find_gallery_item(const std::vector<library::GalleryItem>& gallery,
                                             const config::CursorConfig& design) {
    for (std::size_t i = 0; i < gallery.size(); ++i)
        if (same_as_preset(gallery[i].config, design)) return i;
    return std::nullopt;
}

morlo::Status store_image(config::CursorConfig& design, const std::filesystem::path& path,
                          std::chrono::system_clock::time_point now) {
    // Before anything opens it.
    if (auto local = check_image_location(path); !local) return local;
    auto inspection = render::inspect_image(path);
    if (!inspection) return std::move(inspection).take_error();

    std::filesystem::path used = path;
    // Without a settings folder the picked path is used as it is.
    if (auto dir = config::settings_dir()) {
        const auto images = *dir / "images";
        // An image already in the images folder is not copied again.
        if (!lies_in(path, images)) {
            std::error_code ec;
            std::filesystem::create_directories(images, ec);
            if (ec) return morlo::fail(platform::os_error_text(ec));
            const auto since = now.time_since_epoch();
            // A clock before the epoch gives 0 seconds. The copy's name starts with the seconds
            // and a hyphen, for example "12345-cat.png".
            const long long seconds =
                since.count() < 0 ? 0 : std::chrono::duration_cast<std::chrono::seconds>(since).count();
            const std::string own = path.has_filename() ? path.filename().string() : std::string("image.png");
            const auto copy = images / (std::to_string(seconds) + "-" + own);
            std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
            if (ec) return morlo::fail("Couldn't copy the image: " + platform::os_error_text(ec));
            used = copy;
        }
    }

    const bool was_image = design.shape == config::Shape::Image;
    design.shape = config::Shape::Image;
    design.image_path = used;
    design.image_hotspot = inspection->click_point;
    design.image_cutout = inspection->cutout;
    // Size is reset only when the design was not already an image.
    if (!was_image) design.size = 48;
    design.art.reset();
    reset_look(design);
    return {};
}

std::string image_shown_name(const std::optional<std::filesystem::path>& image_path) {
    if (!image_path || !image_path->has_filename()) return "No image yet";
    const std::string name = config::path_to_utf8_lossy(image_path->filename());
    const auto hyphen = name.find('-');
    // Drops everything up to the first hyphen, so "12345-cat.png" shows as "cat.png".
    return hyphen == std::string::npos ? name : name.substr(hyphen + 1);
}

std::optional<float> mean_hue(const render::Frame& frame) {
    float x = 0, y = 0, sum = 0;
    const std::size_t pixels = frame.rgba.size() / 4;
    // Samples every third pixel. A pixel must be at least half opaque and, in linear light, have
    // value ≥ 0.25 and saturation ≥ 0.3.
    for (std::size_t i = 0; i < pixels; i += 3) {
        const std::uint8_t* p = &frame.rgba[i * 4];
        if (p[3] < 128) continue;
        const float r = linear_light(p[0]), g = linear_light(p[1]), b = linear_light(p[2]);
        const float largest = std::max({r, g, b});
        const float smallest = std::min({r, g, b});
        const float v = largest;
        const float s = largest == 0.0f ? 0.0f : 1.0f - smallest / largest;
        if (v < 0.25f || s < 0.3f) continue;
        float h = 0;
        if (largest != smallest) {
            const float d = 6.0f * (largest - smallest);
            if (r == largest) h = (g - b) / d;
            else if (g == largest) h = (b - r) / d + 1.0f / 3.0f;
            else h = (r - g) / d + 2.0f / 3.0f;
        }
        // Each hue is weighted by saturation times value and added as a vector on the circle, so
        // hues near red average across the wrap.
        const float w = s * v;
        // Adding 1 lifts the negative hues of the red sector into [0, 1).
        const float angle = morlo::two_pi * fract_floor(h + 1.0f);
        x += w * std::cos(angle);
        y += w * std::sin(angle);
        sum += w;
    }
    // Returns nothing when the total weight is at most 4, or when the mean vector's length over
    // the weight is at most 0.25, meaning the hues are too spread out. A NaN also fails these
    // tests.
    if (!(sum > 4.0f) || !(std::sqrt(x * x + y * y) / sum > 0.25f)) return std::nullopt;
    return turns(std::atan2(y, x) / morlo::two_pi);
}

std::optional<float> preview_hue(const render::Frame& first_frame, float anim_hue) {
    auto hue = mean_hue(first_frame);
    if (!hue) return std::nullopt;
    // Removes the design's hue shift, given in degrees, to get the frame's own hue.
    return turns(*hue - anim_hue / 360.0f);
}

std::uint8_t encode_srgb(float c) {
    float v;
    // The sRGB encoding curve, scaled to bytes. Input that is not positive, NaN included, gives 0.
    if (!(c > 0.0f)) v = 0;
    else if (c <= 0.0031308f) v = 3294.6f * c;
    else if (c <= 1.0f) v = 269.025f * std::pow(c, 1.0f / 2.4f) - 14.025f;
    else v = 255;
    v = std::clamp(v, 0.0f, 255.0f);
    return static_cast<std::uint8_t>(std::floor(v + 0.5f));
}

std::array<std::uint8_t, 3> click_color(std::optional<float> hue, float anim_hue) {
    if (!hue)
        return {clickfx::red(clickfx::default_color), clickfx::green(clickfx::default_color),
                clickfx::blue(clickfx::default_color)};
    // Shifts the hue by the design's degrees and builds an HSV colour with value 1 and saturation
    // 0.72. For example, hue 0 gives linear (1, 0.28, 0.28), which is then encoded.
    const float h = turns(anim_hue / 360.0f + *hue);
    const float scaled = 6.0f * h;
    const float whole = std::floor(scaled);
    // The modulo keeps the sector in 0–5.
    const int sector = static_cast<int>(whole) % 6;
    const float f = scaled - whole;
    const float p = 0.28f, q = 1.0f - 0.72f * f, t = 1.0f - 0.72f * (1.0f - f);
    float r = 1, g = 1, b = 1;
    switch (sector) {
        case 0: r = 1, g = t, b = p; break;
        case 1: r = q, g = 1, b = p; break;
        case 2: r = p, g = 1, b = t; break;
        case 3: r = p, g = q, b = 1; break;
        case 4: r = t, g = p, b = 1; break;
        default: r = 1, g = p, b = q; break;
    }
    return {encode_srgb(r), encode_srgb(g), encode_srgb(b)};
}

bool is_blank(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t c = lead;
        std::size_t len = 1;
        // Decodes UTF-8 by its lead byte only. Continuation bytes are not checked.
        if (lead >= 0xF0) len = 4, c = lead & 0x07;
        else if (lead >= 0xE0) len = 3, c = lead & 0x0F;
        else if (lead >= 0xC0) len = 2, c = lead & 0x1F;
        // A sequence cut off by the end of the text is not blank. An empty text is blank.
        if (i + len > text.size()) return false;
        for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (!is_space(c)) return false;
        i += len;
    }
    return true;
}

}  // namespace app
