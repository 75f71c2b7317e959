// A caption drawn on its parent. With AutoSize it takes the size of its text in
// its font, whenever the text or the font changes and once loading is done.
#pragma once

#include "vcl/controls/TAlignment.h"
#include "vcl/controls/TGraphicControl.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };
extern const TTypeInfo TypeInfoTTextLayout;

class TLabel : public TGraphicControl {
    VCL_DECLARE_CLASS(TLabel, TGraphicControl)
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // Breaks the caption into lines at word ends to fit the label's width.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value) { FLayout = Value; }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { FTransparent = Value; }
    // With it, '&' marks the next character as the accelerator and "&&" shows one '&'.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    // The windowed control that the label's accelerator focuses.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);

    // The caption as it is shown, accelerator marks taken out.
    String DisplayText() const;

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void FontChanged() override;
    void TextChanged() override;

private:
    void AdjustBounds();

    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FTransparent = false;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};
