#pragma once
// Unicode text rules of the library search, the same on every system: UTF-8
// read as the Unicode standard recommends (each maximal ill-formed part is
// one U+FFFD), the White_Space property, and the full lower-case mapping
// with the final-sigma rule and no language's own rules.

#include <string>
#include <string_view>

namespace app::unicode {

// One character read from `text` at `at`, which moves past it. An ill-formed
// sequence reads as U+FFFD and `at` moves past its maximal part.
char32_t next_char(std::string_view text, std::size_t& at);

bool is_white_space(char32_t c);

// `text` with every character lower-cased; ill-formed sequences become U+FFFD.
std::string lower_case(std::string_view text);

}  // namespace app::unicode
