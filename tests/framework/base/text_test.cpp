/*
 * Checks the ASCII text helpers in text.h: case conversion, comparison with and without case,
 * prefix, suffix and substring search, trimming and replacement. Each test either asserts single
 * calls or walks a table of inputs with the expected result for every helper. Bytes outside ASCII
 * appear in the inputs to show that only ASCII letters change case. Comparison tables state only
 * the sign of each result, so the helpers may return any magnitude.
 */
#include "framework/base/text.h"

#include <gtest/gtest.h>

namespace vyn {
namespace {

// Collapses a comparison result to -1, 0 or 1, e.g. sign(-7) = 0 - 1 = -1, so the tables need only
// the direction.
int sign(int v) { return (v > 0) - (v < 0); }

TEST(TextTest, ChangesTheCaseOfAsciiLettersOnly) {
    EXPECT_EQ(UpperCase("abc xyZ 09_\xE9\xFF"), "ABC XYZ 09_\xE9\xFF");
    EXPECT_EQ(LowerCase("ABC xyZ @[\xC9"), "abc xyz @[\xC9");
    EXPECT_EQ(upperAscii('q'), 'Q');
    EXPECT_EQ(upperAscii('{'), '{');
}

// The text column is the expected sign of CompareText (ignoring case) and str that of CompareStr
// (exact); each pair is also checked reversed, and SameText must agree with text == 0. For {"_",
// "a"}: '_' is 0x5F, above 'A' 0x41 but below 'a' 0x61, so the case-free order gives 1 and the
// exact order -1.
TEST(TextTest, ComparesWithAndWithoutCase) {
    const struct {
        const char* a;
        const char* b;
        int text, str;
    } cases[] = {
        {"abc", "ABC", 0, 1},       {"abc", "abd", -1, -1},   {"ab", "abc", -1, -1},
        {"", "", 0, 0},             {"b", "A", 1, 1},         {"\xE9", "\xC9", 1, 1},  // only ASCII folds
        {"\xE9", "z", 1, 1},        {"_", "a", 1, -1},        // letters compare as capitals
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(CompareText(c.a, c.b)), c.text) << c.a << " vs " << c.b;
        EXPECT_EQ(sign(CompareText(c.b, c.a)), -c.text) << c.b << " vs " << c.a;
        EXPECT_EQ(sign(CompareStr(c.a, c.b)), c.str) << c.a << " vs " << c.b;
        EXPECT_EQ(SameText(c.a, c.b), c.text == 0) << c.a << " vs " << c.b;
    }
}

// The part comes first and the whole second; a part longer than the whole fails, and findText
// returns the offset, e.g. "FEED" at 8 after the 7 letters of "Antenna" and a space.
TEST(TextTest, FindsTextIgnoringCase) {
    EXPECT_TRUE(StartsText("SOFT", "Software"));
    EXPECT_FALSE(StartsText("Softwares", "Software"));
    EXPECT_TRUE(EndsText(".WKDF", "std.wkdf"));
    EXPECT_FALSE(EndsText(".wkdf", "wkdf"));
    EXPECT_TRUE(StartsText("", "x"));
    EXPECT_EQ(findText("Antenna Feed", "FEED"), 8u);
    EXPECT_EQ(findText("Antenna", "tenna"), 2u);
    EXPECT_EQ(findText("Antenna", "x"), std::string_view::npos);
    EXPECT_EQ(findText("ab", "abc"), std::string_view::npos);
}

// Every byte up to a space, including 0x01 and 0x1F, is stripped from the trimmed side only, so
// TrimLeft leaves the trailing "\x1F " and TrimRight the leading tab, return and newline.
TEST(TextTest, TrimsBlanksAndControlCharacters) {
    const struct {
        const char* text;
        const char* both;
        const char* left;
        const char* right;
    } cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\t\r\n\x01x\x1F ", "x", "x\x1F ", "\t\r\n\x01x"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // a no-break space is text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text), c.both);
        EXPECT_EQ(TrimLeft(c.text), c.left);
        EXPECT_EQ(TrimRight(c.text), c.right);
    }
}

// Matches are replaced left to right without overlap and the inserted text is not searched again:
// "aaa" with "aa" becomes "ba", "-" to "--" stops after one pass, and an empty search text changes
// nothing.
TEST(TextTest, ReplacesEveryOccurrence) {
    const struct {
        const char* s;
        const char* from;
        const char* to;
        bool ignoreCase;
        const char* result;
    } cases[] = {
        {"a-b-c", "-", "--", false, "a--b--c"},
        {"aaa", "aa", "b", false, "ba"},
        {"Path\\To\\File", "\\", "/", false, "Path/To/File"},
        {"Foo foo FOO", "foo", "x", false, "Foo x FOO"},
        {"Foo foo FOO", "foo", "x", true, "x x x"},
        {"abc", "", "x", false, "abc"},
        {"abc", "abc", "", false, ""},
        {"abc", "d", "x", true, "abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringReplace(c.s, c.from, c.to, c.ignoreCase), c.result) << c.s;
}

} // namespace
} // namespace vyn
