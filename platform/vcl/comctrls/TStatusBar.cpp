/*
 * Publishes the status bar to form files, sets up a new one along the bottom of its parent and
 * computes where each panel lies. The panels belong to the bar, in a collection created by the
 * constructor. PanelRect adds up their widths from the left at each call and keeps no positions,
 * so a changed width counts at the next call.
 */
#include "vcl/comctrls/TStatusBar.h"

#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TStatusBar::StaticClass() {
    static TMetaClass M(_D("TStatusBar"), &TWinControl::StaticClass(),
                        &CreateComponent<TStatusBar>);
    static const bool Filled =
        (TClassBuilder<TStatusBar>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TStatusBar::Align, &TStatusBar::SetAlign, alBottom)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TStatusBar::Anchors, &TStatusBar::SetAnchors)
             .Stored(&TStatusBar::IsAnchorsStored)
             .Bool(_D("AutoHint"), &TStatusBar::AutoHint, &TStatusBar::SetAutoHint, false)
             .Ord(_D("Color"), TypeInfoTColor, &TStatusBar::Color, &TStatusBar::SetColor, clBtnFace)
             .Obj<TSizeConstraints>(_D("Constraints"), &TStatusBar::Constraints,
                                    &TStatusBar::SetConstraints)
             .Bool(_D("Enabled"), &TStatusBar::Enabled, &TStatusBar::SetEnabled, true)
             .Obj<TFont>(_D("Font"), &TStatusBar::Font, &TStatusBar::SetFont)
             .Stored(&TStatusBar::IsFontStored)
             .Obj<TStatusPanels>(_D("Panels"), &TStatusBar::Panels, &TStatusBar::SetPanels)
             .Bool(_D("ParentFont"), &TStatusBar::ParentFont, &TStatusBar::SetParentFont, true)
             .Bool(_D("SimplePanel"), &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel, false)
             .Str(_D("SimpleText"), &TStatusBar::SimpleText, &TStatusBar::SetSimpleText)
             .Bool(_D("SizeGrip"), &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip, true)
             .Bool(_D("UseSystemFont"), &TStatusBar::UseSystemFont, &TStatusBar::SetUseSystemFont,
                   true)
             .Bool(_D("Visible"), &TStatusBar::Visible, &TStatusBar::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TStatusBar::FOnClick),
         true);
    (void)Filled;
    return M;
}

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
    FPanels = std::make_unique<TStatusPanels>();
    SetBounds(0, 0, 185, 19);
    // Agrees with the alBottom published as Align's default.
    SetAlign(alBottom);
}

// Index must be that of an existing panel; it is not checked here.
RECT TStatusBar::PanelRect(int Index) const {
    int Left = 0;
    for (int I = 0; I < Index; ++I)
        Left += FPanels->Items(I)->Width();
    const bool Last = Index == FPanels->Count() - 1;
    // The last panel stretches to the bar's edge: widths 50, 80 and 50 in a bar of 185 put it from
    // 130 to 185, not 180. If the others already take more than the bar, max leaves it empty
    // rather than reversed.
    const int Right = Last ? std::max(Width(), Left) : Left + FPanels->Items(Index)->Width();
    return {Left, 0, Right, Height()};
}
