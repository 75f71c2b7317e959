/*
 * Hands the listed control, menu, action and other component classes to the class registry, so
 * that form files can name them. Each StaticClass call returns the description of its class, which
 * classes such as TUpDown build and fill on the first call, so running through the list both
 * prepares and registers them. A base class may be prepared along the way, as TUpDown's
 * description refers to TWinControl's, but only the classes in the list are registered here.
 */
#include "vcl/controls/StdClasses.h"

#include "vcl/actnlist/TAction.h"
#include "vcl/actnlist/TActionList.h"
#include "vcl/buttons/TBitBtn.h"
#include "vcl/buttons/TSpeedButton.h"
#include "vcl/checklst/TCheckListBox.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/comctrls/TListView.h"
#include "vcl/comctrls/TPageControl.h"
#include "vcl/comctrls/TProgressBar.h"
#include "vcl/comctrls/TStatusBar.h"
#include "vcl/comctrls/TTabSheet.h"
#include "vcl/comctrls/TToolBar.h"
#include "vcl/comctrls/TToolButton.h"
#include "vcl/comctrls/TTrackBar.h"
#include "vcl/comctrls/TTreeView.h"
#include "vcl/comctrls/TUpDown.h"
#include "vcl/extctrls/TBevel.h"
#include "vcl/extctrls/TImage.h"
#include "vcl/extctrls/TLabeledEdit.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/extctrls/TRadioGroup.h"
#include "vcl/extctrls/TShape.h"
#include "vcl/extctrls/TSplitter.h"
#include "vcl/extctrls/TTimer.h"
#include "vcl/filectrl/TDirectoryListBox.h"
#include "vcl/filectrl/TFileListBox.h"
#include "vcl/forms/TFrame.h"
#include "vcl/grids/TStringGrid.h"
#include "vcl/imglist/TImageList.h"
#include "vcl/mask/TMaskEdit.h"
#include "vcl/menus/TMainMenu.h"
#include "vcl/menus/TMenuItem.h"
#include "vcl/menus/TPopupMenu.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TLabel.h"
#include "vcl/stdctrls/TListBox.h"
#include "vcl/stdctrls/TMemo.h"
#include "vcl/stdctrls/TRadioButton.h"
#include "vcl/stdctrls/TScrollBar.h"
#include "vcl/stdctrls/TStaticText.h"

// Naming each class here also makes the linker bring in its code from a static library, which it
// could otherwise leave out when nothing else refers to the class.
void RegisterStdClasses() {
    // The list holds pointers because an initializer list cannot hold references. A new class
    // needs both its include above and an entry here; without the entry it can still be
    // constructed in code, but this function does not make its name known. TControl is absent, and
    // its description has no creator function.
    for (TMetaClass* C : {&TLabel::StaticClass(),       &TShape::StaticClass(),
                          &TImage::StaticClass(),       &TEdit::StaticClass(),
                          &TGroupBox::StaticClass(),    &TCheckBox::StaticClass(),
                          &TRadioButton::StaticClass(), &TScrollBar::StaticClass(),
                          &TComboBox::StaticClass(),    &TListBox::StaticClass(),
                          &TFileListBox::StaticClass(), &TDirectoryListBox::StaticClass(),
                          &TButton::StaticClass(),      &TPanel::StaticClass(),
                          &TFrame::StaticClass(),       &TMemo::StaticClass(),
                          &TPageControl::StaticClass(), &TTabSheet::StaticClass(),
                          &TSplitter::StaticClass(),    &TRadioGroup::StaticClass(),
                          &TBevel::StaticClass(),       &TStaticText::StaticClass(),
                          &TSpeedButton::StaticClass(), &TBitBtn::StaticClass(),
                          &TUpDown::StaticClass(),      &TProgressBar::StaticClass(),
                          &TTrackBar::StaticClass(),    &TStatusBar::StaticClass(),
                          &TToolBar::StaticClass(),     &TToolButton::StaticClass(),
                          &TListView::StaticClass(),    &TTreeView::StaticClass(),
                          &TStringGrid::StaticClass(),  &TCheckListBox::StaticClass(),
                          &TMaskEdit::StaticClass(),    &TMainMenu::StaticClass(),
                          &TPopupMenu::StaticClass(),   &TMenuItem::StaticClass(),
                          &TTimer::StaticClass(),       &TActionList::StaticClass(),
                          &TAction::StaticClass(),      &TImageList::StaticClass(),
                          &TLabeledEdit::StaticClass()})
        RegisterClass(*C);
}
