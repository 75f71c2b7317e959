// A single-line text box. With AutoSize its height follows its font (the text
// height and room for the border), settled when the font changes, not when
// bounds are set, as the host's edit does.
#pragma once

#include "vcl/controls/TWinControl.h"

class TEdit : public TWinControl {
    VCL_DECLARE_CLASS(TEdit, TWinControl)
public:
    explicit TEdit(TComponent* AOwner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = Value; }

    void Loaded() override;

protected:
    void FontChanged() override;
    void TextChanged() override;

private:
    void AdjustHeight();

    bool FAutoSize = true;
    TNotifyEvent FOnChange;
};
