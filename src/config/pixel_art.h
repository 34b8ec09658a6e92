#pragma once
// PixelArt: a cursor the user drew in the editor, pixel art or a smooth
// drawing, with one or more frames.
//
// A frame lists pixels row by row from the top, pixel (x, y) at y·w + x. A
// pixel is a 32-bit value whose bytes, lowest first, are r, g, b, a (straight
// alpha). In JSON each frame is a string of two lowercase hex digits per
// byte, eight per pixel ("ff0000ff" is opaque red).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "config/json_fwd.h"
#include "config/pixel_frame.h"

namespace config {

// A default-constructed PixelArt has no id and no frames; new_art and
// new_drawing make usable ones.
// The most frames a picture may have, and so the most pixels over all its
// frames: 256 frames of 256 × 256. The renderer refuses more, before anything
// is drawn or written; the editor stops adding frames there.
inline constexpr std::size_t max_art_frames = 256;
inline constexpr std::uint64_t max_art_pixels = std::uint64_t(max_art_frames) * 256 * 256;

struct PixelArt {
    std::string id;
    std::string name = "My cursor";
    std::uint32_t w = 16;
    std::uint32_t h = 16;
    std::array<std::uint32_t, 2> hotspot{0, 0};  // pixel column and row
    std::uint32_t frame_ms = 100;
    bool smooth = false;  // a drawing, scaled smoothly; else hard-edged pixel art
    std::vector<PixelFrame> frames;

    // A blank w × h picture: id "c{nanoseconds since 1970}", "My cursor", one
    // transparent frame.
    static PixelArt new_art(std::uint32_t w, std::uint32_t h);
    // A blank square drawing: "My drawing", smooth.
    static PixelArt new_drawing(std::uint32_t size);

    // 1 ≤ w, h ≤ 256, at least one frame, every frame w × h pixels. Readers do
    // not check it; whatever takes a picture into use does.
    bool is_valid() const;

    // Every field, the id and the name included, and every pixel.
    bool eq(const PixelArt& other) const { return *this == other; }
    bool operator==(const PixelArt&) const = default;

    void serialize(JsonWriter& w) const;
    std::string serialize_compact() const;
    std::string serialize_pretty() const;
    // Fields left out take the values of one new_art(16, 16).
    static bool deserialize(JsonReader& r, PixelArt& out);
};

// Where a frame of `art` holds the same pixels as the frame at the same
// place in `with` (both arts of one size), it takes `with`'s buffer, so that
// the two arts keep those pixels once. Nothing visible changes.
void share_equal_frames(PixelArt& art, const PixelArt& with);

std::vector<std::string> frames_to_hex(const std::vector<PixelFrame>& frames);
std::string frame_to_hex(const PixelFrame& frame);

// Two hex digits per byte (either case; an odd last digit stands alone, a
// leading "+" is allowed), four bytes per pixel, a short last pixel dropped.
// Fails with "invalid digit found in string".
morlo::Result<PixelFrame> frame_from_hex(std::string_view text);

// A whole text holding one PixelArt and nothing after it but whitespace.
morlo::Result<PixelArt> pixel_art_from_json(std::string_view text);

}  // namespace config
