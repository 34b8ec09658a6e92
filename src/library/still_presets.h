#pragma once
// The 44 still designs at the end of the gallery, internal to the gallery
// builder.

#include <vector>

#include "library/gallery.h"

namespace library {

// In gallery order. The "Neon" items come dark; the whole-name dark rule is
// the gallery builder's.
std::vector<GalleryItem> still_presets();

}  // namespace library
