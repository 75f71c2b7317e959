/*
 * Keeps a control's bounds, alignment, anchors, parent, font and text in step as they change.
 * SetBounds applies the constraints and passes on to ChangeBounds, which stores the result, renews
 * the anchor rules and asks the parent to align. Flags tell where a change comes from: FAligning
 * keeps bounds from being recorded as explicit, FTakingParentFont marks a font copied from the
 * parent, and csLoading holds back work that Loaded takes up after reading.
 */
#include "vcl/controls/TControl.h"

#include "rtl/Exception.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TWriter.h"
#include "vcl/controls/TWinControl.h"

TMetaClass& TControl::StaticClass() {
    // The null stands where TUpDown passes its creator function.
    static TMetaClass M(_D("TControl"), &TComponent::StaticClass(), nullptr);
    static const bool Filled =
        (TClassBuilder<TControl>(M)
             .Bool(_D("AlignWithMargins"), &TControl::AlignWithMargins,
                   &TControl::SetAlignWithMargins, false)
             .Int(_D("Left"), &TControl::Left, &TControl::SetLeft)
             .Int(_D("Top"), &TControl::Top, &TControl::SetTop)
             .Int(_D("Width"), &TControl::Width, &TControl::SetWidth)
             .Int(_D("Height"), &TControl::Height, &TControl::SetHeight)
             .Ord(_D("Cursor"), TypeInfoTCursor, &TControl::Cursor, &TControl::SetCursor, 0)
             .Str(_D("Hint"), &TControl::Hint, &TControl::SetHint)
             .Obj<TMargins>(_D("Margins"), &TControl::Margins, &TControl::SetMargins),
         true);
    (void)Filled;
    return M;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {
    // The callbacks capture this, so the destructor has to clear them.
    FFont.SetOnChange([this] { FontChanged(); });
    FConstraints.SetOnChange([this] { ConstraintsChanged(); });
    FMargins.SetOnChange([this] {
        if (FAlignWithMargins) RequestAlign();
    });
}

// Callbacks go first, so that no late change reaches a half-destroyed control; then the parent is
// made to let go of it.
TControl::~TControl() {
    FFont.SetOnChange(nullptr);
    FConstraints.SetOnChange(nullptr);
    FMargins.SetOnChange(nullptr);
    SetParent(nullptr);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Constraints are applied here only; a direct call to ChangeBounds bypasses them.
    FConstraints.Apply(AWidth, AHeight);
    ChangeBounds(ALeft, ATop, AWidth, AHeight);
}

void TControl::ChangeBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    ALeft = ClampToExtent(ALeft);
    ATop = ClampToExtent(ATop);
    AWidth = ClampToExtent(AWidth);
    AHeight = ClampToExtent(AHeight);
    // Ends the round trip in which the parent's aligning sets bounds that ask for aligning again.
    // Comparing after the clamping makes an oversized request that changes nothing count as no
    // change.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    const bool Resized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    // Explicit bounds are those to return to when alignment is turned off, so results of aligning
    // are not recorded.
    if (!FAligning && !ComponentState().Contains(csLoading)) KeepExplicitBounds();
    UpdateAnchorRules();
    if (Resized) BoundsChanged();
    RequestAlign();
}

void TControl::KeepExplicitBounds() {
    FExplicitBounds[0] = FLeft;
    FExplicitBounds[1] = FTop;
    FExplicitBounds[2] = FWidth;
    FExplicitBounds[3] = FHeight;
}

void TControl::PlacementChanged(bool WasPlaced) {
    // Keeps the parent's count of placed children right. Callers must take WasPlaced before they
    // change the alignment or anchors.
    if (FParent && WasPlaced != PlacedByParent()) FParent->FPlacedChildren += WasPlaced ? -1 : 1;
}

void TControl::ConstraintsChanged() {
    // The present size is brought within the new limits at once.
    if (!ComponentState().Contains(csLoading)) SetBounds(FLeft, FTop, FWidth, FHeight);
}

void TControl::SetAlign(TAlign Value) {
    if (Value == FAlign) return;
    const TAlign Old = FAlign;
    // Unaligned, a control's bounds are its explicit bounds.
    if (Old == alNone) KeepExplicitBounds();
    const bool WasPlaced = PlacedByParent();
    FAlign = Value;
    // Replaces anchors set earlier, so special anchors must be set after the alignment.
    FAnchors = AnchorAlign(Value);
    PlacementChanged(WasPlaced);
    if (Value == alNone && !ComponentState().Contains(csLoading)) {
        SetBounds(ExplicitLeft(), ExplicitTop(), ExplicitWidth(), ExplicitHeight());
        // Repeated here because SetBounds does neither this nor the request when the bounds are
        // already the explicit ones.
        UpdateAnchorRules();
        RequestAlign();
        return;
    }
    // Turned from a side to a neighbouring side, the control turns with it.
    const bool WasVertical = Old == alTop || Old == alBottom;
    const bool IsHorizontal = Value == alLeft || Value == alRight;
    const bool WasHorizontal = Old == alLeft || Old == alRight;
    const bool IsVertical = Value == alTop || Value == alBottom;
    // A bar 200 wide and 30 high turned from alTop to alLeft becomes 30 wide and 200 high. From
    // alTop to alBottom nothing is swapped.
    if (!ComponentState().Contains(csLoading) &&
        ((WasVertical && IsHorizontal) || (WasHorizontal && IsVertical)))
        SetBounds(FLeft, FTop, FHeight, FWidth);
    UpdateAnchorRules();
    RequestAlign();
}

void TControl::SetAnchors(TAnchors Value) {
    if (Value == FAnchors) return;
    const bool WasPlaced = PlacedByParent();
    FAnchors = Value;
    PlacementChanged(WasPlaced);
    UpdateAnchorRules();
}

void TControl::SetAlignWithMargins(bool Value) {
    if (Value == FAlignWithMargins) return;
    FAlignWithMargins = Value;
    RequestAlign();
}

void TControl::UpdateAnchorRules() {
    if (FAnchorMove || ComponentState().Contains(csLoading)) return;
    // Left and top anchors need no rules; the zero size marks this for Loaded.
    if (FAnchors == TAnchors{akLeft, akTop}) {
        FOriginalParentSize = {0, 0};
        return;
    }
    // Each axis keeps the figure its anchors need. With left 10 and width 100, both sides give the
    // width 100, akRight alone gives the left edge 10, and without akRight it is the centre, 60.
    FAnchorRules.x = FAnchors.Contains(akRight) ? (FAnchors.Contains(akLeft) ? FWidth : FLeft)
                                                : FLeft + FWidth / 2;
    FAnchorRules.y = FAnchors.Contains(akBottom) ? (FAnchors.Contains(akTop) ? FHeight : FTop)
                                                 : FTop + FHeight / 2;
    if (FParent) FOriginalParentSize = FParent->AnchorSize();
}

void TControl::RequestAlign() {
    if (FParent) FParent->AlignControl(this);
}

bool TControl::CanAutoSize(int&, int&) {
    return false;
}

void TControl::Loaded() {
    TComponent::Loaded();
    // Earlier calls returned at once under csLoading, so the rules are first worked out here.
    UpdateAnchorRules();
    // Anchors keep the control where it stood in its parent as designed, whose
    // size the parent read from the form file.
    if (FParent && FOriginalParentSize.x != 0 && FParent->HasDesignSize()) {
        FOriginalParentSize = FParent->DesignSize();
        FParent->AnchorControl(this);
    }
}

void TControl::DefineProperties(TFiler& Filer) {
    TComponent::DefineProperties(Filer);
    // What the designer wrote of the bounds before alignment, and whether a frame
    // was placed as a control; kept as read and written back, unless the ancestor's
    // are the same.
    const auto* Theirs = DynamicCast<TControl>(Filer.Ancestor());
    // The last argument also guards the writer, which dereferences an optional that may be empty.
    Filer.DefineProperty(
        _D("IsControl"), [this](TReader& R) { FIsControl = R.ReadBoolean(); },
        [this](TWriter& W) { W.WriteBoolean(*FIsControl); },
        FIsControl.has_value() && !(Theirs && Theirs->FIsControl == FIsControl));
    static const Char* const Names[] = {_D("ExplicitLeft"), _D("ExplicitTop"), _D("ExplicitWidth"),
                                        _D("ExplicitHeight")};
    for (int I = 0; I < 4; ++I)
        Filer.DefineProperty(
            Names[I],
            [this, I](TReader& R) {
                // The number as read is kept for writing back, while the clamped copy serves the
                // layout.
                FExplicit[I] = R.ReadInteger();
                FExplicitBounds[I] = ClampToExtent(ClampToInt(*FExplicit[I]));
            },
            [this, I](TWriter& W) { W.WriteInteger(*FExplicit[I]); },
            FExplicit[I].has_value() && !(Theirs && Theirs->FExplicit[I] == FExplicit[I]));
}

void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent) return;
    // A control inside itself would be freed with itself, over and over.
    if (AParent == this) throw EInvalidOperation(_D("A control cannot have itself as its parent"));
    // Climbs from the new parent to the root. This runs before anything is changed, so a refusal
    // leaves the control where it was.
    for (const TControl* P = AParent; P; P = P->FParent)
        if (P == this)
            throw EInvalidOperation(
                _D("A control cannot have one of its own children as its parent"));
    // FParent is not assigned in this method, which counts on RemoveControl and InsertControl to
    // keep it current; hence the saved pointer.
    if (TWinControl* Old = FParent) {
        Old->RemoveControl(this);
        // The room an aligned control took goes back to the others.
        if (FAlign != alNone || Old->ArrangesEveryChild()) Old->Realign();
    }
    if (AParent) AParent->InsertControl(this);
    if (FParent && FParentFont) ParentFontChanged();
    UpdateAnchorRules();
    RequestAlign();
}

void TControl::SetVisible(bool Value) {
    if (Value == FVisible) return;
    FVisible = Value;
    RequestAlign();
}

void TControl::SetText(const String& Value) {
    if (Value == FText) return;
    FText = Value;
    TextChanged();
}

void TControl::SetName(const String& NewName) {
    // A control still showing its name as its text keeps showing its name, except
    // while a form file sets both.
    bool ChangeText =
        FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) &&
        Name() == FText &&
        !(Owner() && Owner()->Is<TControl>() && Owner()->ComponentState().Contains(csLoading));
    // The comparison has to come before this call, which changes the name. Text "Button1" on
    // Button1 follows a renaming, but "Save" stays.
    TComponent::SetName(NewName);
    if (ChangeText) SetText(NewName);
}

void TControl::SetParentFont(bool Value) {
    if (FParentFont == Value) return;
    FParentFont = Value;
    if (Value && FParent) ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent) return;
    // Assigning triggers FontChanged, which without this flag would clear FParentFont and end the
    // following of the parent.
    FTakingParentFont = true;
    FFont.Assign(FParent->Font());
    FTakingParentFont = false;
}

void TControl::FontChanged() {
    // A font set on the control itself cuts it loose from its parent's.
    if (!FTakingParentFont) FParentFont = false;
}

void TControl::Click() {
    if (FOnClick) FOnClick(this);
}

TComponent* TControl::GetParentComponent() const {
    return FParent;
}

void TControl::SetParentComponent(TComponent* Value) {
    // A value that is not a TWinControl is ignored and the present parent stays.
    if (auto* P = DynamicCast<TWinControl>(Value)) SetParent(P);
}

TColor TControl::Color() const {
    // Looked up through the parents on each read, unlike the font, which is copied; a parent's new
    // colour thus needs no notice.
    return FParentColor && FParent ? FParent->Color() : FColor;
}

void TControl::SetColor(TColor Value) {
    FColor = Value;
    FParentColor = false;
}
