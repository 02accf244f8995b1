// lom_hash.h - the 32-bit ELF string hash used for part numbers, picture names
// and node paths, and the keyed hash of the look-up tables.
#pragma once

#include <cstdint>
#include <string_view>

namespace vyn {

/// The System V ELF symbol hash of the bytes as written.
std::uint32_t ElfHash(std::string_view text);
/// The same hash taken on the text with ASCII letters upper-cased (no copy made).
std::uint32_t ElfHashUpper(std::string_view text);

/// The two 64-bit halves of a SipHash key.
struct THashKey {
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;
};

/// SipHash-1-3 of the text with ASCII letters upper-cased. Texts that the
/// ELF hash cannot tell apart (it has whole families of equal hashes) spread
/// evenly here, and without the key nobody can write a file of texts that land
/// in one place of a table.
std::uint64_t KeyedHashUpper(std::string_view text, const THashKey& key);
/// The key of this process's look-up tables, chosen at random once.
const THashKey& TableHashKey();

}  // namespace vyn
