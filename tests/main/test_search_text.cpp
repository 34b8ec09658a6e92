// The search's text rules: the full Unicode lower case and the trimmed
// query, the same on every system.
#include <gtest/gtest.h>

#include <string>

#include "main/library_search.h"

TEST(SearchText, LowerCaseIsUnicodesMappingNotCaseFolding) {
    struct Case {
        const char* text;
        const char* lower;
    };
    const Case cases[] = {
        {"Neon Breath", "neon breath"},
        {"STRASSE ß", "strasse ß"},                       // folding would give "ss"
        {"\xc4\xb0stanbul", "i\xcc\x87stanbul"},           // İ becomes i and a combining dot
        {"\xce\x9f\xce\x94\xce\x9f\xce\xa3", "\xce\xbf\xce\xb4\xce\xbf\xcf\x82"},  // ΟΔΟΣ: final sigma
        {"\xc3\x89t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},        // Été
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(app::lower_case(c.text), c.lower) << c.text;
}

TEST(SearchText, TheQueryIsTrimmedOfUnicodeWhiteSpaceThenLowerCased) {
    EXPECT_EQ(app::search_query("  FIRE \t"), "fire");
    EXPECT_EQ(app::search_query("\xc2\xa0" "Neon\xe3\x80\x80"), "neon");  // no-break and ideographic spaces
    EXPECT_EQ(app::search_query("Blue Flame"), "blue flame");  // inner spaces stay
    EXPECT_EQ(app::search_query(" \n\xe2\x80\x83 "), "");
}

TEST(SearchText, SigmaIsFinalOnlyAfterACasedLetterAndBeforeNone) {
    struct Case {
        const char* text;
        const char* lower;
    };
    const Case cases[] = {
        {"\xce\xa3", "\xcf\x83"},                                    // Σ alone: σ
        {"\xce\xa3\xce\x91", "\xcf\x83\xce\xb1"},                    // ΣΑ: nothing cased before
        {"\xce\x91\xce\xa3 \xce\x92", "\xce\xb1\xcf\x82 \xce\xb2"},  // ΑΣ Β: the word ends
        {"\xce\x91\xce\xa3\xce\x92", "\xce\xb1\xcf\x83\xce\xb2"},    // ΑΣΒ: inside a word
        {"\xce\x91'\xce\xa3", "\xce\xb1'\xcf\x82"},                  // an apostrophe is skipped
        {"\xce\x91\xce\xa3'\xce\x92", "\xce\xb1\xcf\x83'\xce\xb2"},  // ... on both sides
        {"1\xce\xa3", "1\xcf\x83"},                                  // a digit is not cased
    };
    for (const auto& c : cases) EXPECT_EQ(app::lower_case(c.text), c.lower) << c.text;
}

TEST(SearchText, IllFormedBytesBecomeOneReplacementCharacterEach) {
    struct Case {
        std::string text;
        std::string lower;
    };
    const std::string fffd = "\xef\xbf\xbd";
    const Case cases[] = {
        {"A\xff" "B", "a" + fffd + "b"},
        {"\xe2\x82", fffd},                               // a cut-off three-byte sequence is one part
        {"\xed\xa0\x80", fffd + fffd + fffd},             // a surrogate: no part of it is well-formed
        {"\xc0\xaf", fffd + fffd},                        // an over-long form
        {"\xf4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(app::lower_case(c.text), c.lower);
    EXPECT_EQ(app::search_query(" \xff "), fffd) << "ill-formed input is not white space";
}
