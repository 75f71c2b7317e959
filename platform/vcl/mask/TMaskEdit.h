// An edit box whose text follows a mask: each mask character stands for a digit, letter or any
// character, required or not, or for itself.
#pragma once

#include "vcl/stdctrls/TEdit.h"

#include <vector>

class TMaskEdit : public TEdit {
    VCL_DECLARE_CLASS(TMaskEdit, TEdit)
public:
    explicit TMaskEdit(TComponent* AOwner);

    const String& EditMask() const { return FEditMask; }
    void SetEditMask(const String& Value);
    // The text as the box shows it: the characters laid into the mask's places,
    // blanks where none was given, the mask's own characters between them.
    String EditText() const;
    // Whether every required place of the mask holds a character of its kind.
    bool IsMaskComplete() const;

private:
    String FEditMask;
};
