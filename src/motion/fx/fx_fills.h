#pragma once
// The inside of a composed effect's form, painted pixel by pixel:
// fx::paint_fill, declared with the other layers in fx_parts.h. It reads
// palette colours 0 … 5, the field's coverage and inside distance, and
// writes only covered pixels.

#include "motion/fx/fx_parts.h"
