#pragma once
// Picture files into decoded frames, the format chosen by the file's name.

#include <filesystem>
#include <vector>

#include "base/result.h"
#include "render/image/decoded_frame.h"

namespace render {

// A ".gif" (any letter case) decodes every frame, thinned to 64, with their
// delays; any other extension names a still format (PNG, JPEG, BMP, WebP,
// ICO) whose signature the file must carry. Errors: "Couldn't open image: {}"
// or, from the GIF decoder, "Couldn't read GIF: {}".
morlo::Result<std::vector<DecodedFrame>> decode_image_file(const std::filesystem::path& path);

}  // namespace render
