// A frame's pixels: copies share one buffer until one of them is written.

#include <gtest/gtest.h>

#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "config/pixel_art.h"

namespace {

using config::PixelFrame;

// Copy-on-write in its simplest form: a copy starts on the same buffer, a read through the const
// overload leaves it shared, and the first non-const index gives b a buffer of its own, so a still
// equals sixteen 7s.
TEST(PixelFrame, CopiesShareUntilOneIsWritten) {
    PixelFrame a(16, 7);
    PixelFrame b = a;
    EXPECT_TRUE(b.shares_pixels_with(a));
    EXPECT_EQ(std::as_const(b)[3], 7u);  // reading keeps the buffer shared
    EXPECT_TRUE(b.shares_pixels_with(a));

    // The non-const operator[] separates b before it returns the reference, so the write lands
    // only in b; the other fifteen pixels are carried over into the new buffer, which is why b[4]
    // is still 7.
    b[3] = 9;
    EXPECT_FALSE(b.shares_pixels_with(a));
    EXPECT_EQ(a, PixelFrame(16, 7));
    EXPECT_EQ(b[3], 9u);
    EXPECT_EQ(b[4], 7u);
}

// Each case writes through a different non-const way into one of three copies; copies 0 and 2 must
// keep the original pixels and still share with each other, so separating never touches the copies
// that were not written.
TEST(PixelFrame, EveryWayOfWritingLeavesTheOtherCopiesAlone) {
    struct Case {
        const char* what;
        void (*write)(PixelFrame&);
    };
    const Case cases[] = {
        {"index", [](PixelFrame& f) { f[0] = 1; }},
        {"data", [](PixelFrame& f) { f.data()[0] = 1; }},
        {"iterator", [](PixelFrame& f) { *f.begin() = 1; }},
        {"span", [](PixelFrame& f) { std::span<std::uint32_t> view = f; view[0] = 1; }},
        {"front", [](PixelFrame& f) { f.front() = 1; }},
        {"back", [](PixelFrame& f) { f.back() = 1; }},
        {"push_back", [](PixelFrame& f) { f.push_back(1); }},
        {"pop_back", [](PixelFrame& f) { f.pop_back(); }},
        {"resize", [](PixelFrame& f) { f.resize(2, 1); }},
        {"assign", [](PixelFrame& f) { f.assign(4, 1); }},
        {"clear", [](PixelFrame& f) { f.clear(); }},
    };
    // original is built anew on each pass, so one case's write cannot leak into the next case.
    for (const Case& c : cases) {
        const PixelFrame original{5, 6, 7, 8};
        // vector(3, original) makes three copies, so before the write all four frames hold the
        // same buffer.
        std::vector<PixelFrame> copies(3, original);
        c.write(copies[1]);
        EXPECT_EQ(copies[0], original) << c.what;
        EXPECT_EQ(copies[2], original) << c.what;
        EXPECT_TRUE(copies[0].shares_pixels_with(copies[2])) << c.what;
        // Each write must change copies[1]: for example pop_back leaves {5, 6, 7}, resize(2, 1)
        // leaves {5, 6} and clear leaves an empty frame.
        EXPECT_NE(copies[1], original) << c.what;
    }
}

// Two frames built apart hold different buffers yet compare equal when their pixels match; a
// different value or length makes them unequal, and PixelFrame(0, 5) has no pixels, so it equals
// the default frame.
TEST(PixelFrame, EqualityLooksAtPixelsOnlyWhenTheBuffersDiffer) {
    const PixelFrame a{1, 2, 3};
    const PixelFrame same_pixels{1, 2, 3};
    EXPECT_FALSE(a.shares_pixels_with(same_pixels));
    EXPECT_EQ(a, same_pixels);
    EXPECT_NE(a, (PixelFrame{1, 2, 4}));
    EXPECT_NE(a, (PixelFrame{1, 2}));
    EXPECT_EQ(PixelFrame(), PixelFrame(std::vector<std::uint32_t>{}));
    EXPECT_EQ(PixelFrame(0, 5), PixelFrame());
    EXPECT_TRUE(PixelFrame().empty());
}

// A vector, an iterator range over it and a count with a value all give the same pixels;
// PixelFrame(3, 9) equals {9, 9, 9}.
TEST(PixelFrame, BuildsFromAVectorOrARangeLikeOne) {
    const std::vector<std::uint32_t> v{4, 5, 6};
    const PixelFrame from_vector = v;
    const PixelFrame from_range(v.begin(), v.end());
    EXPECT_EQ(from_vector, from_range);
    EXPECT_EQ(std::vector<std::uint32_t>(from_vector.begin(), from_vector.end()), v);
    EXPECT_EQ(PixelFrame(3, 9), (PixelFrame{9, 9, 9}));
}

TEST(PixelFrame, ACopyLetGoOnAnotherThreadLeavesTheBufferToTheLastOne) {
    PixelFrame mine(1024, 3);
    // The init-capture copies mine, so the thread holds a second reference to the buffer; summing
    // through std::as_const keeps the loop from separating it. 1024 pixels of 3 sum to 3072.
    std::thread reader([copy = mine]() mutable {
        std::uint64_t sum = 0;
        for (std::uint32_t p : std::as_const(copy)) sum += p;
        EXPECT_EQ(sum, 3u * 1024);
    });
    reader.join();
    // After join the thread's copy has been destroyed, so mine holds the buffer alone; an
    // unchanged data() address after the write shows the buffer was reused and not copied.
    const std::uint32_t* before = std::as_const(mine).data();
    mine[0] = 4;  // the only holder now: written in place
    EXPECT_EQ(std::as_const(mine).data(), before);
}

TEST(PixelArt, CopiesOfAnArtShareEveryFrame) {
    // resize(8, art.frames[0]) adds seven frames that share frame 0's buffer.
    config::PixelArt art = config::PixelArt::new_drawing(64);
    art.frames.resize(8, art.frames[0]);
    // Copying the art copies its frames vector, so each frame shares with its counterpart; writing
    // frame 5 separates only that one, and the art keeps 0 there.
    config::PixelArt copy = art;
    copy.frames[5][0] = 1;
    for (std::size_t i = 0; i < art.frames.size(); ++i)
        EXPECT_EQ(copy.frames[i].shares_pixels_with(art.frames[i]), i != 5) << i;
    EXPECT_EQ(art.frames[5][0], 0u);
}

// share_equal_frames(b, a) gives b's frames a's buffers where the frame at the same index has the
// same pixels. Frame 1 differs at pixel 0 and keeps its own buffer and its 9; frame 3 has no
// counterpart in a, and b keeps all 4 frames.
TEST(PixelArt, ShareEqualFramesTakesTheOtherArtsBuffersWherePixelsAgree) {
    config::PixelArt a = config::PixelArt::new_art(4, 4);
    a.frames = {PixelFrame(16, 1), PixelFrame(16, 2), PixelFrame(16, 3)};
    config::PixelArt b = a;
    // Rebuilding each frame through a vector gives it a buffer of its own with the same pixels, so
    // any sharing seen later comes from share_equal_frames.
    for (auto& f : b.frames) f = PixelFrame(std::vector<std::uint32_t>(f.begin(), f.end()));  // same pixels, own buffers
    b.frames[1][0] = 9;
    b.frames.push_back(PixelFrame(16, 4));
    config::share_equal_frames(b, a);
    EXPECT_TRUE(b.frames[0].shares_pixels_with(a.frames[0]));
    EXPECT_FALSE(b.frames[1].shares_pixels_with(a.frames[1]));
    EXPECT_TRUE(b.frames[2].shares_pixels_with(a.frames[2]));
    EXPECT_EQ(b.frames[1][0], 9u);
    EXPECT_EQ(b.frames.size(), 4u);

    // Another size shares nothing, even where the pixel counts agree.
    config::PixelArt wide = config::PixelArt::new_art(16, 1);
    // A 16 by 1 art has 16 pixels, as a 4 by 4 one does, yet the differing width and height keep
    // the frames from being shared.
    wide.frames = {PixelFrame(16, 1)};
    config::share_equal_frames(wide, a);
    EXPECT_FALSE(wide.frames[0].shares_pixels_with(a.frames[0]));
}

}  // namespace
