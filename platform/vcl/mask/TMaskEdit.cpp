/*
 * Lays the text of an edit box into a mask. MaskPlaces turns the mask into a list of places,
 * EditText walks that list and the text side by side to build what is shown, and IsMaskComplete
 * tests that result against the same list. The stored text is not altered, and both answers are
 * worked out afresh on each call.
 */
#include "vcl/mask/TMaskEdit.h"

#include "vcl/classes/TClassBuilder.h"

#include <type_traits>

TMetaClass& TMaskEdit::StaticClass() {
    static TMetaClass M(_D("TMaskEdit"), &TEdit::StaticClass(), &CreateComponent<TMaskEdit>);
    static const bool Filled = (TClassBuilder<TMaskEdit>(M).Str(
                                    _D("EditMask"), &TMaskEdit::EditMask, &TMaskEdit::SetEditMask),
                                true);
    (void)Filled;
    return M;
}

TMaskEdit::TMaskEdit(TComponent* AOwner) : TEdit(AOwner) {}

namespace {
// The mask as places: each either a literal or a kind of character, and whether it is required.
struct TMaskPlace {
    Char Kind; // '0' digit, 'L' letter, 'A' letter or digit, 'C' any, 0 literal
    bool Required;
    // Holds a character only where Kind is 0.
    Char Literal;
};

// The mask "00/00;1;*" gives five places (two digits, a literal '/', two digits) and '*' as the
// blank. Without a second ';' and a character after it, the blank stays '_'.
std::vector<TMaskPlace> MaskPlaces(const String& Mask, Char& Blank) {
    // Set before anything else, because the callers pass an uninitialised Char.
    Blank = '_';
    // The sections after ';' say whether literals are saved and which blank to show.
    String Body = Mask;
    const size_t First = Mask.find(';');
    if (First != String::npos) {
        Body = Mask.substr(0, First);
        const size_t Second = Mask.find(';', First + 1);
        if (Second != String::npos && Second + 1 < Mask.size()) Blank = Mask[Second + 1];
    }
    std::vector<TMaskPlace> Places;
    for (size_t I = 0; I < Body.size(); ++I) {
        const Char C = Body[I];
        switch (C) {
        case '0':
            Places.push_back({'0', true, 0});
            break;
        case '9':
            Places.push_back({'0', false, 0});
            break;
        case 'L':
            Places.push_back({'L', true, 0});
            break;
        case 'l':
            Places.push_back({'L', false, 0});
            break;
        case 'A':
            Places.push_back({'A', true, 0});
            break;
        case 'a':
            Places.push_back({'A', false, 0});
            break;
        case 'C':
            Places.push_back({'C', true, 0});
            break;
        case 'c':
            Places.push_back({'C', false, 0});
            break;
        case '>':
        case '<':
        case '!':
            break; // case and alignment marks take no place
        case '\\':
            if (I + 1 < Body.size()) Places.push_back({0, false, Body[++I]});
            break;
        default:
            Places.push_back({0, false, C});
            break;
        }
    }
    return Places;
}

bool Fits(Char Kind, Char C) {
    const bool Digit = C >= '0' && C <= '9';
    // Beyond ASCII counts as a letter; in the 8-bit flavour such bytes are negative.
    const bool Letter = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') ||
                        static_cast<std::make_unsigned_t<Char>>(C) > 127;
    switch (Kind) {
    case '0':
        return Digit;
    case 'L':
        return Letter;
    case 'A':
        return Digit || Letter;
    // Kind 'C' ends up here and takes anything but a space.
    default:
        return C != ' ';
    }
}
} // namespace

void TMaskEdit::SetEditMask(const String& Value) {
    FEditMask = Value;
}

String TMaskEdit::EditText() const {
    if (FEditMask.empty()) return Text();
    Char Blank;
    const std::vector<TMaskPlace> Places = MaskPlaces(FEditMask, Blank);
    const String& T = Text();
    String R;
    size_t Next = 0;
    for (const TMaskPlace& P : Places) {
        if (!P.Kind) {
            R += P.Literal;
            // The text may contain the mask's literals or leave them out: with "00/00", both
            // "1234" and "12/34" show as "12/34".
            if (Next < T.size() && T[Next] == P.Literal) ++Next;
            continue;
        }
        // Characters that fit no place are passed over.
        while (Next < T.size() && !Fits(P.Kind, T[Next]))
            ++Next;
        // Each place adds exactly one character, a blank once the text has run out: "12" in
        // "00/00" shows as "12/__".
        R += Next < T.size() ? T[Next++] : Blank;
    }
    return R;
}

bool TMaskEdit::IsMaskComplete() const {
    if (FEditMask.empty()) return true;
    Char Blank;
    const std::vector<TMaskPlace> Places = MaskPlaces(FEditMask, Blank);
    const String Shown = EditText();
    // Shown has one character per place, so one index serves both. For "12" in "00/00" the test
    // fails at index 3, the first blank; in "99/99" it passes, as those digits are not required.
    for (size_t I = 0; I < Places.size() && I < Shown.size(); ++I)
        if (Places[I].Kind && Places[I].Required &&
            (Shown[I] == Blank || !Fits(Places[I].Kind, Shown[I])))
            return false;
    return true;
}
