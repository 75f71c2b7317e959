// formconv: converts a form file between its text and binary forms. The build
// runs it to compile text form files into program resources.
#include "cmdline/TOptionParser.h"
#include "rtl/CodePage.h"
#include "rtl/FileReplace.h"
#include "vcl/classes/ObjectConvert.h"

#include <string>

namespace {

// Other serves both as "no option given yet" in main and as the request for whichever form IN is
// not in.
enum class TTarget { Other, Binary, Text };

// Works on whole contents in memory and returns what OUT is to hold. Raw matters only to a binary
// result, and CodePage only where the input is text.
std::string Convert(const std::string& In, const std::string& Path, TTarget Target, bool Raw,
                    int CodePage) {
    const String Source = UTF8ToString(Path == "-" ? "standard input" : Path);
    const bool Binary = IsBinaryForm(In);
    // Past this line Target is Binary or Text, so the two cases below cover everything: a text
    // input without an option becomes Binary.
    if (Target == TTarget::Other) Target = Binary ? TTarget::Text : TTarget::Binary;
    if (Target == TTarget::Binary) {
        // A binary input is checked through; only its header may change.
        if (Binary) ObjectBinaryToText(In, Source);
        // A binary input's header comes off here so that the return below can add one afresh, or
        // none with --raw, without doubling it.
        std::string Stream = Binary ? std::string(WithoutResourceHeader(In, Source))
                                    : ObjectTextToBinary(In, Source, nullptr, CodePage);
        return Raw ? Stream : WithResourceHeader(Stream, Source);
    }
    // Text asked for from text still goes through the binary form, so the input is parsed in full
    // and the output has the writer's own layout.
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
                         "than IN's. OUT is written whole or not at all; it is never IN.");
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
                        // The bounds keep 0 out, since CodePage 0 means that no page was given. A
                        // number within them need not name a code page, hence the second check.
                        CodePage = ParseIntIn(V, 1, 65001);
                        if (!IsKnownCodePage(CodePage)) throw EUsage("");
                    });
    Parser.AddOperand("IN", "the form file to read, text or binary; - for standard input",
                      [&](const std::string& V) { InPath = V; });
    Parser.AddOperand("OUT", "the file to write; - for standard output",
                      [&](const std::string& V) { OutPath = V; });
    Parser.AddNotes("Exit status: 0 converted; 1 IN cannot be read or converted (the message\n"
                    "names the file and the line or byte offset) or OUT cannot be written or is\n"
                    "IN (the message names the file and the reason); 2 a bad command line.\n");
    return RunTool(Parser, argc, argv, [&] {
        RefuseSameFile(InPath, OutPath);
        // The arguments are evaluated before ReplaceFile is entered, so an exception from reading
        // or converting leaves OUT as it was.
        ReplaceFile(OutPath, Convert(ReadWholeFile(InPath), InPath, Target, Raw, CodePage));
    });
}
