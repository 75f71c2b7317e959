#include "vcl/controls/StdClasses.h"

#include "vcl/controls/TButton.h"
#include "vcl/controls/TCheckBox.h"
#include "vcl/controls/TComboBox.h"
#include "vcl/controls/TDirectoryListBox.h"
#include "vcl/controls/TEdit.h"
#include "vcl/controls/TFileListBox.h"
#include "vcl/controls/TFrame.h"
#include "vcl/controls/TGroupBox.h"
#include "vcl/controls/TImage.h"
#include "vcl/controls/TLabel.h"
#include "vcl/controls/TListBox.h"
#include "vcl/controls/TPanel.h"
#include "vcl/controls/TRadioButton.h"
#include "vcl/controls/TScrollBar.h"
#include "vcl/controls/TShape.h"
#include "vcl/core/ClassRegistry.h"

void RegisterStdClasses() {
    for (TMetaClass* C :
         {&TLabel::StaticClass(), &TShape::StaticClass(), &TImage::StaticClass(),
          &TEdit::StaticClass(), &TGroupBox::StaticClass(), &TCheckBox::StaticClass(),
          &TRadioButton::StaticClass(), &TScrollBar::StaticClass(), &TComboBox::StaticClass(),
          &TListBox::StaticClass(), &TFileListBox::StaticClass(), &TDirectoryListBox::StaticClass(),
          &TButton::StaticClass(), &TPanel::StaticClass(), &TFrame::StaticClass()})
        RegisterClass(*C);
}
