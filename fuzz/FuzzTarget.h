// What every fuzz target shares: the classes and the unit started once, and the
// rule that an input may only ever end in the error the reader documents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Registers every class and starts the unit Scalvane, once per process.
void StartFuzzing();

// The input as the bytes of a file.
inline std::string_view InputBytes(const uint8_t* Data, size_t Size) {
    return {reinterpret_cast<const char*>(Data), Size};
}

// Stops the run with the message: the fuzzer keeps the input that got here.
[[noreturn]] void FuzzFinding(const std::string& What);
