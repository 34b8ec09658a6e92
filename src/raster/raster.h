#pragma once
// The whole rasteriser layer in one include, for code that draws.

#include "raster/color.h"
#include "raster/draw_pixmap.h"
#include "raster/fill.h"
#include "raster/mask.h"
#include "raster/paint.h"
#include "raster/path.h"
#include "raster/pixmap.h"
#include "raster/stroke.h"
#include "raster/transform.h"
