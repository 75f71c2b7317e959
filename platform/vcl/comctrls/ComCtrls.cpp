// The ComCtrls unit: its classes join the class registry when the library's units start,
// so that form files can name them.
#include "rtl/UnitTable.h"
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

namespace {
void InitializeComCtrls() {
    RegisterClasses({&TPageControl::StaticClass(), &TTabSheet::StaticClass(),
                     &TUpDown::StaticClass(), &TProgressBar::StaticClass(),
                     &TTrackBar::StaticClass(), &TStatusBar::StaticClass(),
                     &TToolBar::StaticClass(), &TToolButton::StaticClass(),
                     &TListView::StaticClass(), &TTreeView::StaticClass()});
}

TUnitRegistration ComCtrlsUnit({"ComCtrls", {"Buttons"}, InitializeComCtrls, nullptr});
} // namespace
