#pragma once
// Where an imported picture should click, and what the UI learns about a
// picture the user has just picked.

#include <array>
#include <filesystem>

#include "base/result.h"
#include "render/image/decoded_frame.h"

namespace render {

// A click point as fractions (x, y) of the picture's width and height.
using ClickPoint = std::array<float, 2>;

// The opaque pixel (alpha above 140) nearest the top-left corner in
// proportion to the picture's size (smallest x / width + y / height; the first
// in reading order among equals): the tip of an arrow-like picture. (0, 0)
// when nothing is opaque.
ClickPoint click_point_of(const DecodedFrame& frame);

// click_point_of the first frame of the file, loaded through the cache with
// the given cut-out flag.
morlo::Result<ClickPoint> find_click_point(const std::filesystem::path& path, bool cutout);

struct ImageInspection {
    bool cutout = false;      // a plain background was found: cut it away
    ClickPoint click_point{};  // found on the picture with that background gone
};

// Decodes the file directly (not through the cache) to look for a background,
// then finds the click point with the background cut away when there is one.
morlo::Result<ImageInspection> inspect_image(const std::filesystem::path& path);

}  // namespace render
