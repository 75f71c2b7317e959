// formconv: converts a form file between its text and binary forms. The build
// runs it to compile text form files into program resources.
#include "cmdline/TOptionParser.h"
#include "rtl/CodePage.h"
#include "vcl/classes/ObjectConvert.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

enum class TTarget { Other, Binary, Text };

std::string ReadFile(const std::string& Path) {
    std::error_code Error;
    if (std::filesystem::is_directory(Path, Error))
        throw std::runtime_error("cannot read " + Path + ": it is a directory");
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw std::runtime_error("cannot read " + Path + ": " + std::strerror(errno));
    std::ostringstream S;
    S << In.rdbuf();
    if (In.bad()) throw std::runtime_error("cannot read " + Path + ": " + std::strerror(errno));
    return S.str();
}

void WriteFile(const std::string& Path, const std::string& Data) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Data.data(), static_cast<std::streamsize>(Data.size()));
    Out.close();
    if (!Out) throw std::runtime_error("cannot write " + Path + ": " + std::strerror(errno));
}

std::string Convert(const std::string& In, const std::string& Path, TTarget Target, bool Raw,
                    int CodePage) {
    const String Source = UTF8ToString(Path);
    const bool Binary = IsBinaryForm(In);
    if (Target == TTarget::Other) Target = Binary ? TTarget::Text : TTarget::Binary;
    if (Target == TTarget::Binary) {
        // A binary input is checked through; only its header may change.
        if (Binary) ObjectBinaryToText(In, Source);
        std::string Stream = Binary ? std::string(WithoutResourceHeader(In, Source))
                                    : ObjectTextToBinary(In, Source, nullptr, CodePage);
        return Raw ? Stream : WithResourceHeader(Stream, Source);
    }
    return ObjectBinaryToText(Binary ? In : ObjectTextToBinary(In, Source, nullptr, CodePage),
                              Source);
}

} // namespace

int main(int argc, char** argv) {
    TTarget Target = TTarget::Other;
    bool Raw = false;
    int CodePage = 0;
    std::string InPath, OutPath;
    TOptionParser Parser("formconv", "[--to-binary|--to-text] [--raw] [--codepage N] IN OUT",
                         "Converts the form file IN into OUT, by default into the other form "
                         "than IN's.");
    auto Choose = [&](TTarget T) {
        if (Target != TTarget::Other && Target != T)
            throw EUsage("--to-binary and --to-text exclude each other; give one of them");
        Target = T;
    };
    Parser.AddFlag("--to-binary", "write the binary form (a binary IN is checked and copied)",
                   [&] { Choose(TTarget::Binary); });
    Parser.AddFlag("--to-text", "write the text form", [&] { Choose(TTarget::Text); });
    Parser.AddFlag("--raw",
                   "write the bare binary stream, without the resource header the designer "
                   "writes in front of it",
                   [&] { Raw = true; });
    Parser.AddValue("--codepage", "N", "read a text IN in code page N (default: the locale's)",
                    "874, 932, 936, 949, 950, 1250 to 1258, or 65001 for UTF-8",
                    [&](const std::string& V) {
                        CodePage = ParseIntIn(V, 1, 65001);
                        if (!IsKnownCodePage(CodePage)) throw EUsage("");
                    });
    Parser.AddOperand("IN", "the form file to read, text or binary",
                      [&](const std::string& V) { InPath = V; });
    Parser.AddOperand("OUT", "the file to write", [&](const std::string& V) { OutPath = V; });
    Parser.AddNotes("Exit status: 0 converted; 1 IN cannot be read or converted (the message\n"
                    "names the file and the line or byte offset) or OUT cannot be written; 2 a\n"
                    "bad command line.\n");
    return RunTool(Parser, argc, argv, [&] {
        WriteFile(OutPath, Convert(ReadFile(InPath), InPath, Target, Raw, CodePage));
    });
}
