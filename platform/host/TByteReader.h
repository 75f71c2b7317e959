// Little-endian reading of untrusted bytes: every read is checked against what is
// left, and running short ends in EPackageError saying what was being read.
#pragma once

#include "host/EPackageError.h"
#include "rtl/String.h"

#include <cstdint>
#include <string>
#include <string_view>

class TByteReader {
public:
    TByteReader(std::string_view Bytes, const char* What) : FBytes(Bytes), FWhat(What) {}

    size_t Left() const { return FBytes.size() - FPos; }
    std::string_view Take(size_t Count, const char* Field) {
        if (Count > Left())
            Fail(std::string(Field) + " needs " + std::to_string(Count) + " bytes, " +
                 std::to_string(Left()) + " left");
        std::string_view V = FBytes.substr(FPos, Count);
        FPos += Count;
        return V;
    }
    uint8_t U8(const char* Field) { return static_cast<uint8_t>(Take(1, Field)[0]); }
    uint16_t U16(const char* Field) {
        std::string_view B = Take(2, Field);
        return static_cast<uint16_t>(static_cast<uint8_t>(B[0]) | static_cast<uint8_t>(B[1]) << 8);
    }
    uint32_t U32(const char* Field) {
        uint32_t Low = U16(Field);
        return Low | static_cast<uint32_t>(U16(Field)) << 16;
    }
    // A u16 count of UTF-16 units and the units, as UTF-8.
    std::string CountedUTF16(const char* Field) {
        uint16_t Count = U16(Field);
        std::string_view B = Take(size_t{Count} * 2, Field);
        std::u16string S;
        for (size_t I = 0; I < B.size(); I += 2)
            S += static_cast<char16_t>(static_cast<uint8_t>(B[I]) | static_cast<uint8_t>(B[I + 1])
                                                                        << 8);
        return UTF16ToUTF8(S);
    }
    [[noreturn]] void Fail(const std::string& Reason) const {
        throw EPackageError(UTF8ToString(std::string(FWhat) + " is damaged: " + Reason));
    }

private:
    std::string_view FBytes;
    size_t FPos = 0;
    const char* FWhat;
};
