// Controls that contain other controls. Non-windowed children come before
// windowed ones in Controls, as on the host; TabOrder orders the windowed ones.
#pragma once

#include "vcl/controls/TControl.h"
#include "win/Windows.h"

#include <vector>

// What a windowed control asks of the window manager when its window is made.
struct TCreateParams {
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;
};

class TWinControl : public TControl {
    VCL_DECLARE_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size() + FWinControls.size()); }
    TControl* Controls(int Index) const;
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);

    // Position among the parent's windowed controls in tab order; -1 without a parent.
    int TabOrder() const;
    void SetTabOrder(int Value);
    bool TabStop() const { return FTabStop; }
    void Loaded() override;
    void SetTabStop(bool Value) { FTabStop = Value; }

    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

    // The control's window, made on first use (the parent's first, then this one's
    // windowed children).
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void DestroyHandle();
    // With a window, the window is moved and the control takes what the window took.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void SetVisible(bool Value) override;

protected:
    friend LRESULT CALLBACK VclWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    virtual void CreateParams(TCreateParams& Params);
    // The control's own handling of its window's messages; exceptions that escape
    // go to the application's handler.
    virtual LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam);
    // Takes place and size from the window after the window manager moved it.
    void UpdateBounds();
    void FontChanged() override;
    bool IsTabOrderStored() const { return Parent() != nullptr; }
    bool FTabStop = true;

private:
    void CreateHandle();
    HWND FHandle = nullptr;
    // The tab order a form file gave, applied once the parent's children are all read.
    int FStoredTabOrder = -1;
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FWinControls;
    std::vector<TWinControl*> FTabList;
    // The stored tab orders of the children have been applied since the last one came.
    bool FTabListOrdered = true;
};
