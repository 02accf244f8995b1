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

} // namespace vyn
