// A list of items shown as icons, a list or a report with columns.
#pragma once

#include "vcl/classes/TStrings.h"
#include "vcl/comctrls/TListColumns.h"
#include "vcl/controls/TWinControl.h"

#include <memory>

class TListView : public TWinControl {
    VCL_DECLARE_CLASS(TListView, TWinControl)
public:
    explicit TListView(TComponent* AOwner);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value) { FBorderStyle = Value; }
    bool ColumnClick() const { return FColumnClick; }
    void SetColumnClick(bool Value) { FColumnClick = Value; }
    // The view keeps ownership; the pointer is good only as long as the view lives.
    TListColumns* Columns() const { return FColumns.get(); }
    // Assign fills the view's own collection from Value, so the FColumns object stays the same and
    // Value remains the caller's.
    void SetColumns(TListColumns* Value) { FColumns->Assign(Value); }
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool Value) { FGridLines = Value; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value) { FHideSelection = Value; }
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool Value) { FRowSelect = Value; }
    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool Value) { FShowColumnHeaders = Value; }
    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle Value) { FViewStyle = Value; }
    // The items' captions, first column first; in report style each line's tabs
    // separate the columns' texts.
    TStrings* Items() const { return FItems.get(); }
    int ItemIndex() const { return FItemIndex; }
    // Anything outside the items becomes -1, no selection: with three items 2 is kept, while 3 and
    // -5 both give -1. The check uses the count at the time of the call, so fill Items before
    // setting the index.
    void SetItemIndex(int Value) {
        FItemIndex = Value >= -1 && Value < FItems->Count() ? Value : -1;
    }

private:
    // The starting values here agree with the defaults that StaticClass publishes; change both
    // together.
    TBorderStyle FBorderStyle = bsSingle;
    bool FColumnClick = true;
    std::unique_ptr<TListColumns> FColumns;
    bool FGridLines = false;
    bool FHideSelection = true;
    bool FHotTrack = false;
    bool FReadOnly = false;
    bool FRowSelect = false;
    bool FShowColumnHeaders = true;
    TViewStyle FViewStyle = vsIcon;
    // StaticClass publishes this field directly, without a getter and setter; the OnClick it also
    // publishes is inherited.
    TNotifyEvent FOnDblClick;
    std::unique_ptr<TStrings> FItems;
    int FItemIndex = -1;
};
