/*
 * Checks the design actions that sit between the application state and the files. These cover
 * turning pixel art into a design, matching a design to a preset, favourites, saving and reusing
 * art, installing and restoring the system cursor, copying imported images into the images folder,
 * and deriving the click colour from the preview's hue. Each test builds its own Harness, whose
 * home folders, wall clock and scripted apply and restore results keep the tests apart. Failure
 * cases place a plain file where a folder must be created.
 */
#include "app_fixture.h"

#include <stb_image_write.h>

#include "config/settings.h"
#include "library/editor_draft.h"
#include "library/saved_cursors.h"
#include "main/design_actions.h"
#include "platform/platform.h"

using namespace app_test;
using test_support::read_file;
using test_support::write_file;

namespace {

// Fresh blank art of w × h with the given id; smooth marks it as smooth art, which design_from_art
// sizes differently.
config::PixelArt pixel_art(std::string id, std::uint32_t w, std::uint32_t h, bool smooth = false) {
    config::PixelArt a = config::PixelArt::new_art(w, h);
    a.id = std::move(id);
    a.smooth = smooth;
    return a;
}

// The folder store_image copies pictures into, under the harness's config home.
std::filesystem::path images_dir(const Harness& h) { return h.home.config() / "Morlo" / "images"; }

}  // namespace

TEST(DesignFromArt, SizeFollowsTheArt) {
    struct Case {
        config::PixelArt art;
        float size;
    };
    // The cases read as follows. The larger side is doubled while that stays within 48 (16→32,
    // 24→48); otherwise the larger side is kept (32, 25, 100). Smooth art is shown at 48 whatever
    // its size.
    const Case cases[] = {
        {pixel_art("a", 16, 16), 32}, {pixel_art("a", 32, 20), 32}, {pixel_art("a", 100, 60), 100},
        {pixel_art("a", 24, 10), 48}, {pixel_art("a", 25, 10), 25},  {pixel_art("a", 200, 200, true), 48},
    };
    for (const auto& c : cases) {
        const auto d = app::design_from_art(c.art);
        EXPECT_EQ(d.size, c.size) << c.art.w << "x" << c.art.h;
        ASSERT_TRUE(d.art);
        EXPECT_EQ(*d.art, c.art);
        EXPECT_EQ(d.shape, config::Shape::Arrow);
        EXPECT_FALSE(d.motion || d.anim || d.image_path);
    }
    // A replacement is shown at the size of the first art.
    const auto d = app::design_from_art(pixel_art("a", 16, 16), pixel_art("b", 100, 100));
    EXPECT_EQ(d.size, 32);
    EXPECT_EQ(d.art->id, "b");
}

// The comparison ignores only size, animation speed, hue shift and image path. The fill, the image
// click point and the cutout flag all make a design differ from its preset.
TEST(SameAsPreset, IgnoresOnlySizeSpeedHueAndImagePath) {
    config::CursorConfig preset;
    preset.shape = config::Shape::Image;
    preset.image_path = "/a.png";
    preset.image_hotspot = {0.1f, 0.2f};
    auto variant = [&](auto change) {
        config::CursorConfig d = preset;
        change(d);
        return app::same_as_preset(preset, d);
    };
    EXPECT_TRUE(variant([](auto& d) { d.size = 99; }));
    EXPECT_TRUE(variant([](auto& d) { d.anim_speed = 3; }));
    EXPECT_TRUE(variant([](auto& d) { d.anim_hue = 180; }));
    EXPECT_TRUE(variant([](auto& d) { d.image_path = "/b.png"; }));
    EXPECT_FALSE(variant([](auto& d) { d.fill = {0, 0, 0, 255}; }));
    EXPECT_FALSE(variant([](auto& d) { d.image_hotspot = {0.5f, 0.5f}; }));
    EXPECT_FALSE(variant([](auto& d) { d.image_cutout = true; }));
}

// Toggling appends the item's name when it is absent and removes only the first equal entry when
// present. From {name, Other, name} it therefore leaves {Other, name}. An index past the gallery
// changes nothing.
TEST(Favorites, ToggleAddsAtTheEndAndRemovesTheFirstEqualName) {
    Harness h;
    auto state = h.create();
    const std::string& name = state.gallery[3].name;
    state.settings.favorites = {"Other"};
    state.toggle_favorite(3);
    EXPECT_EQ(state.settings.favorites, (std::vector<std::string>{"Other", name}));
    state.toggle_favorite(3);
    EXPECT_EQ(state.settings.favorites, std::vector<std::string>{"Other"});
    state.settings.favorites = {name, "Other", name};
    state.toggle_favorite(3);
    EXPECT_EQ(state.settings.favorites, (std::vector<std::string>{"Other", name}));
    state.toggle_favorite(100000);  // no such item: nothing happens
    EXPECT_EQ(state.settings.favorites.size(), 2u);
}

TEST(SavedArt, UsingTheSameCursorKeepsTheLookAnotherResetsIt) {
    Harness h;
    auto state = h.create();
    state.settings.cursor = app::design_from_art(pixel_art("one", 16, 16));
    state.settings.cursor.glow = true;
    state.settings.cursor.size = 77;

    auto changed = pixel_art("one", 16, 16);
    changed.name = "Renamed";
    // The same id counts as the same cursor, so only the art is replaced and glow and size are
    // kept.
    state.use_saved_art(changed);
    EXPECT_EQ(state.settings.cursor.art->name, "Renamed");
    EXPECT_TRUE(state.settings.cursor.glow);
    EXPECT_EQ(state.settings.cursor.size, 77);

    // A different id rebuilds the design from the art: size 100 from 100 × 60 art, and glow back
    // to off.
    state.use_saved_art(pixel_art("two", 100, 60));
    EXPECT_EQ(state.settings.cursor.art->id, "two");
    EXPECT_FALSE(state.settings.cursor.glow);
    EXPECT_EQ(state.settings.cursor.size, 100);
}

TEST(SavedArt, SavingABlankNameStoresMyCursorAndReloadsTheList) {
    Harness h;
    auto state = h.create();
    state.editor.art = pixel_art("c42", 16, 16);
    // is_blank counts this name as blank, so saving must give it the default name.
    state.editor.art.name = " \t\xc2\xa0 ";
    state.settings.cursor = app::design_from_art(pixel_art("c42", 16, 16));
    state.settings.cursor.rotation = 30;
    // Stale thumbnails are planted so the test can see that saving empties them.
    state.my_cursor_thumbs.resize(3);

    ASSERT_TRUE(state.save_editor_art());
    EXPECT_EQ(state.editor.art.name, "My cursor");
    ASSERT_EQ(state.my_cursors.size(), 1u);
    EXPECT_EQ(state.my_cursors[0].name, "My cursor");
    EXPECT_TRUE(state.my_cursor_thumbs.empty());
    ASSERT_TRUE(state.editor.saved);
    EXPECT_EQ(*state.editor.saved, state.editor.art);
    // The saved art also becomes the editor draft on disk.
    EXPECT_EQ(library::load_draft(), state.editor.art);
    // The design showing this cursor follows it and keeps its own look.
    EXPECT_EQ(state.settings.cursor.art->name, "My cursor");
    EXPECT_EQ(state.settings.cursor.rotation, 30);
}

TEST(SavedArt, AFailedSaveShowsTheErrorAndChangesNothingElse) {
    Harness h;
    auto state = h.create();
    // Where the custom folder should go stands a file.
    write_file(h.home.config() / "Morlo" / "custom", "in the way");
    state.editor.art = pixel_art("c1", 4, 4);
    EXPECT_FALSE(state.save_editor_art());
    ASSERT_TRUE(state.status);
    EXPECT_TRUE(state.status->is_error);
    EXPECT_FALSE(state.status->text.empty());
    EXPECT_FALSE(state.editor.saved);
}

TEST(ApplyAndRestore, ReportThroughTheStatusAndTrackTheInstalledDesign) {
    Harness h;
    auto state = h.create();
    // A successful apply records the installed design and leaves the message unstamped until it is
    // drawn.
    state.apply_current();
    ASSERT_TRUE(state.last_applied);
    EXPECT_EQ(state.status->text, "Cursor applied");
    EXPECT_FALSE(state.status->is_error);
    EXPECT_TRUE(std::isnan(state.status->shown_at));

    h.restore_result = morlo::fail("restore failed");
    state.restore_defaults();
    // A failed restore keeps last_applied, because the custom cursor is still installed.
    EXPECT_TRUE(state.last_applied);  // still installed
    EXPECT_EQ(state.status->text, "restore failed");
    EXPECT_TRUE(state.status->is_error);

    h.restore_result = {};
    state.restore_defaults();
    EXPECT_FALSE(state.last_applied);
    EXPECT_EQ(state.status->text, "Default cursor restored");

    h.apply_result = morlo::fail("SetSystemCursor failed: x");
    state.apply_current();
    // last_applied was already empty after the restore; the failed apply leaves it empty.
    EXPECT_FALSE(state.last_applied);
    EXPECT_EQ(state.status->text, "SetSystemCursor failed: x");
    EXPECT_TRUE(state.status->is_error);
}

TEST(StoreImage, CopiesIntoTheImagesFolderUnderTheSecondsAndTheName) {
    Harness h;
    const auto picture = h.home.root() / "pics" / "arrow.png";
    write_png(picture);
    config::CursorConfig design;  // an arrow at 24
    design.glow = true;
    design.anim = config::Anim::Rainbow;
    // The harness wall clock supplies the 1700000000 seconds that prefix the copy's name.
    ASSERT_TRUE(app::store_image(design, picture, h.wall));

    const auto copy = images_dir(h) / "1700000000-arrow.png";
    EXPECT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(design.shape, config::Shape::Image);
    EXPECT_EQ(design.image_path, copy);
    // The first image replaces the default 24 with 48 and clears glow, animation, art and motion,
    // which would not show over a picture.
    EXPECT_EQ(design.size, 48);
    EXPECT_FALSE(design.glow || design.anim || design.art || design.motion);
    // The click point lies on the square's top-left corner: pixel (2, 2) of 8.
    EXPECT_FLOAT_EQ(design.image_hotspot[0], 0.25f);
    EXPECT_FLOAT_EQ(design.image_hotspot[1], 0.25f);

    // A second image keeps the size the design has by now.
    design.size = 64;
    const auto second = h.home.root() / "pics" / "hand.png";
    write_png(second);
    // The size is reset only while the design is not already an image, so 64 stays.
    ASSERT_TRUE(app::store_image(design, second, h.wall));
    EXPECT_EQ(design.size, 64);
}

TEST(StoreImage, AnImageAlreadyInTheFolderIsUsedWhereItLies) {
    Harness h;
    const auto inside = images_dir(h) / "mine.png";
    write_png(inside);
    config::CursorConfig design;
    // A picture already inside the images folder is used in place, without a copy, leaving just
    // one file.
    ASSERT_TRUE(app::store_image(design, inside, h.wall));
    EXPECT_EQ(design.image_path, inside);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(images_dir(h))) ++files;
    EXPECT_EQ(files, 1u);
}

TEST(StoreImage, TheSameNameInTheSameSecondReplacesTheFirstCopy) {
    Harness h;
    const auto a = h.home.root() / "a" / "cursor.png";
    const auto b = h.home.root() / "b" / "cursor.png";
    write_png(a, 255);
    write_png(b, 100);
    config::CursorConfig design;
    ASSERT_TRUE(app::store_image(design, a, h.wall));
    // Both pictures are called cursor.png and arrive in the same second, so they get the same
    // target name and the second copy overwrites the first.
    ASSERT_TRUE(app::store_image(design, b, h.wall));
    EXPECT_EQ(read_file(images_dir(h) / "1700000000-cursor.png"), read_file(b));
}

TEST(StoreImage, FailuresLeaveTheDesignAlone) {
    Harness h;
    config::CursorConfig design;
    design.fill = {1, 2, 3, 255};
    const config::CursorConfig before = design;

    // A missing source fails before anything in the design is touched.
    EXPECT_FALSE(app::store_image(design, h.home.root() / "missing.png", h.wall));
    EXPECT_EQ(design, before);

    // The images folder cannot be made: a file has its name.
    const auto picture = h.home.root() / "p.png";
    write_png(picture);
    // A file named like the images folder makes creating the folder fail with an OS error text.
    write_file(images_dir(h), "not a folder");
    auto stored = app::store_image(design, picture, h.wall);
    ASSERT_FALSE(stored);
    EXPECT_NE(stored.error().find("(os error"), std::string::npos) << stored.error();
    EXPECT_EQ(design, before);
}

TEST(ImportImage, ShowsTheLibraryWithTheCustomisePanelOpen) {
    Harness h;
    auto state = h.create();
    state.page = 1;
    const auto picture = h.home.root() / "p.png";
    write_png(picture);
    // Importing shows the library (page 0) with the customise panel open so the click point can be
    // checked.
    state.import_image(picture);
    EXPECT_EQ(state.page, 0);
    EXPECT_TRUE(state.customize_open);
    EXPECT_EQ(state.status->text, "Image loaded. Check the red cross: that's where it clicks.");
    EXPECT_EQ(state.settings.cursor.shape, config::Shape::Image);

    const auto design = state.settings.cursor;
    // A failed import only reports an error; the design stays as it was.
    state.import_image(h.home.root() / "gone.png");
    EXPECT_TRUE(state.status->is_error);
    EXPECT_EQ(state.settings.cursor, design);
}

TEST(ClickColour, FollowsThePreviewsHueOrFallsBackToTheAccent) {
    auto frame_of = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        render::Frame f;
        f.width = f.height = 8;
        for (int i = 0; i < 64; ++i) f.rgba.insert(f.rgba.end(), {r, g, b, 255});
        return f;
    };
    // mean_hue gives the hue in turns from 0 to 1: red is 0 and green is 1/3. Grey pixels and very
    // dark pixels give no hue.
    EXPECT_FLOAT_EQ(*app::mean_hue(frame_of(255, 0, 0)), 0.0f);
    EXPECT_NEAR(*app::mean_hue(frame_of(0, 255, 0)), 1.0f / 3, 1e-6);
    EXPECT_FALSE(app::mean_hue(frame_of(128, 128, 128)));  // grey
    EXPECT_FALSE(app::mean_hue(frame_of(40, 0, 0)));       // too dark
    auto few = frame_of(255, 0, 0);
    few.rgba.resize(4 * 4 * 4);  // 16 pixels, 6 of them looked at: weight 6 > 4
    EXPECT_TRUE(app::mean_hue(few));
    few.rgba.resize(4 * 12);     // 4 looked at: not enough
    EXPECT_FALSE(app::mean_hue(few));

    using C = std::array<std::uint8_t, 3>;
    // With no hue, the fixed accent colour is used. The design's hue setting, in degrees, is added
    // to the preview hue: 360 wraps back to red, and 120 degrees equals a third of a turn.
    EXPECT_EQ(app::click_color(std::nullopt, 0), (C{232, 74, 44}));
    EXPECT_EQ(app::click_color(0.0f, 0), (C{255, 144, 144}));
    // The design's hue setting is added back.
    EXPECT_EQ(app::click_color(0.0f, 360), (C{255, 144, 144}));
    EXPECT_EQ(app::click_color(0.0f, 120), app::click_color(1.0f / 3, 0));

    struct Enc {
        float linear;
        std::uint8_t srgb;
    };
    // encode_srgb clamps the input to [0, 1] first, so −1 gives 0 and 2 gives 255; 0.5 encodes to
    // 188.
    const Enc table[] = {{-1, 0}, {0, 0}, {0.0031308f, 10}, {0.5f, 188}, {1, 255}, {2, 255}};
    for (const auto& e : table) EXPECT_EQ(app::encode_srgb(e.linear), e.srgb) << e.linear;
}

TEST(ClickColour, TheStateUsesItsPreview) {
    Harness h;
    auto state = h.create();
    // The colour is packed as r | g << 8 | b << 16. Before any preview exists, the accent colour
    // is used.
    EXPECT_EQ(state.click_effect_color(), 232u | 74u << 8 | 44u << 16);  // no preview yet
    state.settings.cursor.fill = {255, 0, 0, 255};
    frame(state, input());
    EXPECT_EQ(state.click_effect_color(), 255u | 144u << 8 | 144u << 16);
    // A grey fill leaves the preview without a hue, so the colour falls back to the accent again.
    state.settings.cursor.fill = {90, 90, 90, 255};
    frame(state, input());
    EXPECT_EQ(state.click_effect_color(), 232u | 74u << 8 | 44u << 16);
}

TEST(Blank, UnicodeWhiteSpaceCountsAsBlank) {
    // The empty string counts as blank too.
    EXPECT_TRUE(app::is_blank(""));
    EXPECT_TRUE(app::is_blank("   "));
    EXPECT_TRUE(app::is_blank("\xe3\x80\x80\t"));  // ideographic space
    EXPECT_FALSE(app::is_blank(" a "));
    // A single non-ASCII letter is not white space, so the string is not blank.
    EXPECT_FALSE(app::is_blank("\xc3\xa9"));
}
