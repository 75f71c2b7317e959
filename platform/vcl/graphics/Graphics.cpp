/*
 * Gives colours and font character sets their names, resolves colours to plain RGB values, and
 * supplies the integer arithmetic for scaling and for keeping sizes in range. The functions share
 * no mutable state: ColorToRGB works from a fixed table, and ScreenLogPixels is the one that asks
 * the desktop. The arithmetic helpers treat a result that is too large in two ways. MulDiv answers
 * -1, while the two clamps return the nearest limit, so a caller has to know which of them it is
 * using.
 */
#include "vcl/graphics/Graphics.h"

#include "rtl/CodePage.h"
#include "win/Windows.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>

// The host's colour names, the standard and system ones first: a value that
// several names share is written with the first (clRed, never clWebRed).
const TTypeInfo TypeInfoTColor{.Kind = TTypeKind::tkInteger,
                               .Name = _D("TColor"),
                               .IntIdents = {
                                   {_D("clBlack"), clBlack},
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
                                   {_D("clMoneyGreen"), clMoneyGreen},
                                   {_D("clSkyBlue"), clSkyBlue},
                                   {_D("clCream"), clCream},
                                   {_D("clMedGray"), clMedGray},
                                   {_D("clScrollBar"), clScrollBar},
                                   {_D("clBackground"), clBackground},
                                   {_D("clActiveCaption"), clActiveCaption},
                                   {_D("clInactiveCaption"), clInactiveCaption},
                                   {_D("clMenu"), clMenu},
                                   {_D("clWindow"), clWindow},
                                   {_D("clWindowFrame"), clWindowFrame},
                                   {_D("clMenuText"), clMenuText},
                                   {_D("clWindowText"), clWindowText},
                                   {_D("clCaptionText"), clCaptionText},
                                   {_D("clActiveBorder"), clActiveBorder},
                                   {_D("clInactiveBorder"), clInactiveBorder},
                                   {_D("clAppWorkSpace"), clAppWorkSpace},
                                   {_D("clHighlight"), clHighlight},
                                   {_D("clHighlightText"), clHighlightText},
                                   {_D("clBtnFace"), clBtnFace},
                                   {_D("clBtnShadow"), clBtnShadow},
                                   {_D("clGrayText"), clGrayText},
                                   {_D("clBtnText"), clBtnText},
                                   {_D("clInactiveCaptionText"), clInactiveCaptionText},
                                   {_D("clBtnHighlight"), clBtnHighlight},
                                   {_D("cl3DDkShadow"), cl3DDkShadow},
                                   {_D("cl3DLight"), cl3DLight},
                                   {_D("clInfoText"), clInfoText},
                                   {_D("clInfoBk"), clInfoBk},
                                   {_D("clHotLight"), clHotLight},
                                   {_D("clGradientActiveCaption"), clGradientActiveCaption},
                                   {_D("clGradientInactiveCaption"), clGradientInactiveCaption},
                                   {_D("clMenuHighlight"), clMenuHighlight},
                                   {_D("clMenuBar"), clMenuBar},
                                   {_D("clNone"), clNone},
                                   {_D("clDefault"), clDefault},
                                   {_D("clWebSnow"), 0xFAFAFF},
                                   {_D("clWebFloralWhite"), 0xF0FAFF},
                                   {_D("clWebLavenderBlush"), 0xF5F0FF},
                                   {_D("clWebOldLace"), 0xE6F5FD},
                                   {_D("clWebIvory"), 0xF0FFFF},
                                   {_D("clWebCornSilk"), 0xDCF8FF},
                                   {_D("clWebBeige"), 0xDCF5F5},
                                   {_D("clWebAntiqueWhite"), 0xD7EBFA},
                                   {_D("clWebWheat"), 0xB3DEF5},
                                   {_D("clWebAliceBlue"), 0xFFF8F0},
                                   {_D("clWebGhostWhite"), 0xFFF8F8},
                                   {_D("clWebLavender"), 0xFAE6E6},
                                   {_D("clWebSeashell"), 0xEEF5FF},
                                   {_D("clWebLightYellow"), 0xE0FFFF},
                                   {_D("clWebPapayaWhip"), 0xD5EFFF},
                                   {_D("clWebNavajoWhite"), 0xADDEFF},
                                   {_D("clWebMoccasin"), 0xB5E4FF},
                                   {_D("clWebBurlywood"), 0x87B8DE},
                                   {_D("clWebAzure"), 0xFFFFF0},
                                   {_D("clWebMintcream"), 0xFAFFF5},
                                   {_D("clWebHoneydew"), 0xF0FFF0},
                                   {_D("clWebLinen"), 0xE6F0FA},
                                   {_D("clWebLemonChiffon"), 0xCDFAFF},
                                   {_D("clWebBlanchedAlmond"), 0xCDEBFF},
                                   {_D("clWebBisque"), 0xC4E4FF},
                                   {_D("clWebPeachPuff"), 0xB9DAFF},
                                   {_D("clWebTan"), 0x8CB4D2},
                                   {_D("clWebYellow"), 0x00FFFF},
                                   {_D("clWebDarkOrange"), 0x008CFF},
                                   {_D("clWebRed"), 0x0000FF},
                                   {_D("clWebDarkRed"), 0x00008B},
                                   {_D("clWebMaroon"), 0x000080},
                                   {_D("clWebIndianRed"), 0x5C5CCD},
                                   {_D("clWebSalmon"), 0x7280FA},
                                   {_D("clWebCoral"), 0x507FFF},
                                   {_D("clWebGold"), 0x00D7FF},
                                   {_D("clWebTomato"), 0x4763FF},
                                   {_D("clWebCrimson"), 0x3C14DC},
                                   {_D("clWebBrown"), 0x2A2AA5},
                                   {_D("clWebChocolate"), 0x1E69D2},
                                   {_D("clWebSandyBrown"), 0x60A4F4},
                                   {_D("clWebLightSalmon"), 0x7AA0FF},
                                   {_D("clWebLightCoral"), 0x8080F0},
                                   {_D("clWebOrange"), 0x00A5FF},
                                   {_D("clWebOrangeRed"), 0x0045FF},
                                   {_D("clWebFirebrick"), 0x2222B2},
                                   {_D("clWebSaddleBrown"), 0x13458B},
                                   {_D("clWebSienna"), 0x2D52A0},
                                   {_D("clWebPeru"), 0x3F85CD},
                                   {_D("clWebDarkSalmon"), 0x7A96E9},
                                   {_D("clWebRosyBrown"), 0x8F8FBC},
                                   {_D("clWebPaleGoldenrod"), 0xAAE8EE},
                                   {_D("clWebLightGoldenrodYellow"), 0xD2FAFA},
                                   {_D("clWebOlive"), 0x008080},
                                   {_D("clWebForestGreen"), 0x228B22},
                                   {_D("clWebGreenYellow"), 0x2FFFAD},
                                   {_D("clWebChartreuse"), 0x00FF7F},
                                   {_D("clWebLightGreen"), 0x90EE90},
                                   {_D("clWebAquamarine"), 0xD4FF7F},
                                   {_D("clWebSeaGreen"), 0x578B2E},
                                   {_D("clWebGoldenRod"), 0x20A5DA},
                                   {_D("clWebKhaki"), 0x8CE6F0},
                                   {_D("clWebOliveDrab"), 0x238E6B},
                                   {_D("clWebGreen"), 0x008000},
                                   {_D("clWebYellowGreen"), 0x32CD9A},
                                   {_D("clWebLawnGreen"), 0x00FC7C},
                                   {_D("clWebPaleGreen"), 0x98FB98},
                                   {_D("clWebMediumAquamarine"), 0xAACD66},
                                   {_D("clWebMediumSeaGreen"), 0x71B33C},
                                   {_D("clWebDarkGoldenRod"), 0x0B86B8},
                                   {_D("clWebDarkKhaki"), 0x6BB7BD},
                                   {_D("clWebDarkOliveGreen"), 0x2F6B55},
                                   {_D("clWebDarkgreen"), 0x006400},
                                   {_D("clWebLimeGreen"), 0x32CD32},
                                   {_D("clWebLime"), 0x00FF00},
                                   {_D("clWebSpringGreen"), 0x7FFF00},
                                   {_D("clWebMediumSpringGreen"), 0x9AFA00},
                                   {_D("clWebDarkSeaGreen"), 0x8FBC8F},
                                   {_D("clWebLightSeaGreen"), 0xAAB220},
                                   {_D("clWebPaleTurquoise"), 0xEEEEAF},
                                   {_D("clWebLightCyan"), 0xFFFFE0},
                                   {_D("clWebLightBlue"), 0xE6D8AD},
                                   {_D("clWebLightSkyBlue"), 0xFACE87},
                                   {_D("clWebCornFlowerBlue"), 0xED9564},
                                   {_D("clWebDarkBlue"), 0x8B0000},
                                   {_D("clWebIndigo"), 0x82004B},
                                   {_D("clWebMediumTurquoise"), 0xCCD148},
                                   {_D("clWebTurquoise"), 0xD0E040},
                                   {_D("clWebCyan"), 0xFFFF00},
                                   {_D("clWebAqua"), 0xFFFF00},
                                   {_D("clWebPowderBlue"), 0xE6E0B0},
                                   {_D("clWebSkyBlue"), 0xEBCE87},
                                   {_D("clWebRoyalBlue"), 0xE16941},
                                   {_D("clWebMediumBlue"), 0xCD0000},
                                   {_D("clWebMidnightBlue"), 0x701919},
                                   {_D("clWebDarkTurquoise"), 0xD1CE00},
                                   {_D("clWebCadetBlue"), 0xA09E5F},
                                   {_D("clWebDarkCyan"), 0x8B8B00},
                                   {_D("clWebTeal"), 0x808000},
                                   {_D("clWebDeepskyBlue"), 0xFFBF00},
                                   {_D("clWebDodgerBlue"), 0xFF901E},
                                   {_D("clWebBlue"), 0xFF0000},
                                   {_D("clWebNavy"), 0x800000},
                                   {_D("clWebDarkViolet"), 0xD30094},
                                   {_D("clWebDarkOrchid"), 0xCC3299},
                                   {_D("clWebMagenta"), 0xFF00FF},
                                   {_D("clWebFuchsia"), 0xFF00FF},
                                   {_D("clWebDarkMagenta"), 0x8B008B},
                                   {_D("clWebMediumVioletRed"), 0x8515C7},
                                   {_D("clWebPaleVioletRed"), 0x9370DB},
                                   {_D("clWebBlueViolet"), 0xE22B8A},
                                   {_D("clWebMediumOrchid"), 0xD355BA},
                                   {_D("clWebMediumPurple"), 0xDB7093},
                                   {_D("clWebPurple"), 0x800080},
                                   {_D("clWebDeepPink"), 0x9314FF},
                                   {_D("clWebLightPink"), 0xC1B6FF},
                                   {_D("clWebViolet"), 0xEE82EE},
                                   {_D("clWebOrchid"), 0xD670DA},
                                   {_D("clWebPlum"), 0xDDA0DD},
                                   {_D("clWebThistle"), 0xD8BFD8},
                                   {_D("clWebHotPink"), 0xB469FF},
                                   {_D("clWebPink"), 0xCBC0FF},
                                   {_D("clWebLightSteelBlue"), 0xDEC4B0},
                                   {_D("clWebMediumSlateBlue"), 0xEE687B},
                                   {_D("clWebLightSlateGray"), 0x998877},
                                   {_D("clWebWhite"), 0xFFFFFF},
                                   {_D("clWebLightgrey"), 0xD3D3D3},
                                   {_D("clWebGainsboro"), 0xDCDCDC},
                                   {_D("clWebWhiteSmoke"), 0xF5F5F5},
                                   {_D("clWebMistyRose"), 0xE1E4FF},
                                   {_D("clWebDarkGray"), 0xA9A9A9},
                                   {_D("clWebSlateBlue"), 0xCD5A6A},
                                   {_D("clWebSlateGray"), 0x908070},
                                   {_D("clWebSteelBlue"), 0xB48246},
                                   {_D("clWebDarkSlateBlue"), 0x8B3D48},
                                   {_D("clWebDarkSlateGray"), 0x4F4F2F},
                                   {_D("clWebGray"), 0x808080},
                                   {_D("clWebSilver"), 0xC0C0C0},
                                   {_D("clWebDimGray"), 0x696969},
                                   {_D("clWebBlack"), 0x000000},
                               }};

namespace {
// Turns the Charsets table into the name and number pairs that TTypeInfo holds, so the character
// sets are listed in one place only. It runs while this file's globals are being initialised, to
// fill TypeInfoTFontCharset, so Charsets must already be usable at that moment.
std::vector<std::pair<String, int64_t>> CharsetIdents() {
    std::vector<std::pair<String, int64_t>> Idents;
    // The order of Charsets is kept and nothing is filtered or merged: two entries with the same
    // number would both appear, in table order. The names are converted from UTF-8 to String on
    // the way.
    for (const TCharsetInfo& C : Charsets)
        Idents.emplace_back(UTF8ToString(C.Name), C.Charset);
    return Idents;
}
} // namespace

// The 19 character sets of the host, by the names and numbers the desktop gives them.
const TTypeInfo TypeInfoTFontCharset{
    .Kind = TTypeKind::tkInteger, .Name = _D("TFontCharset"), .IntIdents = CharsetIdents()};

// Reduces a TColor to 24 bits with red in the low byte. The sign decides how the value is read:
// zero and above is a colour in itself, and a negative value has its top bit set and names a
// system colour by index. The result comes from the table below and not from the running desktop,
// so it is the same on every machine.
uint32_t ColorToRGB(TColor Color) {
    // The top byte is dropped and the other three are kept as they are, so 0x020000FF becomes
    // 0x0000FF, which is pure red. The test must come first, because the low byte of a plain
    // colour would otherwise be taken for an index.
    if (Color >= 0) return static_cast<uint32_t>(Color) & 0xFFFFFF;
    // The system's colours as a current desktop has them out of the box, blue in the
    // high byte as Windows stores colours; an index it has no colour for is black.
    static constexpr uint32_t System[] = {
        0xC8C8C8, // scroll bar
        0x000000, // desktop background
        0xD1B499, // active caption
        0xDBCDBF, // inactive caption
        0xF0F0F0, // menu
        0xFFFFFF, // window
        0x646464, // window frame
        0x000000, // menu text
        0x000000, // window text
        0x000000, // caption text
        0xB4B4B4, // active border
        0xFCF7F4, // inactive border
        0xABABAB, // application work space
        0xD77800, // highlight
        0xFFFFFF, // highlight text
        0xF0F0F0, // button face
        0xA0A0A0, // button shadow
        0x6D6D6D, // grey text
        0x000000, // button text
        0x000000, // inactive caption text
        0xFFFFFF, // button highlight
        0x696969, // 3-D dark shadow
        0xE3E3E3, // 3-D light
        0x000000, // tooltip text
        0xE1FFFF, // tooltip background
        0x000000, // (no colour)
        0xCC6600, // hot-tracked item
        0xEAD1B9, // gradient of the active caption
        0xF2E4D7, // gradient of the inactive caption
        0xD77800, // menu highlight
        0xF0F0F0, // menu bar
    };
    // Only the low byte counts as the index; the cast to unsigned makes the masking independent of
    // the sign. The bits 0xFF00000F give index 15, the button face, and so 0xF0F0F0. The position
    // of each table row is therefore its meaning, and a row may not be moved or removed, not even
    // the one without a colour at 25.
    const size_t Index = static_cast<uint32_t>(Color) & 0xFF;
    // The table has 31 rows, 0 to 30, while a byte can reach 255, so the bound has to be checked
    // before the access. Index 30 still gives the menu bar's 0xF0F0F0, and 31 gives black.
    return Index < std::size(System) ? System[Index] : 0x000000;
}

// Asks for the vertical pixels per inch of the screen and keeps no copy, so each call goes to the
// desktop again. The result is always positive, which lets callers divide by it.
int ScreenLogPixels() {
    HDC DC = GetDC(nullptr);
    // GetDC with a null window gives a device context for the whole screen. It can fail and return
    // null, and then 0 stands for no answer until the last line replaces it.
    int Dpi = DC ? GetDeviceCaps(DC, LOGPIXELSY) : 0;
    // A context from GetDC must be given back with the same window argument, here null. It is
    // released only after the value has been read from it.
    if (DC) ReleaseDC(nullptr, DC);
    // 96 is the usual Windows density at 100 percent scaling. It covers both a missing context and
    // a reported value of zero or less.
    return Dpi > 0 ? Dpi : 96;
}

// Computes A * B / C rounded to the nearest integer, with halves going away from zero. Scaling 10
// by 5 / 4 gives 12.5 and so 13, and -10 gives -13. The answer is -1 when C is zero or the result
// is out of range, but -1 can also be a true quotient, as for -1, 1, 1.
int MulDiv(int A, int B, int C) {
    if (C == 0) return -1;
    // Widening A before the multiplication makes the product 64 bits wide. Its size is at most 2
    // to the power 62, so it cannot overflow, whereas 100000 * 100000 would already be too large
    // for an int.
    int64_t P = static_cast<int64_t>(A) * B;
    // The sign is set aside so that the rounding works on sizes alone. A zero product with a
    // negative C counts as negative here, which changes nothing because -0 is 0.
    bool Negative = (P < 0) != (C < 0);
    // Adding half the divisor before a division that truncates rounds to nearest: for 50 / 4 this
    // is (50 + 2) / 4 = 13, and for 49 / 4 it is 51 / 4 = 12. The absolute values are taken in 64
    // bits, so the lowest int is a valid C too.
    int64_t Q = (std::llabs(P) + std::llabs(C) / 2) / std::llabs(C);
    // Q is still without its sign, so the limit is the same on both sides. A quotient of
    // -2147483648 is refused as well, although an int could hold it.
    if (Q > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(Negative ? -Q : Q);
}

// Limits a size or position to the range from -268435456 to 268435456, leaving values inside it
// unchanged. The margin up to the limits of int leaves room for sums: seven such values add up to
// at most 1879048192, which still fits, but eight at the upper limit do not.
int ClampToExtent(int Value) {
    constexpr int Limit = 1 << 28;
    return std::clamp(Value, -Limit, Limit);
}

// Narrows a 64-bit value to int by saturation, so that a large result stays large and keeps its
// sign: 3000000000 becomes 2147483647, and -3000000000 becomes -2147483648. A sum or product must
// already be computed in 64 bits when it is passed in.
int ClampToInt(int64_t Value) {
    // The template argument is spelled out because the limits are int and Value is int64_t, from
    // which std::clamp could not deduce one type. Clamping comes before the cast, so the cast
    // never loses bits.
    return static_cast<int>(std::clamp<int64_t>(Value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
