/*
 * Writes the findings as text lines or as one JSON object and boils them down to an exit status.
 * Number is to run first over the whole list, since both writers print the numbers it stores. The
 * writers walk forms and findings in the same order and take their totals from Count, so the two
 * formats agree.
 */
#include "TFindingReport.h"

#include <cstdio>

const char* SeverityName(TSeverity Severity) {
    switch (Severity) {
    case TSeverity::Error:
        return "error";
    case TSeverity::Warning:
        return "warning";
    case TSeverity::Note:
        return "note";
    }
    return "";
}

// The count runs on from form to form: after 3 findings on the first form, the second one starts
// at 4. That makes a number unique on the whole sheet.
void TFindingReport::Number(std::vector<TFormCheck>& Checks) {
    int Next = 1;
    for (TFormCheck& C : Checks)
        for (TFinding& F : C.Findings)
            F.Number = Next++;
}

namespace {
// Joins only what is set: "Button1 at 96 dpi, 0.5x, client 200x150" in full, "at 96 dpi" without a
// control, "Button1" alone without dpi and size, and an empty string when there is nothing.
std::string Place(const TFinding& F) {
    std::string Where = F.Control;
    std::string When;
    if (F.Dpi) When = std::to_string(F.Dpi) + " dpi";
    if (!F.Size.empty()) When += (When.empty() ? "" : ", ") + F.Size;
    if (!When.empty()) Where += (Where.empty() ? "" : " ") + std::string("at ") + When;
    return Where;
}

std::string Plural(size_t N, const char* One) {
    return std::to_string(N) + " " + One + (N == 1 ? "" : "s");
}

std::string Json(const std::string& S) {
    std::string R = "\"";
    // Read as unsigned char so that bytes of 0x80 and up are not negative and taken for control
    // characters; they pass through unchanged, which keeps UTF-8 text whole.
    for (unsigned char C : S) {
        switch (C) {
        case '"':
            R += "\\\"";
            break;
        case '\\':
            R += "\\\\";
            break;
        case '\n':
            R += "\\n";
            break;
        case '\t':
            R += "\\t";
            break;
        default:
            if (C < 0x20) {
                // An escape is six characters and its end mark, so 8 bytes hold it.
                char Buf[8];
                std::snprintf(Buf, sizeof Buf, "\\u%04x", C);
                R += Buf;
            } else {
                R += static_cast<char>(C);
            }
        }
    }
    return R + "\"";
}

// Adds to N without clearing it, so callers pass zeros. The index is the enum's value, which ties
// N[0], N[1] and N[2] to the order Error, Warning, Note.
void Count(const std::vector<TFormCheck>& Checks, size_t (&N)[3]) {
    for (const TFormCheck& C : Checks)
        for (const TFinding& F : C.Findings)
            ++N[static_cast<int>(F.Severity)];
}
} // namespace

void TFindingReport::WriteText(const std::vector<TFormCheck>& Checks, std::ostream& Out) {
    for (const TFormCheck& C : Checks) {
        for (const TFinding& F : C.Findings) {
            Out << '[' << F.Number << "] " << F.Form << ": " << SeverityName(F.Severity) << ": ";
            const std::string Where = Place(F);
            if (!Where.empty()) Out << Where << ": ";
            Out << F.Message << '\n';
        }
    }
    size_t N[3] = {};
    Count(Checks, N);
    Out << "formcheck: " << Plural(Checks.size(), "form") << ", " << Plural(N[0], "error") << ", "
        << Plural(N[1], "warning") << ", " << Plural(N[2], "note") << '\n';
}

void TFindingReport::WriteJson(const std::vector<TFormCheck>& Checks, std::ostream& Out) {
    Out << "{\n  \"forms\": [";
    for (size_t I = 0; I < Checks.size(); ++I)
        Out << (I ? ", " : "") << Json(Checks[I].Form);
    Out << "],\n  \"findings\": [";
    bool First = true;
    for (const TFormCheck& C : Checks) {
        for (const TFinding& F : C.Findings) {
            // The separator goes before an entry, not after, so no comma trails the last one,
            // which JSON forbids.
            Out << (First ? "\n" : ",\n") << "    {\"number\": " << F.Number
                << ", \"severity\": " << Json(SeverityName(F.Severity))
                << ", \"kind\": " << Json(F.Kind) << ", \"form\": " << Json(F.Form)
                << ", \"dpi\": " << F.Dpi << ", \"size\": " << Json(F.Size)
                << ", \"control\": " << Json(F.Control) << ", \"message\": " << Json(F.Message)
                << "}";
            First = false;
        }
    }
    size_t N[3] = {};
    Count(Checks, N);
    // First is still true when nothing was found, and the list then closes at once as an empty
    // pair of brackets.
    Out << (First ? "" : "\n  ") << "],\n  \"errors\": " << N[0] << ", \"warnings\": " << N[1]
        << ", \"notes\": " << N[2] << "\n}\n";
}

int TFindingReport::ExitStatus(const std::vector<TFormCheck>& Checks, bool Strict) {
    // The first finding that counts settles it; notes never do, not even with Strict.
    for (const TFormCheck& C : Checks)
        for (const TFinding& F : C.Findings)
            if (F.Severity == TSeverity::Error || (Strict && F.Severity == TSeverity::Warning))
                return 1;
    return 0;
}
