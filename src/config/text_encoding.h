#pragma once
// UTF-8 checks and the text form of file-system paths in the JSON files.

#include <filesystem>
#include <string_view>

#include "base/utf8.h"
#include "platform/path_text.h"

namespace config {

using morlo::append_utf8;
using morlo::is_utf8;

// What a path is made of is the system's, so the door gives its text form.
using platform::path_to_utf8;
using platform::path_to_utf8_lossy;

// The path named by UTF-8 text.
std::filesystem::path path_from_utf8(std::string_view text);

}  // namespace config
