// The smallest and largest width and height a control may take; 0 leaves that
// side open. A new limit that crosses its partner moves the partner with it.
#pragma once

#include "vcl/classes/TPersistent.h"

#include <functional>

class TSizeConstraints : public TPersistent {
    VCL_DECLARE_CLASS(TSizeConstraints, TPersistent)
public:
    int MinWidth() const { return FMinWidth; }
    int MinHeight() const { return FMinHeight; }
    int MaxWidth() const { return FMaxWidth; }
    int MaxHeight() const { return FMaxHeight; }
    void SetMinWidth(int Value);
    void SetMinHeight(int Value);
    void SetMaxWidth(int Value);
    void SetMaxHeight(int Value);

    // Brings a width and a height within the limits.
    void Apply(int& Width, int& Height) const;

    void Assign(const TPersistent* Source) override;
    void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

private:
    void Changed();
    int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
    std::function<void()> FOnChange;
};
