/*
 * Stores a text grid sparsely: cell texts, column widths and row heights sit in maps that hold
 * only what was set, and reads fall back to an empty string or the default size. StaticClass
 * publishes the properties so that a form file can set them by name. While csLoading is in the
 * component state, the checks between fixed and total counts are put off, and Loaded brings the
 * counts into line afterwards. Access by index goes through CheckCell, which throws before a map
 * is touched.
 */
#include "vcl/grids/TStringGrid.h"

#include "rtl/Exception.h"
#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

TMetaClass& TStringGrid::StaticClass() {
    static TMetaClass M(_D("TStringGrid"), &TWinControl::StaticClass(),
                        &CreateComponent<TStringGrid>);
    // The static initialiser runs once, on the first call, so the properties are added a single
    // time; the comma operator turns the builder chain into a bool. The numbers given for the
    // counts, default sizes and line width equal the field initialisers in the header, so a change
    // belongs in both places.
    static const bool Filled =
        (TClassBuilder<TStringGrid>(M)
             .Ord(_D("Align"), TypeInfoTAlign, &TStringGrid::Align, &TStringGrid::SetAlign, alNone)
             .Ord(_D("Anchors"), TypeInfoTAnchors, &TStringGrid::Anchors, &TStringGrid::SetAnchors)
             .Stored(&TStringGrid::IsAnchorsStored)
             .Ord(_D("BorderStyle"), TypeInfoTBorderStyle, &TStringGrid::BorderStyle,
                  &TStringGrid::SetBorderStyle, bsSingle)
             .Ord(_D("Color"), TypeInfoTColor, &TStringGrid::Color, &TStringGrid::SetColor,
                  clWindow)
             .Int(_D("ColCount"), &TStringGrid::ColCount, &TStringGrid::SetColCount, 5)
             .Obj<TSizeConstraints>(_D("Constraints"), &TStringGrid::Constraints,
                                    &TStringGrid::SetConstraints)
             .Int(_D("DefaultColWidth"), &TStringGrid::DefaultColWidth,
                  &TStringGrid::SetDefaultColWidth, 64)
             .Int(_D("DefaultRowHeight"), &TStringGrid::DefaultRowHeight,
                  &TStringGrid::SetDefaultRowHeight, 24)
             .Bool(_D("Enabled"), &TStringGrid::Enabled, &TStringGrid::SetEnabled, true)
             .Ord(_D("FixedColor"), TypeInfoTColor, &TStringGrid::FixedColor,
                  &TStringGrid::SetFixedColor, clBtnFace)
             .Int(_D("FixedCols"), &TStringGrid::FixedCols, &TStringGrid::SetFixedCols, 1)
             .Int(_D("FixedRows"), &TStringGrid::FixedRows, &TStringGrid::SetFixedRows, 1)
             .Obj<TFont>(_D("Font"), &TStringGrid::Font, &TStringGrid::SetFont)
             .Stored(&TStringGrid::IsFontStored)
             .Int(_D("GridLineWidth"), &TStringGrid::GridLineWidth, &TStringGrid::SetGridLineWidth,
                  1)
             .Ord(_D("Options"), TypeInfoTGridOptions, &TStringGrid::Options,
                  &TStringGrid::SetOptions, DefaultGridOptions)
             .Bool(_D("ParentFont"), &TStringGrid::ParentFont, &TStringGrid::SetParentFont, true)
             .Int(_D("RowCount"), &TStringGrid::RowCount, &TStringGrid::SetRowCount, 5)
             .Ord(_D("ScrollBars"), TypeInfoTScrollStyle, &TStringGrid::ScrollBars,
                  &TStringGrid::SetScrollBars, ssBoth)
             .Int(_D("TabOrder"), &TStringGrid::TabOrder, &TStringGrid::SetTabOrder, -1)
             .Stored(&TStringGrid::IsTabOrderStored)
             .Bool(_D("TabStop"), &TStringGrid::TabStop, &TStringGrid::SetTabStop, true)
             .Bool(_D("Visible"), &TStringGrid::Visible, &TStringGrid::SetVisible, true)
             .Event(_D("OnClick"), TypeInfoTNotifyEvent(), &TStringGrid::FOnClick)
             .Event(_D("OnDblClick"), TypeInfoTNotifyEvent(), &TStringGrid::FOnDblClick),
         true);
    (void)Filled;
    return M;
}

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner) {
    // Matches the default that StaticClass gives for Color.
    FColor = clWindow;
    // Room for five default columns of 64 (320) and five default rows of 24 (120), grid lines not
    // counted.
    SetBounds(0, 0, 320, 120);
}

// The fixed rows and columns must leave a row and a column to scroll; a form file's
// counts are checked once all are read.
void TStringGrid::CheckFixed() const {
    if (ComponentState().Contains(csLoading)) return;
    // With 5 columns, 4 fixed ones pass and 5 throw.
    if (FFixedCols >= FColCount)
        throw EInvalidOperation(_D("Fixed column count must be less than column count"));
    if (FFixedRows >= FRowCount)
        throw EInvalidOperation(_D("Fixed row count must be less than row count"));
}

void TStringGrid::SetColCount(int Value) {
    if (Value < 1) Value = 1;
    // Outside loading, a smaller grid lowers the fixed count instead of throwing: with 3 fixed
    // columns, a ColCount of 2 leaves 1 fixed. While loading it is left alone, as the file's
    // counts arrive one at a time.
    if (!ComponentState().Contains(csLoading) && FFixedCols >= Value) FFixedCols = Value - 1;
    FColCount = Value;
    // Cells beyond the grid go with the columns that held them.
    std::erase_if(FCells, [Value](const auto& C) { return C.first.first >= Value; });
}

void TStringGrid::SetRowCount(int Value) {
    if (Value < 1) Value = 1;
    if (!ComponentState().Contains(csLoading) && FFixedRows >= Value) FFixedRows = Value - 1;
    FRowCount = Value;
    // The row is the second half of the key: going from 5 rows to 3 erases the texts of rows 3 and
    // 4.
    std::erase_if(FCells, [Value](const auto& C) { return C.first.second >= Value; });
}

void TStringGrid::SetFixedCols(int Value) {
    // This test stands before CheckFixed, so a negative count throws even while loading.
    if (Value < 0) throw EInvalidOperation(_D("Grid index out of range"));
    const int Old = FFixedCols;
    FFixedCols = Value;
    // CheckFixed reads the fields, so the new count has to be stored before the check. If it
    // throws, the old count goes back and the caller finds the grid unchanged.
    try {
        CheckFixed();
    } catch (...) {
        FFixedCols = Old;
        throw;
    }
}

void TStringGrid::SetFixedRows(int Value) {
    if (Value < 0) throw EInvalidOperation(_D("Grid index out of range"));
    const int Old = FFixedRows;
    FFixedRows = Value;
    try {
        // Looks at both directions, not just the rows; outside loading, a rejected count is undone
        // below as in SetFixedCols.
        CheckFixed();
    } catch (...) {
        FFixedRows = Old;
        throw;
    }
}

void TStringGrid::SetDefaultColWidth(int Value) {
    // Columns given a width of their own keep it; the others follow this value at once, as
    // ColWidths looks it up on each call.
    FDefaultColWidth = std::max(Value, 0);
}

void TStringGrid::SetDefaultRowHeight(int Value) {
    FDefaultRowHeight = std::max(Value, 0);
}

void TStringGrid::SetGridLineWidth(int Value) {
    FGridLineWidth = std::max(Value, 0);
}

// Clamps where SetFixedCols would throw: a file with ColCount 3 and FixedCols 7 ends with 2 fixed
// columns. The totals are at least 1, so the results can't fall below 0.
void TStringGrid::Loaded() {
    TWinControl::Loaded();
    // Counts a file gives against each other are brought within the grid.
    FFixedCols = std::min(FFixedCols, FColCount - 1);
    FFixedRows = std::min(FFixedRows, FRowCount - 1);
}

// Also serves for a single index: the width methods pass row 0 and the height methods column 0,
// which exist because both counts are at least 1.
void TStringGrid::CheckCell(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
        throw EInvalidOperation(_D("Grid index out of range"));
}

String TStringGrid::Cells(int ACol, int ARow) const {
    CheckCell(ACol, ARow);
    // Looks the cell up with find, so reading an unset cell adds no entry to the map.
    auto It = FCells.find({ACol, ARow});
    return It == FCells.end() ? String() : It->second;
}

void TStringGrid::SetCells(int ACol, int ARow, const String& Value) {
    CheckCell(ACol, ARow);
    // Empty text removes the entry, so a cleared cell and one never set are the same.
    if (Value.empty())
        FCells.erase({ACol, ARow});
    else
        FCells[{ACol, ARow}] = Value;
}

int TStringGrid::ColWidths(int Index) const {
    CheckCell(Index, 0);
    auto It = FColWidths.find(Index);
    return It == FColWidths.end() ? FDefaultColWidth : It->second;
}

void TStringGrid::SetColWidths(int Index, int Value) {
    CheckCell(Index, 0);
    // The column now has its own width, even if it equals the default, and no longer follows
    // DefaultColWidth. A negative width becomes 0.
    FColWidths[Index] = std::max(Value, 0);
}

int TStringGrid::RowHeights(int Index) const {
    CheckCell(0, Index);
    auto It = FRowHeights.find(Index);
    return It == FRowHeights.end() ? FDefaultRowHeight : It->second;
}

void TStringGrid::SetRowHeights(int Index, int Value) {
    CheckCell(0, Index);
    FRowHeights[Index] = std::max(Value, 0);
}
