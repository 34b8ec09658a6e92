// Whole flame frames pinned to the bit: every kind at four scales (the
// default cursor, size 40, an uneven scale and the 256-pixel cap) and four
// phases, each frame's bytes reduced to one FNV-1a hash. The values were
// taken from the straightforward per-pixel drawing; any faster way of
// drawing the flames has to give the same frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "config/motion.h"
#include "motion/canvas.h"
#include "motion/effects/building_blocks.h"
#include "motion/effects/flames.h"

namespace {

std::uint64_t fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

constexpr MotionKind kKinds[] = {MotionKind::Hellfire, MotionKind::BlueFlame, MotionKind::SoulFire,
                                 MotionKind::ShadowFlame};
constexpr float kScales[] = {24.0f, 40.0f, 57.3f, 160.0f};
constexpr float kPhases[] = {0.0f, 0.21875f, 0.5f, 0.96875f};

// Per kind and scale, the four phases in order.
constexpr std::uint64_t kFrameHashes[] = {
    0x01503b5f8f44b448ull, 0xbb05d32e09815b2aull, 0xb8f270487ea94f57ull, 0x3119c241aaa9ef56ull,  // Hellfire, scale 24
    0x1f1ed9bdf64bd5e4ull, 0xb5c4fb1ecb0294b6ull, 0x2cc3b5e544aec7b7ull, 0xc140f3697819e5d7ull,  // Hellfire, scale 40
    0xfc067fb4887bd316ull, 0xc91c2102044f4902ull, 0x1b3216f87038c232ull, 0x13787845caf847eaull,  // Hellfire, scale 57.3
    0xbd0d3d89d048b8f5ull, 0xd0df9c0546fb9ba9ull, 0x17dc1da93d5386d3ull, 0xc16f7f92652f88b3ull,  // Hellfire, scale 160
    0xef091891c2edd138ull, 0x324cc517279ce72cull, 0xf166e2bc1ce51770ull, 0x4bc7d27a1bf4725bull,  // BlueFlame, scale 24
    0x618cb98ac893dfd2ull, 0x63bf6b08963e1afbull, 0xfc7fa7f9b3a02326ull, 0x5727251ecd7fdf6dull,  // BlueFlame, scale 40
    0xe54772f330328d7bull, 0x91bf3ad7a72b4a5eull, 0x4b252ff67ab999c1ull, 0xcad85a2f2f6f19a9ull,  // BlueFlame, scale 57.3
    0x6fb6e984ab3c93deull, 0x2d6c2f1bc31ba0b9ull, 0x3a5a7bc935026976ull, 0x2cce9aaa97c61605ull,  // BlueFlame, scale 160
    0x28ce1cde9c3a07fdull, 0x5cd79e5138ff99dfull, 0x837a33bfc1d0598cull, 0xf84b661d5840866aull,  // SoulFire, scale 24
    0xb2054ef6ffb3f372ull, 0x1c1a6c464f48a591ull, 0x9c7d2d9ff67f6f49ull, 0x37d1cb9ca694f783ull,  // SoulFire, scale 40
    0x43e90e12e689f4afull, 0x8466cc16f2a93a45ull, 0x8492526cf1dd4f6aull, 0x1a9b45d5901388f9ull,  // SoulFire, scale 57.3
    0xf1c89b59b9d9b028ull, 0x5b3aee418794a790ull, 0x4a351ec2dd4f227full, 0x4637f7a18cb5830eull,  // SoulFire, scale 160
    0x8f36ec441ae368d0ull, 0x865a69a4c3fa7d41ull, 0x2a85413678cd09a4ull, 0xe138dbe7bc1a7586ull,  // ShadowFlame, scale 24
    0x5c4e0f53eda402a3ull, 0x3dfc30cf4954e467ull, 0xb539b268c89b1165ull, 0xd260a6551de55a99ull,  // ShadowFlame, scale 40
    0x294ce22de48abda3ull, 0x769b44f57d80ea01ull, 0x9438181260dd34ddull, 0x2c9ea21f28af2613ull,  // ShadowFlame, scale 57.3
    0x9027c6cde8a66edbull, 0xb22f785cfefe57a5ull, 0xcd3dea936d7c02f9ull, 0xf074d3f4587f1b3cull,  // ShadowFlame, scale 160
};

TEST(FlameFrames, MatchThePinnedFrames) {
    std::size_t i = 0;
    for (MotionKind kind : kKinds) {
        for (float scale : kScales) {
            for (float t : kPhases) {
                auto c = motion::Canvas::create(std::uint32_t(std::ceil(1.02f * scale)),
                                                std::uint32_t(std::ceil(1.6f * scale)), raster::Point{0.28f, 0.5f},
                                                scale);
                ASSERT_TRUE(c.ok());
                motion::draw_flames(c.value(), motion::arrow_polygon_path(), t, motion::flame_palette(kind));
                const std::uint64_t h = fnv1a(c.value().pixmap.data());
                ASSERT_LT(i, std::size(kFrameHashes));
                EXPECT_EQ(h, kFrameHashes[i]) << motion::variant_name(kind) << " scale " << scale << " t " << t;
                ++i;
            }
        }
    }
}

}  // namespace
