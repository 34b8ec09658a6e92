// The ICO decoder.

#include "fuzz/fuzz_picture.h"

MORLO_PICTURE_FUZZ_TARGET(ico_format)
