// The PNG decoder.

#include "fuzz/fuzz_picture.h"

MORLO_PICTURE_FUZZ_TARGET(png_format)
