/*
 * Checks the Windows-1252 conversions: single bytes both ways, a round trip of all 256 bytes, what
 * utf8ToCp1252 does with characters it cannot map and with bytes that are not valid UTF-8, the
 * UTF-16 path with its surrogate handling, and charactersOutsideCp1252, which lists exactly the
 * characters the conversion would turn into "?".
 */
#include "framework/base/cp1252.h"

#include <gtest/gtest.h>

namespace vyn {
namespace {

// Each case is checked in both directions, byte to UTF-8 and back. The five bytes 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D expect the two-byte sequence whose code point equals the byte, so they also
// come back unchanged.
TEST(Cp1252Test, ConvertsToUtf8) {
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {
        {'A', "A"},           {0x80, "\u20AC"}, {0x85, "\u2026"}, {0x8A, "\u0160"}, {0x92, "\u2019"},
        {0x96, "\u2013"},     {0x99, "\u2122"}, {0x9F, "\u0178"}, {0xA0, "\u00A0"}, {0xB0, "\u00B0"},
        {0xE9, "\u00E9"},     {0xFF, "\u00FF"}, {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"},
        {0x90, "\xC2\x90"},   {0x9D, "\xC2\x9D"},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        // Streaming int(c.byte) prints the failing byte as a number, since the raw char may not
        // print.
        EXPECT_EQ(cp1252ToUtf8(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(utf8ToCp1252(c.utf8), byte) << int(c.byte);
    }
    EXPECT_EQ(cp1252ToUtf8("10\xB0 C\x96\x93ok\x94"), "10\u00B0 C\u2013\u201Cok\u201D");
}

// The UTF-8 form must be longer because every byte from 0x80 up takes at least two bytes there.
TEST(Cp1252Test, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_EQ(utf8ToCp1252(utf8), all);
    EXPECT_GT(utf8.size(), all.size());
}

// Two rules meet here: valid UTF-8 for a character outside the code page becomes one "?" per
// character, four-byte ones included, while byte runs that do not decode (stray, cut off,
// overlong, encoded surrogate) are copied through as they are. The nul case builds its strings
// with an explicit length of 3 so the middle byte is kept.
TEST(Cp1252Test, ReplacesOrKeepsWhatItCannotMap) {
    const struct {
        const char* what;
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"character outside the code page", "a\u65E5b", "a?b"},
        {"four-byte character", "\U0001F600", "?"},
        {"stray Latin-1 byte", "caf\xE9", "caf\xE9"},
        {"cut-off sequence", "x\xE2\x82", "x\xE2\x82"},
        {"overlong encoding", "\xC0\xAF", "\xC0\xAF"},
        {"encoded surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        {"nul byte", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes) << c.what;
}

TEST(Cp1252Test, WideStringsAreOneUnitPerByteAndPairedSurrogatesDecode) {
    // Wide strings of the files are UTF-16: every Windows-1252 byte is one unit.
    EXPECT_EQ(cp1252ToUtf16("A\x80\xE9"), (std::u16string{u'A', u'\u20AC', u'\u00E9'}));
    // For every byte, going through UTF-16 must give the same UTF-8 as the direct conversion.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(utf16ToUtf8(cp1252ToUtf16(byte)), cp1252ToUtf8(byte)) << b;
    }
    struct Case {
        std::u16string units;
        std::string utf8;
    };
    // Only a complete high-low pair decodes to a four-byte character; a lone surrogate of either
    // kind gives one three-byte replacement sequence, and in the last case the first high
    // surrogate is replaced while the pair after it still decodes.
    const Case cases[] = {
        {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},               // a pair
        {{0xD83D}, "\xEF\xBF\xBD"},                           // high surrogate last
        {{0xDE00, u'x'}, "\xEF\xBF\xBD" "x"},                 // low surrogate alone
        {{0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(utf16ToUtf8(c.units), c.utf8);
}

// Each refused character appears once, in the order first met, even when repeated in the input;
// input that is not valid UTF-8 adds nothing.
TEST(Cp1252Test, NamesTheCharactersItCannotStore) {
    struct Case {
        std::string utf8, refused;
    };
    const Case cases[] = {
        {"Acme Teleport", ""},
        {"M\xC3\xBCller & S\xC3\xB8n \xE2\x80\x93 \xE2\x82\xAC", ""},  // all in the code page
        {"M\xC3\xBCller \xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1", "\xE6\x9D\xB1\xE4\xBA\xAC"},  // each once
        {"x\xF0\x9F\x98\x80y\xE2\x84\xA6", "\xF0\x9F\x98\x80\xE2\x84\xA6"},
        {"Latin-1 \xE9 byte", ""},  // not UTF-8: kept as the byte it is
    };
    // The second check can tie "?" to refusals only because none of these inputs holds a literal
    // "?".
    for (const Case& c : cases) {
        EXPECT_EQ(charactersOutsideCp1252(c.utf8), c.refused) << c.utf8;
        // Exactly the characters utf8ToCp1252 would turn into "?".
        EXPECT_EQ(utf8ToCp1252(c.utf8).find('?') != std::string::npos, !c.refused.empty()) << c.utf8;
    }
}

} // namespace
} // namespace vyn
