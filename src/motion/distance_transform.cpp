#include "motion/distance_transform.h"

#include <algorithm>
#include <cstddef>

namespace motion {

namespace {

constexpr double kFar = 1e20;

// Buffers of the longest line, made once per transform.
struct Envelope {
    std::vector<std::size_t> v;
    std::vector<double> z;
    std::vector<double> line;

    explicit Envelope(std::size_t n) : v(n), z(n + 1), line(n) {}

    // f[0 … n − 1] in, d out; they may not overlap.
    void run(const double* f, double* d, std::size_t n) {
        if (n == 0) return;
        std::size_t k = 0;
        v[0] = 0;
        z[0] = -kFar;
        z[1] = kFar;
        for (std::size_t q = 1; q < n; ++q) {
            const double fq = f[q] + double(q) * double(q);
            double s;
            for (;;) {
                const double p = double(v[k]);
                s = (fq - (f[v[k]] + p * p)) / (2.0 * double(q) - 2.0 * p);
                // z[0] = −1e20 stops the walk for every input this program
                // makes; the bound keeps any other input inside the arrays.
                if (s > z[k] || k == 0) break;
                --k;
            }
            ++k;
            v[k] = q;
            z[k] = s;
            z[k + 1] = kFar;
        }
        k = 0;
        for (std::size_t q = 0; q < n; ++q) {
            while (z[k + 1] < double(q)) ++k;
            const double dq = double(q) - double(v[k]);
            d[q] = dq * dq + f[v[k]];
        }
    }
};

}  // namespace

std::vector<float> distance_transform_near(std::span<const std::uint8_t> cells, std::uint32_t width,
                                           std::uint32_t height, std::uint32_t radius) {
    const std::size_t w = width, h = height;
    if (w == 0 || h == 0 || cells.size() < w * h) return {};
    // A radius past the grid's larger side reaches no further.
    const std::uint32_t r = std::min<std::uint32_t>(radius, std::uint32_t(std::max(w, h)));
    const std::uint32_t beyond = r + 1;
    // Per column, how far each cell lies from the nearest set cell of its
    // own column, up to `beyond`: one pass down the rows, one up.
    std::vector<std::uint32_t> up_down(w * h), run(w, beyond);
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            run[x] = cells[y * w + x] != 0 ? 0 : std::min(run[x] + 1, beyond);
            up_down[y * w + x] = run[x];
        }
    }
    std::fill(run.begin(), run.end(), beyond);
    for (std::size_t y = h; y-- > 0;) {
        for (std::size_t x = 0; x < w; ++x) {
            run[x] = cells[y * w + x] != 0 ? 0 : std::min(run[x] + 1, beyond);
            up_down[y * w + x] = std::min(up_down[y * w + x], run[x]);
        }
    }
    // Per cell, the nearest of those within r columns and r rows. The
    // nearest set cell of a cell at most r away lies there, so it is found;
    // any other cell gets only distances to real set cells, all above r², or,
    // with none, a mark above the radius asked for. The squares are whole
    // numbers, as the full transform's are, and become floats by the same
    // rounding.
    const float far = float((double(radius) + 1.0) * (double(radius) + 1.0));
    std::vector<float> out(w * h, far);
    constexpr std::uint64_t kNone = ~std::uint64_t{0};
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint32_t* row = up_down.data() + y * w;
        if (std::all_of(row, row + w, [r](std::uint32_t dy) { return dy > r; })) continue;
        for (std::size_t x = 0; x < w; ++x) {
            // Outward from the cell's own column: a column d away adds at
            // least d², so the search ends once d² reaches the best found.
            std::uint64_t best = row[x] <= r ? std::uint64_t(row[x]) * row[x] : kNone;
            for (std::uint64_t d = 1; d <= r && d * d < best; ++d) {
                if (x >= d && row[x - d] <= r) best = std::min(best, d * d + std::uint64_t(row[x - d]) * row[x - d]);
                if (x + d < w && row[x + d] <= r) best = std::min(best, d * d + std::uint64_t(row[x + d]) * row[x + d]);
            }
            if (best != kNone) out[y * w + x] = float(best);
        }
    }
    return out;
}

std::vector<double> distance_transform_1d(std::span<const double> f) {
    std::vector<double> d(f.size());
    Envelope envelope(f.size());
    envelope.run(f.data(), d.data(), f.size());
    return d;
}

std::vector<float> distance_transform(std::span<const std::uint8_t> cells, std::uint32_t width,
                                      std::uint32_t height) {
    const std::size_t w = width, h = height;
    if (w == 0 || h == 0 || cells.size() < w * h) return {};
    std::vector<double> grid(w * h);
    for (std::size_t i = 0; i < w * h; ++i) grid[i] = cells[i] != 0 ? 0.0 : kFar;
    Envelope envelope(std::max(w, h));
    std::vector<double> column(h);
    for (std::size_t x = 0; x < w; ++x) {
        for (std::size_t y = 0; y < h; ++y) column[y] = grid[y * w + x];
        envelope.run(column.data(), envelope.line.data(), h);
        for (std::size_t y = 0; y < h; ++y) grid[y * w + x] = envelope.line[y];
    }
    for (std::size_t y = 0; y < h; ++y) {
        double* row = grid.data() + y * w;
        envelope.run(row, envelope.line.data(), w);
        std::copy(envelope.line.begin(), envelope.line.begin() + std::ptrdiff_t(w), row);
    }
    std::vector<float> out(w * h);
    for (std::size_t i = 0; i < w * h; ++i) out[i] = float(grid[i]);
    return out;
}

}  // namespace motion

