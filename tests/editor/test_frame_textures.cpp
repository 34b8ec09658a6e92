/*
 * Checks that update_frame_textures keeps one sink texture per animation frame in step with the
 * editor state. The sink here only counts uploads by name. The tests drive edits, frame moves and
 * frame additions through the editor's own operations and then compare upload counts. A change to
 * the frame list or to the filter flag rebuilds every texture. A pixel change re-uploads only the
 * touched frame, even when the current frame moved away before the next update.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/frame_textures.h"
#include "editor/frame_ops.h"
#include "editor/picture_import.h"
#include "editor/shortcuts.h"
#include "editor_fixture.h"

using namespace editor;
using editor_test::art;
using editor_test::state_with;

namespace {

// Counts uploads by name and keeps the first pixel of each.
class CountingSink : public theme::TextureSink {
public:
    // Returns a new nonzero handle for each upload (1, 2, 3, ...) by casting the incremented
    // counter; width and height are ignored.
    ImTextureID upload(const std::string& name, std::uint32_t, std::uint32_t, std::span<const std::uint8_t> rgba,
                       theme::TextureFilter filter) override {
        ++uploads[name];
        // Keeps only the first byte, the red channel of the first pixel, and records 0 for an
        // empty span.
        first_red[name] = rgba.empty() ? 0 : rgba[0];
        last_filter = filter;
        return reinterpret_cast<ImTextureID>(++next);
    }
    // Release and replace do nothing here; the tests watch uploads only.
    void release(ImTextureID) override {}
    void replace(ImTextureID, std::uint32_t, std::uint32_t, std::span<const std::uint8_t>) override {}

    std::map<std::string, int> uploads;
    std::map<std::string, std::uint8_t> first_red;
    theme::TextureFilter last_filter = theme::TextureFilter::Linear;
    std::uintptr_t next = 0;
};

}  // namespace

TEST(FrameTextures, RebuiltOnStructureUpdatedPerFrameOnPixels) {
    CountingSink sink;
    EditorState s = state_with(art("a", 4, 4, 3));
    // The third argument true gives nearest filtering, as the check on last_filter shows; the
    // first call uploads one texture per frame, named editor0 to editor2.
    update_frame_textures(s, sink, true);
    ASSERT_EQ(s.textures.size(), 3u);
    EXPECT_EQ(s.textures[2].name(), "editor2");
    EXPECT_EQ(sink.uploads["editor1"], 1);
    EXPECT_EQ(sink.last_filter, theme::TextureFilter::Nearest);

    s.frame = 1;
    flip_horizontal(s);  // the current frame only
    // Only frame 1's pixels changed, so editor1 is uploaded a second time and editor0 keeps its
    // single upload.
    update_frame_textures(s, sink, true);
    EXPECT_EQ(sink.uploads["editor0"], 1);
    EXPECT_EQ(sink.uploads["editor1"], 2);

    update_frame_textures(s, sink, true);  // nothing changed: nothing uploaded
    EXPECT_EQ(sink.uploads["editor1"], 2);

    add_frame(s, false);  // structure: all anew
    update_frame_textures(s, sink, true);
    EXPECT_EQ(s.textures.size(), 4u);
    // editor0 goes from 1 to 2 uploads though its pixels were untouched, which shows the rebuild
    // covers every frame.
    EXPECT_EQ(sink.uploads["editor0"], 2);

    update_frame_textures(s, sink, false);  // the filter changed: all anew, linear
    EXPECT_EQ(sink.uploads["editor0"], 3);
    EXPECT_EQ(sink.last_filter, theme::TextureFilter::Linear);
}

TEST(FrameTextures, AFrameChangedBeforeTheCurrentFrameMovesIsUploaded) {
    // A paste into frame 0, then the arrow key to frame 1 before the canvas
    // draws: frame 0's texture must show the paste.
    CountingSink sink;
    EditorState s = state_with(art("a", 2, 2, 2, 0));
    update_frame_textures(s, sink, true);
    const std::vector<std::uint8_t> white(2 * 2 * 4, 255);
    paste_picture(s, white, {2, 2});
    std::vector<KeyPress> keys{{Key::ArrowRight}};
    handle_shortcuts(s, keys);
    ASSERT_EQ(s.frame, 1u);
    // editor0 must be uploaded although the current frame is now 1, so the update cannot look at
    // the current frame alone; editor1 did not change and stays at one upload.
    update_frame_textures(s, sink, true);
    EXPECT_EQ(sink.uploads["editor0"], 2);
    // 255 is the red byte of the pasted white picture, so the upload carries the pasted pixels.
    EXPECT_EQ(sink.first_red["editor0"], 255);
    EXPECT_EQ(sink.uploads["editor1"], 1);
}
