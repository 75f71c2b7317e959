// A font: name, character set, colour, style and size, kept as a height in pixels
// at the font's pixels per inch, which it takes from the screen when created.
#pragma once

#include "vcl/classes/TPersistent.h"
#include "vcl/classes/TSet.h"
#include "vcl/graphics/Graphics.h"

#include <functional>
#include <memory>

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
extern const TTypeInfo TypeInfoTFontStyle;
extern const TTypeInfo TypeInfoTFontStyles;

class TFont : public TPersistent {
    VCL_DECLARE_CLASS(TFont, TPersistent)
public:
    TFont();

    // Size in points; negative sizes stand for cell heights as the host's do.
    int Size() const;
    void SetSize(int Value);
    // Height in pixels: negative is the character height, positive the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value > 0 ? Value : 96; }
    const String& Name() const { return *FName; }
    void SetName(const String& Value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);

    // Copies every attribute; across different pixels per inch the point size is kept.
    void Assign(const TPersistent* Source) override;

    // Called after every change, for the control that owns the font.
    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

    // Text metrics from the installed TTextMeasure, the faces the screen draws with;
    // without one, fixed metrics of the host's default face, the same on every
    // machine: a cell a fifth higher than the character height ("MS Sans Serif" at
    // Height -11 is 13 pixels high, as on the host) and every character two fifths
    // of the cell wide (5 pixels there, the face's average).
    // Both are at most MaxTextExtent, so that sums of a few of them still fit an int.
    static constexpr int MaxTextExtent = 1 << 24;
    int TextHeight() const;
    int TextWidth(const String& Text) const;

private:
    void Changed();

    // Fonts bear one of a few names, handed from font to font (a parent's font to its
    // children's): those share one copy, so that a font of its own costs no block.
    std::shared_ptr<const String> FName;
    int FHeight;
    int FPixelsPerInch;
    TFontCharset FCharset;
    TColor FColor;
    TFontStyles FStyle;
    std::function<void()> FOnChange;
};
