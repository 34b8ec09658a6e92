#pragma once
// Small frames drawn as text for tests, one string per row: '.' is
// transparent and every other character stands for the pixel its legend
// gives. Reading a frame back the same way makes expected pictures readable.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

using Legend = std::map<char, std::uint32_t>;

inline constexpr std::uint32_t opaque_white = 0xFFFFFFFFu;

inline std::vector<std::uint32_t> picture(const std::vector<std::string_view>& rows,
                                          const Legend& legend = {{'#', opaque_white}}) {
    std::vector<std::uint32_t> frame;
    for (std::string_view row : rows)
        for (char c : row) frame.push_back(c == '.' ? 0u : legend.at(c));
    return frame;
}

// The frame as rows of text; a pixel the legend does not name reads '?'.
inline std::vector<std::string> rows_of(std::span<const std::uint32_t> frame, std::uint32_t w,
                                        const Legend& legend = {{'#', opaque_white}}) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (i % w == 0) rows.emplace_back();
        char c = frame[i] == 0 ? '.' : '?';
        for (const auto& [key, value] : legend)
            if (frame[i] == value) c = key;
        rows.back() += c;
    }
    return rows;
}

}  // namespace test_support
