/*
 * Publishes the button's properties and applies the defaults that come with a kind. DefaultsOf is
 * the one table of captions and modal results; SetKind applies its entries, and IsCaptionStored
 * compares against them to tell a standard caption from a custom one.
 */
#include "vcl/buttons/TBitBtn.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TBitBtn::StaticClass() {
    static TMetaClass M(_D("TBitBtn"), &TButton::StaticClass(), &CreateComponent<TBitBtn>);
    static const bool Filled =
        (TClassBuilder<TBitBtn>(M)
             .Str(_D("Caption"), &TBitBtn::Caption, &TBitBtn::SetCaption)
             .Stored(&TBitBtn::IsCaptionStored)
             .Obj<TBitmap>(_D("Glyph"), &TBitBtn::Glyph, &TBitBtn::SetGlyph)
             .Ord(_D("Kind"), TypeInfoTBitBtnKind, &TBitBtn::Kind, &TBitBtn::SetKind, bkCustom)
             .Ord(_D("Layout"), TypeInfoTButtonLayout, &TBitBtn::Layout, &TBitBtn::SetLayout,
                  blGlyphLeft)
             .Int(_D("Margin"), &TBitBtn::Margin, &TBitBtn::SetMargin, -1)
             .Int(_D("NumGlyphs"), &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, 1)
             .Int(_D("Spacing"), &TBitBtn::Spacing, &TBitBtn::SetSpacing, 4),
         true);
    (void)Filled;
    return M;
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {
    // Made at once because SetGlyph copies into this bitmap with Assign and does not replace it.
    FGlyph = std::make_unique<TBitmap>();
}

namespace {
// Caption points to a string literal, so the struct can be returned by value without owning any
// text.
struct TKindDefaults {
    const Char* Caption;
    TModalResult Result;
};

TKindDefaults DefaultsOf(TBitBtnKind Kind) {
    switch (Kind) {
    case bkOK:
        return {_D("OK"), mrOk};
    case bkCancel:
        return {_D("Cancel"), mrCancel};
    case bkHelp:
        return {_D("&Help"), mrNone};
    case bkYes:
        return {_D("&Yes"), mrYes};
    case bkNo:
        return {_D("&No"), mrNo};
    case bkClose:
        return {_D("&Close"), mrNone};
    case bkAbort:
        return {_D("Abort"), mrAbort};
    case bkRetry:
        return {_D("&Retry"), mrRetry};
    case bkIgnore:
        return {_D("&Ignore"), mrIgnore};
    case bkAll:
        return {_D("&All"), mrAll};
    default:
        return {_D(""), mrNone};
    }
}
} // namespace

String TBitBtn::KindCaption(TBitBtnKind Kind) {
    return DefaultsOf(Kind).Caption;
}

void TBitBtn::SetKind(TBitBtnKind Value) {
    if (Value == FKind) return;
    FKind = Value;
    // Going back to bkCustom keeps the caption and modal result that the button has at that
    // moment.
    if (Value == bkCustom) return;
    // A form file sets its own caption after the kind; a kind set in code brings its own.
    const TKindDefaults D = DefaultsOf(Value);
    if (!ComponentState().Contains(csLoading)) SetCaption(D.Caption);
    // Unlike the caption, the modal result is set during loading too. Setting bkOK in code gives
    // the caption "OK", the result mrOk and the default-button flag.
    SetModalResult(D.Result);
    if (Value == bkOK || Value == bkYes) SetDefault(true);
    if (Value == bkCancel || Value == bkNo) SetCancel(true);
}

bool TBitBtn::IsCaptionStored() const {
    // The comparison is exact, ampersand included: a bkYes button captioned "&Yes" reports false,
    // while one captioned "Yes" reports true.
    return FKind == bkCustom || Caption() != KindCaption(FKind);
}
