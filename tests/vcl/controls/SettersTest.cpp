// Every setter reads back what the control took: values it keeps in range,
// values it refuses, and indexes that select nothing.
#include "rtl/Exception.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/extctrls/TShape.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TListBox.h"
#include "vcl/stdctrls/TScrollBar.h"

#include <gtest/gtest.h>

namespace {

// Drives setters with values at, inside and beyond their limits and reads the result back. Three
// outcomes are told apart: the value is brought into range, it is refused with EInvalidOperation,
// or it is ignored and the old one stays. Most steps build on the state left by the step before,
// so their order matters.
TEST(ScrollBarTest, PositionStaysInTheRangeAndABadRangeIsRefused) {
    TScrollBar Bar(nullptr);
    struct {
        int Asked, Taken;
    } Positions[] = {{50, 50}, {101, 100}, {-1, 0}, {0, 0}, {100, 100}};
    for (const auto& P : Positions) {
        Bar.SetPosition(P.Asked);
        EXPECT_EQ(Bar.Position(), P.Taken) << P.Asked;
    }
    Bar.SetPosition(80);
    Bar.SetMax(60);
    EXPECT_EQ(Bar.Position(), 60);
    Bar.SetMin(70 - 100);
    EXPECT_EQ(Bar.Min(), -30);

    Bar.SetPageSize(10);
    // 5 lies above Min, which is -30, but below the page size of 10, and that is enough for a
    // refusal.
    EXPECT_THROW(Bar.SetMax(5), EInvalidOperation);
    EXPECT_THROW(Bar.SetMin(61), EInvalidOperation);
    EXPECT_THROW(Bar.SetPageSize(61), EInvalidOperation);
    EXPECT_THROW(Bar.SetPageSize(-1), EInvalidOperation);
    // A refused value changes nothing.
    EXPECT_EQ(Bar.Min(), -30);
    EXPECT_EQ(Bar.Max(), 60);
    EXPECT_EQ(Bar.PageSize(), 10);
    EXPECT_EQ(Bar.Position(), 60);
}

// Adds five items numbered from 1, so index 2 holds the stem followed by 3. The digit is made by
// adding to '0', which works only up to 9.
void FillItems(TStrings* Items, const Char* Stem) {
    for (int I = 1; I <= 5; ++I)
        Items->Add(String(Stem) + static_cast<Char>('0' + I));
}

TEST(ComboBoxTest, ItemIndexSelectsAnItemAsTheTextOrNothing) {
    TComboBox Combo(nullptr);
    FillItems(Combo.Items(), _D("ComboBox_"));
    Combo.SetText(_D("ComboBox1"));
    Combo.SetItemIndex(2);
    EXPECT_EQ(Combo.ItemIndex(), 2);
    EXPECT_EQ(Combo.Text(), _D("ComboBox_3"));
    // The last index is 4, so 5 is just past the end. It clears the text as well as the selection.
    Combo.SetItemIndex(5);
    EXPECT_EQ(Combo.ItemIndex(), -1);
    EXPECT_EQ(Combo.Text(), _D(""));
    Combo.SetItemIndex(4);
    // Deletes the selected item itself, so the selection has nothing left to point at.
    Combo.Items()->Delete(4);
    EXPECT_EQ(Combo.ItemIndex(), -1);
}

TEST(ListBoxTest, ItemIndexOutsideTheItemsSelectsNothing) {
    TListBox List(nullptr);
    FillItems(List.Items(), _D("ListBox_"));
    for (int Asked : {0, 4, 5, -2, 100}) {
        List.SetItemIndex(Asked);
        EXPECT_EQ(List.ItemIndex(), Asked >= 0 && Asked < 5 ? Asked : -1) << Asked;
    }
    List.SetItemIndex(3);
    List.Items()->Clear();
    EXPECT_EQ(List.ItemIndex(), -1);
    List.SetItemHeight(0);
    EXPECT_EQ(List.ItemHeight(), 16);
    List.SetItemHeight(13);
    EXPECT_EQ(List.ItemHeight(), 13);
}

TEST(GraphicsSettersTest, WidthsBelowTheirMinimumAreIgnored) {
    TShape Shape(nullptr);
    // The limits differ: a pen accepts 0 but not -1, whereas a bevel needs at least 1.
    Shape.Pen()->SetWidth(-1);
    EXPECT_EQ(Shape.Pen()->Width(), 1);
    Shape.Pen()->SetWidth(0);
    EXPECT_EQ(Shape.Pen()->Width(), 0);
    TPanel Panel(nullptr);
    Panel.SetBevelWidth(0);
    Panel.SetBorderWidth(-3);
    EXPECT_EQ(Panel.BevelWidth(), 1);
    EXPECT_EQ(Panel.BorderWidth(), 0);
}

} // namespace
