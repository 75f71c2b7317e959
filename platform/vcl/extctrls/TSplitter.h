// A bar between two aligned controls: moving it resizes the control on its side, never below
// MinSize.
#pragma once

#include "vcl/controls/TGraphicControl.h"

class TSplitter : public TGraphicControl {
    VCL_DECLARE_CLASS(TSplitter, TGraphicControl)
public:
    explicit TSplitter(TComponent* AOwner);

    bool AutoSnap() const { return FAutoSnap; }
    void SetAutoSnap(bool Value) { FAutoSnap = Value; }
    bool Beveled() const { return FBeveled; }
    void SetBeveled(bool Value) { FBeveled = Value; }
    int MinSize() const { return FMinSize; }
    void SetMinSize(int Value);
    TResizeStyle ResizeStyle() const { return FResizeStyle; }
    void SetResizeStyle(TResizeStyle Value) { FResizeStyle = Value; }
    // The control whose size the splitter sets: the nearest visible one aligned to
    // the same side just before it.
    TControl* FindControl() const;
    // Moves the splitter by Delta pixels towards the right or the bottom, as a drag
    // does: the control on its side grows or shrinks, never below MinSize; an
    // AutoSnap splitter that would leave less hides the control instead.
    void MoveBy(int Delta);

private:
    bool FAutoSnap = true;
    bool FBeveled = false;
    int FMinSize = 30;
    TResizeStyle FResizeStyle = rsPattern;
    TNotifyEvent FOnMoved;
};
