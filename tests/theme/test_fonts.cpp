/*
 * Checks how the theme plans and installs fonts. The tests cover which families a set of readable
 * files yields, that icons always get glyphs from the built-in icon font, and that a file the
 * toolkit could not open counts as missing. They also cover the sizes baked and the dark style's
 * values. plan_font_set takes the file names and a reader, and install bakes its plan into an
 * ImGui context; each test creates its own context and destroys it at the end.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include <map>

#include "support/files.h"
#include "theme/fonts.h"
#include "theme/icons.h"
#include "theme/theme.h"

// The icon font built into the program: a whole, good font file.
extern const unsigned char embedded_icon_font[];
// The font-file test takes these bytes as its good font and cuts them short to make damaged ones.
extern const std::size_t embedded_icon_font_size;

using Names = std::vector<std::string>;

namespace {

// A file system holding only the named files, each a distinct byte.
theme::ReadFont files(std::map<std::string, std::uint8_t> present) {
    // The map is captured by value, so the reader outlives the argument. A path is matched by its
    // exact string, and each file's content is the single byte given in the map, so a test can
    // tell which file a family used.
    return [present](const std::filesystem::path& p) -> std::optional<theme::FontBytes> {
        auto it = present.find(p.string());
        if (it == present.end()) return std::nullopt;
        return theme::FontBytes{it->second};
    };
}

// The cases below expect the second name to win over the third for ui-bold, and the first name
// alone to yield ui-bold too.
const theme::FontFiles windows{"segoeui.ttf", "seguisb.ttf", "segoeuib.ttf"};

}  // namespace

TEST(FontSet, FamiliesFollowTheFilesThatCanBeRead) {
    struct Case {
        const char* what;
        std::map<std::string, std::uint8_t> present;
        Names proportional;
        Names bold;
        std::optional<std::uint8_t> ui_bold;  // which file's bytes "ui-bold" holds
    };
    // The text families need the first file, and the third alone adds only ui-bold. ui-bold takes
    // the second file's bytes if readable, then the third's, then the first's, so the first and
    // third together give byte 3.
    const Case cases[] = {
        {"no file", {}, {"builtin", "icons"}, {"builtin", "icons"}, std::nullopt},
        {"regular only", {{"segoeui.ttf", 1}}, {"ui", "icons", "builtin"}, {"ui-bold", "ui", "builtin", "icons"}, 1},
        {"regular and bold", {{"segoeui.ttf", 1}, {"segoeuib.ttf", 3}}, {"ui", "icons", "builtin"},
         {"ui-bold", "ui", "builtin", "icons"}, 3},
        {"semibold wins", {{"segoeui.ttf", 1}, {"seguisb.ttf", 2}, {"segoeuib.ttf", 3}}, {"ui", "icons", "builtin"},
         {"ui-bold", "ui", "builtin", "icons"}, 2},
        {"bold without regular", {{"segoeuib.ttf", 3}}, {"builtin", "icons"}, {"ui-bold", "builtin", "icons"}, 3},
    };
    for (const auto& c : cases) {
        const auto set = theme::plan_font_set(windows, files(c.present));
        EXPECT_EQ(set.proportional, c.proportional) << c.what;
        EXPECT_EQ(set.bold, c.bold) << c.what;
        if (c.ui_bold) {
            ASSERT_TRUE(set.files.contains("ui-bold")) << c.what;
            EXPECT_EQ(set.files.at("ui-bold"), theme::FontBytes{*c.ui_bold}) << c.what;
        } else {
            EXPECT_FALSE(set.files.contains("ui-bold")) << c.what;
        }
    }
}

TEST(FontSet, EveryIconHasAGlyphWithoutAnySystemFont) {
    ImGuiContext* context = ImGui::CreateContext();
    // files({}) makes every named file unreadable, leaving only the builtin and icons families.
    theme::install(*context, theme::plan_font_set(windows, files({})), 1.0f);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    EXPECT_GT(w, 0);
    // FindGlyphNoFallback returns null for a missing glyph instead of substituting the fallback
    // glyph, so each icon really is present.
    for (auto family : {theme::Family::Proportional, theme::Family::Bold}) {
        ImFont* font = theme::font(family, 14);
        ASSERT_NE(font, nullptr);
        for (auto cp : theme::icon::all_code_points)
            EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(cp)), nullptr) << std::hex << cp;
    }
    ImGui::DestroyContext(context);
}

// The toolkit trusts a font file: a damaged one would stop the program at
// start with its assertion. Such a file is left out as a missing one is.
TEST(FontFiles, OnlyFilesTheToolkitCanOpenAreRead) {
    const theme::FontBytes good(embedded_icon_font, embedded_icon_font + embedded_icon_font_size);
    auto first = [&](std::size_t n) { return theme::FontBytes(good.begin(), good.begin() + n); };
    theme::FontBytes junk(1000);
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<std::uint8_t>(i * 7);
    // A collection whose one font would lie past the end of the file.
    const theme::FontBytes collection{'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0x10, 0};
    struct Case {
        const char* what;
        theme::FontBytes bytes;
        bool opens;
    };
    const Case cases[] = {
        {"a whole font", good, true},
        {"bytes of no font", junk, false},
        {"the file's header alone", first(12), false},
        {"the header and its table directory", first(12 + 16 * std::size_t(good[4] << 8 | good[5])), false},
        {"the first half", first(good.size() / 2), false},
        {"a collection pointing past its end", collection, false},
    };
    test_support::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(theme::opens_as_font(c.bytes), c.opens);
        const auto file = folder.root() / "segoeui.ttf";
        // The same bytes are read back from disk, so read_font_file must agree with opens_as_font.
        test_support::write_file(file, std::string(c.bytes.begin(), c.bytes.end()));
        const auto read = theme::read_font_file(file);
        EXPECT_EQ(read.has_value(), c.opens);
        // Baked from a file that was left out, the toolkit's own font serves.
        ImGuiContext* context = ImGui::CreateContext();
        // Only the first name points at the written file; the other two do not exist.
        const theme::FontFiles damaged{file, folder.root() / "none.ttf", folder.root() / "none.ttf"};
        theme::install(*context, theme::plan_font_set(damaged, theme::read_font_file), 1.0f);
        // Build has to succeed whatever the bytes were, which holds only if a file that cannot be
        // opened is left out of the plan.
        EXPECT_TRUE(ImGui::GetIO().Fonts->Build());
        ImGui::DestroyContext(context);
    }
}

TEST(FontSet, SystemFontsServeTextAndTheIconFontTheIcons) {
    const auto sys = theme::system_font_files();
    // The expectations below need the regular system font, so the test is skipped where it cannot
    // be read.
    if (!theme::read_font_file(sys.regular)) GTEST_SKIP() << "no system font at " << sys.regular;
    ImGuiContext* context = ImGui::CreateContext();
    theme::install(*context, 1.0f);
    ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
    // The 14-point proportional font is the first one added, so it is the toolkit's default font.
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0], theme::font(theme::Family::Proportional, 14));
    ImFont* heading = theme::font(theme::heading.family, theme::heading.size);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->FontSize, 20.0f);
    EXPECT_NE(heading->FindGlyphNoFallback(0x201C), nullptr);  // typographic quote
    // A code point of the icon font, found in the heading font, so the icons are merged into the
    // text families.
    EXPECT_NE(heading->FindGlyphNoFallback(0xE5CA), nullptr);
    // The nearest baked size stands in for sizes between.
    EXPECT_EQ(theme::font(theme::Family::Proportional, 13.6f)->FontSize, 13.5f);
    ImGui::DestroyContext(context);
}

TEST(Style, TheDarkLookReplacesTheToolkitsValues) {
    ImGuiStyle s;
    theme::style(s);
    EXPECT_EQ(s.ItemSpacing.x, 8);
    EXPECT_EQ(s.ItemSpacing.y, 8);
    EXPECT_EQ(s.FramePadding.x, 12);
    EXPECT_EQ(s.WindowRounding, 10);
    EXPECT_EQ(s.PopupRounding, 8);
    EXPECT_EQ(s.FrameRounding, 7);
    // Colours are compared as packed 8-bit values, so float differences below one step of 255 do
    // not matter.
    auto rgb = [](const ImVec4& c) { return ImGui::ColorConvertFloat4ToU32(c); };
    EXPECT_EQ(rgb(s.Colors[ImGuiCol_Text]), IM_COL32(230, 231, 235, 255));
    EXPECT_EQ(rgb(s.Colors[ImGuiCol_WindowBg]), IM_COL32(19, 19, 21, 255));
    EXPECT_EQ(rgb(s.Colors[ImGuiCol_Button]), IM_COL32(33, 33, 36, 255));
    EXPECT_EQ(rgb(s.Colors[ImGuiCol_ButtonHovered]), IM_COL32(45, 45, 49, 255));
    EXPECT_EQ(rgb(s.Colors[ImGuiCol_ButtonActive]), IM_COL32(232, 74, 44, 255));
    EXPECT_EQ(rgb(s.Colors[ImGuiCol_Border]), IM_COL32(40, 40, 44, 255));
}
