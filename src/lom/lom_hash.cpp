// lom_hash.cpp - the ELF hash.
#include <lom/lom_hash.h>

#include <framework/base/text.h>

namespace vyn {

namespace {

inline std::uint32_t step(std::uint32_t h, unsigned char b) {
    h = (h << 4) + b;
    const std::uint32_t g = h & 0xF0000000u;
    if (g != 0) h ^= g >> 24;
    return h & ~g;
}

}  // namespace

std::uint32_t ElfHash(std::string_view text) {
    std::uint32_t h = 0;
    for (char c : text) h = step(h, static_cast<unsigned char>(c));
    return h;
}

std::uint32_t ElfHashUpper(std::string_view text) {
    std::uint32_t h = 0;
    for (char c : text) h = step(h, static_cast<unsigned char>(upperAscii(c)));
    return h;
}

}  // namespace vyn
