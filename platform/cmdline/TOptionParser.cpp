#include "TOptionParser.h"

#include <charconv>
#include <cstdio>
#include <exception>

namespace {
// Messages are kept to one line: a caller may read stderr line by line.
std::string OneLine(std::string Text) {
    for (char& C : Text)
        if (C == '\n' || C == '\r') C = ' ';
    while (!Text.empty() && Text.back() == ' ')
        Text.pop_back();
    return Text;
}

// "  NAME   text", the text in a column of its own, wrapped to a terminal's width.
void AppendEntry(std::string& Out, const std::string& Left, const std::string& Text) {
    const size_t Column = 24, Width = 79;
    std::string Line = "  " + Left;
    if (Line.size() >= Column) {
        Out += Line + "\n";
        Line.clear();
    }
    Line.resize(Column, ' ');
    size_t Used = Column;
    for (size_t At = 0; At < Text.size();) {
        size_t End = Text.find(' ', At);
        if (End == std::string::npos) End = Text.size();
        const std::string Word = Text.substr(At, End - At);
        if (Used > Column && Used + 1 + Word.size() > Width) {
            Out += Line + "\n";
            Line.assign(Column, ' ');
            Used = Column;
        }
        if (Used > Column) Line += ' ', ++Used;
        Line += Word;
        Used += Word.size();
        At = End + 1;
    }
    Out += Line + "\n";
}
} // namespace

TOptionParser::TOptionParser(std::string Program, std::string Synopsis, std::string Summary)
    : FProgram(std::move(Program)), FSynopsis(std::move(Synopsis)), FSummary(std::move(Summary)) {}

void TOptionParser::AddFlag(const std::string& Name, const std::string& Help,
                            std::function<void()> OnSeen) {
    FOptions.push_back({Name, "", Help, "", false, std::move(OnSeen), nullptr});
}

void TOptionParser::AddValue(const std::string& Name, const std::string& Meta,
                             const std::string& Help, const std::string& Valid,
                             std::function<void(const std::string&)> OnValue) {
    FOptions.push_back({Name, Meta, Help, Valid, false, nullptr, std::move(OnValue)});
}

void TOptionParser::AddOperand(const std::string& Meta, const std::string& Help,
                               std::function<void(const std::string&)> OnValue, bool Repeated) {
    FOperands.push_back({"", Meta, Help, "", Repeated, nullptr, std::move(OnValue)});
}

void TOptionParser::AddNotes(const std::string& Text) {
    FNotes += Text;
}

const TOptionParser::TOption* TOptionParser::Find(const std::string& Name) const {
    for (const TOption& O : FOptions)
        if (O.Name == Name) return &O;
    return nullptr;
}

void TOptionParser::Apply(const TOption& O, const std::string& Value) const {
    try {
        O.OnValue(Value);
    } catch (const EUsage& E) {
        // A handler that explains the value itself is passed on as it said it.
        if (*E.what()) throw;
        throw EUsage("bad value for " + (O.Name.empty() ? O.Meta : O.Name) + ": '" + Value +
                     "': " + O.Meta + " must be " + O.Valid);
    }
}

bool TOptionParser::Parse(const std::vector<std::string>& Args) {
    // Asked for, the help is given whatever else the line holds.
    for (const std::string& A : Args) {
        if (A == "--") break;
        if (A == "--help" || A == "-h") return false;
    }
    size_t Operand = 0;
    bool OptionsEnd = false;
    for (size_t I = 0; I < Args.size(); ++I) {
        const std::string& A = Args[I];
        if (!OptionsEnd && A == "--") {
            OptionsEnd = true;
            continue;
        }
        if (OptionsEnd || A.empty() || A[0] != '-' || A == "-") {
            if (Operand == FOperands.size() && !FOperands.empty() && FOperands.back().Repeated) {
                Apply(FOperands.back(), A);
                continue;
            }
            if (Operand == FOperands.size())
                throw EUsage(
                    "unexpected operand '" + A + "': " + FProgram + " takes " +
                    (FOperands.empty() ? std::string("none") : std::to_string(FOperands.size())));
            Apply(FOperands[Operand++], A);
            continue;
        }
        // "--name=value" is the same as "--name value".
        const size_t Equals = A.find('=');
        const std::string Name = A.substr(0, Equals);
        const TOption* O = Find(Name);
        if (!O) throw EUsage("unknown option: " + Name);
        if (O->OnSeen) {
            if (Equals != std::string::npos) throw EUsage("option " + Name + " takes no value");
            O->OnSeen();
            continue;
        }
        std::string Value;
        if (Equals != std::string::npos) {
            Value = A.substr(Equals + 1);
        } else {
            if (I + 1 >= Args.size())
                throw EUsage("missing value for " + Name + ": " + O->Meta + " must be " + O->Valid);
            Value = Args[++I];
        }
        Apply(*O, Value);
    }
    if (Operand < FOperands.size())
        throw EUsage("missing operand " + FOperands[Operand].Meta + ": " + FOperands[Operand].Help);
    return true;
}

namespace {
// "usage: PROGRAM SYNOPSIS", its long lines wrapped under the synopsis's start.
std::string UsageLines(const std::string& Program, const std::string& Synopsis) {
    const size_t Width = 79;
    const std::string Lead = "usage: " + Program + " ";
    std::string R = Lead, Word;
    size_t Used = Lead.size();
    auto Put = [&] {
        if (Word.empty()) return;
        if (Used > Lead.size() && Used + 1 + Word.size() > Width) {
            R += "\n" + std::string(Lead.size(), ' ');
            Used = Lead.size();
        } else if (Used > Lead.size()) {
            R += ' ';
            ++Used;
        }
        R += Word;
        Used += Word.size();
        Word.clear();
    };
    for (char C : Synopsis) {
        if (C != ' ' && C != '\n') {
            Word += C;
            continue;
        }
        Put();
        // A line break of the synopsis's own is kept.
        if (C == '\n' && Used > Lead.size()) {
            R += "\n" + std::string(Lead.size(), ' ');
            Used = Lead.size();
        }
    }
    Put();
    return R + "\n";
}
} // namespace

std::string TOptionParser::Help() const {
    std::string R = UsageLines(FProgram, FSynopsis) + FSummary + "\n";
    if (!FOperands.empty()) {
        R += "\nOperands:\n";
        for (const TOption& O : FOperands)
            AppendEntry(R, O.Repeated ? O.Meta + "..." : O.Meta, O.Help);
    }
    R += "\nOptions:\n";
    for (const TOption& O : FOptions)
        AppendEntry(R, O.Meta.empty() ? O.Name : O.Name + " " + O.Meta,
                    O.Valid.empty() ? O.Help : O.Help + "; " + O.Meta + " is " + O.Valid);
    AppendEntry(R, "-h, --help", "print this help and exit");
    if (!FNotes.empty()) R += "\n" + FNotes;
    return R;
}

int ParseIntIn(const std::string& Text, int Min, int Max) {
    long long Value = 0;
    auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || Value < Min || Value > Max)
        throw EUsage("");
    return static_cast<int>(Value);
}

void ParsePairIn(const std::string& Text, char Separator, int Min, int Max, int& A, int& B) {
    const size_t At = Text.find(Separator);
    if (At == std::string::npos) throw EUsage("");
    A = ParseIntIn(Text.substr(0, At), Min, Max);
    B = ParseIntIn(Text.substr(At + 1), Min, Max);
}

int RunTool(TOptionParser& Parser, int Argc, char** Argv, const std::function<void()>& Work) {
    return RunTool(
        Parser.Program(), [&](const std::vector<std::string>& Args) { return Parser.Parse(Args); },
        [&] { return Parser.Help(); }, Argc, Argv, Work);
}

int RunTool(const std::string& Name,
            const std::function<bool(const std::vector<std::string>&)>& Parse,
            const std::function<std::string()>& Help, int Argc, char** Argv,
            const std::function<void()>& Work) {
    try {
        if (!Parse(std::vector<std::string>(Argv + 1, Argv + Argc))) {
            std::fputs(Help().c_str(), stdout);
            return 0;
        }
    } catch (const EUsage& E) {
        std::fprintf(stderr, "%s: %s (see %s --help)\n", Name.c_str(), OneLine(E.what()).c_str(),
                     Name.c_str());
        return 2;
    }
    try {
        Work();
        return 0;
    } catch (const EUsage& E) {
        // Some of the command line can only be checked against the work: a step that
        // names a control the form does not have.
        std::fprintf(stderr, "%s: %s (see %s --help)\n", Name.c_str(), OneLine(E.what()).c_str(),
                     Name.c_str());
        return 2;
    } catch (const std::exception& E) {
        std::fprintf(stderr, "%s: %s\n", Name.c_str(), OneLine(E.what()).c_str());
        return 1;
    }
}
