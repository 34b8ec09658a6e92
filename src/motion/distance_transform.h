#pragma once
// Exact squared Euclidean distance transform by the lower envelope of
// parabolas, one pass per axis, in double precision.

#include <cstdint>
#include <span>
#include <vector>

namespace motion {

// For each cell (row order, width × height), the squared distance to the
// nearest set (non-zero) cell; about 1e20 on a grid without one. Empty
// when the grid is empty or `cells` holds fewer than width × height.
std::vector<float> distance_transform(std::span<const std::uint8_t> cells, std::uint32_t width,
                                      std::uint32_t height);

// distance_transform where it matters only how far the cells within
// `radius` cells of a set cell lie: their squared distances are exactly
// those of distance_transform; every other cell gets some value above
// radius², which tells only that it lies farther. Costs 2 × radius + 1
// reads per cell instead of the full transform's divisions.
std::vector<float> distance_transform_near(std::span<const std::uint8_t> cells, std::uint32_t width,
                                           std::uint32_t height, std::uint32_t radius);

// The one-dimensional transform: d[q] = min over p of (q − p)² + f[p].
std::vector<double> distance_transform_1d(std::span<const double> f);

}  // namespace motion
