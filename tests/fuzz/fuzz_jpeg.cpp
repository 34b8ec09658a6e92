// The JPEG decoder.

#include "fuzz/fuzz_picture.h"

MORLO_PICTURE_FUZZ_TARGET(jpeg_format)
