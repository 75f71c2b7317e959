// formconv: converts a form file between its text and binary forms. The build
// runs it to compile text form files into program resources.
#include "rtl/CodePage.h"
#include "vcl/stream/ObjectConvert.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

const char Usage[] =
    "usage: formconv [--to-binary|--to-text] [--raw] [--codepage N] IN OUT\n"
    "Converts the form file IN into OUT, by default into the other form than IN's.\n"
    "A binary OUT starts with the resource header the designer writes; --raw leaves it out.\n"
    "A text IN is read in code page N (default: the ANSI code page of the locale).\n";

enum class TTarget { Other, Binary, Text };

bool ReadFile(const char* Path, std::string& Data) {
    std::ifstream In(Path, std::ios::binary);
    if (!In) return false;
    std::ostringstream S;
    S << In.rdbuf();
    Data = S.str();
    return !In.bad();
}

bool WriteFile(const char* Path, const std::string& Data) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Data.data(), static_cast<std::streamsize>(Data.size()));
    Out.close();
    return static_cast<bool>(Out);
}

} // namespace

int main(int argc, char** argv) {
    TTarget Target = TTarget::Other;
    bool Raw = false;
    int CodePage = 0;
    const char* Paths[2] = {};
    int Count = 0;
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--raw") == 0) {
            Raw = true;
        } else if (std::strcmp(argv[I], "--codepage") == 0 && I + 1 < argc && CodePage == 0) {
            char* End = nullptr;
            long N = std::strtol(argv[++I], &End, 10);
            if (*End || !IsKnownCodePage(static_cast<int>(N))) {
                std::cerr << "formconv: unknown code page: " << argv[I] << "\n";
                return 2;
            }
            CodePage = static_cast<int>(N);
        } else if (std::strcmp(argv[I], "--to-binary") == 0 && Target == TTarget::Other) {
            Target = TTarget::Binary;
        } else if (std::strcmp(argv[I], "--to-text") == 0 && Target == TTarget::Other) {
            Target = TTarget::Text;
        } else if (std::strcmp(argv[I], "--help") == 0) {
            std::cout << Usage;
            return 0;
        } else if (argv[I][0] != '-' && Count < 2) {
            Paths[Count++] = argv[I];
        } else {
            std::cerr << Usage;
            return 2;
        }
    }
    if (Count != 2) {
        std::cerr << Usage;
        return 2;
    }

    std::string In;
    if (!ReadFile(Paths[0], In)) {
        std::cerr << "formconv: cannot read " << Paths[0] << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    String Source = UTF8ToString(Paths[0]);
    std::string Out;
    try {
        bool Binary = IsBinaryForm(In);
        if (Target == TTarget::Other) Target = Binary ? TTarget::Text : TTarget::Binary;
        if (Target == TTarget::Binary) {
            // A binary input is checked through; only its header may change.
            if (Binary) ObjectBinaryToText(In, Source);
            std::string Stream = Binary ? std::string(WithoutResourceHeader(In, Source))
                                        : ObjectTextToBinary(In, Source, nullptr, CodePage);
            Out = Raw ? Stream : WithResourceHeader(Stream, Source);
        } else {
            Out = ObjectBinaryToText(
                Binary ? In : ObjectTextToBinary(In, Source, nullptr, CodePage), Source);
        }
    } catch (const std::exception& E) {
        std::cerr << "formconv: " << E.what() << "\n";
        return 1;
    }
    if (!WriteFile(Paths[1], Out)) {
        std::cerr << "formconv: cannot write " << Paths[1] << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    return 0;
}
