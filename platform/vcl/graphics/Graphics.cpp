#include "vcl/graphics/Graphics.h"

#include "win/Windows.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

const TTypeInfo TypeInfoTColor{.Kind = TTypeKind::tkInteger,
                               .Name = _D("TColor"),
                               .IntIdents = {{_D("clBlack"), clBlack},
                                             {_D("clMaroon"), clMaroon},
                                             {_D("clGreen"), clGreen},
                                             {_D("clOlive"), clOlive},
                                             {_D("clNavy"), clNavy},
                                             {_D("clPurple"), clPurple},
                                             {_D("clTeal"), clTeal},
                                             {_D("clGray"), clGray},
                                             {_D("clSilver"), clSilver},
                                             {_D("clRed"), clRed},
                                             {_D("clLime"), clLime},
                                             {_D("clYellow"), clYellow},
                                             {_D("clBlue"), clBlue},
                                             {_D("clFuchsia"), clFuchsia},
                                             {_D("clAqua"), clAqua},
                                             {_D("clWhite"), clWhite},
                                             {_D("clScrollBar"), clScrollBar},
                                             {_D("clWindow"), clWindow},
                                             {_D("clWindowText"), clWindowText},
                                             {_D("clHighlight"), clHighlight},
                                             {_D("clHighlightText"), clHighlightText},
                                             {_D("clBtnFace"), clBtnFace},
                                             {_D("clBtnShadow"), clBtnShadow},
                                             {_D("clGrayText"), clGrayText},
                                             {_D("clBtnText"), clBtnText},
                                             {_D("clBtnHighlight"), clBtnHighlight},
                                             {_D("clNone"), clNone},
                                             {_D("clDefault"), clDefault}}};

const TTypeInfo TypeInfoTFontCharset{.Kind = TTypeKind::tkInteger,
                                     .Name = _D("TFontCharset"),
                                     .IntIdents = {{_D("ANSI_CHARSET"), ANSI_CHARSET},
                                                   {_D("DEFAULT_CHARSET"), DEFAULT_CHARSET},
                                                   {_D("SYMBOL_CHARSET"), SYMBOL_CHARSET},
                                                   {_D("SHIFTJIS_CHARSET"), SHIFTJIS_CHARSET}}};

uint32_t ColorToRGB(TColor Color) {
    if ((Color & clSystemColor) != clSystemColor) return static_cast<uint32_t>(Color) & 0xFFFFFF;
    // The classic system palette, blue in the high byte as Windows stores colours.
    switch (Color & 0xFF) {
    case 5:
        return 0xFFFFFF; // window
    case 8:
        return 0x000000; // window text
    case 13:
        return 0xD77800; // highlight
    case 14:
        return 0xFFFFFF; // highlight text
    case 15:
        return 0xF0F0F0; // button face
    case 16:
        return 0xA0A0A0; // button shadow
    case 17:
        return 0x6D6D6D; // grey text
    case 18:
        return 0x000000; // button text
    case 20:
        return 0xFFFFFF; // button highlight
    default:
        return 0xC8C8C8; // scroll bar and the rest
    }
}

int ScreenLogPixels() {
    HDC DC = GetDC(nullptr);
    int Dpi = DC ? GetDeviceCaps(DC, LOGPIXELSY) : 0;
    if (DC) ReleaseDC(nullptr, DC);
    return Dpi > 0 ? Dpi : 96;
}

int MulDiv(int A, int B, int C) {
    if (C == 0) return -1;
    int64_t P = static_cast<int64_t>(A) * B;
    bool Negative = (P < 0) != (C < 0);
    int64_t Q = (std::llabs(P) + std::llabs(C) / 2) / std::llabs(C);
    if (Q > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(Negative ? -Q : Q);
}

int ClampToExtent(int Value) {
    constexpr int Limit = 1 << 28;
    return std::clamp(Value, -Limit, Limit);
}

int ClampToInt(int64_t Value) {
    return static_cast<int>(std::clamp<int64_t>(Value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
