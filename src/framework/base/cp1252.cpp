// cp1252.cpp - Windows-1252 <-> UTF-8 at the boundary to the GUI and JSON.
#include "framework/base/cp1252.h"

#include <cstdint>

namespace vyn {

namespace {

// Code points of 0x80..0x9F. The five unassigned bytes keep their own value
// so that every byte survives a round trip.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes cp as one to four UTF-8 bytes, the count chosen by the limits 0x80, 0x800 and 0x10000;
// for example U+00E9 gives 0xC3 (0xC0 | 0xE9 >> 6) and then 0xA9 (0x80 | the low six bits). Its
// callers pass code points up to 0x10FFFF, or U+FFFD in place of a lone surrogate.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one well-formed UTF-8 sequence at `i`; answers its length, 0 when malformed.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len;
    char32_t min;
    // Lead bytes 0xC0, 0xC1 and 0xF5..0xFF, and stray continuation bytes 0x80..0xBF, all fall to
    // the final else and report a malformed sequence.
    if (b0 >= 0xC2 && b0 <= 0xDF) { len = 2; cp = b0 & 0x1F; min = 0x80; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { len = 3; cp = b0 & 0x0F; min = 0x800; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { len = 4; cp = b0 & 0x07; min = 0x10000; }
    else return 0;
    // A sequence cut off by the end of the string counts as malformed, so nothing past the end is
    // read.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // min rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. Surrogate code
    // points and values past U+10FFFF are rejected too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

int cp1252Byte(char32_t cp) {
    // ASCII and 0xA0..0xFF are the same number as byte and as code point. Code points 0x80..0x9F
    // are not, and are found only by searching kHigh, where the index plus 0x80 is the byte.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp) return 0x80 + k;
    return -1;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Only bytes 0x80..0x9F go through the table; every other byte is its own code point.
        appendUtf8(out, (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    // Each step writes one byte for at least one byte read, so the output never grows past the
    // input's size.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out += utf8[i++];
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8, i, cp);
        if (len == 0) {
            // Not UTF-8: the byte is Latin-1 text that was never converted; keep it.
            out += utf8[i++];
            continue;
        }
        const int mapped = cp1252Byte(cp);
        // These '?' replacements are exactly the characters that charactersOutsideCp1252 reports.
        out += mapped < 0 ? '?' : static_cast<char>(mapped);
        i += len;
    }
    return out;
}

std::string charactersOutsideCp1252(std::string_view utf8) {
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        // Uses the same decoding rule as utf8ToCp1252, so it reports exactly the characters that
        // function would turn into '?'.
        const std::size_t len = static_cast<unsigned char>(utf8[i]) < 0x80 ? 0 : decodeUtf8(utf8, i, cp);
        if (len == 0) {
            ++i;  // ASCII, or a Latin-1 byte that utf8ToCp1252 keeps
            continue;
        }
        if (cp1252Byte(cp) < 0) {
            const std::string_view ch = utf8.substr(i, len);
            // Matching a whole UTF-8 sequence against the ones already collected adds each
            // character once and keeps the order of first appearance.
            if (out.find(ch) == std::string::npos) out += ch;
        }
        i += len;
    }
    return out;
}

std::u16string cp1252ToUtf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Every kHigh entry is below 0x10000, so each byte fits in one UTF-16 unit.
        out.push_back(static_cast<char16_t>((b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : b));
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        // A high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600, and ++i consumes the low unit.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD;
        appendUtf8(out, cp);
    }
    return out;
}

} // namespace vyn
