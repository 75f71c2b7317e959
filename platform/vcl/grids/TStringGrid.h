// A grid of text cells, with fixed rows and columns along the top and left.
#pragma once

#include "vcl/controls/TWinControl.h"

#include <map>
#include <utility>

// The options a new grid has: lines everywhere and range selection.
constexpr uint32_t DefaultGridOptions = 0x1F;

// StaticClass names these getters and setters by member pointer, so renaming one or changing its
// type affects the property table too. Once loading is over, each fixed count lies between 0 and
// one less than its total.
class TStringGrid : public TWinControl {
    VCL_DECLARE_CLASS(TStringGrid, TWinControl)
public:
    explicit TStringGrid(TComponent* AOwner);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value) { FBorderStyle = Value; }
    int ColCount() const { return FColCount; }
    // Values below 1 become 1. Shrinking the grid discards the texts outside it.
    void SetColCount(int Value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor Value) { FFixedColor = Value; }
    int FixedCols() const { return FFixedCols; }
    // Throws EInvalidOperation for a negative count and, outside loading, for one that is not
    // below ColCount.
    void SetFixedCols(int Value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int Value);
    int GridLineWidth() const { return FGridLineWidth; }
    void SetGridLineWidth(int Value);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions Value) { FOptions = Value; }
    int RowCount() const { return FRowCount; }
    void SetRowCount(int Value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value) { FScrollBars = Value; }
    // The text of the cell in column ACol, row ARow; empty for cells never set.
    // EInvalidOperation outside the grid.
    String Cells(int ACol, int ARow) const;
    // An empty Value clears the cell; a position outside the grid throws EInvalidOperation.
    void SetCells(int ACol, int ARow, const String& Value);
    // The column's own width if one was set, otherwise DefaultColWidth; an index outside the grid
    // throws.
    int ColWidths(int Index) const;
    void SetColWidths(int Index, int Value);
    int RowHeights(int Index) const;
    void SetRowHeights(int Index, int Value);
    void Loaded() override;

private:
    void CheckCell(int ACol, int ARow) const;
    void CheckFixed() const;
    TBorderStyle FBorderStyle = bsSingle;
    int FColCount = 5;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    TColor FFixedColor = clBtnFace;
    int FFixedCols = 1;
    int FFixedRows = 1;
    int FGridLineWidth = 1;
    // DefaultGridOptions describes the same set for the property table, so the two need to change
    // together.
    TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    int FRowCount = 5;
    TScrollStyle FScrollBars = ssBoth;
    TNotifyEvent FOnDblClick;
    // Keyed by column, then row; no entry holds an empty text.
    std::map<std::pair<int, int>, String> FCells;
    // Sizes set one by one, keyed by index and never negative; an index with no entry takes the
    // default size.
    std::map<int, int> FColWidths, FRowHeights;
};
