// lom_hash.cpp - the ELF hash and SipHash-1-3 with ASCII case folding.
#include <lom/lom_hash.h>

#include <bit>
#include <cstring>
#include <random>

#include <framework/base/text.h>

namespace vyn {

namespace {

// One ELF hash step shifts the byte in, folds the top nibble back into bits 4..7, then clears that
// nibble so the result stays below 2^28. From h = 0, byte 0x41 gives 0x41, since g stays zero.
inline std::uint32_t step(std::uint32_t h, unsigned char b) {
    h = (h << 4) + b;
    const std::uint32_t g = h & 0xF0000000u;
    if (g != 0) h ^= g >> 24;
    return h & ~g;
}

// Upper-cases the ASCII letters among eight bytes at once: a byte gets 0x20
// taken off when it lies in 'a'..'z'; bytes of 128 and above stay as they are.
inline std::uint64_t upper8(std::uint64_t w) {
    constexpr std::uint64_t high = 0x8080808080808080ull;
    const std::uint64_t low7 = w & ~high;
    const std::uint64_t atLeastA = low7 + 0x1F1F1F1F1F1F1F1Full;  // 0x61 + 0x1F = 0x80
    const std::uint64_t aboveZ = low7 + 0x0505050505050505ull;    // 0x7B + 0x05 = 0x80
    const std::uint64_t lower = atLeastA & ~aboveZ & ~w & high;
    // Each flagged byte carries only 0x80, so shifting right by 2 leaves 0x20 in that same byte.
    // 'a' (0x61) becomes 0x41 with no borrow into its neighbours.
    return w - (lower >> 2);
}

inline std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    // The word is read little-endian on every host, so the first text byte is always the low byte
    // and the hash does not depend on the platform.
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

// The four SipHash state words; round is one SipRound.
struct SipState {
    std::uint64_t v0, v1, v2, v3;
    void round() {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    }
    // Folds one message word in with a single round, the "1" of SipHash-1-3.
    void compress(std::uint64_t m) {
        v3 ^= m;
        round();
        v0 ^= m;
    }
};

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

std::uint64_t KeyedHashUpper(std::string_view text, const THashKey& key) {
    SipState s{key.k0 ^ 0x736f6d6570736575ull, key.k1 ^ 0x646f72616e646f6dull, key.k0 ^ 0x6c7967656e657261ull,
               key.k1 ^ 0x7465646279746573ull};
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) s.compress(upper8(load8(p)));
    // The last word holds the length's low byte at the top and the 0..7 leftover bytes below it;
    // for "AB" it is 0x0200000000004241.
    std::uint64_t last = static_cast<std::uint64_t>(text.size()) << 56;
    for (std::size_t i = 0; i < n; ++i)
        last |= static_cast<std::uint64_t>(static_cast<unsigned char>(upperAscii(p[i]))) << (8 * i);
    s.compress(last);
    // Finalization is the 0xFF mark in v2 and three rounds, the "3" of SipHash-1-3.
    s.v2 ^= 0xFF;
    s.round();
    s.round();
    s.round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

const THashKey& TableHashKey() {
    // The function-local static is built once, on first call, even with concurrent callers. Each
    // half takes two random_device draws because one draw yields 32 bits.
    static const THashKey key = [] {
        std::random_device device;
        auto word = [&] { return (static_cast<std::uint64_t>(device()) << 32) ^ device(); };
        THashKey k;
        k.k0 = word();
        k.k1 = word();
        return k;
    }();
    return key;
}

}  // namespace vyn
