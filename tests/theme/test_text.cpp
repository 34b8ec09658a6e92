#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "theme/text.h"

TEST(FittedText, CutsWholeCharactersAndTheSpacesBeforeTheEllipsis) {
    // Every character one unit wide, however many bytes it takes.
    const auto characters = [](std::string_view s) {
        float n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
        return n;
    };
    struct Case {
        const char* text;
        float width;
        const char* shown;
    };
    const Case cases[] = {
        {"Using the system cursor", 23, "Using the system cursor"},
        {"Using the system cursor", 12, "Using the s\u2026"},
        {"Using the system cursor", 11, "Using the\u2026"},
        {"Caf\u00e9 cr\u00e8me", 5, "Caf\u00e9\u2026"},
        {"Caf\u00e9 cr\u00e8me", 4, "Caf\u2026"},
        {"Caf\u00e9", 1, "\u2026"},
        {"Caf\u00e9", 0.5f, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(theme::fitted_text(c.text, c.width, characters), c.shown) << c.width;
}

TEST(RightAlignedText, ATextThatFitsIsWholeWhateverTheRoundOff) {
    // 274.137 points wide at a right edge of 1216.4: placed at right − width,
    // the room left to its right comes out a little narrower than the text.
    const float width = 274.137f, right = 1216.4f;
    volatile float at = right - width;
    ASSERT_LT(right - at, width);
    const std::string text = "Saved \u201cTour cursor\u201d to My cursors";
    // Shorter texts in proportion to their bytes.
    const auto measure = [&](std::string_view s) {
        return s == text ? width : width * static_cast<float>(s.size()) / static_cast<float>(text.size());
    };
    struct Case {
        float left;
        bool whole;
    };
    const Case cases[] = {
        {600, true},            // room to spare
        {at, true},             // room exactly the text's, taken from the same subtraction
        {right - 274.13f, true},  // narrower by less than a sixty-fourth of a point
        {right - 200, false},   // truly too narrow
    };
    for (const Case& c : cases) {
        const theme::PlacedText placed = theme::right_aligned(text, c.left, right, measure);
        if (c.whole) {
            EXPECT_EQ(placed.text, text) << c.left;
            EXPECT_EQ(placed.x, std::max(c.left, right - width)) << c.left;
        } else {
            EXPECT_EQ(placed.x, c.left);
            EXPECT_EQ(placed.text, theme::fitted_text(text, right - c.left, measure));
            EXPECT_NE(placed.text, text);
        }
    }
}
