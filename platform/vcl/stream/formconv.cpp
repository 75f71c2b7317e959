// formconv: converts a form file between its text and binary forms. The build
// runs it to compile text form files into program resources.
#include "vcl/stream/ObjectConvert.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

const char Usage[] =
    "usage: formconv [--to-binary|--to-text] IN OUT\n"
    "Converts the form file IN into OUT, by default into the other form than IN's.\n";

// Other stands for the opposite of the input's form, settled once the input has been read; until
// then it also marks that no direction option was given.
enum class TTarget { Other, Binary, Text };

// Read with stdio, whose errors keep errno: a directory opens, but reading it fails.
bool ReadFile(const char* Path, std::string& Data) {
    std::FILE* In = std::fopen(Path, "rb");
    if (!In) return false;
    char Buffer[65536];
    for (size_t N; (N = std::fread(Buffer, 1, sizeof Buffer, In)) > 0;)
        Data.append(Buffer, N);
    // errno is saved before fclose, which may change it, and put back for the caller's message;
    // success leaves it 0.
    int Error = std::ferror(In) ? errno : 0;
    std::fclose(In);
    errno = Error;
    return Error == 0;
}

bool WriteFile(const char* Path, const std::string& Data) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Data.data(), static_cast<std::streamsize>(Data.size()));
    // Closing flushes the buffer, so a failure to write the last bytes still shows in the stream
    // state tested below.
    Out.close();
    return static_cast<bool>(Out);
}

} // namespace

int main(int argc, char** argv) {
    TTarget Target = TTarget::Other;
    const char* Paths[2] = {};
    int Count = 0;
    for (int I = 1; I < argc; ++I) {
        // Requiring Other rejects a second direction option: as it begins with '-', it falls
        // through to the usage error. A third path ends there too.
        if (std::strcmp(argv[I], "--to-binary") == 0 && Target == TTarget::Other) {
            Target = TTarget::Binary;
        } else if (std::strcmp(argv[I], "--to-text") == 0 && Target == TTarget::Other) {
            Target = TTarget::Text;
        } else if (std::strcmp(argv[I], "--help") == 0) {
            // Help ends the run at once, but only if no earlier argument was wrong.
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
            // A binary input is checked through and kept as it is.
            if (Binary) ObjectBinaryToText(In, Source);
            Out = Binary ? In : ObjectTextToBinary(In, Source);
        } else {
            // Text input is taken through binary and back, so --to-text on a text file checks it
            // and rewrites it in the converter's own layout.
            Out = ObjectBinaryToText(Binary ? In : ObjectTextToBinary(In, Source), Source);
        }
    } catch (const std::exception& E) {
        std::cerr << "formconv: " << E.what() << "\n";
        return 1;
    }
    // OUT is opened only after the conversion has succeeded, so faulty input leaves an existing
    // OUT as it was. IN is read completely and closed by then, so both may be the same path.
    if (!WriteFile(Paths[1], Out)) {
        std::cerr << "formconv: cannot write " << Paths[1] << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    return 0;
}
