// The layout rules of the host library: alignment along the sides in its order
// with margins and padding, anchors kept across the parent's resizes, size
// constraints, and controls that size themselves to their content.
#include "support/DesktopFixture.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TWriter.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/forms/TForm.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace {

struct TBounds {
    int L, T, W, H;
    bool operator==(const TBounds&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const TBounds& B) {
    return Out << '(' << B.L << ", " << B.T << ", " << B.W << ", " << B.H << ')';
}
TBounds BoundsOf(const TControl* C) {
    return {C->Left(), C->Top(), C->Width(), C->Height()};
}

// A flat parent without borders, so that its client area is all its own.
class LayoutTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        Parent = std::make_unique<TPanel>(nullptr);
        Parent->SetBevelOuter(bvNone);
        Parent->SetBounds(0, 0, 200, 100);
    }
    TPanel* Add(TAlign Align, int L, int T, int W, int H, TWinControl* In = nullptr) {
        auto* P = new TPanel(Parent.get());
        P->SetBounds(L, T, W, H);
        P->SetAlign(Align);
        P->SetParent(In ? In : Parent.get());
        return P;
    }
    std::unique_ptr<TPanel> Parent;
};

TEST_F(LayoutTest, SidesAreTakenTopBottomLeftRightThenTheClientFillsTheRest) {
    // Added in the reverse of the order in which they are placed.
    TPanel* Client = Add(alClient, 0, 0, 10, 10);
    TPanel* Right = Add(alRight, 0, 0, 40, 10);
    TPanel* Left = Add(alLeft, 0, 0, 30, 10);
    TPanel* Bottom = Add(alBottom, 0, 0, 10, 20);
    TPanel* Top = Add(alTop, 0, 0, 10, 10);
    struct {
        int W, H;
        TBounds Top, Bottom, Left, Right, Client;
    } Sizes[] = {
        {200,
         100,
         {0, 0, 200, 10},
         {0, 80, 200, 20},
         {0, 10, 30, 70},
         {160, 10, 40, 70},
         {30, 10, 130, 70}},
        {300,
         200,
         {0, 0, 300, 10},
         {0, 180, 300, 20},
         {0, 10, 30, 170},
         {260, 10, 40, 170},
         {30, 10, 230, 170}},
        // Without room left, a control keeps the size it had.
        {50,
         25,
         {0, 0, 50, 10},
         {0, 5, 50, 20},
         {0, 10, 30, 170},
         {10, 10, 40, 170},
         {30, 10, 230, 170}},
    };
    for (const auto& S : Sizes) {
        Parent->SetBounds(0, 0, S.W, S.H);
        EXPECT_EQ(BoundsOf(Top), S.Top) << S.W << "x" << S.H;
        EXPECT_EQ(BoundsOf(Bottom), S.Bottom) << S.W << "x" << S.H;
        EXPECT_EQ(BoundsOf(Left), S.Left) << S.W << "x" << S.H;
        EXPECT_EQ(BoundsOf(Right), S.Right) << S.W << "x" << S.H;
        EXPECT_EQ(BoundsOf(Client), S.Client) << S.W << "x" << S.H;
    }
}

TEST_F(LayoutTest, ControlsOfOneSideStackFromTheSideInTheOrderOfTheirPlaces) {
    TPanel* Second = Add(alTop, 0, 50, 10, 20);
    TPanel* First = Add(alTop, 0, 0, 10, 10);
    TPanel* Outer = Add(alRight, 150, 0, 10, 10);
    TPanel* Inner = Add(alRight, 100, 0, 15, 10);
    EXPECT_EQ(BoundsOf(First), (TBounds{0, 0, 200, 10}));
    EXPECT_EQ(BoundsOf(Second), (TBounds{0, 10, 200, 20}));
    EXPECT_EQ(BoundsOf(Outer), (TBounds{190, 30, 10, 70}));
    EXPECT_EQ(BoundsOf(Inner), (TBounds{175, 30, 15, 70}));
    // Moving a control past its neighbour puts it on the other side of it.
    First->SetTop(25);
    EXPECT_EQ(BoundsOf(Second), (TBounds{0, 0, 200, 20}));
    EXPECT_EQ(BoundsOf(First), (TBounds{0, 20, 200, 10}));
    // A hidden control gives its room back; shown again, it takes it again.
    Second->SetVisible(false);
    EXPECT_EQ(BoundsOf(First), (TBounds{0, 0, 200, 10}));
    Second->SetVisible(true);
    EXPECT_EQ(First->Top(), 20);
    // Moved onto its neighbour's place, the moved control goes first: the parent aligns
    // it before its equals (how the host breaks this tie is not documented; this is
    // how its designer lets a panel be dragged above another).
    First->SetTop(0);
    EXPECT_EQ(BoundsOf(First), (TBounds{0, 0, 200, 10}));
    EXPECT_EQ(BoundsOf(Second), (TBounds{0, 10, 200, 20}));
    // One that leaves the parent gives its room back too.
    Second->SetParent(nullptr);
    EXPECT_EQ(First->Top(), 0);
    delete Second;
    // Of two at the same place on the bottom, the later one goes nearer the bottom (the
    // host's order for this tie is not documented).
    Parent->DisableAlign();
    TPanel* Lower = Add(alBottom, 0, 60, 10, 20);
    TPanel* Lowest = Add(alBottom, 0, 65, 10, 15);
    Parent->EnableAlign();
    EXPECT_EQ(BoundsOf(Lowest), (TBounds{0, 85, 200, 15}));
    EXPECT_EQ(BoundsOf(Lower), (TBounds{0, 65, 200, 20}));
}

TEST_F(LayoutTest, MarginsSurroundAControlAndPaddingAndBordersNarrowTheRoom) {
    Parent->Padding()->SetBounds(5, 5, 5, 5);
    TPanel* Top = Add(alTop, 0, 0, 10, 10);
    Top->SetAlignWithMargins(true); // 3 on every side unless told
    TPanel* Client = Add(alClient, 0, 0, 10, 10);
    Client->SetAlignWithMargins(true);
    Client->Margins()->SetBounds(1, 2, 3, 4);
    EXPECT_EQ(BoundsOf(Top), (TBounds{8, 8, 184, 10}));
    EXPECT_EQ(BoundsOf(Client), (TBounds{6, 23, 186, 68}));
    // Margins count only when the control is aligned with them.
    Top->SetAlignWithMargins(false);
    EXPECT_EQ(BoundsOf(Top), (TBounds{5, 5, 190, 10}));
    EXPECT_EQ(BoundsOf(Client), (TBounds{6, 17, 186, 74}));

    // A panel's bevels and border, a group box's caption and edge.
    TPanel* Framed = Add(alNone, 0, 0, 100, 80);
    Framed->SetBevelWidth(2);
    Framed->SetBorderWidth(3);
    TPanel* InFrame = Add(alClient, 0, 0, 1, 1, Framed);
    EXPECT_EQ(BoundsOf(InFrame), (TBounds{5, 5, 90, 70}));
    Framed->SetBevelInner(bvLowered);
    EXPECT_EQ(BoundsOf(InFrame), (TBounds{7, 7, 86, 66}));
    auto* Box = new TGroupBox(Parent.get());
    Box->SetParent(Parent.get());
    Box->SetBounds(0, 0, 100, 80);
    TPanel* InBox = Add(alClient, 0, 0, 1, 1, Box);
    const int Caption = Box->Font()->TextHeight();
    EXPECT_EQ(BoundsOf(InBox), (TBounds{2, Caption + 2, 96, 76 - Caption}));
}

TEST_F(LayoutTest, ASizeThatAControlRefusesLeavesTheRestToTheOthers) {
    TPanel* Left = Add(alLeft, 0, 0, 30, 10);
    Left->Constraints()->SetMaxHeight(60);
    TPanel* Top = Add(alTop, 0, 0, 10, 10);
    Top->Constraints()->SetMaxWidth(120);
    TPanel* Client = Add(alClient, 0, 0, 10, 10);
    EXPECT_EQ(BoundsOf(Top), (TBounds{0, 0, 120, 10}));
    EXPECT_EQ(BoundsOf(Left), (TBounds{0, 10, 30, 60}));
    EXPECT_EQ(BoundsOf(Client), (TBounds{30, 10, 170, 90}));
    // Client controls share the room; what one refuses is taken off the room for the
    // next (the host's rule for this is not documented).
    Client->Constraints()->SetMaxWidth(100);
    Client->Constraints()->SetMaxHeight(70);
    TPanel* Second = Add(alClient, 0, 0, 10, 10);
    Parent->Realign();
    EXPECT_EQ(BoundsOf(Client), (TBounds{30, 10, 100, 70}));
    EXPECT_EQ(BoundsOf(Second), (TBounds{30, 10, 100, 70}));
    // Margins wider than the room (8 inside the bevel) leave a size of 0, never less
    // (not documented either).
    TPanel* Narrow = Add(alNone, 0, 0, 10, 10);
    TPanel* Squeezed = Add(alClient, 0, 0, 5, 5, Narrow);
    Squeezed->SetAlignWithMargins(true);
    Squeezed->Margins()->SetBounds(8, 8, 8, 8);
    EXPECT_EQ(BoundsOf(Squeezed), (TBounds{9, 9, 0, 0}));
}

struct TAnchorCase {
    TAnchors Anchors;
    TBounds Wider;   // the parent grown from 200 x 100 to 300 x 160
    TBounds Smaller; // and shrunk to 100 x 50
};

class AnchorTest : public LayoutTest, public testing::WithParamInterface<TAnchorCase> {};

// The control starts at (50, 30) and is 40 x 20; its middle lies at (70, 40).
TEST_P(AnchorTest, AnchoredSidesKeepTheirDistancesWhenTheParentResizes) {
    TPanel* C = Add(alNone, 50, 30, 40, 20);
    C->SetAnchors(GetParam().Anchors);
    Parent->SetBounds(0, 0, 300, 160);
    EXPECT_EQ(BoundsOf(C), GetParam().Wider);
    Parent->SetBounds(0, 0, 100, 50);
    EXPECT_EQ(BoundsOf(C), GetParam().Smaller);
    // The rules are kept through the moves they make: back at the design size, the
    // control is back where it was.
    Parent->SetBounds(0, 0, 200, 100);
    EXPECT_EQ(BoundsOf(C), (TBounds{50, 30, 40, 20}));
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, AnchorTest,
    testing::Values(TAnchorCase{{akLeft, akTop}, {50, 30, 40, 20}, {50, 30, 40, 20}},
                    TAnchorCase{{akRight, akTop}, {150, 30, 40, 20}, {-50, 30, 40, 20}},
                    TAnchorCase{{akLeft, akRight, akTop}, {50, 30, 140, 20}, {50, 30, 0, 20}},
                    TAnchorCase{{akTop}, {85, 30, 40, 20}, {15, 30, 40, 20}},
                    TAnchorCase{{akLeft, akBottom}, {50, 90, 40, 20}, {50, -20, 40, 20}},
                    TAnchorCase{{akRight, akBottom}, {150, 90, 40, 20}, {-50, -20, 40, 20}},
                    TAnchorCase{{akLeft, akRight, akBottom}, {50, 90, 140, 20}, {50, -20, 0, 20}},
                    TAnchorCase{{akBottom}, {85, 90, 40, 20}, {15, -20, 40, 20}},
                    TAnchorCase{{akLeft, akTop, akBottom}, {50, 30, 40, 80}, {50, 30, 40, 0}},
                    TAnchorCase{{akRight, akTop, akBottom}, {150, 30, 40, 80}, {-50, 30, 40, 0}},
                    TAnchorCase{
                        {akLeft, akTop, akRight, akBottom}, {50, 30, 140, 80}, {50, 30, 0, 0}},
                    TAnchorCase{{akTop, akBottom}, {85, 30, 40, 80}, {15, 30, 40, 0}},
                    TAnchorCase{{akLeft}, {50, 54, 40, 20}, {50, 10, 40, 20}},
                    TAnchorCase{{akRight}, {150, 54, 40, 20}, {-50, 10, 40, 20}},
                    TAnchorCase{{akLeft, akRight}, {50, 54, 140, 20}, {50, 10, 0, 20}},
                    TAnchorCase{TAnchors{}, {85, 54, 40, 20}, {15, 10, 40, 20}}));

TEST_F(LayoutTest, ACentredControlsMiddleIsRoundedToTheNearestPixel) {
    // The middle (70, 40) of a 200 x 100 parent, in one of 250 x 104: 87.5 and 41.6 go
    // up, as MulDiv rounds (that the host rounds here is not documented).
    TPanel* C = Add(alNone, 50, 30, 40, 20);
    C->SetAnchors(TAnchors{});
    Parent->SetBounds(0, 0, 250, 104);
    EXPECT_EQ(BoundsOf(C), (TBounds{68, 32, 40, 20}));
}

TEST_F(LayoutTest, MovingAnAnchoredControlTakesItsRulesAnew) {
    TPanel* C = Add(alNone, 150, 70, 40, 20);
    C->SetAnchors({akRight, akBottom});
    Parent->SetBounds(0, 0, 300, 160);
    EXPECT_EQ(BoundsOf(C), (TBounds{250, 130, 40, 20}));
    C->SetBounds(200, 100, 40, 20); // now 60 from the right, 40 from the bottom
    Parent->SetBounds(0, 0, 200, 100);
    EXPECT_EQ(BoundsOf(C), (TBounds{100, 40, 40, 20}));
    // Setting the alignment sets the anchors it implies.
    C->SetAlign(alBottom);
    EXPECT_EQ(C->Anchors(), (TAnchors{akLeft, akRight, akBottom}));
    EXPECT_EQ(BoundsOf(C), (TBounds{0, 80, 200, 20}));
}

// A parent that notes each request to align its children.
class TNotingPanel : public TPanel {
public:
    using TPanel::TPanel;
    std::vector<TControl*> Requests;

protected:
    void AlignControls(TControl* AControl, RECT& Rect) override {
        Requests.push_back(AControl);
        TPanel::AlignControls(AControl, Rect);
    }
};

TEST_F(LayoutTest, AnyChildsMoveOrSizeAsksTheParentToAlignIt) {
    TNotingPanel Noting(nullptr);
    Noting.SetBounds(0, 0, 200, 100);
    auto* Plain = new TPanel(&Noting);
    Plain->SetParent(&Noting);
    Plain->SetBounds(10, 10, 50, 20);
    for (auto Change :
         {+[](TControl* C) { C->SetLeft(20); }, +[](TControl* C) { C->SetHeight(30); },
          +[](TControl* C) { C->SetBounds(1, 2, 3, 4); }}) {
        Noting.Requests.clear();
        Change(Plain);
        EXPECT_EQ(Noting.Requests, std::vector<TControl*>{Plain});
    }
    Noting.Requests.clear();
    Plain->SetBounds(1, 2, 3, 4);
    EXPECT_TRUE(Noting.Requests.empty()) << "bounds it has already are no change";
}

TEST_F(LayoutTest, UnalignedAControlTakesItsExplicitBoundsAgain) {
    TPanel* C = Add(alNone, 50, 30, 40, 20);
    C->SetAlign(alTop);
    EXPECT_EQ(BoundsOf(C), (TBounds{0, 0, 200, 20}));
    // The parent's aligning leaves the explicit bounds; the program's own change does not.
    Parent->SetBounds(0, 0, 300, 160);
    EXPECT_EQ(BoundsOf(C), (TBounds{0, 0, 300, 20}));
    C->SetAlign(alNone);
    EXPECT_EQ(BoundsOf(C), (TBounds{50, 30, 40, 20}));
    C->SetAlign(alLeft);
    C->SetWidth(60);
    EXPECT_EQ(BoundsOf(C), (TBounds{0, 0, 60, 160}));
    EXPECT_EQ(
        (TBounds{C->ExplicitLeft(), C->ExplicitTop(), C->ExplicitWidth(), C->ExplicitHeight()}),
        (TBounds{0, 0, 60, 160}));
    C->SetAlign(alNone);
    EXPECT_EQ(BoundsOf(C), (TBounds{0, 0, 60, 160}));
}

TEST_F(LayoutTest, BoundsAControlHasAlreadyMoveNoWindow) {
    TForm Form(nullptr);
    Form.Show();
    auto* Panel = new TPanel(&Form);
    Panel->SetParent(&Form);
    Panel->SetBounds(10, 10, 50, 20);
    const HWND Wnd = Panel->Handle();
    Desktop::Get().SetMessageLog(true);
    Desktop::Get().ClearMessages();
    Panel->SetBounds(10, 10, 50, 20);
    Panel->SetLeft(10);
    Panel->SetHeight(20);
    EXPECT_TRUE(Desktop::Get().Messages(Wnd).empty());
    Panel->SetLeft(11);
    EXPECT_FALSE(Desktop::Get().Messages(Wnd).empty());
}

TEST_F(LayoutTest, ConstraintsBoundEverySizeAndMoveTheirPartnerWhenCrossed) {
    TPanel* C = Add(alNone, 0, 0, 50, 50);
    TSizeConstraints* K = C->Constraints();
    K->SetMinWidth(40);
    K->SetMaxWidth(80);
    K->SetMinHeight(30);
    K->SetMaxHeight(60);
    struct {
        int W, H;
        TBounds Taken;
    } Cases[] = {{10, 10, {0, 0, 40, 30}},
                 {100, 100, {0, 0, 80, 60}},
                 {60, 45, {0, 0, 60, 45}},
                 {-5, 0, {0, 0, 40, 30}}};
    for (const auto& S : Cases) {
        C->SetBounds(0, 0, S.W, S.H);
        EXPECT_EQ(BoundsOf(C), S.Taken) << S.W << "x" << S.H;
    }
    // A new limit applies at once; one that crosses its partner takes it along.
    K->SetMaxWidth(30);
    EXPECT_EQ(K->MinWidth(), 30);
    EXPECT_EQ(C->Width(), 30);
    K->SetMinHeight(90);
    EXPECT_EQ(K->MaxHeight(), 90);
    EXPECT_EQ(C->Height(), 90);
    // 0 leaves a side open again.
    K->SetMaxWidth(0);
    C->SetWidth(500);
    EXPECT_EQ(C->Width(), 500);
}

TEST_F(LayoutTest, AutoSizedPanelClosesRoundItsChildrenInsideItsBorders) {
    TPanel* P = Add(alNone, 10, 10, 150, 80);
    P->SetBorderWidth(4);
    P->SetBevelOuter(bvRaised); // one pixel wide
    TPanel* A = Add(alNone, 20, 30, 50, 20, P);
    TPanel* B = Add(alNone, 40, 60, 60, 10, P);
    P->SetAutoSize(true);
    // The children's extent, 80 x 40, moved to (5, 5) with 5 pixels around it.
    EXPECT_EQ(BoundsOf(P), (TBounds{10, 10, 90, 50}));
    EXPECT_EQ(BoundsOf(A), (TBounds{5, 5, 50, 20}));
    EXPECT_EQ(BoundsOf(B), (TBounds{25, 35, 60, 10}));
    B->SetWidth(100);
    EXPECT_EQ(P->Width(), 130);
}

// An aligned panel sizes itself only along the side its alignment leaves free: the
// client one fills the room whatever it holds, whatever resizes came before.
TEST_F(LayoutTest, AutoSizedPanelsSizeOnlyAlongTheFreeSide) {
    TPanel* Top = Add(alTop, 0, 0, 10, 60);
    TPanel* Left = Add(alLeft, 0, 0, 70, 10);
    TPanel* Client = Add(alClient, 0, 0, 10, 10);
    for (TPanel* P : {Top, Left, Client}) {
        P->SetBevelOuter(bvNone);
        Add(alNone, 3, 4, 5, 6, P);
        P->SetAutoSize(true);
    }
    EXPECT_EQ(BoundsOf(Top), (TBounds{0, 0, 200, 6}));
    EXPECT_EQ(BoundsOf(Left), (TBounds{0, 6, 5, 94}));
    EXPECT_EQ(BoundsOf(Client), (TBounds{5, 6, 195, 94}));
    for (auto [W, H] : std::vector<std::pair<int, int>>{{1, 1}, {300, 120}, {17, 400}, {200, 100}})
        Parent->SetBounds(0, 0, W, H);
    EXPECT_EQ(BoundsOf(Top), (TBounds{0, 0, 200, 6}));
    EXPECT_EQ(BoundsOf(Left), (TBounds{0, 6, 5, 94}));
    EXPECT_EQ(BoundsOf(Client), (TBounds{5, 6, 195, 94}));
    Client->SetBounds(50, 50, 20, 20);
    EXPECT_EQ(BoundsOf(Client), (TBounds{5, 6, 195, 94}));
}

TEST_F(LayoutTest, AutoSizedLabelKeepsItsTextsHeightWhenAlignedAlongTheTop) {
    auto* L = new TLabel(Parent.get());
    L->SetParent(Parent.get());
    L->SetCaption(_D("Two\nlines"));
    L->SetAlign(alTop);
    const int Line = L->Font()->TextHeight();
    EXPECT_EQ(BoundsOf(L), (TBounds{0, 0, 200, 2 * Line}));
    L->SetCaption(_D("One"));
    EXPECT_EQ(BoundsOf(L), (TBounds{0, 0, 200, Line}));
    auto* Side = new TLabel(Parent.get());
    Side->SetParent(Parent.get());
    Side->SetCaption(_D("Side"));
    Side->SetAlign(alLeft);
    EXPECT_EQ(BoundsOf(Side), (TBounds{0, Line, Side->Font()->TextWidth(_D("Side")), 100 - Line}));
}

// A form file as the designer writes it: the form's client size at design time,
// the button anchored to the bottom right corner, the panel aligned at the bottom.
const char* const AnchoredForm = R"(object Form1: TForm
  Left = 0
  Top = 0
  ClientHeight = 100
  ClientWidth = 200
  Constraints.MinWidth = 150
  DesignSize = (
    200
    100)
  object Button: TPanel
    Left = 150
    Top = 50
    Width = 40
    Height = 20
    Anchors = [akRight, akBottom]
    ExplicitLeft = 140
  end
  object Status: TPanel
    Left = 0
    Top = 80
    Width = 200
    Height = 20
    Align = alBottom
  end
  object Box: TPanel
    Left = 0
    Top = 0
    Width = 150
    Height = 75
    DesignSize = (
      100
      50)
    object Corner: TPanel
      Left = 70
      Top = 30
      Width = 20
      Height = 10
      Anchors = [akRight, akBottom]
    end
  end
end
)";

TEST_F(LayoutTest, AFormFilesAnchorsReferToItsDesignSizeAndItsValuesComeBack) {
    auto Owned = std::make_unique<TForm>(nullptr);
    TForm* Form = Owned.get();
    ReadComponentFromFormFile(AnchoredForm, _D("Anchored.dfm"), Form);
    auto* Button = DynamicCast<TControl>(Form->FindComponent(_D("Button")));
    auto* Status = DynamicCast<TControl>(Form->FindComponent(_D("Status")));
    // The box was designed at 100 x 50 and is read at 150 x 75: its child keeps its
    // distances to the designed right and bottom edges.
    EXPECT_EQ(BoundsOf(DynamicCast<TControl>(Form->FindComponent(_D("Corner")))),
              (TBounds{120, 55, 20, 10}));
    Form->Show();
    Form->SetClientWidth(400);
    Form->SetClientHeight(300);
    EXPECT_EQ(BoundsOf(Button), (TBounds{350, 250, 40, 20}));
    EXPECT_EQ(BoundsOf(Status), (TBounds{0, 280, 400, 20}));
    // The form's own constraint holds against its window's width.
    Form->SetWidth(10);
    EXPECT_EQ(Form->Width(), 150);
    MINMAXINFO Info{};
    SendMessageW(Form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&Info));
    EXPECT_EQ(Info.ptMinTrackSize.x, 150);
    // Values the layout does not use are written back as they were read.
    Form->SetClientWidth(200);
    Form->SetClientHeight(100);
    std::string Text = ObjectBinaryToText(WriteComponentToBinary(Form), _D("Anchored"));
    std::erase(Text, '\r');
    EXPECT_NE(Text.find("DesignSize = (\n    200\n    100)"), std::string::npos) << Text;
    EXPECT_NE(Text.find("ExplicitLeft = 140"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Anchors = [akRight, akBottom]"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Constraints.MinWidth = 150"), std::string::npos) << Text;
    EXPECT_EQ(Text.find("Align = alBottom\n    Anchors"), std::string::npos)
        << "anchors implied by the alignment are not stored";
}

} // namespace
