// The windows waiting for WM_PAINT, by their place in the windows' stream of
// handles, so walked in creation order. A bit for each place and a bit for each
// word of those: marking and clearing touch two words and allocate nothing once
// the bits cover the handles given, and the walk skips 4096 places a word where
// nothing waits.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace WinImpl {

class TPaintQueue {
public:
    void Insert(size_t Slot) {
        const size_t Word = Slot / 64;
        if (Word >= FBits.size()) {
            FBits.resize(Word + 1, 0);
            FWords.resize(Word / 64 + 1, 0);
        }
        FBits[Word] |= Bit(Slot);
        FWords[Word / 64] |= Bit(Word);
        if (Word / 64 < FFirst) FFirst = Word / 64;
    }

    void Erase(size_t Slot) {
        const size_t Word = Slot / 64;
        if (Word >= FBits.size()) return;
        FBits[Word] &= ~Bit(Slot);
        if (!FBits[Word]) FWords[Word / 64] &= ~Bit(Word);
    }

    void Clear() {
        FBits.assign(FBits.size(), 0);
        FWords.assign(FWords.size(), 0);
        FFirst = 0;
    }

    // Calls Visit with each place in order until it answers true.
    template <typename TVisit> void Find(TVisit Visit) {
        while (FFirst < FWords.size() && !FWords[FFirst])
            ++FFirst;
        for (size_t Group = FFirst; Group < FWords.size(); ++Group)
            for (uint64_t Words = FWords[Group]; Words; Words &= Words - 1) {
                const size_t Word = Group * 64 + std::countr_zero(Words);
                for (uint64_t Bits = FBits[Word]; Bits; Bits &= Bits - 1)
                    if (Visit(Word * 64 + std::countr_zero(Bits))) return;
            }
    }

private:
    static uint64_t Bit(size_t Index) { return uint64_t{1} << (Index % 64); }

    std::vector<uint64_t> FBits;  // a bit for each place
    std::vector<uint64_t> FWords; // a bit for each word of FBits that has one set
    // No group before this one has a bit set: the walk need not look there.
    size_t FFirst = 0;
};

} // namespace WinImpl
