#pragma once
// The last decoded picture file, shared by every thread that renders.

#include <filesystem>

#include "base/result.h"
#include "render/image/decoded_frame.h"

namespace render {

// The frames of the file, with the background cut away when `cutout` is set
// and the first frame shows one. One process-wide entry, keyed on the path,
// the cut-out flag and the file's modification time and size, so a file
// replaced in place is decoded afresh. The lock is held only to compare and to
// store; two threads that miss at once both decode and the later store wins.
// Errors are not kept: the next request tries the file again.
morlo::Result<DecodedFrames> load_image_cached(const std::filesystem::path& path, bool cutout);

}  // namespace render
