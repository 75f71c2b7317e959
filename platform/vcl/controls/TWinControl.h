// Controls that contain other controls. Non-windowed children come before
// windowed ones in Controls, as on the host; TabOrder orders the windowed ones.
// A windowed control aligns its children whenever its client area changes size
// or an aligned child moves: the sides first (top, bottom, left, right, each
// nearest its side first), then the client fill, the custom ones, and last the
// anchored ones.
#pragma once

#include "vcl/controls/TControl.h"
#include "vcl/controls/TPadding.h"
#include "win/Windows.h"

#include <optional>
#include <utility>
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

    // The space kept free inside the client area when the children are aligned.
    TPadding* Padding() const { return &FPadding; }
    void SetPadding(TPadding* Value) { FPadding.Assign(Value); }
    // Aligns every child again.
    void Realign() { AlignControl(nullptr); }
    // Aligns the children, AControl first among equals; requests made while the
    // children are being aligned, loaded or held back are met once, afterwards.
    void AlignControl(TControl* AControl);
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    // The client size that the children's anchor rules refer to: the window's, once
    // there is a window.
    virtual POINT AnchorSize() const;
    // The client size the form file says this control had at design time; only a
    // size a window can have counts.
    bool HasDesignSize() const;
    POINT DesignSize() const;
    // Whether the control takes the size of its children once they are aligned.
    virtual bool AutoSizesToChildren() const { return false; }
    // Whether any child leaving, aligned or not, asks for the others to be arranged
    // again: so in a control that sizes to them or lays them out itself.
    virtual bool ArrangesEveryChild() const { return AutoSizesToChildren(); }
    // Moves and sizes a child as its anchor rules say for the present client size.
    void AnchorControl(TControl* AControl);

    void DefineProperties(TFiler& Filer) override;

protected:
    // The part of the client area in which children are aligned: less borders,
    // captions and tabs.
    virtual void AdjustClientRect(RECT& Rect) const;
    virtual void AlignControls(TControl* AControl, RECT& Rect);
    // Whether aligning would place anything: a child aligned, or anchored otherwise than
    // to the top left. Children anchored there stay where they are, so that a move
    // among them costs no alignment.
    bool HasAlignWork() const { return FPlacedChildren > 0; }
    void BoundsChanged() override;
    // The size that holds every visible child, borders and padding around them.
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;
    void AdjustSize();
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
    void PositionControl(TControl* C, TAlign A, RECT& Rect);
    // The outer bounds of the visible children and the room inside the borders and
    // padding; false without visible children.
    bool ChildExtent(RECT& Extent, RECT& Inner) const;
    // Inside the control, as TControl keeps its parts.
    mutable TPadding FPadding;
    int FAlignLevel = 0;
    bool FAlignNeeded = false;
    bool FAutoSizing = false;
    std::optional<std::pair<int64_t, int64_t>> FDesignSize;
    HWND FHandle = nullptr;
    // The tab order a form file gave, applied once the parent's children are all read.
    int FStoredTabOrder = -1;
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FWinControls;
    // The children that aligning moves (TControl::PlacedByParent), which keep it.
    friend class TControl;
    int FPlacedChildren = 0;
    std::vector<TWinControl*> FTabList;
    // The stored tab orders of the children have been applied since the last one came.
    bool FTabListOrdered = true;
    // Each child's place in FTabList, so that asking every child its tab order (as
    // writing a form does) costs one step each; FTabPos holds while FTabPosValid.
    void IndexTabList() const;
    mutable int FTabPos = -1;
    mutable bool FTabPosValid = true;
};
