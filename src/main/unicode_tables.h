#pragma once
// The Unicode data the search's text rules need, written at build time from
// Debian's Unicode data (cmake/unicode_case.cmake).

#include <cstddef>

namespace app::unicode {

struct LowerMapping {
    char32_t code;
    char32_t lower;
};

struct SpecialLower {
    char32_t code;
    char32_t lower[3];  // unused places are 0
};

// Inclusive.
struct Range {
    char32_t first;
    char32_t last;
};

extern const LowerMapping lower[];
extern const std::size_t lower_size;
extern const SpecialLower special_lower[];
extern const std::size_t special_lower_size;
extern const Range cased[];
extern const std::size_t cased_size;
extern const Range case_ignorable[];
extern const std::size_t case_ignorable_size;
extern const Range white_space[];
extern const std::size_t white_space_size;

}  // namespace app::unicode
