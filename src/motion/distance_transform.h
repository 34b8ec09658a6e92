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

// The one-dimensional transform: d[q] = min over p of (q − p)² + f[p].
std::vector<double> distance_transform_1d(std::span<const double> f);

}  // namespace motion
