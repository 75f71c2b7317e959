// Binary form to text form, laid out exactly as the host's designer writes it, so
// that a form file converted both ways comes back as it was.
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TValueReader.h"
#include "vcl/classes/TextFormSymbols.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Strings longer than this many characters are written as ' +' continued lines
// of this many characters.
constexpr size_t LineLength = 64;
constexpr size_t BytesPerLine = 32;
// Indentation stops growing here, deeper than any designer's form goes, so that
// a hostile nesting of tiny values cannot turn each byte into a line of blanks.
constexpr int MaxIndentLevel = 16;

// A number from its exponent form "[-]d.ddde[+-]xx": the digits without the point.
struct TDecimal {
    bool Negative = false;
    std::string Digits;
    int Exp = 0;
};

template <class T> TDecimal Decimal(T Value, int Precision = -1) {
    char Buf[64];
    auto R =
        Precision < 0
            ? std::to_chars(Buf, Buf + sizeof Buf, Value, std::chars_format::scientific)
            : std::to_chars(Buf, Buf + sizeof Buf, Value, std::chars_format::scientific, Precision);
    std::string_view S(Buf, R.ptr - Buf);
    TDecimal D;
    D.Negative = S[0] == '-';
    if (D.Negative) S.remove_prefix(1);
    size_t E = S.find('e');
    D.Digits = std::string(S.substr(0, 1)) + std::string(E > 2 ? S.substr(2, E - 2) : "");
    std::from_chars(S.data() + E + (S[E + 1] == '+' ? 2 : 1), S.data() + S.size(), D.Exp);
    return D;
}

// "1.5E30", "-2E-7": the host's exponent form.
std::string ExponentForm(const TDecimal& D) {
    std::string S = D.Negative ? "-" : "";
    S += D.Digits.substr(0, 1);
    if (D.Digits.size() > 1) S += "." + D.Digits.substr(1);
    return S + "E" + std::to_string(D.Exp);
}

// Plain decimals with at least MinDecimals decimals; empty when that would need
// more than MaxDecimals.
std::string PlainForm(const TDecimal& D, size_t MinDecimals, size_t MaxDecimals) {
    std::string Int = "0", Frac;
    if (D.Exp >= 0) {
        Int = D.Digits.substr(0, D.Exp + 1);
        Int.resize(D.Exp + 1, '0');
        if (D.Digits.size() > Int.size()) Frac = D.Digits.substr(Int.size());
    } else {
        Frac = std::string(-D.Exp - 1, '0') + D.Digits;
    }
    Frac.erase(Frac.find_last_not_of('0') + 1);
    if (Frac.size() > MaxDecimals) return "";
    Frac.resize(std::max(Frac.size(), MinDecimals), '0');
    return (D.Negative ? "-" : "") + Int + (Frac.empty() ? "" : "." + Frac);
}

// The host writes extended values with 18 decimals and at most 18 significant
// digits ("0.547337048607005300"). A value that notation cannot hold exactly gets
// the shortest exponent form that reads back exactly.
std::string FormatExtended(long double Value) {
    TDecimal D = Decimal(Value, 17);
    std::string Fixed = D.Exp < 18 ? PlainForm(D, 18, 18) : "";
    long double Back = 0;
    if (!Fixed.empty()) std::from_chars(Fixed.data(), Fixed.data() + Fixed.size(), Back);
    if (!Fixed.empty() && Back == Value && std::signbit(Back) == std::signbit(Value)) return Fixed;
    return ExponentForm(Decimal(Value));
}

// A double's shortest digits in the same notation: read back as extended they
// give the same double.
std::string FormatDouble(double Value) {
    TDecimal D = Decimal(Value);
    std::string Fixed = D.Exp < 18 ? PlainForm(D, 18, 18) : "";
    return Fixed.empty() ? ExponentForm(D) : Fixed;
}

// Single and date values: the shortest digits that read back exactly, plain from
// 1E-5 to 1E15 ("45000.25", "0.1") and in exponent form beyond.
template <class T> std::string FormatShortest(T Value) {
    TDecimal D = Decimal(Value);
    if (D.Exp < -5 || D.Exp >= 15) return ExponentForm(D);
    return PlainForm(D, 0, SIZE_MAX);
}

std::string FormatCurrency(int64_t Value) {
    uint64_t Abs = Value < 0 ? 0 - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    std::string S = (Value < 0 ? "-" : "") + std::to_string(Abs / 10000);
    if (uint64_t Frac = Abs % 10000) {
        std::string F = std::to_string(10000 + Frac).substr(1);
        S += "." + F.substr(0, F.find_last_not_of('0') + 1);
    }
    return S;
}

class TTextFormWriter {
public:
    explicit TTextFormWriter(TValueReader& In) : FIn(In) {}

    std::string Convert() {
        FIn.ReadSignature();
        ConvertObject(0);
        if (FIn.Position() != FIn.Size()) FIn.Error(_D("Data after the end of the root object"));
        // Strings go out as #codes, so only names bring bytes beyond ASCII, all UTF-8:
        // the byte order mark has the text read back as UTF-8, whatever the code page.
        if (std::any_of(FOut.begin(), FOut.end(), [](char C) { return C & 0x80; }))
            FOut.insert(0, "\xEF\xBB\xBF");
        return std::move(FOut);
    }

private:
    void Indent(int Level) {
        FOut.append(2 * static_cast<size_t>(std::min(Level, MaxIndentLevel)), ' ');
    }
    void NewLine(int Level) {
        FOut += "\r\n";
        Indent(Level);
    }

    void ConvertObject(int Level) {
        FIn.EnterNesting();
        int Flags = 0, ChildPos = 0;
        FIn.ReadPrefix(Flags, ChildPos);
        std::string ClassName = Checked(IsTextFormSymbol, _D("class name"));
        size_t NameAt = FIn.Position();
        std::string Name = FIn.ReadStr();
        if (!Name.empty() && !IsTextFormSymbol(Name)) Invalid(NameAt, _D("object name"), Name);
        Indent(Level);
        FOut += Flags & ffInherited ? "inherited " : Flags & ffInline ? "inline " : "object ";
        if (!Name.empty()) FOut += Name + ": ";
        FOut += ClassName;
        if (Flags & ffChildPos) FOut += " [" + std::to_string(ChildPos) + "]";
        FOut += "\r\n";
        while (!FIn.EndOfList())
            ConvertProperty(Level + 1);
        FIn.ReadListEnd();
        while (!FIn.EndOfList())
            ConvertObject(Level + 1);
        FIn.ReadListEnd();
        Indent(Level);
        FOut += "end\r\n";
        FIn.LeaveNesting();
    }

    void ConvertProperty(int Level) {
        Indent(Level);
        size_t At = FIn.Position();
        std::string Name = Checked(IsTextFormDottedName, _D("property name"));
        // The text form takes these words at the start of a line for the end of an entry.
        std::string_view First = std::string_view(Name).substr(0, Name.find('.'));
        for (const char* Word : {"object", "inherited", "inline", "end"})
            if (SameAscii(First, Word)) Invalid(At, _D("property name"), Name);
        FOut += Name;
        FOut += " = ";
        ConvertValue(Level);
        FOut += "\r\n";
    }

    void CheckFinite(size_t At, long double Value) {
        if (!std::isfinite(Value)) FIn.ErrorAt(At, _D("Invalid floating point value"));
    }

    void ConvertValue(int Level) {
        size_t At = FIn.Position();
        switch (FIn.NextValue()) {
        case vaList:
            FIn.ReadValue();
            FIn.EnterNesting();
            FOut += "(";
            while (!FIn.EndOfList()) {
                NewLine(Level + 1);
                ConvertValue(Level + 1);
            }
            FIn.ReadListEnd();
            FOut += ")";
            FIn.LeaveNesting();
            break;
        case vaInt8:
        case vaInt16:
        case vaInt32:
        case vaInt64:
            FOut += std::to_string(FIn.ReadInt64());
            break;
        case vaExtended: {
            long double V = FIn.ReadFloat();
            CheckFinite(At, V);
            FOut += FormatExtended(V);
            break;
        }
        case vaDouble: {
            // The text form has no mark for doubles: it reads back as extended.
            auto V = static_cast<double>(FIn.ReadFloat());
            CheckFinite(At, V);
            FOut += FormatDouble(V);
            break;
        }
        case vaSingle: {
            float V = FIn.ReadSingle();
            CheckFinite(At, V);
            FOut += FormatShortest(V) + "s";
            break;
        }
        case vaCurrency:
            FOut += FormatCurrency(FIn.ReadCurrency()) + "c";
            break;
        case vaDate: {
            double V = FIn.ReadDate();
            CheckFinite(At, V);
            FOut += FormatShortest(V) + "d";
            break;
        }
        case vaString:
        case vaLString:
        case vaWString:
        case vaUTF8String:
            ConvertString(FIn.ReadUnicodeString(), Level);
            break;
        case vaIdent: {
            FIn.ReadValue();
            size_t IdentAt = FIn.Position();
            std::string Ident = Checked(IsTextFormDottedName, _D("identifier"));
            // In text these words are values of their own kind, not identifiers.
            for (const char* Word : {"True", "False", "nil", "Null"})
                if (SameAscii(Ident, Word)) Invalid(IdentAt, _D("identifier"), Ident);
            FOut += Ident;
            break;
        }
        case vaFalse:
        case vaTrue:
        case vaNil:
        case vaNull:
            FOut += StringToUTF8(FIn.ReadIdent());
            break;
        case vaBinary:
            ConvertBinary(FIn.ReadBinary(), Level);
            break;
        case vaSet: {
            FIn.ReadValue();
            FOut += "[";
            for (size_t At = FIn.Position();; At = FIn.Position()) {
                std::string E = FIn.ReadStr();
                if (E.empty()) break;
                if (!IsTextFormSetElement(E)) Invalid(At, _D("set element"), E);
                if (FOut.back() != '[') FOut += ", ";
                FOut += E;
            }
            FOut += "]";
            break;
        }
        case vaCollection:
            ConvertCollection(Level);
            break;
        }
    }

    void ConvertCollection(int Level) {
        FIn.ReadValue();
        FIn.EnterNesting();
        FOut += "<";
        while (!FIn.EndOfList()) {
            NewLine(Level + 1);
            FOut += "item";
            TValueType V = FIn.NextValue();
            if (V == vaInt8 || V == vaInt16 || V == vaInt32 || V == vaInt64)
                FOut += " [" + std::to_string(FIn.ReadInt64()) + "]";
            FOut += "\r\n";
            FIn.ReadListBegin();
            while (!FIn.EndOfList())
                ConvertProperty(Level + 2);
            FIn.ReadListEnd();
            Indent(Level + 1);
            FOut += "end";
        }
        FIn.ReadListEnd();
        FOut += ">";
        FIn.LeaveNesting();
    }

    // Printable ASCII goes between quotes, everything else (the quote too) as #code;
    // a long string starts on a line of its own and continues every LineLength characters.
    void ConvertString(const std::u16string& S, int Level) {
        if (S.empty()) {
            FOut += "''";
            return;
        }
        if (S.size() > LineLength) NewLine(Level + 1);
        auto Plain = [](char16_t C) { return C >= u' ' && C < 127 && C != u'\''; };
        size_t I = 0, LineStart = 0;
        while (I < S.size()) {
            if (Plain(S[I])) {
                FOut += '\'';
                do
                    FOut += static_cast<char>(S[I++]);
                while (I < S.size() && Plain(S[I]) && I - LineStart < LineLength);
                FOut += '\'';
            } else {
                FOut += "#" + std::to_string(static_cast<unsigned>(S[I++]));
            }
            if (I - LineStart >= LineLength && I < S.size()) {
                FOut += " +";
                NewLine(Level + 1);
                LineStart = I;
            }
        }
    }

    void ConvertBinary(const std::string& Bytes, int Level) {
        static const char Hex[] = "0123456789ABCDEF";
        FOut += "{";
        for (size_t I = 0; I < Bytes.size(); ++I) {
            if (I % BytesPerLine == 0) NewLine(Level + 1);
            auto B = static_cast<unsigned char>(Bytes[I]);
            FOut += Hex[B >> 4];
            FOut += Hex[B & 15];
        }
        FOut += "}";
    }

    // A name the text form could not read back is refused rather than written.
    [[noreturn]] void Invalid(size_t At, const String& What, const std::string& Name) const {
        FIn.ErrorAt(At, _D("Invalid ") + What + _D(" '") + UTF8ToString(Name) +
                            _D("' for the text form"));
    }
    std::string Checked(bool (*Valid)(std::string_view), const String& What) {
        size_t At = FIn.Position();
        std::string S = FIn.ReadStr();
        if (!Valid(S)) Invalid(At, What, S);
        return S;
    }

    TValueReader& FIn;
    std::string FOut;
};

} // namespace

bool IsBinaryForm(std::string_view Data) {
    return Data.substr(0, 4) == "TPF0" || TValueReader::HasResourceHeader(Data);
}

std::string_view WithoutResourceHeader(std::string_view Binary, const String& SourceName) {
    TValueReader In(Binary, SourceName);
    In.ReadSignature();
    return Binary.substr(In.Position() - 4, In.Size() - (In.Position() - 4));
}

std::string WithResourceHeader(std::string_view Binary, const String& SourceName) {
    std::string_view Stream = WithoutResourceHeader(Binary, SourceName);
    TValueReader In(Stream, SourceName);
    In.ReadSignature();
    int Flags = 0, ChildPos = 0;
    In.ReadPrefix(Flags, ChildPos);
    std::string Name = In.ReadStr();
    for (char& C : Name)
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 32);
    if (Name.find('\0') != std::string::npos) In.Error(_D("Invalid class name"));
    std::string R("\xFF\x0A\x00", 3);
    R += Name;
    R += '\0';
    R += std::string("\x30\x10", 2);
    for (int I = 0; I < 4; ++I)
        R += static_cast<char>((Stream.size() >> (8 * I)) & 0xFF);
    return R + std::string(Stream);
}

std::string ObjectBinaryToText(std::string_view Binary, const String& SourceName) {
    TValueReader In(Binary, SourceName);
    return TTextFormWriter(In).Convert();
}
