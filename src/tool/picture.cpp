/*
 * Turns straight-alpha RGBA buffers into files and composed pictures: write_png saves one buffer,
 * write_ico packs several pictures as PNGs into one icon file, and contact_sheet lays out rendered
 * frames in a grid with captions. The drawing helpers all go through put, which clips to the
 * picture and blends each source pixel over what is already there, always leaving the result
 * opaque. For that reason contact_sheet fills the whole background first, then each cell's
 * backdrop, then the frames, then the caption text.
 */
#include "tool/picture.h"

#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>

namespace tool {

bool write_png(const std::string& path, std::uint32_t width, std::uint32_t height,
               const std::vector<std::uint8_t>& rgba) {
    // Four channels and a row stride of width * 4 bytes; stbi_write_png returns nonzero on
    // success, which becomes true here.
    return stbi_write_png(path.c_str(), int(width), int(height), 4, rgba.data(), int(width * 4)) != 0;
}

// The whole file is built in memory first, so a picture that fails the size check or PNG encoding
// returns false before any file is opened.
bool write_ico(const std::string& path, const std::vector<Picture>& pictures) {
    // Header (reserved, type 1 = icon, count), one 16-byte entry per picture,
    // then the PNGs; all numbers little-endian. A side of 256 is written 0.
    std::vector<std::uint8_t> out;
    // Low byte first: 0x1234 appends 0x34 then 0x12.
    const auto u16 = [&](std::uint32_t v) { out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); };
    // Lower 16 bits first, keeping the whole 32-bit value little-endian.
    const auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
    std::vector<std::vector<std::uint8_t>> pngs;
    for (const Picture& pic : pictures) {
        // The icon entry has one byte per side, so 256 is the largest side it can hold; a side of
        // zero is also refused.
        if (pic.width == 0 || pic.width > 256 || pic.height == 0 || pic.height > 256) return false;
        std::vector<std::uint8_t>& png = pngs.emplace_back();
        // A captureless lambda converts to the plain callback stb expects, and the target vector
        // arrives through the context pointer.
        const auto append = [](void* context, void* data, int size) {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            static_cast<std::vector<std::uint8_t>*>(context)->insert(
                static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
        };
        if (!stbi_write_png_to_func(append, &png, int(pic.width), int(pic.height), 4, pic.rgba.data(),
                                    int(pic.width * 4)))
            return false;
    }
    u16(0);
    u16(1);
    u16(std::uint32_t(pictures.size()));
    // Image data starts after the 6-byte header and all entries; with 2 pictures the first PNG
    // sits at offset 38, the next at 38 plus the first PNG's size.
    std::uint32_t offset = 6 + 16 * std::uint32_t(pictures.size());
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        // Masking writes 256 as 0, and keeps every other allowed side unchanged.
        out.push_back(std::uint8_t(pictures[k].width & 0xFF));
        out.push_back(std::uint8_t(pictures[k].height & 0xFF));
        out.push_back(0);  // no palette
        out.push_back(0);
        u16(1);   // planes
        u16(32);  // bits per pixel
        u32(std::uint32_t(pngs[k].size()));
        u32(offset);
        offset += std::uint32_t(pngs[k].size());
    }
    for (const auto& png : pngs) out.insert(out.end(), png.begin(), png.end());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    // The fwrite result is taken before fclose runs, and the file only counts as written if both
    // succeed, so a failure while flushing on close is also reported.
    const bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && written;
}

namespace {

constexpr int pad = 8;
constexpr int caption_height = 16;

// Pixels outside the picture are skipped silently, so callers may draw frames or text that run
// past an edge.
void put(Picture& pic, int x, int y, const std::uint8_t c[4]) {
    if (x < 0 || y < 0 || x >= int(pic.width) || y >= int(pic.height)) return;
    std::uint8_t* p = &pic.rgba[(std::size_t(y) * pic.width + x) * 4];
    // Source-over onto an opaque background.
    int a = c[3];
    // The destination is treated as opaque and its alpha is ignored; adding 127 rounds, e.g. c =
    // 255, a = 128 over p = 0 gives 32767 / 255 = 128.
    for (int k = 0; k < 3; ++k) p[k] = std::uint8_t((c[k] * a + p[k] * (255 - a) + 127) / 255);
    p[3] = 255;
}

void fill_rect(Picture& pic, int x0, int y0, int w, int h, const std::uint8_t c[4]) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) put(pic, x, y, c);
}

// Squares are 6 pixels on a side and start at the cell's own corner, so every cell's pattern lines
// up the same way.
void checkerboard(Picture& pic, int x0, int y0, int w, int h) {
    const std::uint8_t light[4] = {204, 204, 204, 255}, dark[4] = {153, 153, 153, 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(pic, x0 + x, y0 + y, ((x / 6 + y / 6) % 2) ? dark : light);
}

// Frame pixels are used as straight-alpha sources, so translucent parts of a frame show the
// backdrop through them.
void draw_frame(Picture& pic, int x0, int y0, const render::Frame& f) {
    for (std::uint32_t y = 0; y < f.height; ++y)
        for (std::uint32_t x = 0; x < f.width; ++x)
            put(pic, x0 + int(x), y0 + int(y), &f.rgba[(std::size_t(y) * f.width + x) * 4]);
}

void draw_text(Picture& pic, int x0, int y0, const std::string& text) {
    static char buffer[60000];
    // Text is laid out at the origin and shifted by x0, y0 when filled; the return value is the
    // number of quads written into the buffer.
    int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof buffer);
    const std::uint8_t ink[4] = {235, 235, 235, 255};
    const float* v = reinterpret_cast<const float*>(buffer);
    // Each quad takes 16 float-sized slots, so v moves 16 slots per quad.
    for (int q = 0; q < quads; ++q, v += 16) {
        // Each vertex is x, y, z, colour (4 floats); a quad is 4 vertices.
        int x1 = int(v[0]), y1 = int(v[1]), x2 = int(v[8]), y2 = int(v[9]);
        // Vertex 0 is one corner of the quad and vertex 2 (slots 8 and 9) is the opposite one, so
        // their difference gives the rectangle's size.
        fill_rect(pic, x0 + x1, y0 + y1, x2 - x1, y2 - y1, ink);
    }
}

}  // namespace

Picture contact_sheet(const std::vector<SheetCell>& cells, int columns) {
    // Zero or negative columns becomes one column.
    columns = std::max(1, columns);
    // Every cell is as large as the largest one.
    int cell_w = 60, cell_h = 0;
    for (const auto& c : cells) {
        int w = 0, h = 0;
        for (const auto& f : c.frames) {
            // Every frame adds 2 pixels of gap, the last one included; a cell with no frames keeps
            // width 0 and height 0, so only its caption and the 60-pixel floor size it.
            w += int(f.width) + 2;
            h = std::max(h, int(f.height));
        }
        cell_w = std::max({cell_w, w, stb_easy_font_width(const_cast<char*>(c.caption.c_str()))});
        cell_h = std::max(cell_h, h);
    }
    // Rounds up: 7 cells in 3 columns make 3 rows; no cells make 0 rows and a sheet only 2 * pad
    // tall.
    const int rows = (int(cells.size()) + columns - 1) / columns;
    const int step_x = cell_w + pad, step_y = cell_h + caption_height + pad;
    // With cell_w 100 and 3 columns the sheet is 3 * 108 + 8 = 332 pixels wide.
    Picture sheet(std::uint32_t(columns * step_x + pad), std::uint32_t(rows * step_y + pad));
    const std::uint8_t background[4] = {32, 32, 36, 255};
    fill_rect(sheet, 0, 0, int(sheet.width), int(sheet.height), background);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int x = pad + int(i % columns) * step_x, y = pad + int(i / columns) * step_y;
        if (cells[i].backdrop == Backdrop::Checker) {
            checkerboard(sheet, x, y, cell_w, cell_h);
        } else {
            const std::uint8_t dark[4] = {18, 18, 20, 255}, light[4] = {238, 238, 240, 255};
            fill_rect(sheet, x, y, cell_w, cell_h, cells[i].backdrop == Backdrop::Dark ? dark : light);
        }
        int fx = x;
        for (const auto& f : cells[i].frames) {
            draw_frame(sheet, fx, y, f);
            fx += int(f.width) + 2;
        }
        // The caption starts 3 pixels below the cell, inside the caption_height band reserved by
        // step_y.
        draw_text(sheet, x, y + cell_h + 3, cells[i].caption);
    }
    return sheet;
}

}  // namespace tool
