// Nodes in a tree, each line drawn under its parent and indented by Indent.
#pragma once

#include "vcl/classes/TStrings.h"
#include "vcl/controls/TWinControl.h"

#include <memory>

class TTreeView : public TWinControl {
    VCL_DECLARE_CLASS(TTreeView, TWinControl)
public:
    explicit TTreeView(TComponent* AOwner);

    bool AutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool Value) { FAutoExpand = Value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value) { FBorderStyle = Value; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value) { FHideSelection = Value; }
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    int Indent() const { return FIndent; }
    void SetIndent(int Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool Value) { FRowSelect = Value; }
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value) { FShowButtons = Value; }
    bool ShowLines() const { return FShowLines; }
    void SetShowLines(bool Value) { FShowLines = Value; }
    bool ShowRoot() const { return FShowRoot; }
    void SetShowRoot(bool Value) { FShowRoot = Value; }
    // The nodes in order, one a line; a line's leading tabs give its depth, as a
    // tree's text outline has it.
    TStrings* Items() const { return FItems.get(); }
    // A node's depth, and its text without the tabs.
    int Level(int Index) const;
    String NodeText(int Index) const;

private:
    bool FAutoExpand = false;
    TBorderStyle FBorderStyle = bsSingle;
    bool FHideSelection = true;
    bool FHotTrack = false;
    int FIndent = 19;
    bool FReadOnly = false;
    bool FRowSelect = false;
    bool FShowButtons = true;
    bool FShowLines = true;
    bool FShowRoot = true;
    TNotifyEvent FOnDblClick;
    std::unique_ptr<TStrings> FItems;
};
