#pragma once
// Where a cursor image may come from. A design keeps its image's path and
// opens it at every preview and at every sign-in, so a path that reaches
// another machine or a device is refused before anything opens it.

#include <filesystem>

#include "base/result.h"

namespace app {

// Fails for a network share ("\\host\share\…", also written with "/") and
// for the device and object namespaces ("\\.\…", "\\?\…", "\??\…"); every
// other path passes as it is. Judged on the text alone, the same on every
// system, since design files travel between machines.
morlo::Status check_image_location(const std::filesystem::path& path);

}  // namespace app
