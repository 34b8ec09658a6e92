#pragma once
// The drawing schemes, one entry per category. Each draws the kind's frame
// for the working values onto a fresh transparent picture.

#include "clickfx/frame_values.h"
#include "config/click_effect.h"
#include "raster/pixmap.h"

namespace clickfx {

void draw_ripple(raster::Pixmap& pixmap, ClickEffect kind, const FrameValues& v);
void draw_burst(raster::Pixmap& pixmap, ClickEffect kind, const FrameValues& v);
void draw_sparkle(raster::Pixmap& pixmap, ClickEffect kind, const FrameValues& v);
void draw_shape(raster::Pixmap& pixmap, ClickEffect kind, const FrameValues& v);
void draw_nature(raster::Pixmap& pixmap, ClickEffect kind, const FrameValues& v);
void draw_tech(raster::Pixmap& pixmap, ClickEffect kind, const FrameValues& v);
void draw_fun(raster::Pixmap& pixmap, ClickEffect kind, const FrameValues& v);

}  // namespace clickfx
