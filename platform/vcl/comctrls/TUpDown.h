// A pair of arrow buttons that step Position between Min and Max and show it in the associated
// control.
#pragma once

#include "vcl/controls/TWinControl.h"

// Which arrow was pressed: up or right, down or left.
enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = TEvent<TObject*, TUDBtnType>;

class TUpDown : public TWinControl {
    VCL_DECLARE_CLASS(TUpDown, TWinControl)
public:
    explicit TUpDown(TComponent* AOwner);

    TWinControl* Associate() const { return FAssociate; }
    void SetAssociate(TWinControl* Value);
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool Value) { FArrowKeys = Value; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Min() const { return FMin; }
    void SetMin(int Value);
    TUDOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TUDOrientation Value) { FOrientation = Value; }
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value);
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    // A press of an arrow: Position moves by Increment, wrapping or stopping at the ends.
    void Click(TUDBtnType Button);
    using TWinControl::Click;
    const TUDClickEvent& OnUDClick() const { return FOnUDClick; }
    void SetOnUDClick(TUDClickEvent Value) { FOnUDClick = Value; }
    // Asked before an arrow changes Position.
    const TChangingEvent& OnChanging() const { return FOnChanging; }
    void SetOnChanging(TChangingEvent Value) { FOnChanging = Value; }
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // Shows Position in the associated control, with thousands separated if asked.
    void UpdateAssociate();
    TUDClickEvent FOnUDClick;
    TChangingEvent FOnChanging;
    TWinControl* FAssociate = nullptr;
    bool FArrowKeys = true;
    int FIncrement = 1;
    int FMax = 100;
    int FMin = 0;
    TUDOrientation FOrientation = udVertical;
    int FPosition = 0;
    bool FThousands = true;
    bool FWrap = false;
};
