// Text form to binary form. The text is untrusted like the binary: every fault
// ends in an EReadError naming the line, and nesting is bounded as in the reader.
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TTextLineMap.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TValueWriter.h"
#include "vcl/classes/TextFormSymbols.h"

#include "rtl/CodePage.h"
#include "rtl/Exception.h"
#include "rtl/SysUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Turns form text into the binary stream in one forward pass: a recursive-descent parse with one
// token of lookahead and no tree in between. Next scans FText at FPos into FToken; the Convert
// methods test that token, write straight to FOut and leave FToken on the token after their
// construct, so output follows the order of the text. A fault throws, and the partial output goes
// with the parser. The code page must be settled before the first token is scanned, so
// TextFormCodePage works on the raw bytes and the environment's locale.
enum class TTokenKind { EndOfFile, Symbol, Integer, Float, String, Char };

// Kind decides which value counts: Int for an Integer, Str for a String, Text and Suffix for a
// Float, whose digits stay unparsed until ConvertFloat picks the target type. A fresh token has
// the kind EndOfFile, which Next relies on.
struct TToken {
    TTokenKind Kind = TTokenKind::EndOfFile;
    int Line = 1;
    std::string Text;   // a symbol or a number as written; the character of a Char
    std::u16string Str; // a string's value
    int64_t Int = 0;
    char Suffix = 0; // a float's kind: 0 extended, 's' single, 'c' currency, 'd' date
};

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}
// Gives -1 for a character that is no hex digit. The '\0' that Peek returns past the end is one,
// so digit loops stop there without a test of their own.
int HexValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}
// The number in [First, Last), which the scanner has checked. from_chars calls a
// subnormal value out of range; the writer writes them, so they read back here.
template <class T> bool ParseFloat(const char* First, const char* Last, T& Value) {
    auto R = std::from_chars(First, Last, Value);
    if (R.ec == std::errc()) return true;
    if (R.ec != std::errc::result_out_of_range) return false;
    const std::string Copy(First, Last);
    const long double Wide = std::strtold(Copy.c_str(), nullptr);
    const T V = static_cast<T>(Wide);
    // Separates the out-of-range cases. For a float, 1e40 becomes infinite and 1e-50 becomes zero,
    // and both are refused; 1e-40 lies below the smallest normal value, about 1.18e-38, but is not
    // zero, so it is kept.
    if (!std::isfinite(V) || V == 0 || std::fpclassify(V) != FP_SUBNORMAL) return false;
    Value = V;
    return true;
}

// "[-]digits[.d{1,4}]" as ten-thousandths; false for any other notation or a value
// beyond 64 bits.
bool ParseCurrency(std::string_view S, int64_t& Value) {
    const bool Negative = !S.empty() && S[0] == '-';
    if (Negative) S.remove_prefix(1);
    const size_t Point = S.find('.');
    const std::string_view Whole = S.substr(0, Point);
    const std::string_view Fraction = Point == std::string_view::npos ? "" : S.substr(Point + 1);
    auto Digits = [](std::string_view D) {
        return std::all_of(D.begin(), D.end(), [](char C) { return C >= '0' && C <= '9'; });
    };
    // A point needs digits on both sides, and more than four decimals have no exact count.
    // ConvertFloat then tries the text as a floating-point value.
    if (Whole.empty() || !Digits(Whole) || !Digits(Fraction) || Fraction.size() > 4 ||
        (Point != std::string_view::npos && Fraction.empty()))
        return false;
    // Counted negative, where the one more value of the range lies.
    int64_t Sum = 0;
    // Runs through the whole digits and then exactly four decimals, filling up with zeros. For
    // "12.5" the digits are 1, 2, 5, 0, 0, 0 and Sum ends at -125000, which is returned as 125000.
    for (size_t I = 0; I < Whole.size() + 4; ++I) {
        const int D = I < Whole.size()                     ? Whole[I] - '0'
                      : I - Whole.size() < Fraction.size() ? Fraction[I - Whole.size()] - '0'
                                                           : 0;
        // Tests the next step before taking it, as signed overflow is undefined. Division rounds
        // toward zero: at Sum = -922337203685477580 a digit 8 still fits and a 9 does not.
        if (Sum < (INT64_MIN + D) / 10) return false;
        Sum = Sum * 10 - D;
    }
    // The lowest value has no positive counterpart, so -922337203685477.5808 is accepted here and
    // the same digits without the sign are not.
    if (!Negative && Sum == INT64_MIN) return false;
    Value = Negative ? Sum : -Sum;
    return true;
}

// Changes ASCII capitals only, whatever the locale, so it can be used on bytes that are not
// decoded yet.
char Lower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

// One parser serves one conversion: position, line, depth and output are not reset. FText is a
// view, so the caller's text must outlive the parser.
class TTextFormParser {
public:
    TTextFormParser(std::string_view Text, const String& SourceName, TTextLineMap* Lines,
                    int CodePage)
        : FText(Text), FSourceName(SourceName), FLines(Lines), FCodePage(CodePage) {}

    std::string Convert() {
        // A byte order mark makes the text UTF-8, whatever the desktop's code page.
        if (FText.substr(0, 3) == "\xEF\xBB\xBF") {
            // The line start moves along with the position, so that columns reported for the first
            // line do not count the mark. The code page set next replaces even one the caller
            // named.
            FPos = FLineStart = 3;
            FCodePage = CP_UTF8_TEXT;
        }
        // Loads the first token, because ConvertObject expects its opening word to be in FToken
        // already.
        Next();
        FOut.WriteSignature();
        ConvertObject();
        if (FToken.Kind != TTokenKind::EndOfFile)
            Error(_D("End of file expected but ") + Describe() + _D(" found"));
        return FOut.TakeData();
    }

private:
    [[noreturn]] void ErrorAt(int Line, const String& Message) const {
        throw EReadError(FSourceName + _D("(") + IntToStr(Line) + _D("): ") + Message);
    }
    [[noreturn]] void Error(const String& Message) const { ErrorAt(FToken.Line, Message); }
    // For faults found at the scanning position. Inside ConvertBinary, FToken is still the '{',
    // perhaps many lines up, while FLine is the line of the offending character.
    [[noreturn]] void ScanError(const String& Message) const { ErrorAt(FLine, Message); }

    String Describe() const {
        switch (FToken.Kind) {
        case TTokenKind::EndOfFile:
            return _D("end of file");
        case TTokenKind::String:
            return _D("string");
        case TTokenKind::Integer:
        case TTokenKind::Float:
            return _D("number ") + UTF8ToString(FToken.Text);
        default:
            return _D("'") + UTF8ToString(FToken.Text) + _D("'");
        }
    }
    [[noreturn]] void Expected(const char* What) const {
        Error(UTF8ToString(What) + _D(" expected but ") + Describe() + _D(" found"));
    }

    bool IsChar(char C) const {
        return FToken.Kind == TTokenKind::Char && FToken.Text.size() == 1 && FToken.Text[0] == C;
    }
    bool IsSymbol(std::string_view S) const {
        return FToken.Kind == TTokenKind::Symbol && SameAscii(FToken.Text, S);
    }
    bool IsObjectStart() const {
        return IsSymbol("object") || IsSymbol("inherited") || IsSymbol("inline");
    }
    void CheckChar(char C) {
        if (!IsChar(C)) Expected((std::string("'") + C + "'").c_str());
    }
    void CheckSymbol() {
        if (FToken.Kind != TTokenKind::Symbol) Expected("Identifier");
    }

    // Objects, lists and collections share this one counter because they are the constructs that
    // recurse, so the call stack stays bounded however they are mixed. An error skips
    // LeaveNesting, which does not matter because it ends the conversion.
    void EnterNesting() {
        if (++FDepth > TValueReader::MaxNesting)
            Error(_D("Nesting too deep (more than ") + IntToStr(TValueReader::MaxNesting) +
                  _D(" levels)"));
    }
    void LeaveNesting() { --FDepth; }

    // --- scanning ---

    char Peek(size_t Ahead = 0) const {
        // Returning '\0' past the end lets callers look ahead without bounds tests. A zero byte in
        // the text looks the same, so AtEnd decides where the difference matters.
        return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0';
    }
    bool AtEnd() const { return FPos >= FText.size(); }

    // Blanks and line ends; CRLF, LF and a lone CR each end one line.
    void SkipBlanks() {
        // FLine and FLineStart advance past a line end only in this loop. Code that crosses lines
        // must come through here, as ConvertBinary does, or later errors and marks name the wrong
        // line.
        while (!AtEnd()) {
            char C = Peek();
            if (C == ' ' || C == '\t') {
                ++FPos;
            } else if (C == '\n') {
                ++FPos;
                ++FLine;
                FLineStart = FPos;
            } else if (C == '\r') {
                FPos += Peek(1) == '\n' ? 2 : 1;
                ++FLine;
                FLineStart = FPos;
            } else {
                break;
            }
        }
    }

    void Next() {
        SkipBlanks();
        // Clears the previous token's string, number and suffix. ScanString appends to Str, so a
        // leftover value would run into the next string.
        FToken = TToken();
        FToken.Line = FLine;
        if (AtEnd()) return;
        char C = Peek();
        auto U = static_cast<unsigned char>(C);
        if (IsSymbolStart(U)) {
            size_t Start = FPos;
            while (!AtEnd() && IsSymbolChar(static_cast<unsigned char>(Peek())))
                ++FPos;
            FToken.Kind = TTokenKind::Symbol;
            FToken.Text = FText.substr(Start, FPos - Start);
            // Names are UTF-8 in the binary form.
            if (U >= 0x80 || !IsAscii(FToken.Text))
                FToken.Text = UTF16ToUTF8(Decode(FToken.Text, Start));
            // Measured after the conversion to UTF-8, since that is the form written: a letter of
            // one byte in the file may take two or three here.
            if (FToken.Text.size() > 255) ScanError(_D("Identifier too long"));
        } else if (IsDigit(C) || C == '$' ||
                   ((C == '-' || C == '+') && (IsDigit(Peek(1)) || Peek(1) == '$'))) {
            // A sign gets here only with a digit or '$' directly behind it. The '+' in 'a' + 'b'
            // therefore becomes a Char that ConvertValue uses to join strings, and a '-' on its
            // own is an invalid character.
            ScanNumber();
        } else if (C == '\'' || C == '#') {
            ScanString();
        } else if (std::string_view("=:[](){}<>,.+").find(C) != std::string_view::npos) {
            FToken.Kind = TTokenKind::Char;
            FToken.Text = std::string(1, C);
            ++FPos;
        } else if (U < 32 || U == 127) {
            ScanError(_D("Invalid character #") + IntToStr(U));
        } else {
            ScanError(_D("Invalid character '") + UTF8ToString(std::string(1, C)) + _D("'"));
        }
    }

    void ScanNumber() {
        size_t Start = FPos;
        bool Negative = Peek() == '-';
        if (Peek() == '-' || Peek() == '+') ++FPos;
        if (Peek() == '$') {
            ++FPos;
            size_t First = FPos;
            uint64_t V = 0;
            for (; HexValue(Peek()) >= 0; ++FPos)
                V = V << 4 | static_cast<uint64_t>(HexValue(Peek()));
            FToken.Kind = TTokenKind::Integer;
            FToken.Text = FText.substr(Start, FPos - Start);
            // Beyond 16 digits the leading ones have been shifted out of V, so the digits are
            // counted, leading zeros included. A bare '$' is refused too.
            if (FPos == First || FPos - First > 16)
                ScanError(_D("Invalid integer value ") + UTF8ToString(FToken.Text));
            // Negated as unsigned, where wrapping is defined. The full 64 bits are taken as they
            // are: $FFFFFFFFFFFFFFFF gives -1, and -$10 gives -16.
            FToken.Int = static_cast<int64_t>(Negative ? 0 - V : V);
        } else {
            bool Float = false;
            while (IsDigit(Peek()))
                ++FPos;
            if (Peek() == '.' && IsDigit(Peek(1))) {
                Float = true;
                ++FPos;
                while (IsDigit(Peek()))
                    ++FPos;
            }
            // An 'e' belongs to the number only if digits follow, with or without a sign. The step
            // of two then covers the 'e' and either the sign or the first digit.
            if ((Peek() == 'e' || Peek() == 'E') &&
                (IsDigit(Peek(1)) || ((Peek(1) == '-' || Peek(1) == '+') && IsDigit(Peek(2))))) {
                Float = true;
                FPos += 2;
                while (IsDigit(Peek()))
                    ++FPos;
            }
            // Taken before the suffix is passed, so 12.5c leaves "12.5" in Text and 'c' in Suffix,
            // and the digits can go to the number parsers unchanged.
            FToken.Text = FText.substr(Start, FPos - Start);
            char Suffix = Lower(Peek());
            if ((Suffix == 's' || Suffix == 'c' || Suffix == 'd') &&
                !IsSymbolChar(static_cast<unsigned char>(Peek(1)))) {
                // A suffix makes a float even of whole digits: 12c is the currency value 12. In
                // 5cm the 'c' is not taken as a suffix, and the test at the end of this method
                // refuses the number.
                Float = true;
                FToken.Suffix = Suffix;
                ++FPos;
            }
            FToken.Kind = Float ? TTokenKind::Float : TTokenKind::Integer;
            if (!Float) {
                std::string_view Digits = FToken.Text;
                // from_chars reads a leading '-' but not a '+'.
                if (Digits[0] == '+') Digits.remove_prefix(1);
                auto R = std::from_chars(Digits.data(), Digits.data() + Digits.size(), FToken.Int);
                if (R.ec != std::errc())
                    ScanError(_D("Integer out of range: ") + UTF8ToString(FToken.Text));
            }
        }
        // Without this test 12abc would be split into a number and a name, and the error would
        // turn up later in a less clear place.
        if (IsSymbolChar(static_cast<unsigned char>(Peek())))
            ScanError(_D("Invalid number ") + UTF8ToString(FToken.Text + Peek()));
    }

    // Quoted runs ('' is a quote) and #code characters, written without blanks between.
    void ScanString() {
        FToken.Kind = TTokenKind::String;
        // Each pass takes one quoted run or one code. 'It'#39's' takes three passes and leaves
        // It's in Str as a single token.
        while (Peek() == '\'' || Peek() == '#') {
            if (Peek() == '\'') {
                ++FPos;
                size_t RunStart = FPos;
                std::string Run;
                while (true) {
                    if (AtEnd() || Peek() == '\r' || Peek() == '\n')
                        ScanError(_D("Unterminated string"));
                    if (Peek() == '\'') {
                        // Of two quotes in a row the first is stepped over here and the second is
                        // added to Run; a quote with anything else behind it closes the run.
                        if (Peek(1) != '\'') break;
                        ++FPos;
                    }
                    Run += Peek();
                    ++FPos;
                }
                ++FPos;
                // The run is decoded as a whole, because a character can take several bytes in the
                // file.
                AppendText(Run, RunStart);
            } else {
                ++FPos;
                uint32_t V = 0;
                size_t Digits = 0;
                bool Hex = Peek() == '$';
                if (Hex) ++FPos;
                while (Hex ? HexValue(Peek()) >= 0 : IsDigit(Peek())) {
                    V = V * (Hex ? 16 : 10) + static_cast<uint32_t>(HexValue(Peek()));
                    // Tested after each digit, so V is at most $FFFF before the next
                    // multiplication and cannot overflow its 32 bits, however many digits follow.
                    if (V > 0xFFFF) ScanError(_D("Invalid character code in string"));
                    ++FPos;
                    ++Digits;
                }
                if (Digits == 0) ScanError(_D("Invalid character code in string"));
                // A code is one UTF-16 unit, not a whole character: one above $FFFF needs two
                // codes, such as #55357#56832 for U+1F600.
                FToken.Str.push_back(static_cast<char16_t>(V));
            }
        }
    }

    static bool IsAscii(std::string_view S) {
        for (char C : S)
            if (static_cast<unsigned char>(C) >= 0x80) return false;
        return true;
    }

    // The text file is 8-bit text in the desktop's code page (or UTF-8 after a byte
    // order mark). Bytes the code page lacks are refused: nothing turns into '?'.
    std::u16string Decode(std::string_view Bytes, size_t Start) {
        std::u16string R;
        size_t Bad = 0;
        if (!CodePageToUTF16(FCodePage, Bytes, R, Bad)) {
            // Where the run holds quotes twice, the column is found in the text itself.
            size_t At = Start;
            // Bad counts bytes of the run, where a doubled quote is one byte, but At counts bytes
            // of the file. For a run written as a''X with X refused, Bad is 2 and At moves on by
            // 3, onto the X.
            for (size_t Taken = 0; Taken < Bad && At < FText.size(); ++At, ++Taken)
                if (FText[At] == '\'' && At + 1 < FText.size() && FText[At + 1] == '\'') ++At;
            static const char Hex[] = "0123456789ABCDEF";
            auto B = static_cast<unsigned char>(At < FText.size() ? FText[At] : 0);
            ScanError(_D("Invalid character at column ") +
                      IntToStr(static_cast<int64_t>(At - FLineStart + 1)) + _D(": byte $") +
                      String(1, Hex[B >> 4]) + String(1, Hex[B & 15]) +
                      _D(" is not a character of code page ") + IntToStr(FCodePage));
        }
        return R;
    }

    void AppendText(const std::string& Run, size_t Start) {
        if (IsAscii(Run))
            FToken.Str.append(Run.begin(), Run.end());
        else
            FToken.Str += Decode(Run, Start);
    }

    // --- converting ---

    void Mark(int Line) {
        // Must be called before the first byte of the construct is written, as the offset is taken
        // from the output's present position. Callers save Line beforehand, because by then FToken
        // has moved on and may be on a later line.
        if (FLines) FLines->Add(FOut.Position(), Line);
    }

    void ConvertObject() {
        int Line = FToken.Line;
        int Flags = 0;
        if (IsSymbol("inherited"))
            Flags = ffInherited;
        else if (IsSymbol("inline"))
            Flags = ffInline;
        else if (!IsSymbol("object"))
            Expected(FDepth == 0 ? "'object'" : "'end'");
        // Comes after the test of the opening word, so depth 0 there means the root. Inside an
        // object a stray token is reported as a missing 'end' instead of a missing 'object'.
        EnterNesting();
        Next();
        CheckSymbol();
        // The first name is taken as the class until a colon shows that it was the object's name.
        // "object TPanel" thus gives the class TPanel and an empty name.
        std::string Name, ClassName = FToken.Text;
        Next();
        if (IsChar(':')) {
            Next();
            CheckSymbol();
            Name = ClassName;
            ClassName = FToken.Text;
            Next();
        }
        int ChildPos = 0;
        if (IsChar('[')) {
            Next();
            if (FToken.Kind != TTokenKind::Integer || FToken.Int < INT32_MIN ||
                FToken.Int > INT32_MAX)
                Expected("Child position");
            ChildPos = static_cast<int>(FToken.Int);
            Flags |= ffChildPos;
            Next();
            CheckChar(']');
            Next();
        }
        // A longer class name's length byte would read as a prefix.
        if (Flags == 0 && ClassName.size() >= 0xF0) ErrorAt(Line, _D("Class name too long"));
        Mark(Line);
        FOut.WritePrefix(Flags, ChildPos);
        FOut.WriteStr(ClassName);
        FOut.WriteStr(Name);
        // The first child closes the property list, and the two lists each get their own end mark.
        // A property written after a child is refused, because the second loop hands it to
        // ConvertObject, which finds no opening word.
        while (!IsSymbol("end") && !IsObjectStart()) {
            if (FToken.Kind == TTokenKind::EndOfFile) Expected("'end'");
            ConvertProperty();
        }
        FOut.WriteListEnd();
        while (!IsSymbol("end"))
            ConvertObject();
        FOut.WriteListEnd();
        Next();
        LeaveNesting();
    }

    // Name or Name.Sub.Sub: property paths and component references.
    std::string DottedName() {
        CheckSymbol();
        std::string Name = FToken.Text;
        Next();
        while (IsChar('.')) {
            Next();
            CheckSymbol();
            Name += "." + FToken.Text;
            Next();
        }
        // Next limits each part to 255 bytes, but the joined path can be longer, so it is measured
        // again.
        if (Name.size() > 255) Error(_D("Name too long"));
        return Name;
    }

    void ConvertProperty() {
        int Line = FToken.Line;
        if (FToken.Kind != TTokenKind::Symbol) Expected("Property name");
        std::string Name = DottedName();
        CheckChar('=');
        Next();
        Mark(Line);
        FOut.WriteStr(Name);
        ConvertValue();
    }

    void ConvertValue() {
        switch (FToken.Kind) {
        case TTokenKind::Integer:
            FOut.WriteInteger(FToken.Int);
            Next();
            return;
        case TTokenKind::Float:
            ConvertFloat();
            Next();
            return;
        case TTokenKind::String: {
            // Copied because Next replaces FToken. The pieces joined by '+' are written as one
            // string, so the line breaks between them leave no trace in the binary form.
            std::u16string S = FToken.Str;
            Next();
            while (IsChar('+')) {
                Next();
                if (FToken.Kind != TTokenKind::String) Expected("String");
                S += FToken.Str;
                Next();
            }
            FOut.WriteUnicodeString(S);
            return;
        }
        case TTokenKind::Symbol:
            // True, nil and Other.Name are all passed on as a name; nothing here tells a constant
            // from a component reference.
            FOut.WriteIdentUTF8(DottedName());
            return;
        case TTokenKind::Char:
            if (IsChar('[')) return ConvertSet();
            if (IsChar('(')) return ConvertList();
            if (IsChar('{')) return ConvertBinary();
            if (IsChar('<')) return ConvertCollection();
            break;
        case TTokenKind::EndOfFile:
            break;
        }
        Expected("Property value");
    }

    void ConvertFloat() {
        // A view into FToken.Text, so the token must stay in place until the value is written.
        // ConvertValue therefore calls Next after this method, not before.
        std::string_view Digits = FToken.Text;
        if (Digits[0] == '+') Digits.remove_prefix(1);
        const char* First = Digits.data();
        const char* Last = First + Digits.size();
        auto Invalid = [&]() {
            Error(_D("Invalid floating point value ") + UTF8ToString(FToken.Text));
        };
        switch (FToken.Suffix) {
        case 's': {
            // Parsed directly as a float, so the decimal text is rounded once and not a second
            // time from a wider type.
            float V = 0;
            if (!ParseFloat(First, Last, V)) Invalid();
            FOut.WriteSingle(V);
            return;
        }
        case 'd': {
            double V = 0;
            if (!ParseFloat(First, Last, V)) Invalid();
            FOut.WriteDate(V);
            return;
        }
        case 'c': {
            // Currency is a count of ten-thousandths: the digits the writer gives are
            // read exactly; only other notations go through a floating-point value.
            int64_t Exact = 0;
            if (ParseCurrency(std::string_view(First, Last - First), Exact)) {
                FOut.WriteCurrency(Exact);
                return;
            }
            // Takes what ParseCurrency turned down. 1.23456c has five decimals: scaled it is
            // 12345.6, which rounds to 12346 and so is stored as 1.2346. 1e2c gives 1000000.
            long double V = 0;
            if (std::from_chars(First, Last, V).ec != std::errc()) Invalid();
            long double Scaled = std::round(V * 10000.0L);
            if (!(Scaled >= -9223372036854775808.0L && Scaled <= 9223372036854775807.0L)) Invalid();
            FOut.WriteCurrency(static_cast<int64_t>(Scaled));
            return;
        }
        default: {
            long double V = 0;
            if (!ParseFloat(First, Last, V)) Invalid();
            FOut.WriteFloat(V);
            return;
        }
        }
    }

    void ConvertSet() {
        Next();
        FOut.WriteValue(vaSet);
        if (!IsChar(']')) {
            while (true) {
                if (FToken.Kind != TTokenKind::Symbol && FToken.Kind != TTokenKind::Integer)
                    Expected("Set element");
                // Next has already limited names; this catches a number written with very many
                // digits, which is stored as its text.
                if (FToken.Text.size() > 255) Error(_D("Set element too long"));
                FOut.WriteStr(FToken.Text);
                Next();
                if (IsChar(']')) break;
                CheckChar(',');
                Next();
            }
        }
        // The empty string ends the set. It cannot be mistaken for an element, since a name or
        // number token has at least one character; for [] it is all that follows the tag.
        FOut.WriteStr("");
        Next();
    }

    void ConvertList() {
        EnterNesting();
        Next();
        FOut.WriteListBegin();
        // Items follow one another without a separator, and each may itself be a list or a
        // collection, which is why a level is entered above.
        while (!IsChar(')')) {
            if (FToken.Kind == TTokenKind::EndOfFile) Expected("')'");
            // The binary form ends a list with the tag that Null has.
            if (IsSymbol("Null")) Error(_D("Null cannot be an item of a list"));
            ConvertValue();
        }
        FOut.WriteListEnd();
        Next();
        LeaveNesting();
    }

    // Hex digits in pairs up to '}', blanks and line ends allowed between them.
    void ConvertBinary() {
        // Reads characters, not tokens, because 0A0B would scan as a malformed number. This works
        // as FPos is just behind the '{' while that is the current token; calling Next first would
        // break it.
        std::string Bytes;
        int High = -1;
        while (true) {
            SkipBlanks();
            if (AtEnd()) ScanError(_D("'}' expected but end of file found"));
            char C = Peek();
            if (C == '}') break;
            int V = HexValue(C);
            if (V < 0)
                ScanError(_D("Invalid binary value: '") + UTF8ToString(std::string(1, C)) +
                          _D("'"));
            // High holds the first digit of a pair, or -1 between pairs. It outlives blanks, so
            // "0" at the end of one line and "A" on the next still make the byte $0A.
            if (High < 0) {
                High = V;
            } else {
                Bytes.push_back(static_cast<char>(High << 4 | V));
                High = -1;
            }
            ++FPos;
        }
        if (High >= 0) ScanError(_D("Invalid binary value: odd number of hex digits"));
        ++FPos;
        FOut.WriteBinary(Bytes);
        Next();
    }

    void ConvertCollection() {
        EnterNesting();
        Next();
        FOut.WriteCollectionBegin();
        while (!IsChar('>')) {
            if (!IsSymbol("item")) Expected("'item'");
            int Line = FToken.Line;
            Next();
            // The mark comes before the optional order number, so the item's offset is that of the
            // order where one is written, else that of its list.
            Mark(Line);
            if (IsChar('[')) {
                Next();
                if (FToken.Kind != TTokenKind::Integer) Expected("Item order");
                FOut.WriteInteger(FToken.Int);
                Next();
                CheckChar(']');
                Next();
            }
            // Each item is a property list with its own end mark, and one more end mark after the
            // loop closes the collection. An empty collection has just that last one.
            FOut.WriteListBegin();
            while (!IsSymbol("end")) {
                if (FToken.Kind == TTokenKind::EndOfFile) Expected("'end'");
                ConvertProperty();
            }
            FOut.WriteListEnd();
            Next();
        }
        FOut.WriteListEnd();
        Next();
        LeaveNesting();
    }

    std::string_view FText;
    // The first character not yet scanned, directly behind FToken.
    size_t FPos = 0;
    int FLine = 1;
    // The offset where the current line begins, which Decode subtracts to name a column.
    size_t FLineStart = 0;
    String FSourceName;
    TTextLineMap* FLines;
    // ObjectTextToBinary has replaced 0 by a real code page before it gets here.
    int FCodePage;
    TToken FToken;
    TValueWriter FOut;
    int FDepth = 0;
};

} // namespace

std::string ObjectTextToBinary(std::string_view Text, const String& SourceName, TTextLineMap* Lines,
                               int CodePage) {
    if (CodePage == 0) CodePage = TextFormCodePage(Text);
    return TTextFormParser(Text, SourceName, Lines, CodePage).Convert();
}

namespace {
// The value of the first "Font.Charset = X" line of the text, X a name or a number.
const TCharsetInfo* FirstFontCharset(std::string_view Text) {
    // In lower case, because only the line's side of the comparison goes through Lower.
    constexpr std::string_view Key = "font.charset";
    size_t Start = 0;
    while (Start < Text.size()) {
        size_t End = Text.find('\n', Start);
        if (End == std::string_view::npos) End = Text.size();
        std::string_view Line = Text.substr(Start, End - Start);
        Start = End + 1;
        const size_t First = Line.find_first_not_of(" \t");
        // The length test also keeps the comparison below within the line.
        if (First == std::string_view::npos || Line.size() - First < Key.size()) continue;
        Line.remove_prefix(First);
        bool Match = true;
        for (size_t I = 0; Match && I < Key.size(); ++I)
            Match = Lower(Line[I]) == Key[I];
        if (!Match) continue;
        Line.remove_prefix(Key.size());
        // With nothing but blanks left the search gives npos, which min turns into the line's
        // length, so the line becomes empty and not out of range.
        Line.remove_prefix(std::min(Line.find_first_not_of(" \t"), Line.size()));
        // Also passes over longer names that merely begin with the key, as their next character is
        // not '='.
        if (Line.empty() || Line[0] != '=') continue;
        Line.remove_prefix(1);
        Line.remove_prefix(std::min(Line.find_first_not_of(" \t"), Line.size()));
        Line = Line.substr(0, Line.find_first_of(" \t\r"));
        int Number = 0;
        const auto [Ptr, Ec] = std::from_chars(Line.data(), Line.data() + Line.size(), Number);
        // A number counts only if it takes up the whole value; otherwise the value is looked up as
        // a name. Either way the first matching line decides, and an unknown charset does not send
        // the search on to later lines.
        if (Ec == std::errc() && Ptr == Line.data() + Line.size()) return FindCharset(Number);
        return FindCharset(Line);
    }
    return nullptr;
}

std::string EnvironmentLocale() {
    // The first variable that is set and not empty wins. The result only words the note in
    // TextFormCodePage; EnvironmentLocaleNamesLanguage makes the decision.
    for (const char* Variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* Value = std::getenv(Variable); Value && *Value) return Value;
    return "C";
}
} // namespace

int TextFormCodePage(std::string_view Text, String* Why) {
    if (Why) Why->clear();
    // A locale with a language settles it before the text is looked at. A marked text still ends
    // up as UTF-8, because Convert tests for the mark itself.
    if (EnvironmentLocaleNamesLanguage()) return AnsiCodePageFromEnvironment();
    if (Text.substr(0, 3) == "\xEF\xBB\xBF") return CP_UTF8_TEXT;
    const bool Ascii = std::all_of(Text.begin(), Text.end(),
                                   [](char C) { return static_cast<unsigned char>(C) < 0x80; });
    // Pure ASCII leaves nothing to decide, so Why stays empty.
    if (Ascii) return 1252;
    const std::string Locale = "the locale " + EnvironmentLocale() + " names no language";
    std::string Note;
    int CodePage = 1252;
    // Asked before the charset, since text in a single-byte code page is seldom valid UTF-8 by
    // chance: the byte E9 followed by a plain letter is not, while the pair C3 A9 is.
    if (IsValidUTF8(Text)) {
        CodePage = CP_UTF8_TEXT;
        Note = "read as UTF-8: " + Locale + " and the text is valid UTF-8";
    } else if (const TCharsetInfo* C = FirstFontCharset(Text)) {
        const std::string Because =
            ": " + Locale + ", the text is not UTF-8, and the form's Font.Charset is " + C->Name;
        // CodePage keeps its starting value of 1252 here and in the last branch, so the note has
        // to say why the form's charset was not followed.
        if (C->CodePage == 0) {
            Note = "read in code page 1252" + Because + ", the desktop's own code page";
        } else if (IsKnownCodePage(C->CodePage)) {
            CodePage = C->CodePage;
            Note = "read in code page " + std::to_string(CodePage) + Because;
        } else {
            Note = "read in code page 1252" + Because + ", whose code page " +
                   std::to_string(C->CodePage) + " this program does not have";
        }
    } else {
        Note = "read in code page 1252: " + Locale +
               ", the text is not UTF-8, and the file gives no Font.Charset";
    }
    if (Why) *Why = UTF8ToString(Note);
    return CodePage;
}
