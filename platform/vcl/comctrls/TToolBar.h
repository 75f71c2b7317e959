// A bar of tool buttons and other controls, laid out left to right in rows of ButtonHeight,
// wrapping when Wrapable.
#pragma once

#include "vcl/controls/TWinControl.h"

#include <map>

class TImageList;

class TToolBar : public TWinControl {
    VCL_DECLARE_CLASS(TToolBar, TWinControl)
public:
    explicit TToolBar(TComponent* AOwner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int Value);
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int Value);
    TEdgeStyle EdgeInner() const { return FEdgeInner; }
    void SetEdgeInner(TEdgeStyle Value) { FEdgeInner = Value; }
    TEdgeStyle EdgeOuter() const { return FEdgeOuter; }
    void SetEdgeOuter(TEdgeStyle Value) { FEdgeOuter = Value; }
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value) { FFlat = Value; }
    // The images its buttons show, each by its ImageIndex.
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* Value);
    int Indent() const { return FIndent; }
    void SetIndent(int Value);
    bool List() const { return FList; }
    void SetList(bool Value) { FList = Value; }
    bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool Value) { FShowCaptions = Value; }
    bool Wrapable() const { return FWrapable; }
    void SetWrapable(bool Value);
    bool AutoSizesToChildren() const override { return FAutoSize; }
    bool ArrangesEveryChild() const override { return true; }

protected:
    // The buttons flow in the order of their places: left to right, a new row when
    // one is full (or a button asks for it), each row ButtonHeight high.
    void AlignControls(TControl* AControl, RECT& Rect) override;
    bool CanAutoSize(int& NewWidth, int& NewHeight) override;

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // The rows the buttons take in a bar Width wide.
    int LayoutRows(int Width, bool Place);
    // The buttons' order: as they joined the bar, or as a form file placed them.
    std::map<const TControl*, int> FOrder;
    int FNextOrder = 0;
    bool FAutoSize = false;
    int FButtonHeight = 22;
    int FButtonWidth = 23;
    TEdgeStyle FEdgeInner = esRaised;
    TEdgeStyle FEdgeOuter = esLowered;
    bool FFlat = true;
    TImageList* FImages = nullptr;
    int FIndent = 0;
    bool FList = false;
    bool FShowCaptions = false;
    bool FWrapable = true;
};
