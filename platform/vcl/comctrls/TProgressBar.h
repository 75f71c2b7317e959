// A bar that fills from Min to Max as Position advances; Position stays between them.
#pragma once

#include "vcl/controls/TWinControl.h"

class TProgressBar : public TWinControl {
    VCL_DECLARE_CLASS(TProgressBar, TWinControl)
public:
    explicit TProgressBar(TComponent* AOwner);

    int Max() const { return FMax; }
    void SetMax(int Value);
    int Min() const { return FMin; }
    void SetMin(int Value);
    TProgressBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation Value) { FOrientation = Value; }
    int Position() const { return FPosition; }
    void SetPosition(int Value);
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool Value) { FSmooth = Value; }
    int Step() const { return FStep; }
    void SetStep(int Value) { FStep = Value; }
    // Advances Position by Step, or by Delta, as far as Max.
    void StepIt() { StepBy(FStep); }
    void StepBy(int Delta);
    void Loaded() override;

private:
    int FMax = 100;
    int FMin = 0;
    TProgressBarOrientation FOrientation = pbHorizontal;
    int FPosition = 0;
    bool FSmooth = false;
    int FStep = 10;
};
