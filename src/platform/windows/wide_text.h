#pragma once
// Conversions between the program's UTF-8 text and the system's UTF-16.

#include <string>
#include <string_view>

namespace platform::win {

std::string to_utf8(std::wstring_view text);
std::wstring to_wide(std::string_view text);

}  // namespace platform::win
