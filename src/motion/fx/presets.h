#pragma once
// The named effect presets: ready-made combinations of the six parts that the
// built-in gallery shows, each filed under a category.

#include <cstdint>
#include <string_view>
#include <vector>

#include "config/fx.h"

namespace fx {

inline constexpr int preset_count = 363;
inline constexpr int category_count = 16;

// Preset categories, 0 … 15. The gallery turns each into one collection; the
// value is what a preset stores, so the order is fixed.
namespace category {
inline constexpr std::uint8_t Fire = 0;
inline constexpr std::uint8_t Dark = 1;
inline constexpr std::uint8_t Cosmic = 2;
inline constexpr std::uint8_t Elements = 3;
inline constexpr std::uint8_t Tech = 4;
inline constexpr std::uint8_t Neon = 5;
inline constexpr std::uint8_t Cute = 6;
inline constexpr std::uint8_t Weapons = 7;
inline constexpr std::uint8_t Anime = 8;
inline constexpr std::uint8_t Gaming = 9;
inline constexpr std::uint8_t Magic = 10;
inline constexpr std::uint8_t Animals = 11;
inline constexpr std::uint8_t Seasonal = 12;
inline constexpr std::uint8_t Aesthetic = 13;
inline constexpr std::uint8_t Retro = 14;
inline constexpr std::uint8_t BigClear = 15;
}  // namespace category

struct FxPreset {
    std::string_view name;  // static text, unique among the presets
    std::uint8_t category = 0;
    Fx fx{};

    bool operator==(const FxPreset&) const = default;
};

// The 363 presets in gallery order: categories 0 … 7, then 8 … 15, then
// 0 … 7 again, each category contiguous within its run. A fresh list on
// every call.
std::vector<FxPreset> presets();

}  // namespace fx
