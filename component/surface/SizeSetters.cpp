// The six size properties refuse negative values and values that would break the
// order of a size and its limits, with a message in the user's language.
#include "component/Scalvane.h"
#include "component/window/ScalvaneUnit.h"
#include "rtl/Exception.h"

namespace {
enum TSizeMessage {
    smBelowZero,
    smBelowMinWidth,
    smAboveMaxWidth,
    smBelowMinHeight,
    smAboveMaxHeight,
    smBelowWidth,
    smBelowHeight,
    smAboveWidth,
    smAboveHeight
};

// UTF-8 here; each build holds them in its own string type (code page 932 in 8-bit builds).
const char* const English[] = {
    "Set this value equal to or greater than 0",
    "Set this value equal to or greater than the FormMinWidth",
    "Set this value equal to or less than the FormMaxWidth",
    "Set this value equal to or greater than the FormMinHeight",
    "Set this value equal to or less than the FormMaxHeight",
    "Set this value equal to or greater than the FormWidth",
    "Set this value equal to or greater than the FormHeight",
    "Set this value equal to or less than the FormWidth",
    "Set this value equal to or less than the FormHeight",
};
const char* const Japanese[] = {
    "0 以上の値を入れてください",
    "FormMinWidth 以上の値を入れてください",
    "FormMaxWidth 以下の値を入れてください",
    "FormMinHeight 以上の値を入れてください",
    "FormMaxHeight 以下の値を入れてください",
    "FormWidth 以上の値を入れてください",
    "FormHeight 以上の値を入れてください",
    "FormWidth 以下の値を入れてください",
    "FormHeight 以下の値を入れてください",
};

[[noreturn]] void Refuse(TSizeMessage Message) {
    throw EInvalidOperation(UTF8ToString(IsJapanese ? Japanese[Message] : English[Message]));
}

// One partner test: applies only when the partner is set; equality always passes.
struct TPartnerTest {
    int32_t Partner;
    bool RefuseBelow; // true: refused when Value < Partner; false: when Value > Partner
    TSizeMessage Message;
};

void SetSize(int32_t& Field, int32_t Value, bool Japan, TPartnerTest First, TPartnerTest Second) {
    IsJapanese = Japan;
    if (Value == 0) {
        Field = 0;
        return;
    }
    if (Value < 0) Refuse(smBelowZero);
    for (const TPartnerTest& T : {First, Second})
        if (T.Partner != 0 && (T.RefuseBelow ? Value < T.Partner : Value > T.Partner))
            Refuse(T.Message);
    if (Value != Field) Field = Value;
}
} // namespace

bool TScalvane::CheckJapan() const {
    char Name[16] = {};
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, Name, sizeof Name) == 0)
        Name[0] = '\0';
    Name[3] = '\0'; // a three-letter code; only those three count
    CharUpperA(Name);
    return lstrcmpA(Name, "JPN") == 0;
}

void TScalvane::SetFormWidth(int32_t Value) {
    SetSize(FFormWidth, Value, CheckJapan(), {FFormMinWidth, true, smBelowMinWidth},
            {FFormMaxWidth, false, smAboveMaxWidth});
}

void TScalvane::SetFormHeight(int32_t Value) {
    SetSize(FFormHeight, Value, CheckJapan(), {FFormMinHeight, true, smBelowMinHeight},
            {FFormMaxHeight, false, smAboveMaxHeight});
}

void TScalvane::SetFormMaxWidth(int32_t Value) {
    SetSize(FFormMaxWidth, Value, CheckJapan(), {FFormMinWidth, true, smBelowMinWidth},
            {FFormWidth, true, smBelowWidth});
}

void TScalvane::SetFormMaxHeight(int32_t Value) {
    SetSize(FFormMaxHeight, Value, CheckJapan(), {FFormMinHeight, true, smBelowMinHeight},
            {FFormHeight, true, smBelowHeight});
}

void TScalvane::SetFormMinWidth(int32_t Value) {
    SetSize(FFormMinWidth, Value, CheckJapan(), {FFormMaxWidth, false, smAboveMaxWidth},
            {FFormWidth, false, smAboveWidth});
}

void TScalvane::SetFormMinHeight(int32_t Value) {
    SetSize(FFormMinHeight, Value, CheckJapan(), {FFormMaxHeight, false, smAboveMaxHeight},
            {FFormHeight, false, smAboveHeight});
}
