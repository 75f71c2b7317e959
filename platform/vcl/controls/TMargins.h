// The space kept around a control aligned with margins: four distances that tell
// the control when they change, so that its parent aligns it again.
#pragma once

#include "vcl/classes/TPersistent.h"

#include <functional>

class TMargins : public TPersistent {
    VCL_DECLARE_CLASS(TMargins, TPersistent)
public:
    explicit TMargins(int Default = 3);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Right() const { return FRight; }
    int Bottom() const { return FBottom; }
    void SetLeft(int Value) { Set(FLeft, Value); }
    void SetTop(int Value) { Set(FTop, Value); }
    void SetRight(int Value) { Set(FRight, Value); }
    void SetBottom(int Value) { Set(FBottom, Value); }
    void SetBounds(int ALeft, int ATop, int ARight, int ABottom);

    void Assign(const TPersistent* Source) override;
    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    void Set(int& Field, int Value);
    bool IsLeftStored() const { return FLeft != FDefault; }
    bool IsTopStored() const { return FTop != FDefault; }
    bool IsRightStored() const { return FRight != FDefault; }
    bool IsBottomStored() const { return FBottom != FDefault; }
    int FLeft, FTop, FRight, FBottom;
    int FDefault;
    std::function<void()> FOnChange;
};
