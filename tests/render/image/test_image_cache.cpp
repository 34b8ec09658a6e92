// The one-entry decoded-image cache.

#include <gtest/gtest.h>

#include <thread>

#include "render/image/image_cache.h"
#include "picture_files.h"

using namespace picture_files;
using render::load_image_cached;

namespace {

// A white 5 × 5 picture with a black centre: it has a background to cut.
Pixels boxed(std::uint8_t centre) {
    Pixels p = solid(5, 5, {255, 255, 255, 255});
    set_pixel(p, 5, 2, 2, {centre, 0, 0, 255});
    return p;
}

}  // namespace

TEST(ImageCache, RepeatsShareOneDecodeAndTheFlagIsPartOfTheKey) {
    TempDir dir;
    write_file(dir / "a.png", encode_png(5, 5, boxed(0)));
    auto plain = load_image_cached(dir / "a.png", false);
    ASSERT_TRUE(plain.ok()) << plain.error();
    auto again = load_image_cached(dir / "a.png", false);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(plain->get(), again->get());

    auto cut = load_image_cached(dir / "a.png", true);
    ASSERT_TRUE(cut.ok());
    EXPECT_NE(cut->get(), plain->get());
    EXPECT_EQ((*cut)->front().rgba[3], 0);     // corner cut away
    EXPECT_EQ((*plain)->front().rgba[3], 255);  // the earlier holder's list is untouched
    auto cut_again = load_image_cached(dir / "a.png", true);
    EXPECT_EQ(cut_again->get(), cut->get());

    // The same file by another spelling of its path.
    auto spelled = load_image_cached(dir / "." / "a.png", true);
    EXPECT_EQ(spelled->get(), cut->get());
}

TEST(ImageCache, AFileReplacedInPlaceIsDecodedAgain) {
    TempDir dir;
    const auto path = dir / "a.png";
    write_file(path, encode_png(5, 5, boxed(0)));
    auto first = load_image_cached(path, false);
    ASSERT_TRUE(first.ok());

    // Same size on disk, new content, a different modification time.
    write_file(path, encode_png(5, 5, boxed(200)));
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    auto second = load_image_cached(path, false);
    ASSERT_TRUE(second.ok());
    EXPECT_NE(second->get(), first->get());
    EXPECT_EQ((*second)->front().rgba[(2 * 5 + 2) * 4], 200);

    // A different size with the modification time put back.
    const auto when = std::filesystem::last_write_time(path);
    write_file(path, encode_png(6, 5, solid(6, 5, {1, 2, 3, 255})));
    std::filesystem::last_write_time(path, when);
    auto third = load_image_cached(path, false);
    ASSERT_TRUE(third.ok());
    EXPECT_EQ((*third)->front().width, 6u);
}

TEST(ImageCache, ErrorsAreNotKept) {
    TempDir dir;
    const auto path = dir / "later.png";
    auto missing = load_image_cached(path, false);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().rfind("Couldn't open image: ", 0), 0u);
    write_file(path, encode_png(5, 5, boxed(0)));
    auto found = load_image_cached(path, false);
    EXPECT_TRUE(found.ok());
}

TEST(ImageCache, CutOutUsesTheFirstFramesColourOnEveryFrame) {
    // Frame 0 is white with a blue centre, frame 1 all blue: cutting white
    // leaves frame 1 whole, though its own corners would say blue.
    GifRecipe recipe;
    recipe.width = recipe.height = 3;
    recipe.palette = {{255, 255, 255}, {0, 0, 255}};
    recipe.frames = {{0, 0, 3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, 10}, {0, 0, 3, 3, std::vector<std::uint8_t>(9, 1), 10}};
    TempDir dir;
    write_file(dir / "a.gif", encode_gif(recipe));
    auto frames = load_image_cached(dir / "a.gif", true);
    ASSERT_TRUE(frames.ok()) << frames.error();
    ASSERT_EQ((*frames)->size(), 2u);
    EXPECT_EQ(pixel_at((*frames)->at(0).rgba, 3, 0, 0)[3], 0);
    EXPECT_EQ(pixel_at((*frames)->at(0).rgba, 3, 1, 1)[3], 255);
    EXPECT_EQ(pixel_at((*frames)->at(1).rgba, 3, 0, 0)[3], 255);
}

TEST(ImageCache, ThreadsMayAskAtOnce) {
    TempDir dir;
    write_file(dir / "a.png", encode_png(5, 5, boxed(0)));
    write_file(dir / "b.png", encode_png(5, 5, boxed(9)));
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                const bool cut = (i + t) % 2 == 0;
                auto frames = load_image_cached(dir / ((i + t) % 3 ? "a.png" : "b.png"), cut);
                if (!frames.ok() || (*frames)->front().rgba[3] != (cut ? 0 : 255)) ++failures;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
}
