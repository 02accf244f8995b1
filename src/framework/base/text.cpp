// text.cpp - ASCII-only case helpers: the files are Windows-1252 bytes, and
// "ignoring case" has always meant the letters A..Z only.
#include "framework/base/text.h"

namespace vyn {

namespace {

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The cast makes bytes 128..255 count as unsigned, so accented Windows-1252 letters are never
// trimmed; only bytes 0..32 are.
bool isTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Different lengths can never match, so the bytewise loop only runs for equal sizes.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

} // namespace

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = upperAscii(c);
    return r;
}

std::string LowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = lowerAscii(c);
    return r;
}

int CompareText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Both sides are upper-cased before comparing, so "_" (95) sorts after every letter, while
        // "a" compares as "A" (65).
        const int ca = static_cast<unsigned char>(upperAscii(a[i]));
        const int cb = static_cast<unsigned char>(upperAscii(b[i]));
        if (ca != cb) return ca - cb;
    }
    if (a.size() == b.size()) return 0;
    // When one string is a prefix of the other, the shorter sorts first: "ab" against "ABC" gives
    // -1.
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) { return equalsIgnoringCase(a, b); }

int CompareStr(std::string_view a, std::string_view b) {
    // The result is clamped to -1, 0 or 1, because std::string_view::compare may return any
    // sign-carrying value.
    const int r = a.compare(b);  // char_traits<char> compares as unsigned char
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool StartsText(std::string_view prefix, std::string_view s) {
    // The length check comes first so that substr never runs past the end of s.
    return s.size() >= prefix.size() && equalsIgnoringCase(s.substr(0, prefix.size()), prefix);
}

bool EndsText(std::string_view suffix, std::string_view s) {
    return s.size() >= suffix.size() &&
           equalsIgnoringCase(s.substr(s.size() - suffix.size()), suffix);
}

std::string TrimLeft(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && isTrimmed(s[b])) ++b;
    return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && isTrimmed(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isTrimmed(s[b])) ++b;
    while (e > b && isTrimmed(s[e - 1])) --e;
    // The second loop stops at b, so an all-blank string gives "" rather than a reversed range.
    return std::string(s.substr(b, e - b));
}

std::size_t findText(std::string_view s, std::string_view needle) {
    // A plain scan of every start position; an empty needle is found at 0.
    if (needle.size() > s.size()) return std::string_view::npos;
    for (std::size_t i = 0; i + needle.size() <= s.size(); ++i)
        if (equalsIgnoringCase(s.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

std::string StringReplace(std::string_view s, std::string_view from, std::string_view to,
                          bool ignoreCase) {
    // An empty pattern would match at every position without moving forward, so the text is
    // returned unchanged.
    if (from.empty()) return std::string(s);
    auto findFrom = [&](std::size_t pos) {
        if (!ignoreCase) return s.find(from, pos);
        const std::size_t f = findText(s.substr(pos), from);
        // findText searches only from pos, so its answer is shifted back to a position in the
        // whole of s.
        return f == std::string_view::npos ? f : pos + f;
    };
    std::string r;
    r.reserve(s.size());
    std::size_t pos = 0;
    for (std::size_t hit = findFrom(0); hit != std::string_view::npos; hit = findFrom(pos)) {
        r.append(s.substr(pos, hit - pos));
        r.append(to);
        // Scanning resumes after the match and never re-reads the inserted text; "aaa" with "aa"
        // replaced by "b" gives "ba".
        pos = hit + from.size();
    }
    r.append(s.substr(pos));
    return r;
}

} // namespace vyn
