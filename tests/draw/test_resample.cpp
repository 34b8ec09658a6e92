/*
 * Checks draw::resample, which resizes packed RGBA bytes, and draw::resample_weights, which gives
 * the source taps for one output position along one axis. Fixed cases pin down exact bytes for
 * shrinking, enlarging, transparency and short buffers. A reference resize then builds a whole
 * premultiplied picture and passes it through the same weights along rows and then columns.
 * resample must match that reference byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw/resample.h"

namespace {

using Px = std::array<std::uint8_t, 4>;

// Packs each pixel as four bytes in R, G, B, A order, the layout resample reads and writes.
std::vector<std::uint8_t> bytes_of(const std::vector<Px>& pixels) {
    std::vector<std::uint8_t> out;
    for (const Px& p : pixels) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The caller keeps i within the buffer: bytes 4i to 4i + 3 must exist.
Px pixel_at(const std::vector<std::uint8_t>& rgba, std::size_t i) {
    return {rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]};
}

TEST(Resample, SameSizeKeepsEveryColourAndAlphaButClearsHiddenColour) {
    // Every alpha with a spread of colours: premultiplying and dividing back
    // must give the same bytes.
    std::vector<Px> pixels;
    // Colour steps of 3 from 0 give 86 values per alpha, so the 256 alphas form an 86×256 picture.
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; c += 3) pixels.push_back({std::uint8_t(c), std::uint8_t(255 - c), std::uint8_t(c / 2), std::uint8_t(a)});
    const auto src = bytes_of(pixels);
    const std::uint32_t w = 86, h = 256;
    ASSERT_EQ(pixels.size(), std::size_t(w) * h);

    const auto out = draw::resample(src, w, h, w, h);
    ASSERT_EQ(out.size(), src.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Only a fully transparent pixel changes, and it comes back as all zeros.
        const Px want = pixels[i][3] == 0 ? Px{0, 0, 0, 0} : pixels[i];
        ASSERT_EQ(pixel_at(out, i), want) << "pixel " << i;
    }
}

struct AxisCase {
    const char* name;
    std::vector<Px> source;
    // A pixel list of length n becomes either n×1 or 1×n, and target_len is the resized length
    // along that axis.
    bool vertical;  // lay the pixels out as a column instead of a row
    std::uint32_t target_len;
    std::vector<Px> want;
};

class ResampleAxis : public testing::TestWithParam<AxisCase> {};

TEST_P(ResampleAxis, GivesTheBlendedPixels) {
    const AxisCase& c = GetParam();
    const auto n = static_cast<std::uint32_t>(c.source.size());
    const auto out = c.vertical ? draw::resample(bytes_of(c.source), 1, n, 1, c.target_len)
                                : draw::resample(bytes_of(c.source), n, 1, c.target_len, 1);
    // Only the pixels listed in want are compared, but the output size is always checked against
    // target_len.
    ASSERT_EQ(out.size(), std::size_t(c.target_len) * 4);
    for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(pixel_at(out, i), c.want[i]) << "pixel " << i;
}

// Example for the transparent case: premultiplied red 255 and 0 average to 127.5 with alpha 127.5.
// Alpha rounds to 128, and dividing gives 127.5 × 255 / 127.5 = 255 red. For enlarging 2 to 4, the
// output centres fall at −0.25, 0.25, 0.75 and 1.25 in source coordinates. The ends clamp to the
// edge pixels, and 0.25 gives 0.75 × 200 = 150 red and 0.25 × 100 = 25 green.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResampleAxis,
    testing::Values(
        AxisCase{"ShrinkAveragesPairs", {{100, 0, 0, 255}, {200, 0, 0, 255}, {0, 40, 0, 255}, {0, 80, 0, 255}}, false, 2,
                 {{150, 0, 0, 255}, {0, 60, 0, 255}}},
        AxisCase{"ShrinkAveragesPairsDownAColumn", {{100, 0, 0, 255}, {200, 0, 0, 255}, {0, 40, 0, 255}, {0, 80, 0, 255}},
                 true, 2, {{150, 0, 0, 255}, {0, 60, 0, 255}}},
        // A transparent neighbour halves the alpha but lends no colour.
        AxisCase{"TransparentLendsNoColour", {{255, 0, 0, 255}, {0, 0, 255, 0}}, false, 1, {{255, 0, 0, 128}}},
        AxisCase{"EnlargeInterpolatesQuarters", {{200, 0, 0, 255}, {0, 100, 0, 255}}, false, 4,
                 {{200, 0, 0, 255}, {150, 25, 0, 255}, {50, 75, 0, 255}, {0, 100, 0, 255}}},
        AxisCase{"EnlargeInterpolatesQuartersDownAColumn", {{200, 0, 0, 255}, {0, 100, 0, 255}}, true, 4,
                 {{200, 0, 0, 255}, {150, 25, 0, 255}, {50, 75, 0, 255}, {0, 100, 0, 255}}},
        // Summed alpha 0.25 rounds away to nothing.
        AxisCase{"FaintAverageVanishes", {{255, 255, 255, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, false, 1,
                 {{0, 0, 0, 0}}},
        AxisCase{"SinglePixelFillsAnyTarget", {{9, 8, 7, 200}}, false, 3, {{9, 8, 7, 200}, {9, 8, 7, 200}, {9, 8, 7, 200}}}),
    [](const testing::TestParamInfo<AxisCase>& info) { return std::string(info.param.name); });

TEST(ResampleWeights, ShrinkCoversTheSpanAndEnlargeClampsToTheEdges) {
    // 3 → 2: each output covers 1.5 source pixels.
    auto w0 = draw::resample_weights(3, 2, 1.5f, 0);
    ASSERT_EQ(w0.size(), 2u);
    EXPECT_EQ(w0[0].index, 0u);
    EXPECT_FLOAT_EQ(w0[0].weight, 1.0f / 1.5f);
    EXPECT_EQ(w0[1].index, 1u);
    EXPECT_FLOAT_EQ(w0[1].weight, 0.5f / 1.5f);
    // Output 1 covers source [1.5, 3): half of pixel 1 and all of pixel 2, so the weights are
    // 0.5/1.5 and 1/1.5.
    auto w1 = draw::resample_weights(3, 2, 1.5f, 1);
    ASSERT_EQ(w1.size(), 2u);
    EXPECT_EQ(w1[0].index, 1u);
    EXPECT_EQ(w1[1].index, 2u);
    EXPECT_FLOAT_EQ(w1[0].weight + w1[1].weight, 1.0f);

    // 2 → 4, first and last outputs sit before the first and after the last
    // source centre and repeat the edge pixel.
    auto first = draw::resample_weights(2, 4, 0.5f, 0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].index, 0u);
    EXPECT_FLOAT_EQ(first[0].weight, 1.0f);
    // Output 3 sits at 1.25, past the last centre, so both taps point at pixel 1.
    auto last = draw::resample_weights(2, 4, 0.5f, 3);
    EXPECT_EQ(last[0].index, 1u);
    EXPECT_EQ(last[1].index, 1u);
    EXPECT_FLOAT_EQ(last[0].weight + last[1].weight, 1.0f);

    // Equal sizes copy exactly.
    for (std::uint32_t i = 0; i < 5; ++i) {
        // A second tap is still returned, with weight 0.
        auto same = draw::resample_weights(5, 5, 1.0f, i);
        EXPECT_EQ(same[0].index, i);
        EXPECT_FLOAT_EQ(same[0].weight, 1.0f);
        EXPECT_FLOAT_EQ(same[1].weight, 0.0f);
    }
}

TEST(Resample, ShrinkWeightsSumToOneWhereverTheSpanIsWhole) {
    for (std::uint32_t n : {7u, 16u, 100u, 255u, 256u}) {
        for (std::uint32_t m = 1; m < n; m += 3) {
            const float s = float(n) / float(m);
            // The last output is skipped, so only spans lying wholly inside the source are summed.
            // Every index must still be below n.
            for (std::uint32_t i = 0; i + 1 < m; ++i) {
                float sum = 0.0f;
                for (const auto& w : draw::resample_weights(n, m, s, i)) {
                    ASSERT_LT(w.index, n);
                    sum += w.weight;
                }
                ASSERT_NEAR(sum, 1.0f, 1e-4f) << n << " → " << m << " output " << i;
            }
        }
    }
}

TEST(Resample, OpaqueFlatColourStaysFlatAtAnySize) {
    const std::uint32_t w = 13, h = 7;
    std::vector<Px> pixels(w * h, Px{37, 180, 222, 255});
    const auto src = bytes_of(pixels);
    // The sizes include shrinking, enlarging, a no-op and mixed directions. A single opaque colour
    // must survive each one exactly.
    for (auto [dw, dh] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 1}, {5, 3}, {13, 7}, {40, 9}, {256, 256}, {3, 200}}) {
        const auto out = draw::resample(src, w, h, dw, dh);
        ASSERT_EQ(out.size(), std::size_t(dw) * dh * 4);
        for (std::size_t i = 0; i < std::size_t(dw) * dh; ++i)
            ASSERT_EQ(pixel_at(out, i), (Px{37, 180, 222, 255})) << dw << "×" << dh << " pixel " << i;
    }
}

TEST(Resample, ShortOrEmptySourceNeverReadsPastTheBuffer) {
    // Two of four pixels given: the missing half counts as transparent.
    const auto half = bytes_of({{10, 20, 30, 255}, {10, 20, 30, 255}});
    // The declared 2×2 has only row 0 present. Shrinking each row to one pixel keeps row 0's
    // colour, and the missing row 1 comes out transparent.
    const auto out = draw::resample(half, 2, 2, 1, 2);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(pixel_at(out, 0), (Px{10, 20, 30, 255}));
    EXPECT_EQ(pixel_at(out, 1), (Px{0, 0, 0, 0}));

    const auto from_nothing = draw::resample({}, 0, 0, 3, 2);
    EXPECT_EQ(from_nothing, std::vector<std::uint8_t>(3 * 2 * 4, 0));
    // A target width of 0 gives an empty buffer, whatever the height.
    EXPECT_TRUE(draw::resample(half, 2, 1, 0, 5).empty());
}

// The whole picture premultiplied, resized along rows into a full
// intermediate picture, then along columns: the resize as the weights
// define it, held in memory whole.
std::vector<std::uint8_t> whole_picture_resample(const std::vector<std::uint8_t>& rgba, std::uint32_t sw,
                                                 std::uint32_t sh, std::uint32_t dw, std::uint32_t dh) {
    using F = std::array<float, 4>;
    // Colour is premultiplied in 0–255 units, and alpha stays in 0–255 units as well.
    std::vector<F> src(std::size_t(sw) * sh, F{});
    // Pixels past the end of a short buffer stay all zero, matching resample's treatment of
    // missing pixels.
    for (std::size_t i = 0; i < src.size() && i * 4 + 3 < rgba.size(); ++i) {
        const float a = float(rgba[i * 4 + 3]) / 255.0f;
        src[i] = {float(rgba[i * 4]) * a, float(rgba[i * 4 + 1]) * a, float(rgba[i * 4 + 2]) * a, float(rgba[i * 4 + 3])};
    }
    const float sx = float(sw) / float(dw), sy = float(sh) / float(dh);
    // The row pass changes only the width, so the intermediate picture is sh rows of dw pixels.
    std::vector<F> mid(std::size_t(sh) * dw, F{});
    for (std::uint32_t y = 0; y < sh; ++y)
        for (std::uint32_t i = 0; i < dw; ++i)
            for (const auto& w : draw::resample_weights(sw, dw, sx, i))
                for (int c = 0; c < 4; ++c) mid[std::size_t(y) * dw + i][c] += src[std::size_t(y) * sw + w.index][c] * w.weight;
    // Starting from zeros means any pixel skipped below stays fully transparent black.
    std::vector<std::uint8_t> out(std::size_t(dw) * dh * 4, 0);
    const auto byte = [](float v) { return std::uint8_t(std::clamp(std::round(v), 0.0f, 255.0f)); };
    for (std::uint32_t j = 0; j < dh; ++j)
        for (std::uint32_t i = 0; i < dw; ++i) {
            F acc{};
            for (const auto& w : draw::resample_weights(sh, dh, sy, j))
                for (int c = 0; c < 4; ++c) acc[c] += mid[std::size_t(w.index) * dw + i][c] * w.weight;
            const float a = std::clamp(acc[3], 0.0f, 255.0f);
            // Alpha below 0.5 would round to 0, so the pixel stays zero. This also avoids dividing
            // colour by a near-zero alpha.
            if (a < 0.5f) continue;
            std::uint8_t* o = &out[(std::size_t(j) * dw + i) * 4];
            // Dividing by alpha undoes the premultiplication: colour × 255 / alpha brings it back
            // to straight 0–255 bytes.
            for (int c = 0; c < 3; ++c) o[c] = byte(acc[c] * 255.0f / a);
            o[3] = byte(a);
        }
    return out;
}

TEST(Resample, RowByRowGivesTheBytesOfTheWholePicturePasses) {
    struct Case {
        std::uint32_t sw, sh, dw, dh;
    };
    // The cases mix strong shrinks, enlargements, one-pixel-wide pictures, equal sizes and sizes
    // one smaller on each axis.
    const Case cases[] = {
        {400, 300, 256, 192}, {997, 13, 16, 8},  {13, 997, 8, 16}, {7, 5, 256, 200},
        {300, 4, 200, 256},   {1, 1000, 1, 16},  {1000, 1, 16, 1}, {3, 3, 3, 3},
        {64, 48, 63, 47},     {5, 200, 256, 7},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> src(std::size_t(c.sw) * c.sh * 4);
        // A scrambled but repeatable byte pattern derived from each index.
        for (std::size_t i = 0; i < src.size(); ++i) src[i] = std::uint8_t((i * 2654435761u) >> 13);
        // Some fully transparent and some short-buffer pixels too.
        for (std::size_t i = 3; i < src.size(); i += 44) src[i] = 0;
        // Drops the last min(sw, 3) pixels, so the buffer is shorter than sw × sh × 4.
        src.resize(src.size() - 4 * std::min<std::size_t>(c.sw, 3));
        const auto got = draw::resample(src, c.sw, c.sh, c.dw, c.dh);
        const auto want = whole_picture_resample(src, c.sw, c.sh, c.dw, c.dh);
        ASSERT_EQ(got.size(), want.size());
        // Exact equality, with no tolerance: the row-by-row resize must round exactly as the two
        // whole passes do.
        EXPECT_TRUE(got == want) << c.sw << "×" << c.sh << " to " << c.dw << "×" << c.dh;
    }
}

}  // namespace
