// A set of enumeration values, as the host's `set of`: a bit per ordinal (up to 32).
#pragma once

#include <cstdint>
#include <initializer_list>

// Keeps a set of enumeration values in one 32-bit word, so copying and comparing are plain integer
// work. The constructor, the two shift operators and Contains all go through Bit, which turns an
// ordinal into its mask; FromBits and Bits carry the raw word in and out unchanged.
template <class E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Items) {
        for (E I : Items)
            FBits |= Bit(I);
    }
    static constexpr TSet FromBits(uint32_t Bits) {
        TSet S;
        S.FBits = Bits;
        return S;
    }
    constexpr bool Contains(E Item) const { return (FBits & Bit(Item)) != 0; }
    constexpr TSet& operator<<(E Item) {
        FBits |= Bit(Item);
        return *this;
    }
    constexpr TSet& operator>>(E Item) {
        FBits &= ~Bit(Item);
        return *this;
    }
    constexpr uint32_t Bits() const { return FBits; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool operator==(const TSet&) const = default;

private:
    // The ordinal must lie in 0 to 31. A set of ordinals 0 and 3 holds 1 | 8 = 9, and removing 3
    // leaves 1.
    static constexpr uint32_t Bit(E Item) { return uint32_t{1} << static_cast<unsigned>(Item); }
    uint32_t FBits = 0;
};
