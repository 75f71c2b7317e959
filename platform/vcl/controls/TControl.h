// Controls: a place and size within a parent, a font that may follow the
// parent's, a text, and visibility.
#pragma once

#include "vcl/core/Graphics.h"
#include "vcl/core/TComponent.h"
#include "vcl/core/TFont.h"
#include "vcl/core/TSet.h"

#include <memory>

class TWinControl;

enum TControlStyleItem { csSetCaption, csAcceptsControls, csFixedHeight };
using TControlStyle = TSet<TControlStyleItem>;

class TControl : public TComponent {
    VCL_DECLARE_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    // Every change of place or size comes here; a control may adjust what it is given.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    virtual void SetClientWidth(int Value) { SetWidth(Value + FWidth - ClientWidth()); }
    virtual void SetClientHeight(int Value) { SetHeight(Value + FHeight - ClientHeight()); }

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }

    // Caption and Text are one value, as on the host.
    const String& Caption() const { return FText; }
    const String& Text() const { return FText; }
    void SetCaption(const String& Value) { SetText(Value); }
    void SetText(const String& Value);

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }

    const TControlStyle& ControlStyle() const { return FControlStyle; }
    void SetName(const String& NewName) override;

    // What a click does: raises OnClick.
    virtual void Click();
    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = Value; }

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

    // The parent's font has changed; a control that follows it takes it again.
    void ParentFontChanged();

protected:
    virtual void FontChanged();
    virtual void TextChanged() {}
    bool IsFontStored() const { return !FParentFont; }
    TControlStyle FControlStyle{csSetCaption};
    TNotifyEvent FOnClick;
    TColor FColor = clBtnFace;

private:
    friend class TWinControl;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TWinControl* FParent = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    String FText;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FTakingParentFont = false;
};
