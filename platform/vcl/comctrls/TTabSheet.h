// A page of a page control: its tab shows the caption, and only the active page is shown, filling
// the room below the tabs.
#pragma once

#include "vcl/controls/TWinControl.h"

class TPageControl;

class TTabSheet : public TWinControl {
    VCL_DECLARE_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value) { FImageIndex = Value; }
    // The image's name in a named image collection, kept as given.
    const String& ImageName() const { return FImageName; }
    void SetImageName(const String& Value) { FImageName = Value; }
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    // The page control the sheet belongs to: its parent, when that is one.
    TPageControl* PageControl() const;
    void SetPageControl(TPageControl* Value);
    // The sheet's place among its control's pages; -1 without one.
    int PageIndex() const;
    void SetPageIndex(int Value);
    void SetParent(TWinControl* AParent) override;

private:
    int FImageIndex = 0;
    String FImageName;
    bool FTabVisible = true;
    TNotifyEvent FOnHide;
    TNotifyEvent FOnShow;
};
