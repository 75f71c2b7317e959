// Controls: a place and size within a parent, a font that may follow the
// parent's, a text, and visibility; and the rules by which the parent keeps them
// in place when it changes size (Align, Anchors, Margins, Constraints).
#pragma once

#include "vcl/classes/TComponent.h"
#include "vcl/classes/TSet.h"
#include "vcl/controls/ControlTypes.h"
#include "vcl/controls/TMargins.h"
#include "vcl/controls/TSizeConstraints.h"
#include "vcl/graphics/Graphics.h"
#include "vcl/graphics/TFont.h"

#include "win/WinDef.h"

#include <memory>
#include <optional>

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
    // The size is kept within Constraints.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    TAlign Align() const { return FAlign; }
    // A new alignment takes the anchors it implies; the parent aligns the control again.
    // Back to alNone, the control takes its explicit bounds again.
    void SetAlign(TAlign Value);
    // The bounds the control was last given other than by its parent's alignment:
    // where it goes when it is no longer aligned.
    int ExplicitLeft() const { return FExplicitBounds[0]; }
    int ExplicitTop() const { return FExplicitBounds[1]; }
    int ExplicitWidth() const { return FExplicitBounds[2]; }
    int ExplicitHeight() const { return FExplicitBounds[3]; }
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    TSizeConstraints* Constraints() const { return &FConstraints; }
    void SetConstraints(TSizeConstraints* Value) { FConstraints.Assign(Value); }
    TMargins* Margins() const { return &FMargins; }
    void SetMargins(TMargins* Value) { FMargins.Assign(Value); }
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool Value);
    // The anchor rules: what the anchored sides keep from the place and size the
    // control had in a parent of the original size.
    POINT AnchorRules() const { return FAnchorRules; }
    POINT OriginalParentSize() const { return FOriginalParentSize; }
    // Takes the rules anew from the present bounds and the parent's client size.
    void UpdateAnchorRules();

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

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value) { FCursor = Value; }
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }

    TFont* Font() const { return &FFont; }
    void SetFont(TFont* Value) { FFont.Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    // With ParentColor the control shows its parent's colour and follows it; giving
    // it a colour of its own switches that off, as the host does.
    TColor Color() const;
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value) { FParentColor = Value; }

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

    void Loaded() override;
    void DefineProperties(TFiler& Filer) override;

protected:
    // Sets place and size as they are, keeps the anchor rules and asks the parent
    // to align again; what SetBounds and the window's own moves both end in.
    void ChangeBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // After the size changed: a windowed control aligns its children.
    virtual void BoundsChanged() {}
    // Asks the parent to align its controls again, this one first among its equals:
    // any change of place or size may change the others' places.
    void RequestAlign();
    // The size a control would take for its content; false when it has none.
    virtual bool CanAutoSize(int& NewWidth, int& NewHeight);
    bool IsAnchorsStored() const { return FAnchors != AnchorAlign(FAlign); }
    virtual void FontChanged();
    virtual void TextChanged() {}
    bool IsFontStored() const { return !FParentFont; }
    bool IsColorStored() const { return !FParentColor; }
    TControlStyle FControlStyle{csSetCaption};
    TNotifyEvent FOnClick;
    TColor FColor = clBtnFace;
    // True for the controls that the host draws in their parent's colour unless told.
    bool FParentColor = false;

private:
    friend class TWinControl;
    void ConstraintsChanged();
    void KeepExplicitBounds();
    // Whether the parent's aligning moves the control: aligned, or anchored otherwise
    // than to the top left.
    bool PlacedByParent() const { return FAlign != alNone || FAnchors != TAnchors{akLeft, akTop}; }
    // Keeps the parent's count of such children after Align or Anchors changed.
    void PlacementChanged(bool WasPlaced);
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    bool FAlignWithMargins = false;
    // Set while the parent applies the anchor rules, which must not change them.
    bool FAnchorMove = false;
    // Set while the parent places the control by its alignment, which leaves the
    // explicit bounds alone.
    bool FAligning = false;
    POINT FAnchorRules{0, 0};
    POINT FOriginalParentSize{0, 0};
    // The parts a control always has live inside it, not on the heap of their own:
    // a form of many controls is then fewer blocks to make and to free. Mutable, as
    // the parts are changed through a control that is otherwise read only.
    mutable TSizeConstraints FConstraints;
    mutable TMargins FMargins;
    // The explicit bounds: left, top, width, height.
    int FExplicitBounds[4]{};
    // The designer's record of them and of a frame placed as a control, kept as
    // read and written back as read.
    std::optional<int64_t> FExplicit[4];
    std::optional<bool> FIsControl;
    TWinControl* FParent = nullptr;
    // Listed among the parent's windowed controls (set by the parent, which can no
    // longer ask a control being destroyed what it is).
    bool FInWinControls = false;
    bool FVisible = true;
    bool FEnabled = true;
    String FText;
    String FHint;
    TCursor FCursor = 0;
    mutable TFont FFont;
    bool FParentFont = true;
    bool FTakingParentFont = false;
};
