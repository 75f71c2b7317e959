// The class itself: its published part, construction and destruction.
#include "component/Scalvane.h"
#include "component/window/ScalvaneUnit.h"
#include "vcl/classes/TClassBuilder.h"
#include "vcl/forms/TCustomForm.h"

// Type data and a metaclass publish the properties by name, and the constructor and destructor
// bracket an instance's life. At design time only the plain property values are set up; the record
// lists, name lists and interception belong to run time, so both ends test Designing() before
// touching them.
const TTypeInfo TypeInfoTResizeFormPos{
    .Kind = TTypeKind::tkEnumeration,
    .Name = _D("TResizeFormPos"),
    .EnumNames = {_D("rpDefault"), _D("rpTopLeft"), _D("rpTopCenter"), _D("rpTopRight"),
                  _D("rpMiddleLeft"), _D("rpMiddleCenter"), _D("rpMiddleRight"), _D("rpBottomLeft"),
                  _D("rpBottomCenter"), _D("rpBottomRight")}};

const TTypeInfo TypeInfoTCtrlInfo{.Kind = TTypeKind::tkRecord, .Name = _D("TCtrlInfo")};
const TTypeInfo TypeInfoPCtrlInfo{
    .Kind = TTypeKind::tkPointer, .Name = _D("PCtrlInfo"), .RefType = &TypeInfoTCtrlInfo};
const TTypeInfo TypeInfoTScalvane{
    .Kind = TTypeKind::tkClass, .Name = _D("TScalvane"), .ClassType = &TScalvane::StaticClass};

const TTypeInfo& TypeInfoTExitResizeEvent() {
    return TExitResizeEvent::TypeInfo(_D("TExitResizeEvent"));
}

TMetaClass& TScalvane::StaticClass() {
    // Both statics are initialized once, on the first call: the builder chain runs for its effect
    // on M, and the comma operator drops its result to give Filled a value.
    static TMetaClass M(_D("TScalvane"), &TComponent::StaticClass(), &CreateComponent<TScalvane>);
    // No stream defaults: every integer, enumeration and Boolean property is stored.
    static const bool Filled =
        (TClassBuilder<TScalvane>(M)
             .Ord(_D("FormPos"), TypeInfoTResizeFormPos, &TScalvane::FormPos,
                  &TScalvane::SetFormPos)
             .Int(_D("FormWidth"), &TScalvane::FormWidth, &TScalvane::SetFormWidth)
             .Int(_D("FormHeight"), &TScalvane::FormHeight, &TScalvane::SetFormHeight)
             .Int(_D("FormMaxWidth"), &TScalvane::FormMaxWidth, &TScalvane::SetFormMaxWidth)
             .Int(_D("FormMaxHeight"), &TScalvane::FormMaxHeight, &TScalvane::SetFormMaxHeight)
             .Int(_D("FormMinWidth"), &TScalvane::FormMinWidth, &TScalvane::SetFormMinWidth)
             .Int(_D("FormMinHeight"), &TScalvane::FormMinHeight, &TScalvane::SetFormMinHeight)
             .Ord(_D("ResizeFont"), TypeInfoBoolean, &TScalvane::ResizeFont,
                  &TScalvane::SetResizeFont)
             .Str(_D("NoResizeFntCtl"), &TScalvane::NoResizeFntCtl, &TScalvane::SetNoResizeFntCtl)
             .Str(_D("NoResizeCtl"), &TScalvane::NoResizeCtl, &TScalvane::SetNoResizeCtl)
             .Ord(_D("Enabled"), TypeInfoBoolean, &TScalvane::Enabled, &TScalvane::SetEnabled)
             .Ord(_D("ValidTaskbar"), TypeInfoBoolean, &TScalvane::ValidTaskbar,
                  &TScalvane::SetValidTaskbar)
             .Event(_D("OnExitResize"), TypeInfoTExitResizeEvent(), &TScalvane::FOnExitResize),
         true);
    (void)Filled;
    return M;
}

TScalvane::TScalvane(TComponent* AOwner) : TComponent(AOwner) {
    FFormPos = rpDefault;
    FFormWidth = FFormHeight = FFormMaxWidth = FFormMaxHeight = FFormMinWidth = FFormMinHeight = 0;
    FResizeFont = FEnabled = FValidTaskbar = true;
    FDesignFrmW = FDesignFrmH = FDesignDpiW = FDesignDpiH = 0;
    // FEnabled is already true here, which AcquireHookAtCreate relies on at the end.
    if (Designing()) return;
    FIsResized = false;
    FAddCnt = FCtlCnt = 0;
    // SwitchParentFont divides by FPrevScaleF, so 1.0 keeps a font size unchanged before the first
    // pass: 9 / 1.0 rounds to 9.
    FPrevScaleX = FPrevScaleY = FPrevScaleF = 1.0;
    FCtrls = new TList;
    FNoResizeFntCtls = new TStringList;
    // Fills the list through its pointer, so the list has to exist first; a later change of the
    // text fills it again.
    SetNoResizeFntCtls();
    FNoResizeCtls = new TStringList;
    SetNoResizeCtls();
    // Zero means that no procedure is installed; SetEnabled and StopInterception test for it.
    lpPrevWndProc = 0;
    FChildCtrls = new TList;
    FChildCtlCnt = 0;
    AcquireHookAtCreate();
}

TScalvane::~TScalvane() {
    // Frames still linked here learn that the instance is gone before any of its members are
    // freed.
    for (TResizeEndFrame* F = FResizeEnds; F; F = F->Outer)
        F->Alive = false;
    if (!Designing()) {
        // Index slots point at the records and use their names as keys, so they go before the
        // records are disposed of.
        FCtrlIndex.Clear();
        FChildIndex.Clear();
        for (int I = 0; I < FCtrls->Count(); ++I)
            DisposeCtrlInfo(static_cast<PCtrlInfo>(FCtrls->Items(I)));
        FCtrls->Clear();
        delete FCtrls;
        delete FOwnerFont;
        FNoResizeFntCtls->Clear();
        delete FNoResizeFntCtls;
        FNoResizeCtls->Clear();
        delete FNoResizeCtls;
        // Unlisted first, so that messages no longer find this instance while StopInterception
        // hands on or restores the window's procedure.
        if (FSelfPointer) UnlistInstance(this);
        StopInterception();
        for (int I = 0; I < FChildCtrls->Count(); ++I)
            DisposeCtrlInfo(static_cast<PCtrlInfo>(FChildCtrls->Items(I)));
        FChildCtrls->Clear();
        delete FChildCtrls;
    }
    // Tests Designing() itself, and gives up a hook use only while enabled, since
    // SetEnabled(false) has already returned it.
    ReleaseHook();
}

// Null when the owner is missing or is not a form.
TCustomForm* TScalvane::OwnerForm() const {
    return DynamicCast<TCustomForm>(Owner());
}

// Only the flag changes; fonts keep their present size until the next rescale reads it.
void TScalvane::SetResizeFont(bool Value) {
    if (Value != FResizeFont) FResizeFont = Value;
}

void TScalvane::SetValidTaskbar(bool Value) {
    if (Value != FValidTaskbar) FValidTaskbar = Value;
}
