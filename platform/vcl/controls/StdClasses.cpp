#include "vcl/controls/StdClasses.h"

#include "vcl/controls/TAction.h"
#include "vcl/controls/TActionList.h"
#include "vcl/controls/TBevel.h"
#include "vcl/controls/TBitBtn.h"
#include "vcl/controls/TButton.h"
#include "vcl/controls/TCheckBox.h"
#include "vcl/controls/TCheckListBox.h"
#include "vcl/controls/TComboBox.h"
#include "vcl/controls/TDirectoryListBox.h"
#include "vcl/controls/TEdit.h"
#include "vcl/controls/TFileListBox.h"
#include "vcl/controls/TGroupBox.h"
#include "vcl/controls/TImage.h"
#include "vcl/controls/TImageList.h"
#include "vcl/controls/TLabel.h"
#include "vcl/controls/TListBox.h"
#include "vcl/controls/TListView.h"
#include "vcl/controls/TMainMenu.h"
#include "vcl/controls/TMaskEdit.h"
#include "vcl/controls/TMemo.h"
#include "vcl/controls/TMenuItem.h"
#include "vcl/controls/TPageControl.h"
#include "vcl/controls/TPanel.h"
#include "vcl/controls/TPopupMenu.h"
#include "vcl/controls/TProgressBar.h"
#include "vcl/controls/TRadioButton.h"
#include "vcl/controls/TRadioGroup.h"
#include "vcl/controls/TScrollBar.h"
#include "vcl/controls/TShape.h"
#include "vcl/controls/TSpeedButton.h"
#include "vcl/controls/TSplitter.h"
#include "vcl/controls/TStaticText.h"
#include "vcl/controls/TStatusBar.h"
#include "vcl/controls/TStringGrid.h"
#include "vcl/controls/TTabSheet.h"
#include "vcl/controls/TTimer.h"
#include "vcl/controls/TToolBar.h"
#include "vcl/controls/TToolButton.h"
#include "vcl/controls/TTrackBar.h"
#include "vcl/controls/TTreeView.h"
#include "vcl/controls/TUpDown.h"
#include "vcl/core/ClassRegistry.h"

void RegisterStdClasses() {
    for (TMetaClass* C : {&TLabel::StaticClass(),        &TShape::StaticClass(),
                          &TImage::StaticClass(),        &TEdit::StaticClass(),
                          &TGroupBox::StaticClass(),     &TCheckBox::StaticClass(),
                          &TRadioButton::StaticClass(),  &TScrollBar::StaticClass(),
                          &TComboBox::StaticClass(),     &TListBox::StaticClass(),
                          &TFileListBox::StaticClass(),  &TDirectoryListBox::StaticClass(),
                          &TButton::StaticClass(),       &TPanel::StaticClass(),
                          &TMemo::StaticClass(),         &TPageControl::StaticClass(),
                          &TTabSheet::StaticClass(),     &TSplitter::StaticClass(),
                          &TRadioGroup::StaticClass(),   &TBevel::StaticClass(),
                          &TStaticText::StaticClass(),   &TSpeedButton::StaticClass(),
                          &TBitBtn::StaticClass(),       &TUpDown::StaticClass(),
                          &TProgressBar::StaticClass(),  &TTrackBar::StaticClass(),
                          &TStatusBar::StaticClass(),    &TToolBar::StaticClass(),
                          &TToolButton::StaticClass(),   &TListView::StaticClass(),
                          &TTreeView::StaticClass(),     &TStringGrid::StaticClass(),
                          &TCheckListBox::StaticClass(), &TMaskEdit::StaticClass(),
                          &TMainMenu::StaticClass(),     &TPopupMenu::StaticClass(),
                          &TMenuItem::StaticClass(),     &TTimer::StaticClass(),
                          &TActionList::StaticClass(),   &TAction::StaticClass(),
                          &TImageList::StaticClass()})
        RegisterClass(*C);
}
