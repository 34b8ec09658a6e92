// The WEBP decoder.

#include "fuzz/fuzz_picture.h"

MORLO_PICTURE_FUZZ_TARGET(webp_format)
