// The StdCtrls unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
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

namespace {
void InitializeStdCtrls() {
    RegisterClasses({&TLabel::StaticClass(), &TEdit::StaticClass(), &TMemo::StaticClass(),
                     &TGroupBox::StaticClass(), &TCheckBox::StaticClass(),
                     &TRadioButton::StaticClass(), &TScrollBar::StaticClass(),
                     &TComboBox::StaticClass(), &TListBox::StaticClass(), &TButton::StaticClass(),
                     &TStaticText::StaticClass()});
}

TUnitRegistration StdCtrlsUnit({"StdCtrls", {"Forms"}, InitializeStdCtrls, nullptr});
} // namespace
