/*
 * Enters the standard controls in the class registry, one RegisterClass call for each metaclass.
 * The metaclasses are passed on by reference, in the order listed.
 */
#include "StdClasses.h"

#include "ClassRegistry.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TComboBox.h"
#include "TDirectoryListBox.h"
#include "TEdit.h"
#include "TFileListBox.h"
#include "TGroupBox.h"
#include "TImage.h"
#include "TLabel.h"
#include "TListBox.h"
#include "TPanel.h"
#include "TRadioButton.h"
#include "TScrollBar.h"
#include "TShape.h"

void RegisterStdClasses() {
    // A control added here also needs its header included above, since its StaticClass is called
    // by name.
    for (TMetaClass* C :
         {&TLabel::StaticClass(), &TShape::StaticClass(), &TImage::StaticClass(),
          &TEdit::StaticClass(), &TGroupBox::StaticClass(), &TCheckBox::StaticClass(),
          &TRadioButton::StaticClass(), &TScrollBar::StaticClass(), &TComboBox::StaticClass(),
          &TListBox::StaticClass(), &TFileListBox::StaticClass(), &TDirectoryListBox::StaticClass(),
          &TButton::StaticClass(), &TPanel::StaticClass()})
        RegisterClass(*C);
}
