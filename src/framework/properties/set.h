// set.h - small sets of enumeration values (ordinals 0..31), stored as a bit mask.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vyn {

// Ordinal e is stored in bit e of a 32-bit mask, so ordinals must lie in 0..31; shifting 1u by 32
// or more is undefined.
template <class E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> items) {
        for (E e : items) include(e);
    }
    // Adopts a raw mask unchecked; the set operators below rely on it.
    static constexpr TSet fromBits(std::uint32_t bits) {
        TSet s;
        s.bits_ = bits;
        return s;
    }
    constexpr std::uint32_t bits() const { return bits_; }
    // Shifts bit e down to position 0 and masks it; {1, 3} has the bits 0b1010, and contains(3) is
    // true.
    constexpr bool contains(E e) const { return (bits_ >> static_cast<int>(e)) & 1u; }
    constexpr TSet& include(E e) {
        bits_ |= 1u << static_cast<int>(e);
        return *this;
    }
    constexpr TSet& exclude(E e) {
        bits_ &= ~(1u << static_cast<int>(e));
        return *this;
    }
    constexpr bool empty() const { return bits_ == 0; }
    friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }
    // + is union, - is difference and * is intersection, all computed directly on the masks.
    friend constexpr TSet operator+(TSet a, TSet b) { return fromBits(a.bits_ | b.bits_); }
    friend constexpr TSet operator-(TSet a, TSet b) { return fromBits(a.bits_ & ~b.bits_); }
    friend constexpr TSet operator*(TSet a, TSet b) { return fromBits(a.bits_ & b.bits_); }

private:
    std::uint32_t bits_ = 0;
};

}  // namespace vyn
