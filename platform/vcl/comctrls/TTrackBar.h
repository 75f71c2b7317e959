// A slider with a thumb at Position between Min and Max and tick marks every Frequency.
#pragma once

#include "vcl/controls/TWinControl.h"

// Holds the slider's settings, of which Min, Max and Position depend on one another. Their setters
// are defined in the source file and keep them consistent, while the other setters store what they
// are given.
class TTrackBar : public TWinControl {
    VCL_DECLARE_CLASS(TTrackBar, TWinControl)
public:
    explicit TTrackBar(TComponent* AOwner);

    int Frequency() const { return FFrequency; }
    void SetFrequency(int Value) { FFrequency = Value; }
    int LineSize() const { return FLineSize; }
    void SetLineSize(int Value) { FLineSize = Value; }
    int Max() const { return FMax; }
    // May pull Min down and move Position, and so may run OnChange.
    void SetMax(int Value);
    int Min() const { return FMin; }
    // May push Max up, with the same effect on Position.
    void SetMin(int Value);
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation Value) { FOrientation = Value; }
    int PageSize() const { return FPageSize; }
    void SetPageSize(int Value) { FPageSize = Value; }
    int Position() const { return FPosition; }
    // A value out of range is clamped, not refused.
    void SetPosition(int Value);
    int SelEnd() const { return FSelEnd; }
    void SetSelEnd(int Value) { FSelEnd = Value; }
    int SelStart() const { return FSelStart; }
    void SetSelStart(int Value) { FSelStart = Value; }
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark Value) { FTickMarks = Value; }
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle Value) { FTickStyle = Value; }
    // Brings the range and position in line after a form file's values were stored unchecked.
    void Loaded() override;

private:
    // The initial values below repeat the defaults in the property table, so change both together.
    int FFrequency = 1;
    int FLineSize = 1;
    int FMax = 10;
    int FMin = 0;
    TTrackBarOrientation FOrientation = trHorizontal;
    int FPageSize = 2;
    int FPosition = 0;
    int FSelEnd = 0;
    int FSelStart = 0;
    TTickMark FTickMarks = tmBottomRight;
    TTickStyle FTickStyle = tsAuto;
    TNotifyEvent FOnChange;
};
