// Frames on a form read by the reader that keeps everything: a TFrame and a frame
// of a class the program lacks both own their controls, and the component records
// those controls as the frames' own.
#include "ScalvaneFixture.h"

#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TWriter.h"
#include "vcl/forms/TFrame.h"

namespace {
class InlineFrames : public ScalvaneFixture {};
} // namespace

TEST_F(InlineFrames, FramesOfKnownAndUnknownClassesAreRecordedWithTheirControls) {
    const std::string Text =
        "object Host: THostForm\n"
        "  ClientHeight = 300\n"
        "  ClientWidth = 400\n"
        "  inline Frame1: TFrame\n"
        "    Left = 0\n    Top = 0\n    Width = 200\n    Height = 100\n"
        "    object Inner1: TPlainCtl\n"
        "      Left = 10\n      Top = 10\n      Width = 50\n      Height = 20\n"
        "    end\n"
        "  end\n"
        "  inline Frame2: TDetailsFrame\n"
        "    Left = 200\n    Top = 0\n    Width = 200\n    Height = 100\n"
        "    OnResize = DetailsResize\n"
        "    object Inner2: TPlainCtl\n"
        "      Left = 20\n      Top = 30\n      Width = 60\n      Height = 20\n"
        "    end\n"
        "  end\n" +
        ScalvaneEntry("", Metrics(400, 300, 96)) + "end\n";
    TAnyFormFile F = ReadAnyFormFile(Text, _D("Host.dfm"));
    std::unique_ptr<TComponent> Root(F.Root);
    ASSERT_TRUE(Root->Is<TForm>());
    EXPECT_EQ(F.Placeholders, 0);
    auto* Frame1 = Root->FindComponent(_D("Frame1"));
    auto* Frame2 = Root->FindComponent(_D("Frame2"));
    ASSERT_TRUE(Frame1 && Frame1->Is<TFrame>());
    ASSERT_TRUE(Frame2 && Frame2->Is<TFrame>());
    EXPECT_EQ(Frame2->ClassName(), _D("TDetailsFrame"));
    // Each frame owns what its entry holds; the unknown frame's class has its fields.
    TComponent* Inner2 = Frame2->FindComponent(_D("Inner2"));
    ASSERT_NE(Inner2, nullptr);
    EXPECT_EQ(*static_cast<TComponent**>(Frame2->FieldAddress(_D("Inner2"))), Inner2);
    EXPECT_NE(Frame1->FindComponent(_D("Inner1")), nullptr);

    auto* S = DynamicCast<TScalvane>(Root->FindComponent(_D("Scalvane1")));
    ASSERT_NE(S, nullptr);
    TScalvaneInsight I(S);
    EXPECT_EQ(I.SelfPointer(), Root->FieldAddress(_D("Scalvane1")));
    EXPECT_NE(I.Ctrl(_D("Frame1")), nullptr);
    EXPECT_NE(I.Ctrl(_D("Frame2")), nullptr);
    ASSERT_NE(I.ChildCtrl(_D("Frame1"), _D("Inner1")), nullptr);
    ASSERT_NE(I.ChildCtrl(_D("Frame2"), _D("Inner2")), nullptr);
    EXPECT_EQ(Reference(*I.ChildCtrl(_D("Frame2"), _D("Inner2"))), (TBounds{20, 30, 60, 20}));

    // The frame's handler is the frame's own, kept by name; the file comes back whole.
    EXPECT_NE(Frame2->StoredValues()->FindKept("OnResize"), nullptr);
    std::string Binary = ObjectTextToBinary(Text, _D("Host.dfm"));
    EXPECT_EQ(WriteComponentToBinary(Root.get()), Binary);
}
