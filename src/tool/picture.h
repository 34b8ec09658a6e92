#pragma once
// Straight-alpha RGBA pictures for the tool's output: PNG files and contact
// sheets (cells on a checkerboard with a caption under each).

#include <cstdint>
#include <string>
#include <vector>

#include "render/frame/frame.h"

namespace tool {

struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha

    Picture() = default;
    Picture(std::uint32_t w, std::uint32_t h) : width(w), height(h), rgba(std::size_t(w) * h * 4, 0) {}
};

bool write_png(const std::string& path, std::uint32_t width, std::uint32_t height,
               const std::vector<std::uint8_t>& rgba);

// A Windows icon file holding each picture as PNG (sides up to 256).
bool write_ico(const std::string& path, const std::vector<Picture>& pictures);

enum class Backdrop { Checker, Dark, Light };

// One cell of a contact sheet: a set of frames and a caption.
struct SheetCell {
    std::string caption;
    std::vector<render::Frame> frames;  // drawn side by side
    Backdrop backdrop = Backdrop::Checker;
};

// Lays the cells out in rows of `columns`, each picture over a checkerboard,
// the caption under it, and returns the sheet (opaque).
Picture contact_sheet(const std::vector<SheetCell>& cells, int columns);

}  // namespace tool
