/*
 * Checks how the editor starts a new drawing: the template lists for each mode, a built-in cursor
 * rendered through a RenderShape callback and placed on a 256-wide smooth canvas, a render that is
 * too large, a render that fails, and the remix and offered-as-start rules. FakeRender plays the
 * renderer, so each test can see which sizes the start code asked for and where the opaque pixels
 * landed on the canvas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "draw/pixel.h"
#include "editor/history.h"
#include "editor/start_from.h"
#include "editor_fixture.h"

using namespace editor;
using editor_test::art;
using editor_test::state_with;

namespace {

// A renderer that gives an opaque w × h picture for the first size it is
// asked, then scales by the size, and records the sizes asked for.
struct FakeRender {
    std::uint32_t w, h;
    std::uint32_t hot_x = 0, hot_y = 0;
    std::vector<float> sizes;

    RenderShape fn() {
        return [this](const config::CursorConfig& d, float scale) -> morlo::Result<render::Frame> {
            // Every render the start code asks for must be at scale 1; any other scale fails the
            // test inside the callback.
            EXPECT_FLOAT_EQ(scale, 1);
            sizes.push_back(d.size);
            // k is the ratio to the first size asked, so a second request shrinks the picture:
            // sizes 192 then 161.28 give k = 0.84, and a 300 × 100 render becomes 252 × 84 after
            // the + 0.5 rounding.
            const float k = d.size / sizes.front();
            render::Frame f;
            f.width = std::uint32_t(float(w) * k + 0.5f);
            f.height = std::uint32_t(float(h) * k + 0.5f);
            f.hot_x = hot_x;
            f.hot_y = hot_y;
            // Every byte is 200, so each pixel reads back as rgba(200, 200, 200, 200), which the
            // placement checks below look for.
            f.rgba.assign(std::size_t(f.width) * f.height * 4, 200);
            return f;
        };
    }
};

}  // namespace

TEST(StartFrom, TemplatesByMode) {
    EXPECT_EQ(template_names(true), std::vector<std::string>{"Blank drawing"});
    const auto pixel = template_names(false);
    ASSERT_EQ(pixel.size(), 6u);
    EXPECT_EQ(pixel[0], "16 \xc3\x97 16 blank");
    EXPECT_EQ(pixel[5], "Pixel arrow (14 \xc3\x97 20)");
    for (std::size_t i = 0; i < pixel.size(); ++i) EXPECT_FALSE(template_art(false, i).smooth) << i;
    EXPECT_EQ(template_art(false, 4).w, 64u);
    EXPECT_EQ(template_art(false, 5).h, 20u);
    const auto drawing = template_art(true, 0);
    EXPECT_TRUE(drawing.smooth);
    EXPECT_EQ(drawing.w, 256u);
    EXPECT_EQ(drawing.name, "My drawing");
}

TEST(StartFrom, ABuiltInCursorBecomesACentredDrawing) {
    FakeRender render{100, 50, 10, 20, {}};
    EditorState s = state_with(art("a", 8, 8));
    start_from_builtin(s, "Neon", config::CursorConfig{}, render.fn());
    // The 100 × 50 result fits within 256, so a single render is asked for.
    EXPECT_EQ(render.sizes, std::vector<float>{192});
    EXPECT_TRUE(s.art.smooth);
    EXPECT_EQ(s.art.name, "Neon");
    EXPECT_EQ(s.art.w, 256u);
    // Centring gives offsets (256 − 100) / 2 = 78 across and (256 − 50) / 2 = 103 down, and both
    // are added to the render's click point (10, 20).
    EXPECT_EQ(s.art.hotspot, (std::array<std::uint32_t, 2>{10 + 78, 20 + 103}));
    EXPECT_EQ(s.art.frames[0][103 * 256 + 78], draw::rgba(200, 200, 200, 200));
    // The row just above the placed picture stays transparent, so the picture starts exactly at
    // row 103.
    EXPECT_EQ(s.art.frames[0][102 * 256 + 78], 0u);
    EXPECT_FALSE(s.saved);  // reads "Save to My cursors"
    // Replacing the drawing is a single undo step.
    EXPECT_EQ(s.undo.size(), 1u);
}

TEST(StartFrom, ALargeRenderIsMadeSmallerAndTheClickPointKeptOnTheCanvas) {
    FakeRender wide{300, 100, 0, 0, {}};
    ASSERT_TRUE(drawing_from_builtin("x", {}, wide.fn()));
    ASSERT_EQ(wide.sizes.size(), 2u);
    // The second request is 192 × 0.84, after which the fake returns 252 × 84, which fits.
    EXPECT_FLOAT_EQ(wide.sizes[1], 161.28f);

    // Still over 256 after the second render: its top-left part at offset 0.
    RenderShape stubborn = [&](const config::CursorConfig&, float) -> morlo::Result<render::Frame> {
        render::Frame f;
        f.width = 270;
        f.height = 200;
        f.hot_x = 260;
        f.hot_y = 240;
        f.rgba.assign(270 * 200 * 4, 255);
        return f;
    };
    const auto a = drawing_from_builtin("x", {}, stubborn);
    ASSERT_TRUE(a);
    // The click point (260, 240 + 28) lies past the canvas on both axes and is clamped to the last
    // pixel, 255.
    EXPECT_EQ(a->hotspot, (std::array<std::uint32_t, 2>{255, 255}));
    // The 200 rows are centred as (256 − 200) / 2 = 28, while the 270 columns are too wide to
    // centre and start at 0.
    EXPECT_EQ(a->frames[0][28 * 256], 0xffffffffu);  // dy = 28, dx = 0
}

TEST(StartFrom, ARenderErrorChangesNothing) {
    EditorState s = state_with(art("a", 8, 8));
    const auto before = s.art;
    start_from_builtin(s, "x", {}, [](const config::CursorConfig&, float) -> morlo::Result<render::Frame> {
        return morlo::fail("bad path");
    });
    // A failed render leaves the drawing as it was and records no undo step.
    EXPECT_EQ(s.art, before);
    EXPECT_TRUE(s.undo.empty());
}

TEST(StartFrom, RemixesAndTheListOfBuiltIns) {
    const auto a = remix_art(config::Anim::Inferno);
    EXPECT_EQ(a.name, "Inferno remix");
    EXPECT_FALSE(a.smooth);
    // Remix ids start with 'c', like the ids PixelArt::new_art gives in the saved-cursor tests.
    EXPECT_EQ(a.id.front(), 'c');
    EXPECT_EQ(animation_name(config::Anim::Rocket), "Pixel Rocket");

    config::CursorConfig d;
    EXPECT_TRUE(offered_as_start(d));
    d.anim = config::Anim::Rainbow;
    // An animated design is not offered as a starting point, nor is one whose shape is an image.
    EXPECT_FALSE(offered_as_start(d));
    d.anim.reset();
    d.shape = config::Shape::Image;
    EXPECT_FALSE(offered_as_start(d));
}
