// The ExtCtrls unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/extctrls/TBevel.h"
#include "vcl/extctrls/TImage.h"
#include "vcl/extctrls/TLabeledEdit.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/extctrls/TRadioGroup.h"
#include "vcl/extctrls/TShape.h"
#include "vcl/extctrls/TSplitter.h"
#include "vcl/extctrls/TTimer.h"

namespace {
void InitializeExtCtrls() {
    RegisterClasses({&TShape::StaticClass(), &TImage::StaticClass(), &TLabeledEdit::StaticClass(),
                     &TPanel::StaticClass(), &TSplitter::StaticClass(), &TRadioGroup::StaticClass(),
                     &TBevel::StaticClass(), &TTimer::StaticClass()});
}

TUnitRegistration ExtCtrlsUnit({"ExtCtrls", {"StdCtrls"}, InitializeExtCtrls, nullptr});
} // namespace
