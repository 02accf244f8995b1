// cp1252.h - conversions between the Windows-1252 bytes of the files and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vyn {

/// Every byte maps to one code point; the five unassigned bytes map to U+0081 etc.
std::string cp1252ToUtf8(std::string_view bytes);
/// Characters without a Windows-1252 byte become "?"; invalid UTF-8 bytes are taken
/// as Latin-1.
std::string utf8ToCp1252(std::string_view utf8);
/// The characters of `utf8` that have no Windows-1252 byte, each once, in order
/// of appearance, as UTF-8; empty when the files can hold the whole text.
std::string charactersOutsideCp1252(std::string_view utf8);
/// The UTF-16 units of Windows-1252 text (every byte is one unit).
std::u16string cp1252ToUtf16(std::string_view bytes);
/// UTF-16 units as UTF-8; a surrogate without its partner becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view units);

} // namespace vyn
