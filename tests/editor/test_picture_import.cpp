/*
 * Tests bringing a picture into the current frame. It covers fitting its size to the canvas, the
 * alpha rules for pixel and smooth art, centred placement, refusal of unreadable files, and
 * reading a file on a separate thread. Pictures are written as real PNG files with stb_image_write
 * into a per-test temporary folder. For the threaded path, a spawn hook stores the read instead of
 * starting it, so the test decides when it runs. take_imported_picture must change nothing until
 * the result is ready, and nothing when the read failed or the canvas changed in the meantime.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "draw/pixel.h"
#include "editor/history.h"
#include "editor/picture_import.h"
#include "editor_fixture.h"

using namespace editor;
using editor_test::art;
using editor_test::state_with;

namespace {

// A folder of its own, removed at the end.
struct Folder {
    // The name joins the run's random seed and the current test's name, so each test writes to a
    // folder of its own.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("morlo-import-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() { std::filesystem::create_directories(root); }
    ~Folder() {
        // The error_code overload of remove_all reports failures without throwing from the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

void write_bytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the test reads the file.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::filesystem::path write_png(const std::filesystem::path& p, int w, int h, std::array<std::uint8_t, 4> c) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), c.begin(), c.end());
    stbi_write_png(p.string().c_str(), w, h, 4, rgba.data(), w * 4);
    return p;
}

// The rows of a frame that hold any paint.
std::pair<std::uint32_t, std::uint32_t> painted_rows(const EditorState& s) {
    // first starts past the last row, so a frame with no paint returns first = h and last = 0.
    std::uint32_t first = s.art.h, last = 0;
    for (std::uint32_t y = 0; y < s.art.h; ++y)
        for (std::uint32_t x = 0; x < s.art.w; ++x)
            if (s.art.frames[s.frame][y * s.art.w + x] != 0) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
    return {first, last};
}

}  // namespace

TEST(PictureImport, FitsInsideTheCanvasKeepingItsAspect) {
    struct Case {
        std::uint32_t w, h, canvas_w, canvas_h;
        PictureSize fitted;
    };
    // 64 × 32 into 16 × 16 scales by 1/4 to 16 × 8; 300 × 200 into 256 × 256 scales by 256/300, so
    // 200 becomes 170.7, which rounds to 171.
    const Case cases[] = {
        {64, 32, 16, 16, {16, 8}},
        {8, 8, 32, 32, {32, 32}},   // smaller pictures are enlarged
        {1, 1000, 16, 16, {1, 16}},  // the width rounds to 0 and becomes 1
        {300, 200, 256, 256, {256, 171}},
    };
    for (const Case& c : cases) EXPECT_EQ(fit_picture(c.w, c.h, c.canvas_w, c.canvas_h), c.fitted) << c.w << "×" << c.h;
}

TEST(PictureImport, PixelArtThresholdAndDrawingAlpha) {
    EditorState s = state_with(art("a", 3, 1, 1, 0xff00ff00u));
    // Alpha 109 comes out transparent and alpha 110 comes out opaque, so the pixel-art cut lies
    // between the two; the third pixel has alpha 0.
    const std::vector<std::uint8_t> pixels{9, 9, 9, 109, 9, 9, 9, 110, 9, 9, 9, 0};
    // In pixel art the paste replaces each pixel it covers: the two dropped pixels become 0 rather
    // than keeping the old colour.
    paste_picture(s, pixels, {3, 1});
    EXPECT_EQ(s.art.frames[0], (config::PixelFrame{0, draw::rgba(9, 9, 9, 255), 0}));
    EXPECT_EQ(s.undo.size(), 1u);

    s = state_with(art("a", 3, 1, 1, 0xff00ff00u));
    s.art.smooth = true;
    // In smooth art the pasted alpha is kept as it is, even 1, and a pixel with alpha 0 leaves the
    // old pixel in place.
    const std::vector<std::uint8_t> faint{9, 9, 9, 1, 9, 9, 9, 0, 9, 9, 9, 255};
    paste_picture(s, faint, {3, 1});
    EXPECT_EQ(s.art.frames[0], (config::PixelFrame{draw::rgba(9, 9, 9, 1), 0xff00ff00u, draw::rgba(9, 9, 9, 255)}));
}

TEST(PictureImport, AWidePictureLandsOnTheMiddleRows) {
    Folder dir;
    EditorState s = state_with(art("a", 16, 16, 2, 0));
    // Frame 1 is set to all zeros, so any painted pixel comes from the import.
    s.art.frames[1].assign(256, 0);
    s.frame = 1;
    // 64 × 32 fits 16 × 16 as 16 × 8, centred with (16 − 8) / 2 = 4 rows above, so rows 4 to 11
    // are painted.
    ASSERT_TRUE(import_picture_file(s, write_png(dir.root / "wide.png", 64, 32, {255, 0, 0, 255})));
    EXPECT_EQ(painted_rows(s), (std::pair<std::uint32_t, std::uint32_t>{4, 11}));
    EXPECT_EQ(s.art.frames[1][4 * 16], draw::rgba(255, 0, 0, 255));
    EXPECT_EQ(s.art.frames[0], config::PixelFrame(256, 0));  // only the current frame
    EXPECT_EQ(s.undo.size(), 1u);

    // A column 1 × 1000 lands at x = 7.
    s = state_with(art("b", 16, 16, 1, 0));
    // 1 × 1000 fits as 1 × 16 and is centred at (16 − 1) / 2 = 7.5, which lands on column 7, so
    // every row at x = 7 is blue and x = 6 stays empty.
    ASSERT_TRUE(import_picture_file(s, write_png(dir.root / "tall.png", 1, 1000, {0, 0, 255, 255})));
    for (std::uint32_t y = 0; y < 16; ++y) EXPECT_EQ(s.art.frames[0][y * 16 + 7], draw::rgba(0, 0, 255, 255));
    EXPECT_EQ(s.art.frames[0][6], 0u);
}

TEST(PictureImport, UnreadablePicturesChangeNothing) {
    Folder dir;
    // A PNG header claiming 8001 × 8000 pixels, over the picture limits.
    write_bytes(dir.root / "huge.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
                                        0, 0x1f, 0x41, 0, 0, 0x1f, 0x40, 8, 6, 0, 0, 0, 0, 0, 0, 0});
    write_bytes(dir.root / "broken.png", {1, 2, 3});
    EditorState s = state_with(art("a", 8, 8));
    const auto before = s.art;
    // A file over the size limits, a file that is no picture and a file that does not exist must
    // all fail without touching the art, undo or pixel_revision.
    for (const char* name : {"huge.png", "broken.png", "missing.png"}) {
        EXPECT_FALSE(import_picture_file(s, dir.root / name)) << name;
        EXPECT_EQ(s.art, before) << name;
        EXPECT_TRUE(s.undo.empty()) << name;
        EXPECT_EQ(s.pixel_revision, 0u) << name;
    }
    // The picker lambda also checks the file filter that import_picture offers.
    import_picture(s, [](const platform::FileFilter& f) -> std::optional<std::filesystem::path> {
        EXPECT_EQ(f.name, "Images");
        EXPECT_EQ(f.extensions, (std::vector<std::string>{"png", "jpg", "jpeg", "bmp", "gif", "ico"}));
        return std::nullopt;  // cancelled
    });
    EXPECT_TRUE(s.undo.empty());
}

// ---- reading the picture on a thread of its own -------------------------------------

// A thread that starts only when the test says: the body is kept until then.
struct LaterThread {
    std::function<void()> body;
    // The returned spawn function only stores the body; run later calls it once and leaves body
    // empty.
    Spawn spawn() {
        return [this](std::function<void()> b) { body = std::move(b); };
    }
    void run() { std::exchange(body, nullptr)(); }
};

TEST(PictureImport, ReadOnAnotherThreadItIsPastedOnceReady) {
    Folder dir;
    const auto file = write_png(dir.root / "photo.png", 300, 200, {0, 128, 255, 255});
    EditorState at_once = state_with(art("a", 32, 32, 1, 0));
    // The same picture imported at once gives the art that the threaded path must end with.
    ASSERT_TRUE(import_picture_file(at_once, file));

    EditorState s = state_with(art("a", 32, 32, 1, 0));
    LaterThread thread;
    import_picture(s, [&](const platform::FileFilter&) { return std::optional(file); }, thread.spawn());
    // The read was handed to the spawn hook but has not run yet.
    ASSERT_TRUE(thread.body);
    take_imported_picture(s);  // not read yet: the art is as it was
    EXPECT_TRUE(s.undo.empty());
    EXPECT_EQ(s.pixel_revision, 0u);

    thread.run();
    take_imported_picture(s);
    EXPECT_EQ(s.art, at_once.art);
    EXPECT_EQ(s.undo.size(), 1u);
    // Taking the finished picture adds one undo step and one pixel revision and clears
    // picture_import.
    EXPECT_EQ(s.pixel_revision, 1u);
    EXPECT_FALSE(s.picture_import);
}

TEST(PictureImport, ABackgroundReadThatFailsOrNoLongerFitsChangesNothing) {
    Folder dir;
    const auto good = write_png(dir.root / "good.png", 40, 40, {255, 255, 255, 255});
    const auto missing = dir.root / "missing.png";
    struct Case {
        const char* what;
        std::filesystem::path file;
        bool new_canvas;  // another art loaded while the picture is read
    };
    for (const Case& c : {Case{"unreadable", missing, false}, Case{"another canvas meanwhile", good, true}}) {
        EditorState s = state_with(art("a", 16, 16, 1, 0));
        LaterThread thread;
        import_picture(s, [&](const platform::FileFilter&) { return std::optional(c.file); }, thread.spawn());
        // Loading another art while the read is pending makes the picture no longer fit, so it
        // must be dropped.
        if (c.new_canvas) load_art(s, art("b", 24, 24, 1, 0));
        const config::PixelArt before = s.art;
        // load_art adds an undo step of its own, so the count is taken after it.
        const std::size_t steps = s.undo.size();
        thread.run();
        take_imported_picture(s);
        EXPECT_EQ(s.art, before) << c.what;
        EXPECT_EQ(s.undo.size(), steps) << c.what;
        EXPECT_FALSE(s.picture_import) << c.what;
    }
}
