// text.h - ASCII letter-case helpers and trimming for 8-bit text.
#pragma once

#include <string>
#include <string_view>

namespace vyn {

/// Upper/lower case of ASCII letters only; every other byte stays as it is.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
char upperAscii(char c);

/// Compares ignoring ASCII letter case: <0, 0, >0 like strcmp (bytes unsigned).
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
/// Case-sensitive byte compare: <0, 0, >0.
int CompareStr(std::string_view a, std::string_view b);

bool StartsText(std::string_view prefix, std::string_view s);  // ignoring case
bool EndsText(std::string_view suffix, std::string_view s);    // ignoring case

/// Trimming removes blanks and control characters (bytes 0..32).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

/// Replaces every occurrence of `from` (ignoring case when `ignoreCase`).
std::string StringReplace(std::string_view s, std::string_view from, std::string_view to,
                          bool ignoreCase = false);

/// Position of `needle` in `s`, ignoring case; npos when absent.
std::size_t findText(std::string_view s, std::string_view needle);

} // namespace vyn
