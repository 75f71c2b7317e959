// A list of strings to choose from, stored in the form file with the control.
#pragma once

#include "vcl/stdctrls/TCustomListBox.h"

class TListBox : public TCustomListBox {
    VCL_DECLARE_CLASS(TListBox, TCustomListBox)
public:
    explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
};
