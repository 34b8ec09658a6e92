#pragma once
// Path builders used only by the Retro Desktop designs (Floppy Disk and
// Translucent Teal), in design units.

#include "raster/path.h"

namespace packs {

// An open zigzag imitating a handwritten line: from (0.17, y) in eight equal
// steps in x to x_end, alternately 0.008 below and above y.
raster::Path scribble_path(float y, float x_end);

// The diskette's sliding shutter: the outer rectangle clockwise on screen and
// the hole (slot_left + 0.02, slot_top)–(slot_right + 0.02, slot_bottom) the
// other way round, so a non-zero fill leaves the hole empty.
raster::Path shutter_path(float left, float top, float right, float bottom, float slot_left, float slot_top,
                          float slot_bottom, float slot_right);

// The glossy reflection on the upper left of Translucent Teal's arrow.
raster::Path gloss_highlight_path();

}  // namespace packs
