#include "render/image/lanczos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

namespace {

constexpr double radius = 3.0;

double sinc(double x) {
    if (x == 0.0) return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double lanczos3(double x) { return std::abs(x) < radius ? sinc(x) * sinc(x / radius) : 0.0; }

// The source pixels and normalised weights that make each output pixel along
// one axis. Output pixel i centres on source position (i + 0.5) × ratio.
struct AxisWeights {
    std::vector<std::uint32_t> first;  // first source pixel of output i
    std::vector<std::uint32_t> count;  // how many source pixels
    std::vector<std::uint32_t> offset; // where its weights start in `weights`
    std::vector<float> weights;
};

AxisWeights axis_weights(std::uint32_t source, std::uint32_t target) {
    AxisWeights a;
    const double ratio = double(source) / double(target);
    const double stretch = std::max(ratio, 1.0);
    const double support = radius * stretch;
    for (std::uint32_t i = 0; i < target; ++i) {
        const double centre = (double(i) + 0.5) * ratio;
        const auto lo = std::uint32_t(std::clamp(std::floor(centre - support), 0.0, double(source - 1)));
        const auto hi = std::uint32_t(std::clamp(std::ceil(centre + support), double(lo + 1), double(source)));
        a.first.push_back(lo);
        a.count.push_back(hi - lo);
        a.offset.push_back(std::uint32_t(a.weights.size()));
        double sum = 0.0;
        for (std::uint32_t j = lo; j < hi; ++j) sum += lanczos3((double(j) + 0.5 - centre) / stretch);
        for (std::uint32_t j = lo; j < hi; ++j) {
            const double w = lanczos3((double(j) + 0.5 - centre) / stretch);
            // The window always holds the pixel under the centre, so sum > 0
            // but for the most extreme ratios; then take that pixel alone.
            a.weights.push_back(sum != 0.0 ? float(w / sum) : (j == lo ? 1.0f : 0.0f));
        }
    }
    return a;
}

}  // namespace

std::vector<std::uint8_t> resize_lanczos3(const std::vector<std::uint8_t>& rgba, std::uint32_t width,
                                          std::uint32_t height, std::uint32_t new_width,
                                          std::uint32_t new_height) {
    if (width == new_width && height == new_height) return rgba;
    const AxisWeights across = axis_weights(width, new_width);
    const AxisWeights down = axis_weights(height, new_height);

    // Rows first, into floats: new_width × height. Each source row is turned
    // into floats once, so the inner loop is plain float arithmetic.
    std::vector<float> rows(std::size_t(new_width) * height * 4);
    std::vector<float> line(std::size_t(width) * 4);
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* src = rgba.data() + std::size_t(y) * width * 4;
        for (std::size_t i = 0; i < line.size(); ++i) line[i] = float(src[i]);
        float* dst = rows.data() + std::size_t(y) * new_width * 4;
        for (std::uint32_t x = 0; x < new_width; ++x, dst += 4) {
            const float* w = across.weights.data() + across.offset[x];
            const float* s = line.data() + std::size_t(across.first[x]) * 4;
            float acc[4] = {0, 0, 0, 0};
            for (std::uint32_t k = 0; k < across.count[x]; ++k, s += 4)
                for (int c = 0; c < 4; ++c) acc[c] += w[k] * s[c];
            for (int c = 0; c < 4; ++c) dst[c] = acc[c];
        }
    }

    // Then columns, accumulating whole rows at a time for locality.
    std::vector<std::uint8_t> out(std::size_t(new_width) * new_height * 4);
    std::vector<float> acc(std::size_t(new_width) * 4);
    const std::size_t row_len = std::size_t(new_width) * 4;
    for (std::uint32_t y = 0; y < new_height; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        const float* w = down.weights.data() + down.offset[y];
        for (std::uint32_t k = 0; k < down.count[y]; ++k) {
            const float* src = rows.data() + std::size_t(down.first[y] + k) * row_len;
            for (std::size_t i = 0; i < row_len; ++i) acc[i] += w[k] * src[i];
        }
        std::uint8_t* dst = out.data() + std::size_t(y) * row_len;
        for (std::size_t i = 0; i < row_len; ++i)
            dst[i] = std::uint8_t(std::lround(std::clamp(acc[i], 0.0f, 255.0f)));
    }
    return out;
}

}  // namespace render

