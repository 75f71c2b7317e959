/*
 * Keeps a memo's text and its list of lines equal and publishes its properties for form files. A
 * change on either side is copied to the other under FSyncing, which stops the copy from being
 * sent back. OnChange then fires from the side where the change began, but not during loading.
 */
#include "vcl/stdctrls/TMemo.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TMemo::StaticClass() {
    static TMetaClass M(_D("TMemo"), &TWinControl::StaticClass(), &CreateComponent<TMemo>);
    // Lines is published and the text is not, so the content is stored once. Defaults must match
    // the constructor and the field initializers, because form files leave out values equal to
    // them.
    static const bool Filled =
        (TClassBuilder<TMemo>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TMemo::Align, &TMemo::SetAlign, alNone)
             .Ord(_D("Alignment"), TypeInfoTAlignment, &TMemo::Alignment, &TMemo::SetAlignment,
                  taLeftJustify)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TMemo::Anchors, &TMemo::SetAnchors)
             .Stored(&TMemo::IsAnchorsStored)
             .Ord(_D("BorderStyle"), TypeInfoTBorderStyle, &TMemo::BorderStyle,
                  &TMemo::SetBorderStyle, bsSingle)
             .Ord(_D("Color"), TypeInfoTColor, &TMemo::Color, &TMemo::SetColor, clWindow)
             .Stored(&TMemo::IsColorStored)
             .Obj<TSizeConstraints>(_D("Constraints"), &TMemo::Constraints, &TMemo::SetConstraints)
             .Bool(_D("Enabled"), &TMemo::Enabled, &TMemo::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TMemo::Font, &TMemo::SetFont)
             .Stored(&TMemo::IsFontStored)
             .Obj<TStrings>(_D("Lines"), &TMemo::Lines, &TMemo::SetLines)
             .Int(_D("MaxLength"), &TMemo::MaxLength, &TMemo::SetMaxLength, 0)
             .Bool(_D("ParentColor"), &TMemo::ParentColor, &TMemo::SetParentColor, false)
             .Bool(_D("ParentFont"), &TMemo::ParentFont, &TMemo::SetParentFont, true)
             .Bool(_D("ReadOnly"), &TMemo::ReadOnly, &TMemo::SetReadOnly, false)
             .Ord(_D("ScrollBars"), TypeInfoTScrollStyle, &TMemo::ScrollBars, &TMemo::SetScrollBars,
                  ssNone)
             .Int(_D("TabOrder"), &TMemo::TabOrder, &TMemo::SetTabOrder, -1)
             .Stored(&TMemo::IsTabOrderStored)
             .Bool(_D("TabStop"), &TMemo::TabStop, &TMemo::SetTabStop, true)
             .Bool(_D("Visible"), &TMemo::Visible, &TMemo::SetVisible, true)
             .Bool(_D("WantReturns"), &TMemo::WantReturns, &TMemo::SetWantReturns, true)
             .Bool(_D("WantTabs"), &TMemo::WantTabs, &TMemo::SetWantTabs, false)
             .Bool(_D("WordWrap"), &TMemo::WordWrap, &TMemo::SetWordWrap, true)
             .Event(_D("OnChange"), TypeInfoTNotifyEvent(), &TMemo::FOnChange)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TMemo::FOnClick)
             .Event(_D("OnDblClick"), TypeInfoTNotifyEvent(), &TMemo::FOnDblClick)
             .Event(_D("OnEnter"), TypeInfoTNotifyEvent(), &TMemo::FOnEnter)
             .Event(_D("OnExit"), TypeInfoTNotifyEvent(), &TMemo::FOnExit),
         true);
    (void)Filled;
    return M;
}

// A memo shows lines, not a caption, so a new one does not take its name as one.
TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner) {
    FControlStyle >> csSetCaption;
    FColor = clWindow;
    FLines = std::make_unique<TStrings>();
    // The handler holds a plain pointer to this memo, so it must not be called once the memo is
    // gone.
    FLines->SetOnChange([this] { LinesChanged(); });
    SetBounds(0, 0, 185, 89);
}

// FLines is destroyed after this body; detaching first keeps the list from calling into a memo
// being torn down.
TMemo::~TMemo() {
    FLines->SetOnChange(nullptr);
}

// Setting the text can lead back to TextChanged, which returns at once because FSyncing is set.
void TMemo::LinesChanged() {
    if (FSyncing) return;
    FSyncing = true;
    SetText(FLines->Text());
    FSyncing = false;
    // The flag is already cleared here, so a handler that edits the memo still has its edit copied
    // across.
    if (FOnChange && !ComponentState().Contains(csLoading)) FOnChange(this);
}

// The mirror of LinesChanged: the whole text is given to the list, and the list's own notification
// is ignored meanwhile.
void TMemo::TextChanged() {
    if (FSyncing) return;
    FSyncing = true;
    FLines->SetText(Text());
    FSyncing = false;
    if (FOnChange && !ComponentState().Contains(csLoading)) FOnChange(this);
}
