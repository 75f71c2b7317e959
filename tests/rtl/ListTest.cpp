/*
 * Fills a fresh local list in each test and reads back its count, positions and search results.
 * TList is tested with the addresses of locals that are never given a value, since the address
 * alone identifies an entry.
 */
#include "rtl/Exception.h"
#include "rtl/TList.h"
#include "rtl/TStringList.h"

#include <gtest/gtest.h>

TEST(TList, RemoveTakesTheFirstEqualEntryAndKeepsOrder) {
    int A, B, C;
    TList L;
    L.Add(&A);
    L.Add(&B);
    L.Add(&A);
    L.Add(&C);
    EXPECT_EQ(L.Remove(&A), 0);
    ASSERT_EQ(L.Count(), 3);
    EXPECT_EQ(L.Items(0), &B);
    EXPECT_EQ(L.Items(1), &A);
    // The first Remove moved &B from index 1 to 0. It was the one copy, so the second call finds
    // nothing and returns -1.
    EXPECT_EQ(L.Remove(&B), 0);
    EXPECT_EQ(L.Remove(&B), -1);
}

TEST(TList, PackDropsEmptySlotsKeepingOrder) {
    int A, B;
    TList L;
    L.Add(&A);
    L.Add(nullptr);
    L.Add(&B);
    // Slot 0 is emptied in place, so Pack later meets null, null, &B, &A.
    L.SetItems(0, nullptr);
    L.Add(&A);
    L.Pack();
    ASSERT_EQ(L.Count(), 2);
    EXPECT_EQ(L.Items(0), &B);
    EXPECT_EQ(L.Items(1), &A);
}

TEST(TList, IndexOutOfBoundsRaises) {
    TList L;
    EXPECT_THROW(L.Items(0), EListError);
    EXPECT_THROW(L.Delete(-1), EListError);
}

TEST(TStringList, KeepsOrderDuplicatesAndEmptyEntries) {
    TStringList L;
    L.Add(_D("Button1"));
    L.Add(_D(""));
    L.Add(_D("button1"));
    ASSERT_EQ(L.Count(), 3);
    EXPECT_EQ(L.Strings(2), _D("button1"));
    // The search ignores case and stops at the first match, so index 0 wins over index 2.
    EXPECT_EQ(L.IndexOf(_D("BUTTON1")), 0);
    EXPECT_EQ(L.IndexOf(_D("")), 1);
    EXPECT_EQ(L.IndexOf(_D("Button")), -1);
}

TEST(TStringList, TextSplitsOnLineBreaks) {
    TStringList L;
    L.SetText(_D("a\r\nb\nc"));
    ASSERT_EQ(L.Count(), 3);
    EXPECT_EQ(L.Strings(1), _D("b"));
    EXPECT_EQ(L.Text(), _D("a\nb\nc\n"));
}
