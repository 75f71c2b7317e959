// Small file helpers shared by the form-file tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadFileBytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream S;
    S << In.rdbuf();
    return S.str();
}

inline void WriteFileBytes(const std::string& Path, const std::string& Data) {
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Data;
}

// The text with CRLF (and lone CR) line ends as LF, to compare texts line ends aside.
inline std::string WithLfLineEnds(const std::string& Text) {
    std::string R;
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '\r') {
            R += '\n';
            if (I + 1 < Text.size() && Text[I + 1] == '\n') ++I;
        } else {
            R += Text[I];
        }
    }
    return R;
}

inline std::string TestData(const std::string& Name) {
    return std::string(STREAM_TEST_DATA) + "/" + Name;
}
