// The GIF decoder.

#include "fuzz/fuzz_picture.h"

MORLO_PICTURE_FUZZ_TARGET(gif_format)
