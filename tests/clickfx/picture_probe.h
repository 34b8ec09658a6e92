#pragma once
// Looking at rendered click-effect frames: where they are painted, and the
// colour at a point given in units of the reference radius from the centre.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "clickfx/frame_values.h"
#include "clickfx/render.h"

namespace clickfx_test {

inline raster::Pixmap render(ClickEffect kind, float progress, std::uint32_t side = 150,
                             clickfx::Rgb color = clickfx::default_color) {
    auto picture = clickfx::render_click_effect(kind, color, progress, side);
    EXPECT_TRUE(picture.ok());
    return picture ? std::move(*picture) : raster::Pixmap{};
}

inline bool is_empty(const raster::Pixmap& pixmap) {
    const auto& d = pixmap.data();
    return std::all_of(d.begin(), d.end(), [](std::uint8_t b) { return b == 0; });
}

// The smallest box around every painted pixel, in pixels from the centre of
// the picture; none for an empty picture.
struct Box {
    float left, top, right, bottom;
    float half_width() const { return (right - left) / 2; }
    float half_height() const { return (bottom - top) / 2; }
    float mid_x() const { return (left + right) / 2; }
    float mid_y() const { return (top + bottom) / 2; }
    float half_extent() const { return std::max(half_width(), half_height()); }
};

inline std::optional<Box> painted_box(const raster::Pixmap& pixmap) {
    std::optional<Box> box;
    const float c = float(pixmap.width()) / 2;
    for (std::uint32_t y = 0; y < pixmap.height(); ++y)
        for (std::uint32_t x = 0; x < pixmap.width(); ++x) {
            if (pixmap.pixel(x, y).a == 0) continue;
            const float l = float(x) - c, t = float(y) - c, r = l + 1, b = t + 1;
            if (!box) box = Box{l, t, r, b};
            box->left = std::min(box->left, l), box->top = std::min(box->top, t);
            box->right = std::max(box->right, r), box->bottom = std::max(box->bottom, b);
        }
    return box;
}

// The pixel at (dx, dy) · R from the centre (R = 71 at side 150).
inline raster::PremultipliedColor pixel_at(const raster::Pixmap& pixmap, float dx, float dy) {
    const auto v = clickfx::frame_values(0.0f, pixmap.width(), 0);
    return pixmap.pixel(std::uint32_t(v.c + dx * v.R), std::uint32_t(v.c + dy * v.R));
}

// What a kind shows at a progress: nothing, or a painted box centred at
// (mid_x, mid_y) · R whose larger half-side lies between lo · R and hi · R.
struct Extent {
    ClickEffect kind;
    float progress;
    bool empty;
    float mid_x = 0, mid_y = 0, lo = 0, hi = 0;
    float off = 1.5f;  // how far the box centre may lie from (mid_x, mid_y), in pixels
};

inline Extent nothing(ClickEffect kind, float progress = 0.0f) { return {kind, progress, true}; }
inline Extent around(ClickEffect kind, float progress, float lo, float hi, float mid_x = 0, float mid_y = 0,
                     float off = 1.5f) {
    return {kind, progress, false, mid_x, mid_y, lo, hi, off};
}

// Checks each extent at side 150. Boxes are whole pixels, so the half-side
// may be off by 1.
inline void expect_extents(std::initializer_list<Extent> extents) {
    constexpr float R = 71.0f;
    for (const Extent& x : extents) {
        const auto name = clickfx::variant_name(x.kind);
        SCOPED_TRACE(::testing::Message() << name << " at " << x.progress);
        const auto box = painted_box(render(x.kind, x.progress));
        if (x.empty) {
            EXPECT_FALSE(box.has_value());
            continue;
        }
        ASSERT_TRUE(box.has_value());
        EXPECT_NEAR(box->mid_x(), x.mid_x * R, x.off);
        EXPECT_NEAR(box->mid_y(), x.mid_y * R, x.off);
        EXPECT_GE(box->half_extent(), x.lo * R - 1.0f);
        EXPECT_LE(box->half_extent(), x.hi * R + 1.0f);
    }
}

}  // namespace clickfx_test
