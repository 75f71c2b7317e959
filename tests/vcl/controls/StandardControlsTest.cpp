// The standard controls of real forms: each read from a form file and written
// back unchanged, and what each does beyond holding its values.
#include "support/DesktopFixture.h"
#include "support/StandardControlForms.h"
#include "vcl/actnlist/TAction.h"
#include "vcl/actnlist/TActionList.h"
#include "vcl/buttons/TBitBtn.h"
#include "vcl/buttons/TSpeedButton.h"
#include "vcl/checklst/TCheckListBox.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TWriter.h"
#include "vcl/comctrls/TListView.h"
#include "vcl/comctrls/TPageControl.h"
#include "vcl/comctrls/TProgressBar.h"
#include "vcl/comctrls/TStatusBar.h"
#include "vcl/comctrls/TTabSheet.h"
#include "vcl/comctrls/TToolBar.h"
#include "vcl/comctrls/TToolButton.h"
#include "vcl/comctrls/TTrackBar.h"
#include "vcl/comctrls/TUpDown.h"
#include "vcl/extctrls/TLabeledEdit.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/extctrls/TRadioGroup.h"
#include "vcl/extctrls/TSplitter.h"
#include "vcl/extctrls/TTimer.h"
#include "vcl/forms/TForm.h"
#include "vcl/grids/TStringGrid.h"
#include "vcl/mask/TMaskEdit.h"
#include "vcl/menus/TMainMenu.h"
#include "vcl/menus/TMenuItem.h"
#include "vcl/menus/TPopupMenu.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TMemo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Loads controls from form text, writes them back, and drives their behaviour through setters and
// simulated clicks. The fixture owns one form at a time: Read builds it from text, Find looks up a
// component in it by name and type, and Written turns it back into text for comparison. Tests that
// need no streaming make their controls directly and leave the form null. Pointers from Find
// belong to the form and end with it, so they must be fetched again after another Read.
class StandardControls : public DesktopFixture {
protected:
    // Replaces the form of an earlier Read, which frees that form together with its components.
    // The returned pointer is borrowed; the fixture stays the owner.
    TForm* Read(const std::string& Text) {
        Form = std::make_unique<TForm>(nullptr);
        ReadComponentFromFormFile(Text, _D("Test.dfm"), Form.get());
        return Form.get();
    }
    // A missing name and a wrong type both give null and a recorded failure. The test goes on
    // after it, because a fatal assertion cannot be used in a function that returns a value.
    template <class T> T* Find(const char* Name) const {
        auto* C = DynamicCast<T>(Form->FindComponent(UTF8ToString(Name)));
        EXPECT_NE(C, nullptr) << Name;
        return C;
    }
    // Goes through the binary format and from there to text, so both steps of the conversion are
    // covered. Carriage returns are dropped because the expected texts are raw literals with plain
    // line feeds.
    std::string Written() const {
        std::string Text = ObjectBinaryToText(WriteComponentToBinary(Form.get()), _D("Test"));
        std::erase(Text, '\r');
        return Text;
    }
    // Null until the first Read. It must not be null when Find or Written is called.
    std::unique_ptr<TForm> Form;
};

TEST_F(StandardControls, EachIsRegisteredReadAndWrittenBackUnchanged) {
    for (const TControlEntry& E : StandardControlEntries()) {
        SCOPED_TRACE(E.ClassName);
        // Checked first and fatally: the reader has to find the class by name, so going on without
        // it would only hide the cause.
        ASSERT_NE(GetClass(UTF8ToString(E.ClassName)), nullptr);
        const std::string Text = FormWith(E.Entry);
        Read(Text);
        EXPECT_EQ(Form->FindComponent(_D("C"))->ClassName(), UTF8ToString(E.ClassName));
        EXPECT_EQ(Written(), Text);
    }
}

TEST_F(StandardControls, ValuesReadAreTheControlsOwn) {
    const auto& Entries = StandardControlEntries();
    // Returns the whole form text around the entry of a class. An unknown class is recorded as a
    // failure and gives an empty text.
    auto Entry = [&](const char* Class) {
        for (const TControlEntry& E : Entries)
            if (std::string(E.ClassName) == Class) return FormWith(E.Entry);
        ADD_FAILURE() << Class;
        return std::string();
    };
    Read(Entry("TStatusBar"));
    auto* Status = Find<TStatusBar>("C");
    ASSERT_EQ(Status->Panels()->Count(), 2);
    EXPECT_EQ(Status->Panels()->Items(0)->Text(), _D("Ready"));
    EXPECT_EQ(Status->Panels()->Items(1)->Bevel(), pbRaised);
    EXPECT_EQ(Status->Panels()->Items(1)->Width(), 50);
    EXPECT_EQ(Status->Align(), alBottom) << "a status bar keeps to the bottom unless told";
    // Panels follow one another; the last takes the rest of the bar.
    EXPECT_EQ(Status->PanelRect(1).left, 100);
    // The second panel's own width is 50, yet it spans 100 to 400, because being the last one
    // outweighs its width.
    EXPECT_EQ(Status->PanelRect(1).right, 400);

    Read(Entry("TListView"));
    auto* List = Find<TListView>("C");
    ASSERT_EQ(List->Columns()->Count(), 2);
    EXPECT_EQ(List->Columns()->Items(1)->Width(), -2) << "the host's width of the header";
    EXPECT_EQ(List->ViewStyle(), vsReport);

    Read(Entry("TUpDown"));
    // Values come as the file has them: Position before Max is not cut to the default range.
    EXPECT_EQ(Find<TUpDown>("C")->Position(), 1500);

    Read(Entry("TRadioGroup"));
    EXPECT_EQ(Find<TRadioGroup>("C")->ItemIndex(), 2) << "the index waits for the items after it";

    Read(Entry("TMainMenu"));
    auto* Menu = Find<TMainMenu>("C");
    ASSERT_EQ(Menu->Items()->Count(), 1);
    TMenuItem* File = Menu->Items()->Items(0);
    ASSERT_EQ(File->Count(), 3);
    EXPECT_TRUE(File->Items(1)->IsLine());
    EXPECT_EQ(File->Items(2)->GetParentMenu(), Menu);
    // An item at the top level reports the menu as its parent component, not the root item that
    // Items returns. A nested one reports the item that holds it.
    EXPECT_EQ(File->GetParentComponent(), Menu);
    EXPECT_EQ(File->Items(0)->GetParentComponent(), File);
}

TEST_F(StandardControls, OnlyTheActivePageShowsAndFillsTheRoomBelowTheTabs) {
    Read(FormWith(R"(  object Pages: TPageControl
    Left = 0
    Top = 0
    Width = 200
    Height = 100
    TabOrder = 0
    object A: TTabSheet
      Caption = 'A'
      TabVisible = False
    end
    object B: TTabSheet
      Caption = 'B'
    end
    object D: TTabSheet
      Caption = 'D'
    end
  end
)"));
    auto* Pages = Find<TPageControl>("Pages");
    auto *A = Find<TTabSheet>("A"), *B = Find<TTabSheet>("B"), *D = Find<TTabSheet>("D");
    // Without an active page in the file, the first page with a tab shows.
    EXPECT_EQ(Pages->ActivePage(), B);
    EXPECT_FALSE(A->Visible());
    EXPECT_TRUE(B->Visible());
    EXPECT_FALSE(D->Visible());
    // The tab row is the text's height and six; below it the frame's five, four around.
    const int Top = Pages->Font()->TextHeight() + 6 + 5;
    EXPECT_EQ(B->Left(), 4);
    EXPECT_EQ(B->Top(), Top);
    // 200 less 4 on both sides. The height likewise loses 4 at the bottom, so it is 96 less the
    // top.
    EXPECT_EQ(B->Width(), 192);
    EXPECT_EQ(B->Height(), 96 - Top);
    Pages->SetBounds(0, 0, 300, 200);
    // D is hidden at this moment but is resized all the same: 300 - 8 = 292.
    EXPECT_EQ(D->Width(), 292) << "every page follows the control's size";

    // A refusal from OnChanging keeps the page; a page of another control is refused.
    static bool Allow;
    static int Asked;
    // A static keeps its value when the tests are repeated in one process, so it is reset here.
    Asked = 0;
    // The plus sign turns the lambda into a plain function pointer, which works only without
    // captures; hence the static variables. The first parameter receives the data pointer of the
    // TMethod, null here, and the second is the sender.
    auto Changing = +[](TObject*, TObject*, bool& Ok) {
        ++Asked;
        Ok = Allow;
    };
    Pages->SetOnChanging(TChangingEvent(TMethod{reinterpret_cast<TCodePtr>(Changing), nullptr}));
    Allow = false;
    Pages->SelectPage(D);
    EXPECT_EQ(Pages->ActivePage(), B);
    Allow = true;
    Pages->SelectPage(D);
    EXPECT_EQ(Pages->ActivePage(), D);
    // Both attempts asked the handler, the refused one as well as the accepted one.
    EXPECT_EQ(Asked, 2);
    TTabSheet Stray(nullptr);
    Pages->SetActivePage(&Stray);
    EXPECT_EQ(Pages->ActivePage(), D);

    // The active page gone, the next page with a tab shows; page order follows PageIndex.
    delete D;
    // A now comes first among the pages left, but it has no visible tab and is passed over.
    EXPECT_EQ(Pages->ActivePage(), B);
    EXPECT_TRUE(B->Visible());
    B->SetPageIndex(0);
    // B moves from index 1 to 0 and pushes A up to 1. A page without a tab still counts in the
    // order.
    EXPECT_EQ(Pages->Pages(0), B);
    EXPECT_EQ(A->PageIndex(), 1);
}

TEST_F(StandardControls, AMainMenuTakesItsBarsHeightFromTheClientArea) {
    Read(FormWith(R"(  object Fill: TPanel
    Left = 0
    Top = 0
    Width = 400
    Height = 300
    Align = alClient
    TabOrder = 0
  end
  object Menu1: TMainMenu
    Left = 8
    Top = 8
    object File1: TMenuItem
      Caption = 'File'
    end
  end
)"));
    EXPECT_EQ(Form->ClientHeight(), 300);
    // Taken before the menu is set, because the later heights are measured against it.
    const int WindowHeight = Form->Height();
    Form->SetMenu(Find<TMainMenu>("Menu1"));
    EXPECT_EQ(Form->Height(), WindowHeight) << "the window keeps its size";
    EXPECT_EQ(Form->ClientHeight(), 300 - GetSystemMetrics(SM_CYMENU));
    // The panel is aligned to the client area, so it has to shrink together with it when the bar
    // appears.
    EXPECT_EQ(Find<TPanel>("Fill")->Height(), Form->ClientHeight());
    // Setting the client height with the bar there makes room for both.
    Form->SetClientHeight(300);
    EXPECT_EQ(Form->Height(), WindowHeight + GetSystemMetrics(SM_CYMENU));
    // A menu without a visible item shows no bar.
    Find<TMenuItem>("File1")->SetVisible(false);
    EXPECT_EQ(Form->MenuBarHeight(), 0);
    delete Find<TMainMenu>("Menu1");
    EXPECT_EQ(Form->Menu(), nullptr);

    // Read with its menu, a form has the client size its file gives.
    Read(R"(object Form1: TForm
  ClientHeight = 300
  ClientWidth = 400
  Menu = Menu1
  object Menu1: TMainMenu
    object File1: TMenuItem
      Caption = 'File'
    end
  end
end
)");
    // The file names Menu1 before the object itself appears, so the link is made late. The bar it
    // brings must not eat into the 300 already read.
    EXPECT_EQ(Form->ClientHeight(), 300);
    EXPECT_EQ(Form->MenuBarHeight(), GetSystemMetrics(SM_CYMENU));
}

TEST_F(StandardControls, ToolButtonsFlowInRowsOfTheButtonHeight) {
    auto Bar = std::make_unique<TToolBar>(nullptr);
    Bar->SetBounds(0, 0, 100, 29);
    Bar->SetButtonWidth(30);
    std::vector<TToolButton*> B;
    for (int I = 0; I < 5; ++I) {
        auto* T = new TToolButton(Bar.get());
        // The width of 23 is replaced by the bar's button width of 30, and the left is worked out
        // again by the flow. The height of 22 becomes the step between rows.
        T->SetBounds(I * 30, 0, 23, 22);
        T->SetParent(Bar.get());
        B.push_back(T);
    }
    // A separator keeps a width of its own, so the 8 set next is not replaced by 30.
    B[1]->SetStyle(tbsSeparator);
    B[1]->SetWidth(8);
    // The first four end at 30, 38, 68 and 98. The fifth would end at 128, beyond the bar's 100,
    // so it starts a second row at 22.
    struct {
        int Button, Left, Top, Width;
    } Expected[] = {{0, 0, 0, 30}, {1, 30, 0, 8}, {2, 38, 0, 30}, {3, 68, 0, 30}, {4, 0, 22, 30}};
    for (const auto& E : Expected) {
        EXPECT_EQ(B[E.Button]->Left(), E.Left) << E.Button;
        EXPECT_EQ(B[E.Button]->Top(), E.Top) << E.Button;
        EXPECT_EQ(B[E.Button]->Width(), E.Width) << E.Button;
        EXPECT_EQ(B[E.Button]->Height(), 22) << E.Button;
    }
    // A button that asks for it ends its row; an auto-sized bar holds every row.
    B[0]->SetWrap(true);
    // The remaining four take 8 + 3 * 30 = 98 and fit one row. That makes two rows, and the
    // auto-sized bar is 2 * 22 = 44 high.
    EXPECT_EQ(B[1]->Top(), 22);
    Bar->SetAutoSize(true);
    EXPECT_EQ(Bar->Height(), 44);
    // Checked buttons of a group exclude one another.
    B[2]->SetStyle(tbsCheck);
    B[3]->SetStyle(tbsCheck);
    B[2]->SetGrouped(true);
    B[3]->SetGrouped(true);
    // The two are neighbours with the same style and both grouped. Clicking the second therefore
    // releases the first.
    B[2]->Click();
    B[3]->Click();
    EXPECT_FALSE(B[2]->Down());
    EXPECT_TRUE(B[3]->Down());
    B[3]->Click();
    EXPECT_TRUE(B[3]->Down()) << "a grouped button stays down unless all may be up";
}

TEST_F(StandardControls, RangesKeepTheirPositionInside) {
    TProgressBar Bar(nullptr);
    Bar.SetPosition(150);
    EXPECT_EQ(Bar.Position(), 100);
    Bar.SetMax(50);
    EXPECT_EQ(Bar.Position(), 50);
    Bar.SetMin(80); // past Max: Max follows
    EXPECT_EQ(Bar.Max(), 80);
    // The range is now the single value 80, so the position is lifted from 50 to it.
    EXPECT_EQ(Bar.Position(), 80);
    Bar.SetMax(200);
    // From 80, one step gives 150. The next would give 220 and stops at 200.
    Bar.SetStep(70);
    Bar.StepIt();
    EXPECT_EQ(Bar.Position(), 150);
    Bar.StepIt();
    EXPECT_EQ(Bar.Position(), 200);

    TTrackBar Track(nullptr);
    Track.SetPosition(-3);
    EXPECT_EQ(Track.Position(), 0);
    // A new track bar ends at 10, unlike the progress bar above, which ends at 100.
    Track.SetPosition(30);
    EXPECT_EQ(Track.Position(), 10);

    // The arrows step by Increment and stop, or wrap, at the ends; the associated
    // control shows the position with thousands separated.
    TPanel Parent(nullptr);
    auto* Edit = new TEdit(&Parent);
    Edit->SetParent(&Parent);
    Edit->SetBounds(10, 10, 100, 21);
    auto* Arrows = new TUpDown(&Parent);
    Arrows->SetParent(&Parent);
    // Max has to be raised before the position is set, since the setter would cut 3500 to the
    // default range. Reading from a file has no such order.
    Arrows->SetMax(5000);
    Arrows->SetIncrement(1000);
    Arrows->SetPosition(3500);
    Arrows->SetAssociate(Edit);
    EXPECT_EQ(Edit->Width(), 100 - 17) << "the arrows take the right end of the edit";
    // The edit gives up 17 of its 100, so the arrows start where its remaining 83 end.
    EXPECT_EQ(Arrows->Left(), 10 + 83);
    EXPECT_EQ(Arrows->Height(), Edit->Height());
    EXPECT_EQ(Edit->Text(), _D("3,500"));
    Arrows->Click(btNext);
    EXPECT_EQ(Arrows->Position(), 4500);
    Arrows->Click(btNext);
    // 4500 + 1000 would pass Max, so the step is cut to 5000. With wrapping on, the next click
    // goes to the other end instead.
    EXPECT_EQ(Arrows->Position(), 5000);
    Arrows->SetWrap(true);
    Arrows->Click(btNext);
    EXPECT_EQ(Arrows->Position(), 0);
    Arrows->Click(btPrev);
    EXPECT_EQ(Arrows->Position(), 5000);
    Arrows->SetThousands(false);
    // The text is rewritten as soon as the format changes, without a new position.
    EXPECT_EQ(Edit->Text(), _D("5000"));
    delete Edit;
    EXPECT_EQ(Arrows->Associate(), nullptr);
}

TEST_F(StandardControls, AGridKeepsFixedRowsAndColumnsBelowItsCountsAndItsCellsInside) {
    TStringGrid Grid(nullptr);
    // A new grid has five columns, and fixed ones must stay fewer than that. The refusal leaves
    // the earlier count of 1.
    EXPECT_THROW(Grid.SetFixedCols(5), EInvalidOperation);
    EXPECT_EQ(Grid.FixedCols(), 1);
    EXPECT_THROW(Grid.SetFixedRows(-1), EInvalidOperation);
    Grid.SetCells(4, 4, _D("corner"));
    Grid.SetCells(1, 1, _D("kept"));
    EXPECT_EQ(Grid.Cells(4, 4), _D("corner"));
    EXPECT_THROW(Grid.Cells(5, 0), EInvalidOperation);
    EXPECT_THROW(Grid.SetCells(0, -1, _D("x")), EInvalidOperation);
    // Fewer columns: the cells beyond go, and so do fixed columns that would fill the grid.
    Grid.SetColCount(1);
    EXPECT_EQ(Grid.FixedCols(), 0);
    Grid.SetColCount(5);
    // The cells were dropped when the grid shrank to one column, so growing again brings empty
    // ones rather than the old text.
    EXPECT_EQ(Grid.Cells(4, 4), String());
    EXPECT_EQ(Grid.Cells(1, 1), String());
    EXPECT_EQ(Grid.ColWidths(3), 64);
    Grid.SetColWidths(3, 10);
    EXPECT_EQ(Grid.ColWidths(3), 10);
}

TEST_F(StandardControls, CheckListItemsKeepTheirStatesAndCycleThroughGreyedWhenAllowed) {
    TCheckListBox List(nullptr);
    List.Items()->Add(_D("a"));
    List.Items()->Add(_D("b"));
    List.SetChecked(1, true);
    List.Items()->Add(_D("c"));
    // The state belongs to the item, so adding another item must not reset it, and the new one
    // starts unchecked.
    EXPECT_TRUE(List.Checked(1));
    EXPECT_FALSE(List.Checked(2));
    EXPECT_THROW(List.State(3), EListError);
    List.ClickCheck(0);
    EXPECT_EQ(List.State(0), cbChecked);
    List.ClickCheck(0);
    EXPECT_EQ(List.State(0), cbUnchecked);
    List.SetAllowGrayed(true);
    // Item 1 was checked, and with greying allowed the step after checked is greyed. Before that,
    // item 0 went straight from checked to unchecked.
    List.ClickCheck(1);
    EXPECT_EQ(List.State(1), cbGrayed);
    List.Items()->Delete(2);
    EXPECT_THROW(List.State(2), EListError);
}

TEST_F(StandardControls, AMaskLaysTheTextIntoItsPlaces) {
    TMaskEdit Edit(nullptr);
    // A 0 demands a digit, a 9 allows one, an L demands a letter, and a backslash makes the next
    // character literal. The last field of the mask gives the blank. So 7 in 99:99 is complete
    // with three blanks, and in a1b2 the 1 does not fit the second letter's place and is skipped.
    struct {
        const Char* Mask;
        const Char* Text;
        const Char* Shown;
        bool Complete;
    } Cases[] = {
        {_D("00/00;1;_"), _D("12"), _D("12/__"), false},
        {_D("00/00;1;_"), _D("1231"), _D("12/31"), true},
        {_D("00/00;1;_"), _D("12/31"), _D("12/31"), true},
        {_D("99:99;1;*"), _D("7"), _D("7*:**"), true},
        {_D("LL-000"), _D("ab123"), _D("ab-123"), true},
        {_D("LL-000"), _D("a1b2"), _D("ab-2__"), false},
        {_D("\\(000\\)"), _D("555"), _D("(555)"), true},
        {_D(""), _D("free"), _D("free"), true},
    };
    for (const auto& C : Cases) {
        // The mask comes before the text, because the text is laid out by the mask in force when
        // it is set.
        Edit.SetEditMask(C.Mask);
        Edit.SetText(C.Text);
        EXPECT_EQ(Edit.EditText(), C.Shown) << StringToUTF8(C.Mask) << " " << StringToUTF8(C.Text);
        EXPECT_EQ(Edit.IsMaskComplete(), C.Complete) << StringToUTF8(C.Mask);
    }
}

TEST_F(StandardControls, ASplitterResizesTheControlOnItsSide) {
    TPanel Parent(nullptr);
    // Without the bevel, the children get the whole panel, so the positions below need no inset.
    Parent.SetBevelOuter(bvNone);
    Parent.SetBounds(0, 0, 300, 100);
    auto* Left = new TPanel(&Parent);
    Left->SetBounds(0, 0, 100, 10);
    Left->SetAlign(alLeft);
    Left->SetParent(&Parent);
    auto* Split = new TSplitter(&Parent);
    // The left of 100 places the splitter right after the first panel, which is how it finds that
    // panel as the one to resize.
    Split->SetBounds(100, 0, 3, 10);
    Split->SetParent(&Parent);
    auto* Rest = new TPanel(&Parent);
    Rest->SetAlign(alClient);
    Rest->SetParent(&Parent);
    EXPECT_EQ(Split->Left(), 100);
    EXPECT_EQ(Split->FindControl(), Left);
    Split->MoveBy(40);
    EXPECT_EQ(Left->Width(), 140);
    EXPECT_EQ(Split->Left(), 140);
    // The splitter is 3 wide and starts at 140, so the remaining panel begins at 143.
    EXPECT_EQ(Rest->Left(), 143);
    // Not below MinSize: an auto-snapping splitter hides the control instead.
    Split->SetAutoSnap(false);
    Split->MoveBy(-130);
    // 140 - 130 would leave 10, so the width stops at 30. Moving a further 10 with snapping on
    // hides the panel.
    EXPECT_EQ(Left->Width(), 30);
    Split->SetAutoSnap(true);
    Split->MoveBy(-10);
    EXPECT_FALSE(Left->Visible());
    EXPECT_EQ(Split->Left(), 0);
}

TEST_F(StandardControls, ButtonsOfAGroupAndButtonsOfAKind) {
    TPanel Parent(nullptr);
    TSpeedButton* B[3];
    for (auto*& S : B) {
        S = new TSpeedButton(&Parent);
        S->SetParent(&Parent);
        // Sharing a nonzero index is what makes the buttons exclude one another.
        S->SetGroupIndex(1);
    }
    B[0]->Click();
    B[1]->Click();
    EXPECT_FALSE(B[0]->Down());
    EXPECT_TRUE(B[1]->Down());
    B[1]->Click();
    EXPECT_TRUE(B[1]->Down()) << "one stays down unless all may be up";
    B[1]->SetAllowAllUp(true);
    B[1]->Click();
    EXPECT_FALSE(B[1]->Down());
    B[2]->SetGroupIndex(0);
    B[2]->SetDown(true);
    EXPECT_FALSE(B[2]->Down()) << "a button of no group never stays down";

    TBitBtn Ok(nullptr);
    Ok.SetKind(bkOK);
    EXPECT_EQ(Ok.Caption(), _D("OK"));
    EXPECT_EQ(Ok.ModalResult(), mrOk);
    EXPECT_TRUE(Ok.Default());
    // Changing the kind replaces the caption and the result left by the kind before.
    Ok.SetKind(bkRetry);
    EXPECT_EQ(Ok.Caption(), _D("&Retry"));
    EXPECT_EQ(Ok.ModalResult(), mrRetry);
}

TEST_F(StandardControls, LinkedItemsShowTheirActionAndStoreOnlyWhatDiffers) {
    Read(FormWith(R"(  object Tools: TToolBar
    Left = 0
    Top = 0
    Width = 400
    Height = 29
    TabOrder = 0
    object Linked: TToolButton
      Left = 0
      Top = 0
      Action = Open
    end
    object Other: TToolButton
      Left = 23
      Top = 0
      Action = MainForm.actElsewhere
    end
  end
  object Menu: TPopupMenu
    Left = 8
    Top = 8
    object OpenItem: TMenuItem
      Action = Open
      Caption = 'Open here'
    end
  end
  object Actions: TActionList
    Left = 40
    Top = 8
    object Open: TAction
      AutoCheck = True
      Caption = '&Open'
      Enabled = False
      Hint = 'Open a file'
      ImageIndex = 3
    end
  end
)"));
    auto* Button = Find<TToolButton>("Linked");
    auto* Item = Find<TMenuItem>("OpenItem");
    auto* Open = Find<TAction>("Open");
    EXPECT_EQ(Open->ActionList(), Find<TActionList>("Actions"));
    // The button's file entry gives only the action, so its values come from there. The action
    // list is read after the toolbar, so they can arrive only once the reference is resolved.
    EXPECT_EQ(Button->Caption(), _D("&Open"));
    EXPECT_EQ(Button->Hint(), _D("Open a file"));
    EXPECT_FALSE(Button->Enabled());
    EXPECT_EQ(Button->ImageIndex(), 3);
    EXPECT_EQ(Item->Caption(), _D("Open here")) << "a value of the file's own stays";
    EXPECT_FALSE(Item->Enabled());
    // A reference into another form waits for that form, as on the host.
    EXPECT_EQ(Find<TToolButton>("Other")->Action(), nullptr);
    const std::string Text = Written();
    // The end directly after the action shows that the linked button wrote nothing more there. The
    // menu item cannot match, since its caption follows.
    EXPECT_NE(Text.find("Action = Open\n    end"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Caption = 'Open here'"), std::string::npos) << Text;

    // A disabled action does nothing; an enabled auto-checked one turns over first.
    EXPECT_FALSE(Open->Execute());
    Open->SetEnabled(true);
    Open->Execute();
    EXPECT_TRUE(Open->Checked());
    // Actions and items forget what is gone.
    delete Open;
    EXPECT_EQ(Button->Action(), nullptr);
    EXPECT_EQ(Item->Action(), nullptr);
    EXPECT_EQ(Find<TActionList>("Actions")->ActionCount(), 0);
}

TEST_F(StandardControls, MenuItemsHoldTheirSubmenusAndRadioItemsExcludeOneAnother) {
    // Declared before the items, so the items are destroyed first and the menu must have let go of
    // them by then.
    TPopupMenu Menu(nullptr);
    TMenuItem A(nullptr), B(nullptr), Sub(nullptr);
    Menu.Items()->Add(&A);
    Menu.Items()->Add(&B);
    A.Add(&Sub);
    EXPECT_THROW(Sub.Add(&A), EMenuError) << "an item cannot hold its own parent";
    // Adding an item that already has a parent moves it, so it leaves A without a separate
    // removal.
    B.Add(&Sub);
    EXPECT_EQ(A.Count(), 0);
    EXPECT_EQ(Sub.Parent(), &B);
    A.SetRadioItem(true);
    B.SetRadioItem(true);
    A.SetChecked(true);
    B.SetChecked(true);
    EXPECT_FALSE(A.Checked());
    B.SetAutoCheck(true);
    // B is checked at this point. With AutoCheck, a click turns it off even though it is a radio
    // item.
    B.Click();
    EXPECT_FALSE(B.Checked());
    B.SetEnabled(false);
    B.Click();
    EXPECT_FALSE(B.Checked()) << "a disabled item does nothing";
}

TEST_F(StandardControls, AMemosTextIsItsLines) {
    static int Changes;
    Changes = 0;
    auto OnChange = +[](TObject*, TObject*) { ++Changes; };
    TMemo Memo(nullptr);
    Memo.SetName(_D("Memo1"));
    EXPECT_EQ(Memo.Text(), String()) << "a memo does not show its name";
    // Attached after the name is set, so only changes to the lines and the text are counted.
    Memo.SetOnChange(TNotifyEvent(TMethod{reinterpret_cast<TCodePtr>(OnChange), nullptr}));
    Memo.Lines()->Add(_D("one"));
    Memo.Lines()->Add(_D("two"));
    EXPECT_EQ(Memo.Text(), _D("one\ntwo\n"));
    // Replacing the whole text counts as one change, which with the two added lines makes three.
    // The last line counts although no line feed ends it.
    Memo.SetText(_D("a\nb\nc"));
    ASSERT_EQ(Memo.Lines()->Count(), 3);
    EXPECT_EQ(Memo.Lines()->Strings(2), _D("c"));
    EXPECT_EQ(Changes, 3);
}

TEST_F(StandardControls, ATimerTicksOnlyWhileOnWithAnInterval) {
    static int Ticks;
    Ticks = 0;
    auto OnTimer = +[](TObject*, TObject*) { ++Ticks; };
    TTimer Timer(nullptr);
    Timer.SetOnTimer(TNotifyEvent(TMethod{reinterpret_cast<TCodePtr>(OnTimer), nullptr}));
    // Called directly, so no real time has to pass. This first call is the only one that ticks:
    // the others meet a zero interval or a disabled timer.
    Timer.Timer();
    Timer.SetInterval(0);
    Timer.Timer();
    Timer.SetInterval(-5);
    EXPECT_EQ(Timer.Interval(), 0);
    Timer.SetInterval(100);
    Timer.SetEnabled(false);
    Timer.Timer();
    EXPECT_EQ(Ticks, 1);
}

// A labeled edit's label is a part of it: read and written among the edit's values
// (EditLabel.Caption), shown in the edit's parent beside the edit, and never an
// entry of its own.
TEST_F(StandardControls, ALabeledEditKeepsItsLabelBesideItAndAmongItsValues) {
    // As the host's designer writes it; the label's width is the fixed metrics' here.
    Read(FormWith(R"(  object C: TLabeledEdit
    Left = 16
    Top = 40
    Width = 121
    Height = 21
    EditLabel.Width = 60
    EditLabel.Height = 13
    EditLabel.Caption = 'LabeledEdit1'
    TabOrder = 0
  end
)"));
    auto* Edit = Find<TLabeledEdit>("C");
    ASSERT_TRUE(Edit);
    TBoundLabel* Label = Edit->EditLabel();
    EXPECT_EQ(Label->Caption(), _D("LabeledEdit1"));
    EXPECT_EQ(Label->Parent(), Form.get());
    // Owned by the edit but shown in the form, so a search by name among the form's components
    // does not find it.
    EXPECT_EQ(Label->Owner(), Edit);
    EXPECT_EQ(Form->FindComponent(_D("SubLabel")), nullptr) << "not one of the form's";
    EXPECT_EQ(Label->Left(), 16);
    EXPECT_EQ(Label->Top(), 40 - 13 - 3) << "above the edit, LabelSpacing off";
    // The writer keeps the edit's own values first, then its label's, then the rest.
    EXPECT_EQ(Written(), FormWith(R"(  object C: TLabeledEdit
    Left = 16
    Top = 40
    Width = 121
    Height = 21
    TabOrder = 0
    EditLabel.Width = 60
    EditLabel.Height = 13
    EditLabel.Caption = 'LabeledEdit1'
  end
)"));
    // The label follows the edit and its position.
    Edit->SetBounds(100, 100, 121, 21);
    EXPECT_EQ(Label->Top(), 100 - 13 - 3);
    Edit->SetLabelPosition(lpLeft);
    // The label ends 3 before the edit, so 100 - 60 - 3 = 37. Vertically it is centred: half of 21
    // - 13 puts it at 104.
    EXPECT_EQ(Label->Left(), 100 - 60 - 3);
    EXPECT_EQ(Label->Top(), 100 + (21 - 13) / 2);
    Edit->SetLabelPosition(lpBelow);
    EXPECT_EQ(Label->Top(), 100 + 21 + 3);
    // Freed by the parent first or with the edit, the label goes once.
    Form.reset();
}

} // namespace
