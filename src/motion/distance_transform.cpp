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

