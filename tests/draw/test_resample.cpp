#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "draw/resample.h"

namespace {

using Px = std::array<std::uint8_t, 4>;

std::vector<std::uint8_t> bytes_of(const std::vector<Px>& pixels) {
    std::vector<std::uint8_t> out;
    for (const Px& p : pixels) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Px pixel_at(const std::vector<std::uint8_t>& rgba, std::size_t i) {
    return {rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]};
}

TEST(Resample, SameSizeKeepsEveryColourAndAlphaButClearsHiddenColour) {
    // Every alpha with a spread of colours: premultiplying and dividing back
    // must give the same bytes.
    std::vector<Px> pixels;
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; c += 3) pixels.push_back({std::uint8_t(c), std::uint8_t(255 - c), std::uint8_t(c / 2), std::uint8_t(a)});
    const auto src = bytes_of(pixels);
    const std::uint32_t w = 86, h = 256;
    ASSERT_EQ(pixels.size(), std::size_t(w) * h);

    const auto out = draw::resample(src, w, h, w, h);
    ASSERT_EQ(out.size(), src.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Px want = pixels[i][3] == 0 ? Px{0, 0, 0, 0} : pixels[i];
        ASSERT_EQ(pixel_at(out, i), want) << "pixel " << i;
    }
}

struct AxisCase {
    const char* name;
    std::vector<Px> source;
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
    ASSERT_EQ(out.size(), std::size_t(c.target_len) * 4);
    for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(pixel_at(out, i), c.want[i]) << "pixel " << i;
}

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
    auto last = draw::resample_weights(2, 4, 0.5f, 3);
    EXPECT_EQ(last[0].index, 1u);
    EXPECT_EQ(last[1].index, 1u);
    EXPECT_FLOAT_EQ(last[0].weight + last[1].weight, 1.0f);

    // Equal sizes copy exactly.
    for (std::uint32_t i = 0; i < 5; ++i) {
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
    const auto out = draw::resample(half, 2, 2, 1, 2);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(pixel_at(out, 0), (Px{10, 20, 30, 255}));
    EXPECT_EQ(pixel_at(out, 1), (Px{0, 0, 0, 0}));

    const auto from_nothing = draw::resample({}, 0, 0, 3, 2);
    EXPECT_EQ(from_nothing, std::vector<std::uint8_t>(3 * 2 * 4, 0));
    EXPECT_TRUE(draw::resample(half, 2, 1, 0, 5).empty());
}

}  // namespace
