// Pages behind a row of tabs; only the active page shows, in the room the tabs and the frame leave.
#pragma once

#include "vcl/controls/TWinControl.h"

#include <vector>

class TTabSheet;

class TPageControl : public TWinControl {
    VCL_DECLARE_CLASS(TPageControl, TWinControl)
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* Value);
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool Value) { FMultiLine = Value; }
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int Value);
    TTabPosition TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabPosition Value);
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int Value);
    TTabStyle Style() const { return FStyle; }
    void SetStyle(TTabStyle Value) { FStyle = Value; }
    // What a click on a page's tab does: OnChanging may refuse, then the page shows.
    void SelectPage(TTabSheet* Page);
    const TChangingEvent& OnChanging() const { return FOnChanging; }
    void SetOnChanging(TChangingEvent Value) { FOnChanging = Value; }
    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int Index) const; // EListError outside the pages
    // The active page's index, -1 with none; setting it shows that page.
    int ActivePageIndex() const;
    void SetActivePageIndex(int Value);
    // The room the pages fill: the client area less the tabs and the frame.
    RECT DisplayRect() const;
    // The height of the row of tabs, from TabHeight or the font.
    int TabRowHeight() const;
    // Where each tab lies, left to right in the order of the pages that show one.
    RECT TabRect(int Index) const;
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // Kept by the sheets as they join and leave the control.
    void PageInserted(TTabSheet* Page);
    void PageRemoved(TTabSheet* Page);
    void MovePage(TTabSheet* Page, int Index);

protected:
    void AdjustClientRect(RECT& Rect) const override;
    // Every page takes the room inside the frame; only the active one shows.
    void AlignControls(TControl* AControl, RECT& Rect) override;

private:
    TTabSheet* FActivePage = nullptr;
    bool FHotTrack = false;
    bool FMultiLine = false;
    int FTabHeight = 0;
    TTabPosition FTabPosition = tpTop;
    int FTabWidth = 0;
    TTabStyle FStyle = tsTabs;
    TNotifyEvent FOnChange;
    TChangingEvent FOnChanging;
    std::vector<TTabSheet*> FPages;
};
