/*
 * Keeps a font's attributes, converts between point size and pixel height, and estimates how much
 * room text takes. The height is the stored value: Size is worked out from it and FPixelsPerInch
 * on each call, and SetSize goes through SetHeight. Every setter and Assign end in Changed, but
 * only when something really differs. Text sizes come from the current TTextMeasure if there is
 * one, otherwise from simple arithmetic on the height.
 */
#include "vcl/graphics/TFont.h"

#include "vcl/classes/TClassBuilder.h"
#include "vcl/graphics/TTextMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

const TTypeInfo TypeInfoTFontStyle{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TFontStyle"),
    .EnumNames = {_D("fsBold"), _D("fsItalic"), _D("fsUnderline"), _D("fsStrikeOut")}};
const TTypeInfo TypeInfoTFontStyles{
    .Kind = TTypeKind::tkSet, .Name = _D("TFontStyles"), .CompType = &TypeInfoTFontStyle};

TMetaClass& TFont::StaticClass() {
    static TMetaClass M(_D("TFont"), &TPersistent::StaticClass(), nullptr);
    // Size is derived from Height, which is what form files keep.
    static const bool Filled =
        (TClassBuilder<TFont>(M)
             .Ord(_D("Charset"), TypeInfoTFontCharset, &TFont::Charset, &TFont::SetCharset)
             .Ord(_D("Color"), TypeInfoTColor, &TFont::Color, &TFont::SetColor)
             .Int(_D("Height"), &TFont::Height, &TFont::SetHeight)
             .Str(_D("Name"), &TFont::Name, &TFont::SetName)
             .Int(_D("Size"), &TFont::Size, &TFont::SetSize)
             .NotStored()
             .Ord(_D("Style"), TypeInfoTFontStyles, &TFont::Style, &TFont::SetStyle),
         true);
    (void)Filled;
    return M;
}

namespace {
// One string for all fonts made by the constructor, so a new font allocates no name.
const std::shared_ptr<const String>& DefaultFontName() {
    static const auto Name = std::make_shared<const String>(_D("MS Sans Serif"));
    return Name;
}
} // namespace

TFont::TFont()
    : FName(DefaultFontName()), FHeight(-11), FPixelsPerInch(ScreenLogPixels()),
      FCharset(DEFAULT_CHARSET), FColor(clWindowText) {}

// The sign flips because a character height is negative: -11 at 96 pixels per inch is 8.25 points,
// returned as 8. SetSize(8) leads back to -10.67, rounded to -11.
int TFont::Size() const {
    return -MulDiv(FHeight, 72, FPixelsPerInch);
}

void TFont::SetSize(int Value) {
    SetHeight(-MulDiv(Value, FPixelsPerInch, 72));
}

void TFont::SetHeight(int Value) {
    if (Value == FHeight) return;
    FHeight = Value;
    Changed();
}

// An empty name is ignored. A new string is made instead of changing the old one, which other
// fonts may share.
void TFont::SetName(const String& Value) {
    if (Value.empty() || Value == *FName) return;
    FName = std::make_shared<const String>(Value);
    Changed();
}

void TFont::SetCharset(TFontCharset Value) {
    if (Value == FCharset) return;
    FCharset = Value;
    Changed();
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Changed();
}

void TFont::Assign(const TPersistent* Source) {
    const TFont* F = DynamicCast<TFont>(Source);
    if (!F) return TPersistent::Assign(Source);
    // FPixelsPerInch itself is not taken over. A source of -11 at 96 has size 8, which becomes -13
    // in a font at 120.
    int Height =
        F->FPixelsPerInch == FPixelsPerInch ? F->FHeight : -MulDiv(F->Size(), FPixelsPerInch, 72);
    // Like the host, which shares one resource among equal fonts: taking an equal
    // font is no change and tells nobody.
    if ((FName == F->FName || *FName == *F->FName) && FCharset == F->FCharset &&
        FColor == F->FColor && FStyle == F->FStyle && FHeight == Height)
        return;
    // The name is shared, not copied, and the handler is told once, after all the fields are set.
    FName = F->FName;
    FCharset = F->FCharset;
    FColor = F->FColor;
    FStyle = F->FStyle;
    FHeight = Height;
    Changed();
}

void TFont::Changed() {
    if (FOnChange) FOnChange();
}

int TFont::TextHeight() const {
    if (const TTextMeasure* Measure = TTextMeasure::Current())
        return std::clamp(Measure->TextHeight(*this), 1, MaxTextExtent);
    // A character height (negative Height) leaves a fifth more for the internal leading.
    int64_t Cell = FHeight < 0 ? std::llround(-static_cast<double>(FHeight) * 1.2) : FHeight;
    // The lower limit gives a font of height 0 a line of one pixel.
    return static_cast<int>(std::clamp<int64_t>(Cell, 1, MaxTextExtent));
}

int TFont::TextWidth(const String& Text) const {
    if (Text.empty()) return 0;
    if (const TTextMeasure* Measure = TTextMeasure::Current())
        return std::clamp(Measure->TextWidth(*this, Text), 0, MaxTextExtent);
    // Every character as wide as the face's average: 5 pixels in a cell of 13.
    int64_t Average = (int64_t{TextHeight()} * 2 + 2) / 5;
    if (FStyle.Contains(fsBold)) ++Average;
    Average = std::max<int64_t>(Average, 1);
    // Multiplied in 64 bits and limited before the cast, so long text cannot overflow the int.
    return static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(Text.size()) * Average, MaxTextExtent));
}
