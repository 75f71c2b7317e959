#include "TTextFit.h"

#include "vcl/buttons/TSpeedButton.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/graphics/Graphics.h"
#include "vcl/menus/StripHotkey.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TLabel.h"
#include "vcl/stdctrls/TRadioButton.h"
#include "vcl/stdctrls/TStaticText.h"

#include <algorithm>

namespace {
// The one place text is measured: each line's width and the line height together.
void MeasureText(const TFont* Font, const String& Text, int& Width, int& Height) {
    Width = 0;
    int Lines = 0;
    size_t Start = 0;
    while (true) {
        size_t End = Text.find_first_of(_D("\r\n"), Start);
        Width = std::max(
            Width, Font->TextWidth(Text.substr(Start, End == String::npos ? End : End - Start)));
        ++Lines;
        if (End == String::npos) break;
        if (Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n') ++End;
        Start = End + 1;
    }
    Height = Lines * Font->TextHeight();
}

// The system's glyphs and gaps grow with the screen's pixels per inch.
int Scaled(int Pixels) {
    return MulDiv(Pixels, ScreenLogPixels(), 96);
}
} // namespace

TTextFit TTextFit::Of(TControl* C) {
    TTextFit F;
    // Room across and down that the control's kind keeps for itself.
    int Across = 0, Down = 0;
    if (auto* L = DynamicCast<TLabel>(C)) {
        F.Text = L->DisplayText();
    } else if (auto* S = DynamicCast<TStaticText>(C)) {
        F.Text = S->DisplayText();
    } else if (C->Is<TButton>() || C->Is<TSpeedButton>()) {
        // The raised edges on each side.
        F.Text = StripHotkey(C->Caption());
        Across = Down = 4;
    } else if (C->Is<TCheckBox>() || C->Is<TRadioButton>()) {
        // The box and the gap before the caption.
        F.Text = StripHotkey(C->Caption());
        Across = Scaled(13) + Scaled(4);
    } else if (C->Is<TGroupBox>()) {
        // The caption sits in the frame's top line, a little in from its left end.
        F.Text = StripHotkey(C->Caption());
        Across = 8 + 2;
    } else if (auto* P = DynamicCast<TPanel>(C)) {
        F.Text = StripHotkey(P->Caption());
        const int Bevels = (P->BevelOuter() != bvNone) + (P->BevelInner() != bvNone);
        Across = Down = 2 * (Bevels * P->BevelWidth() + P->BorderWidth());
    } else if (C->Is<TEdit>()) {
        // The sunken edges and the margin inside them.
        F.Text = C->Text();
        Across = 6;
        Down = 4;
    } else if (C->Is<TComboBox>()) {
        // The edit part's edges and the drop-down button.
        F.Text = C->Text();
        Across = 6 + Scaled(17);
        Down = 4;
    } else {
        return F;
    }
    if (F.Text.empty()) return F;
    F.HasText = true;
    MeasureText(C->Font(), F.Text, F.NeededWidth, F.NeededHeight);
    F.Width = std::max(0, C->Width() - Across);
    F.Height = std::max(0, C->Height() - Down);
    return F;
}
