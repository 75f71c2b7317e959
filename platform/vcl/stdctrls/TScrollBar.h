// A horizontal or vertical scroll bar with its range, thumb position and steps.
#pragma once

#include "vcl/controls/TWinControl.h"

enum TScrollBarKind { sbHorizontal, sbVertical };
extern const TTypeInfo TypeInfoTScrollBarKind;

class TScrollBar : public TWinControl {
    VCL_DECLARE_CLASS(TScrollBar, TWinControl)
public:
    explicit TScrollBar(TComponent* AOwner);

    // Turning the bar swaps its width and height, except while a form file sets both.
    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind Value);
    // The range must hold the page (EInvalidOperation otherwise); the position is
    // kept inside the range.
    int Min() const { return FMin; }
    void SetMin(int Value) { SetParams(FPosition, Value, FMax); }
    int Max() const { return FMax; }
    void SetMax(int Value) { SetParams(FPosition, FMin, Value); }
    int Position() const { return FPosition; }
    void SetPosition(int Value) { SetParams(Value, FMin, FMax); }
    void SetParams(int APosition, int AMin, int AMax);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int Value);
    int SmallChange() const { return FSmallChange; }
    void SetSmallChange(int Value) { FSmallChange = Value; }
    int LargeChange() const { return FLargeChange; }
    void SetLargeChange(int Value) { FLargeChange = Value; }

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = Value; }

private:
    TScrollBarKind FKind = sbHorizontal;
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FPageSize = 0;
    int FSmallChange = 1;
    int FLargeChange = 1;
    TNotifyEvent FOnChange;
};
