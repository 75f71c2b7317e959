/*
 * Turns a tool's arguments into calls of the handlers it registered, and the outcome into text and
 * an exit status. RunTool answers --version itself, then has Parse match the arguments against
 * FOptions and FOperands; the work starts only once Parse has returned true. Values reach their
 * handlers through Apply, which words the error when a handler throws an empty EUsage. Options and
 * operands must be added before Parse or Help runs, since both read the same two lists. Error
 * texts pass through OneLine, which escapes what cannot be shown and then converts the rest for
 * the terminal.
 */
#include "TOptionParser.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cstdio>
#include <exception>

namespace {
// The length of the well-formed UTF-8 sequence at Text[At], or 0.
size_t Utf8Length(const std::string& Text, size_t At) {
    const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char Lead = Byte(At);
    // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so these leads
    // give 0, as do stray continuation bytes (80 to BF).
    size_t Length = Lead < 0x80                   ? 1
                    : Lead >= 0xC2 && Lead < 0xE0 ? 2
                    : Lead >= 0xE0 && Lead < 0xF0 ? 3
                    : Lead >= 0xF0 && Lead < 0xF5 ? 4
                                                  : 0;
    if (Length == 0 || At + Length > Text.size()) return 0;
    for (size_t I = 1; I < Length; ++I)
        if ((Byte(At + I) & 0xC0) != 0x80) return 0;
    // For a single byte at the very end this reads Text[Text.size()], which std::string defines as
    // the null character. The tests below use Second only with three- and four-byte leads.
    const unsigned char Second = Byte(At + 1);
    if ((Lead == 0xE0 && Second < 0xA0) || (Lead == 0xED && Second >= 0xA0) ||
        (Lead == 0xF0 && Second < 0x90) || (Lead == 0xF4 && Second >= 0x90))
        return 0; // overlong, surrogate or beyond U+10FFFF
    return Length;
}

// The terminal's character set, asked of the user's locale without changing the
// program's own.
std::string TerminalCodeset() {
    // The empty name makes newlocale read the environment (LC_ALL, LC_CTYPE, LANG); it fails when
    // that names a locale that is not installed.
    locale_t L = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (!L) return "ANSI_X3.4-1968";
    // Copied into a string before freelocale, because the returned pointer belongs to the locale.
    std::string Codeset = nl_langinfo_l(CODESET, L);
    freelocale(L);
    return Codeset;
}

// Text in the terminal's character set where it has one that holds it, else UTF-8
// (what a terminal without a locale shows best).
std::string ForTerminal(const std::string& Utf8) {
    const std::string Codeset = TerminalCodeset();
    // ANSI_X3.4-1968 is what glibc calls ASCII, the character set of the plain C locale, so it
    // counts here as having no locale.
    if (Codeset == "UTF-8" || Codeset == "ANSI_X3.4-1968") return Utf8;
    iconv_t Cd = iconv_open(Codeset.c_str(), "UTF-8");
    if (Cd == reinterpret_cast<iconv_t>(-1)) return Utf8;
    // iconv moves the pointers and counts it is given and wants a non-const input, hence the copy.
    // Four output bytes for each input byte, and 16 more, leave room for the converted text.
    std::string In = Utf8, Out(Utf8.size() * 4 + 16, '\0');
    char* InP = In.data();
    char* OutP = Out.data();
    size_t InLeft = In.size(), OutLeft = Out.size();
    const size_t R = iconv(Cd, &InP, &InLeft, &OutP, &OutLeft);
    iconv_close(Cd);
    // One character the terminal's set lacks can fail the whole conversion; the text then goes out
    // entirely in UTF-8, never half converted.
    if (R == static_cast<size_t>(-1)) return Utf8;
    // OutLeft is the unused rest of the buffer, so the difference is the number of bytes written.
    Out.resize(Out.size() - OutLeft);
    return Out;
}

// A message as the terminal gets it: one line (a caller may read stderr line by
// line), and never a byte that the terminal would take as a command or cannot
// show: control characters and bytes that are not UTF-8 (a file's raw bytes quoted
// in a message) are written as \xNN.
std::string OneLine(const std::string& Text) {
    std::string R;
    for (size_t At = 0; At < Text.size();) {
        const unsigned char C = static_cast<unsigned char>(Text[At]);
        const size_t Length = Utf8Length(Text, At);
        // C1 controls (U+0080 to U+009F) are two bytes, C2 80 to C2 9F.
        const bool C1 = Length == 2 && C == 0xC2 && static_cast<unsigned char>(Text[At + 1]) < 0xA0;
        // Must come before the test for control characters, which would otherwise write these
        // three as \x0A, \x0D and \x09.
        if (C == '\n' || C == '\r' || C == '\t') {
            R += ' ';
        } else if (Length == 0 || C < 0x20 || C == 0x7F || C1) {
            // A malformed byte is escaped alone and reading resumes at the next one: a lone E9
            // becomes \xE9. A C1 control is escaped whole, so U+0085 becomes \xC2\x85.
            for (size_t I = 0; I < (Length ? Length : 1); ++I) {
                char Hex[8];
                std::snprintf(Hex, sizeof Hex, "\\x%02X", static_cast<unsigned char>(Text[At + I]));
                R += Hex;
            }
        } else {
            R.append(Text, At, Length);
        }
        At += Length ? Length : 1;
    }
    // A message that ended in a line break would otherwise end in the space that replaced it.
    while (!R.empty() && R.back() == ' ')
        R.pop_back();
    return ForTerminal(R);
}

// "  NAME   text", the text in a column of its own, wrapped to a terminal's width.
void AppendEntry(std::string& Out, const std::string& Left, const std::string& Text) {
    const size_t Column = 24, Width = 79;
    std::string Line = "  " + Left;
    // Left needs at least one space before the text column. With the indent of two, 21 characters
    // make 23 and still fit; 22 make 24, so the name gets a line of its own and the text starts on
    // the next.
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
        // The first word of a line is placed whatever its length, so one wider than the 55 columns
        // available overflows instead of leaving an empty line or being cut.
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
    // A set OnSeen is how Parse tells a flag from an option with a value, so the handler must not
    // be an empty function.
    FOptions.push_back({Name, "", Help, "", false, std::move(OnSeen), nullptr});
}

void TOptionParser::AddValue(const std::string& Name, const std::string& Meta,
                             const std::string& Help, const std::string& Valid,
                             std::function<void(const std::string&)> OnValue) {
    FOptions.push_back({Name, Meta, Help, Valid, false, nullptr, std::move(OnValue)});
}

void TOptionParser::AddOperand(const std::string& Meta, const std::string& Help,
                               std::function<void(const std::string&)> OnValue, bool Repeated) {
    // Operands carry no Name: Parse finds them by position, and messages call them by their Meta.
    FOperands.push_back({"", Meta, Help, "", Repeated, nullptr, std::move(OnValue)});
}

void TOptionParser::AddNotes(const std::string& Text) {
    FNotes += Text;
}

// The pointer leads into FOptions, so it holds only until another option is added.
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
        // What follows "--" is operands, so a "--help" there is plain text. Before it, the word
        // asks for the help even where it stands as an option's value.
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
        // An empty argument and a lone "-" count as operands. Something like "-5" is looked up as
        // an option unless it follows "--".
        if (OptionsEnd || A.empty() || A[0] != '-' || A == "-") {
            // The first value of a repeated operand takes the ordinary path below, which moves
            // Operand to the end; further ones come here and go to the same handler.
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
        // Only the first "=" divides: "--a=b=c" gives the name "--a" and the value "b=c". Without
        // one, npos makes this the whole argument.
        const std::string Name = A.substr(0, Equals);
        const TOption* O = Find(Name);
        if (!O) throw EUsage("unknown option: " + Name);
        if (O->OnSeen) {
            if (Equals != std::string::npos) throw EUsage("option " + Name + " takes no value");
            O->OnSeen();
            continue;
        }
        std::string Value;
        // "--name=" passes an empty value to the handler, which is not the same as a missing one.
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
    // Places the collected word, on a new line if it would pass the width. Used equals Lead.size()
    // exactly when the line is still empty, and then neither a space nor a break goes before the
    // word.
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
    AppendEntry(R, "--version", "print the program's name and version and exit");
    if (!FNotes.empty()) R += "\n" + FNotes;
    return R;
}

int ParseIntIn(const std::string& Text, int Min, int Max) {
    long long Value = 0;
    // from_chars skips no spaces and takes no leading "+". The End test refuses trailing text such
    // as "12x", and reading into a long long lets 3000000000 be compared with Max before the value
    // is narrowed to int.
    auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || Value < Min || Value > Max)
        throw EUsage("");
    return static_cast<int>(Value);
}

void ParsePairIn(const std::string& Text, char Separator, int Min, int Max, int& A, int& B) {
    // The first separator divides, so with 'x' the text "640x480x2" leaves "480x2" for B, which
    // ParseIntIn refuses. A is already assigned by then.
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
    // Parse knows no --version and would refuse it, so it is looked for first. It wins over errors
    // elsewhere on the line, but not over a help request that stands before it.
    for (int I = 1; I < Argc; ++I) {
        const std::string A = Argv[I];
        if (A == "--" || A == "--help" || A == "-h") break;
        if (A == "--version") {
            std::printf("%s (Scalvane) %s\n", Name.c_str(), SCALVANE_VERSION);
            return 0;
        }
    }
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
        // EUsage is a std::exception too, so its handler must stay above this one, or a usage
        // error found during the work would exit with 1 instead of 2.
        std::fprintf(stderr, "%s: %s\n", Name.c_str(), OneLine(E.what()).c_str());
        return 1;
    }
}
