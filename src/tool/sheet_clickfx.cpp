// The click-effect sheet: one row per kind in kind order, one column per
// progress 0.1, 0.3, 0.5, 0.7 and 0.9, each cell exactly the rendered
// picture (straight alpha), touching, on a transparent background.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "clickfx/render.h"
#include "render/frame/frame.h"
#include "tool/commands.h"
#include "tool/picture.h"

namespace tool {
namespace {

// One sheet column per value, in this order from left to right.
constexpr std::array<float, 5> sheet_progress{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};

// The largest cell side the sheet takes: 57 rows of it stay a picture a
// viewer can open.
constexpr unsigned long max_side = 1024;

bool parse_color(const std::string& text, clickfx::Rgb& color) {
    // Exactly six hex digits are required, so strtoul cannot stop early or take a sign or prefix;
    // "ff8000" gives red 255, green 128, blue 0.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    const unsigned long v = std::strtoul(text.c_str(), nullptr, 16);
    color = clickfx::rgb(std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v));
    return true;
}

bool parse_side(const std::string& text, std::uint32_t& side) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str(), &end, 10);
    // The minus check is needed because strtoul accepts "-1" and wraps it to a huge value; an
    // empty string, trailing characters, 0 and anything over max_side are rejected too.
    if (text.empty() || *end != '\0' || text[0] == '-' || v < 1 || v > max_side) return false;
    side = std::uint32_t(v);
    return true;
}

}  // namespace

int sheet_clickfx(Args args) {
    std::string out;
    std::uint32_t side = 150;
    clickfx::Rgb color = clickfx::default_color;
    bool ok = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool has_value = i + 1 < args.size();
        // Every flag needs a value; a trailing flag without one falls to the last branch and makes
        // the arguments invalid.
        if (args[i] == "--out" && has_value) out = args[++i];
        else if (args[i] == "--side" && has_value) ok = parse_side(args[++i], side) && ok;
        else if (args[i] == "--color" && has_value) ok = parse_color(args[++i], color) && ok;
        else if (args[i] != "clickfx") ok = false;
    }
    if (out.empty() || !ok) {
        std::fprintf(stderr, "usage: morlo-tool sheet clickfx --out FILE.png [--side S (1 to %lu)] [--color RRGGBB]\n",
                     max_side);
        return 2;
    }
    const std::uint32_t columns = sheet_progress.size();
    // The Picture constructor zeroes every byte, so any pixel the effects leave empty stays fully
    // transparent.
    Picture sheet(columns * side, std::uint32_t(clickfx::kind_count) * side);
    for (int k = 0; k < clickfx::kind_count; ++k) {
        for (std::uint32_t j = 0; j < columns; ++j) {
            // Any failed render stops the command before anything is written.
            auto picture = clickfx::render_click_effect(static_cast<ClickEffect>(k), color, sheet_progress[j], side);
            if (!picture) {
                std::fprintf(stderr, "%s\n", picture.error().c_str());
                return 1;
            }
            // The effect arrives premultiplied and is converted to straight alpha, which write_png
            // expects; the hotspot arguments are unused here and set to 0.
            const auto cell = render::Frame::from_premultiplied(side, side, picture->take_data(), 0.0f, 0.0f);
            for (std::uint32_t y = 0; y < side; ++y) {
                // Index of the cell's row y in pixels: with side 150, kind 1, column 2 and y = 0
                // it is 150 * 750 + 300 = 112800.
                const std::size_t row = (std::size_t(k) * side + y) * sheet.width + std::size_t(j) * side;
                // Each cell row is copied whole and cells touch, with no gap or blending.
                std::memcpy(&sheet.rgba[row * 4], &cell.rgba[std::size_t(y) * side * 4], std::size_t(side) * 4);
            }
        }
    }
    if (!write_png(out, sheet.width, sheet.height, sheet.rgba)) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

}  // namespace tool
