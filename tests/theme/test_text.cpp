#include <gtest/gtest.h>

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
