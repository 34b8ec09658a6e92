// The still-design controls, the compact view's quick controls, "Your image"
// and "Save & share": their rules, and the sections drawn through the toolkit
// without a window with the mouse moved and pressed between frames.
#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>

#include "app_fixture.h"
#include "main/customise_sections.h"
#include "main/design_actions.h"
#include "main/design_file.h"
#include "main/still_controls.h"
#include "section_fixture.h"

using namespace app_test;
namespace fs = std::filesystem;

// ---- rules ------------------------------------------------------------------------

TEST(StillControls, CursorSizeShowsWholePixelsRoundedHalfAway) {
    // Each size rounds half away from zero: 48.5 gives 49 and -2.5 gives -3, while -0.4 gives "0
    // px" with no minus sign.
    const std::pair<float, const char*> cases[] = {
        {48.4f, "48 px"}, {48.5f, "49 px"}, {24, "24 px"}, {200, "200 px"}, {-0.4f, "0 px"}, {-2.5f, "-3 px"},
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(app::cursor_size_text(size), text) << size;
}

// The first argument is the swatch's angle in degrees and the second the design's hue as a
// fraction of a turn, or nothing when no hue is known.
TEST(StillControls, HueSwatchesTurnThePreviewsHue) {
    // No known hue: 0.02 of a turn at saturation 0.78 and value 0.92.
    EXPECT_EQ(app::hue_swatch_color(0, std::nullopt), (config::Rgba{246, 146, 124, 255}));
    // A swatch shows the design's own colour turned by its angle.
    EXPECT_EQ(app::hue_swatch_color(0, 1.0f / 3), app::hue_swatch_color(120, 0.0f));
    // Turning wraps round the turn: 320 degrees added to 0.9 passes 1, so it equals angle 0 at 0.9
    // + 0.889 - 1, about 0.789.
    EXPECT_EQ(app::hue_swatch_color(320, 0.9f), app::hue_swatch_color(0, 0.9f + 320.0f / 360 - 1));
    // An angle of 35.9 still marks the 35 swatch as selected while 36 does not, so an angle just
    // above a swatch's own counts as that swatch.
    EXPECT_TRUE(app::hue_swatch_selected(35.9f, 35));
    EXPECT_FALSE(app::hue_swatch_selected(36, 35));
}

TEST(StillControls, FillSwatchesCompareRedGreenAndBlueOnly) {
    // Alpha 7 against the swatch's own still matches, but blue 49 instead of 48 does not.
    EXPECT_TRUE(app::fill_swatch_selected({255, 59, 48, 7}, app::fill_swatches[1]));
    EXPECT_FALSE(app::fill_swatch_selected({255, 59, 49, 255}, app::fill_swatches[1]));
    // The colour row sets the hue when its first argument is true or the shape is Image;
    // otherwise, as for an Arrow here, it sets the fill.
    EXPECT_FALSE(app::colour_row_sets_hue(false, config::Shape::Arrow));
    EXPECT_TRUE(app::colour_row_sets_hue(false, config::Shape::Image));
    EXPECT_TRUE(app::colour_row_sets_hue(true, config::Shape::Arrow));
}

TEST(StillControls, SwatchAndTileSizesFillTheirRows) {
    // Seven swatches with six gaps of 8 fill a row of 264, since 7 × 216/7 + 48 = 264; at 286 the
    // side reaches 34, and a wider row of 366 stays at 34.
    EXPECT_NEAR(app::colour_swatch_side(264), 216.0f / 7, 1e-4);
    EXPECT_EQ(app::colour_swatch_side(286), 34);
    EXPECT_EQ(app::colour_swatch_side(366), 34);
    // Four tiles with three gaps of 6 fill 366: 4 × 87 + 18.
    EXPECT_EQ(app::shape_tile_width(366), 87);
}

TEST(StillControls, OnlyTheLineShapesHaveALineThickness) {
    // Ring, Target, Crosshair and Plus must have a thickness setting, and every other tile's shape
    // must not.
    for (const auto& tile : app::shape_tiles) {
        const auto s = tile.shape;
        const bool lines = s == config::Shape::Ring || s == config::Shape::Target || s == config::Shape::Crosshair ||
                           s == config::Shape::Plus;
        EXPECT_EQ(app::has_line_thickness(s), lines) << tile.label;
    }
    // Every shape has its tile, in the shapes' own order.
    for (std::size_t i = 0; i < app::shape_tiles.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(app::shape_tiles[i].shape), i);
}

TEST(StillControls, ThePictureIsNamedWithoutTheSecondsPrefix) {
    // The seconds prefix and its dash are dropped from the first name, "cat.png" shows unchanged,
    // the invalid byte in the fourth name shows as the replacement character, and a path ending in
    // a slash or no path at all shows "No image yet".
    const std::pair<std::optional<fs::path>, const char*> cases[] = {
        {fs::path("/s/images/1700000000-my-photo.png"), "my-photo.png"},
        {fs::path("/s/cat.png"), "cat.png"},
        {fs::path("/s/caf\xe9-x.png"), "x.png"},
        {fs::path("/s/caf\xe9.png"), "caf\xef\xbf\xbd.png"},
        {fs::path("/s/pictures/"), "No image yet"},
        {std::nullopt, "No image yet"},
    };
    for (const auto& [path, shown] : cases) EXPECT_EQ(app::image_shown_name(path), shown);
}

// ---- drawn --------------------------------------------------------------------------

TEST(StillControlsUi, ShowingTheSizeSlidersLeavesAnOutOfRangeSizeAlone) {
    struct Case {
        const char* what;
        std::function<void(app::AppState&)> draw;
        float size;
    };
    // Sizes of 200 and 256 lie above the compact slider's range; 8 and 300 lie outside that of
    // Size & angle.
    const Case cases[] = {
        {"compact view, above its range", [](app::AppState& s) { app::cursor_size_slider(s, 264); }, 200},
        {"compact view, a pixel cursor of 256", [](app::AppState& s) { app::cursor_size_slider(s, 264); }, 256},
        {"Size & angle, below its range", [](app::AppState& s) { app::size_angle_section(s); }, 8},
        {"Size & angle, above its range", [](app::AppState& s) { app::size_angle_section(s); }, 300},
    };
    for (const auto& c : cases) {
        Section s(c.draw);
        s.state.settings.cursor.size = c.size;
        // Three frames let the slider draw and react; the size must come out unchanged, so showing
        // a slider never clamps a value it cannot display.
        for (int i = 0; i < 3; ++i) s.frame();
        EXPECT_EQ(s.state.settings.cursor.size, c.size) << c.what;
    }
}

TEST(StillControlsUi, TheColourRowSetsTheFillOfAStillDesignAndTheHueOfAnImage) {
    Section s([](app::AppState& st) { app::color_picker(st, 264); });
    const float side = app::colour_swatch_side(264);
    // Centre of swatch i: the area's left edge plus i steps of one side and a gap of 8, plus half
    // a side, with the row at the area's top.
    auto swatch = [&](int i) { return ImVec2(area_min.x + i * (side + 8) + side / 2, area_min.y + side / 2); };
    s.frame();
    // For an Arrow, swatch 1 sets the fill to its opaque colour and leaves the hue at 0.
    s.click(swatch(1));
    EXPECT_EQ(s.state.settings.cursor.fill, (config::Rgba{255, 59, 48, 255}));
    EXPECT_EQ(s.state.settings.cursor.anim_hue, 0);

    s.state.settings.cursor.shape = config::Shape::Image;
    // Once the shape is Image, the same row sets the hue instead: swatch 4 gives 215, and the fill
    // stays as swatch 1 left it.
    s.click(swatch(4));
    EXPECT_EQ(s.state.settings.cursor.anim_hue, 215);
    EXPECT_EQ(s.state.settings.cursor.fill, (config::Rgba{255, 59, 48, 255}));
}

TEST(StillControlsUi, AShapeTileSetsTheShape) {
    Section s([](app::AppState& st) { app::shape_section(st); });
    const auto row = s.first_row();
    ASSERT_EQ(row.size(), 4u);
    s.click(row[3]);
    EXPECT_EQ(s.state.settings.cursor.shape, config::Shape::Dot);
    // Row by row down the first column: Arrow, Ring, Diamond, Bolt.
    const auto column = s.controls_along(ImVec2(row[0].x, row[0].y), ImVec2(row[0].x, area_min.y + 400));
    ASSERT_EQ(column.size(), 4u);
    s.click(column[3]);
    EXPECT_EQ(s.state.settings.cursor.shape, config::Shape::Bolt);
}

TEST(StillControlsUi, ClickPointButtons) {
    Section s([](app::AppState& st) { app::image_section(st); });
    auto& d = s.state.settings.cursor;
    d.shape = config::Shape::Image;
    const auto buttons = [&] {
        // Down the left edge: "Upload image…", then "Tip" (the switch sits at
        // the far right and the labels take no clicks).
        const float x = area_min.x + 6;
        // The second control down the left edge is "Tip"; a sweep across its row finds Tip and the
        // Center button beside it.
        const auto down = s.controls_along(ImVec2(x, area_min.y), ImVec2(x, area_min.y + 200));
        return s.controls_along(ImVec2(area_min.x, down.at(1).y), ImVec2(area_max.x - 1, down.at(1).y));
    }();
    ASSERT_EQ(buttons.size(), 2u);
    // "Tip" without a picture does nothing; "Center" needs none.
    d.image_hotspot = {0.1f, 0.2f};
    s.click(buttons[0]);
    EXPECT_EQ(d.image_hotspot, (std::array<float, 2>{0.1f, 0.2f}));
    s.click(buttons[1]);
    EXPECT_EQ(d.image_hotspot, (std::array<float, 2>{0.5f, 0.5f}));
    // The picture's opaque square starts at pixel (2, 2) of 8.
    d.image_path = s.h.home.root() / "pic.png";
    write_png(*d.image_path);
    s.click(buttons[0]);
    // Pixel 2 of 8 on each axis is 0.25, so Tip moves the point to the corner of the opaque
    // square.
    EXPECT_EQ(d.image_hotspot, (std::array<float, 2>{0.25f, 0.25f}));
    // A picture that cannot be read leaves the point alone.
    d.image_path = s.h.home.root() / "gone.png";
    s.click(buttons[1]);
    s.click(buttons[0]);
    // Center first sets 0.5, then Tip on the unreadable file keeps that value and sets no status
    // message.
    EXPECT_EQ(d.image_hotspot, (std::array<float, 2>{0.5f, 0.5f}));
    EXPECT_FALSE(s.state.status);
}

TEST(StillControlsUi, UploadingAPictureKeepsThePageAndThePanel) {
    Section s([](app::AppState& st) { app::image_section(st); });
    const auto picture = s.h.home.root() / "pick" / "cat.png";
    write_png(picture);
    std::optional<fs::path> chosen;
    // The file dialog is replaced by one that checks the filter is named "Images" and returns
    // whatever chosen holds, so nullopt acts as a cancelled dialog.
    s.state.services.choose_file = [&](const platform::FileFilter& f) {
        EXPECT_EQ(f.name, "Images");
        return chosen;
    };
    s.state.settings.cursor.shape = config::Shape::Image;
    const auto upload = s.first_row().at(0);
    s.click(upload);
    EXPECT_FALSE(s.state.status) << "a cancelled dialog does nothing";
    EXPECT_FALSE(s.state.settings.cursor.image_path);

    chosen = picture;
    s.click(upload);
    ASSERT_TRUE(s.state.status);
    EXPECT_FALSE(s.state.status->is_error);
    EXPECT_EQ(s.state.status->text, "Image loaded. Check the red cross: that's where it clicks.");
    ASSERT_TRUE(s.state.settings.cursor.image_path);
    EXPECT_EQ(app::image_shown_name(s.state.settings.cursor.image_path), "cat.png");
    // A successful upload leaves the customise panel closed and the page at 0.
    EXPECT_FALSE(s.state.customize_open);
    EXPECT_EQ(s.state.page, 0);

    // A chosen file that does not exist reports an error and leaves the whole cursor design equal
    // to the copy taken before the click.
    chosen = s.h.home.root() / "missing.png";
    const auto before = s.state.settings.cursor;
    s.click(upload);
    EXPECT_TRUE(s.state.status->is_error);
    EXPECT_EQ(s.state.settings.cursor, before);
}

TEST(SaveShareUi, ExportImportAndReset) {
    Section s([](app::AppState& st) { app::save_share_section(st); });
    const auto file = s.h.home.root() / "my-cursor.json";
    std::optional<fs::path> chosen;
    std::string suggested;
    // Both dialogs answer with chosen; the save dialog also records the file name it was offered.
    s.state.services.choose_file = [&](const platform::FileFilter& f) {
        EXPECT_EQ(f.name, "Morlo cursor");
        return chosen;
    };
    s.state.services.choose_save_file = [&](const platform::FileFilter& f, const std::string& name) {
        EXPECT_EQ(f.extensions, std::vector<std::string>{"json"});
        suggested = name;
        return chosen;
    };
    const auto buttons = s.first_row();
    // Left to right, the first row holds Import, Export and Reset.
    ASSERT_EQ(buttons.size(), 3u);
    const ImVec2 import = buttons[0], export_ = buttons[1], reset = buttons[2];

    // Cancelled dialogs change nothing.
    s.click(export_);
    s.click(import);
    // Even the cancelled export offered "my-cursor.json" as the name.
    EXPECT_EQ(suggested, "my-cursor.json");
    EXPECT_FALSE(s.state.status);
    EXPECT_FALSE(fs::exists(file));

    auto& d = s.state.settings.cursor;
    d.shape = config::Shape::Image;
    d.image_path = s.h.home.root() / "images" / "1-cat.png";
    d.image_hotspot = {0.3f, 0.6f};
    const auto exported = d;
    chosen = file;
    s.click(export_);
    ASSERT_TRUE(s.state.status);
    EXPECT_EQ(s.state.status->text, "Saved " + file.string());
    EXPECT_FALSE(s.state.status->is_error);

    // Reset drops the picture: the default white arrow.
    s.click(reset);
    EXPECT_EQ(d, config::CursorConfig{});

    // The status from the export is cleared so that the import's silence can be checked.
    s.state.status.reset();
    s.click(import);
    EXPECT_EQ(d, exported);
    EXPECT_FALSE(s.state.status) << "a successful import says nothing";

    // A failed import reports and leaves the design as it was.
    std::ofstream(file, std::ios::binary) << "{\"size\": \"big\"}";
    s.click(import);
    ASSERT_TRUE(s.state.status);
    EXPECT_TRUE(s.state.status->is_error);
    // rfind with a start of 0 can only match at the front, so this checks that the message begins
    // with these words.
    EXPECT_EQ(s.state.status->text.rfind("Import failed: invalid type: string \"big\"", 0), 0u)
        << s.state.status->text;
    EXPECT_EQ(d, exported);
}
