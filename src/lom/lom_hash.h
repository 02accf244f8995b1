// lom_hash.h - the 32-bit ELF string hash used for part numbers, picture names and node paths.
#pragma once

#include <cstdint>
#include <string_view>

namespace vyn {

/// The System V ELF symbol hash of the bytes as written.
std::uint32_t ElfHash(std::string_view text);
/// The same hash taken on the text with ASCII letters upper-cased (no copy made).
std::uint32_t ElfHashUpper(std::string_view text);

}  // namespace vyn
