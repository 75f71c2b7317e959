// A form file of any class, read by the reader that keeps everything: the class
// made at run time with its fields, placeholders of the three kinds, values and
// handlers kept in order with their types, and the form written back as it was.
#include "rtl/Exception.h"
#include "support/DesktopFixture.h"
#include "vcl/classes/InheritedForms.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TPlaceholderComponent.h"
#include "vcl/classes/TStoredValues.h"
#include "vcl/classes/TValueType.h"
#include "vcl/classes/TWriter.h"
#include "vcl/controls/ControlTypes.h"
#include "vcl/controls/TPlaceholderControl.h"
#include "vcl/controls/TPlaceholderWinControl.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/forms/TForm.h"
#include "vcl/graphics/Graphics.h"
#include "vcl/grids/TStringGrid.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TLabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

std::string WithLfLineEnds(std::string Text) {
    std::erase(Text, '\r');
    return Text;
}

const char Gadgets[] = "object GadgetForm: TGadgetForm\n"
                       "  Left = 10\n"
                       "  Caption = 'Gadgets'\n"
                       "  ClientHeight = 200\n"
                       "  ClientWidth = 300\n"
                       "  GlassFrame.Enabled = True\n"
                       "  OnCreate = FormCreate\n"
                       "  PixelsPerInch = 96\n"
                       "  TextHeight = 13\n"
                       "  object Button1: TButton\n"
                       "    Left = 8\n"
                       "    Top = 160\n"
                       "    Width = 75\n"
                       "    Height = 25\n"
                       "    Caption = 'Go'\n"
                       "    ImageIndex = 3\n"
                       "    TabOrder = 1\n"
                       "    OnClick = Button1Click\n"
                       "  end\n"
                       "  object Dial1: TDial\n"
                       "    Left = 100\n"
                       "    Top = 10\n"
                       "    Width = 50\n"
                       "    Height = 50\n"
                       "    Ratio = 0.250000000000000000\n"
                       "    Marks = [dmMinor, dmMajor]\n"
                       "    Labels.Strings = (\n"
                       "      'low'\n"
                       "      'high')\n"
                       "    Blob = {\n"
                       "      0102FF}\n"
                       "    Legend = 'A'#39'b'\n"
                       "    Columns = <\n"
                       "      item\n"
                       "        Width = 10\n"
                       "      end>\n"
                       "    Link = Button1\n"
                       "    OnTurn = Dial1Turn\n"
                       "  end\n"
                       "  object Pages: TTabs\n"
                       "    Left = 0\n"
                       "    Top = 70\n"
                       "    Width = 300\n"
                       "    Height = 80\n"
                       "    ActivePage = Page1\n"
                       "    object Page1: TTab\n"
                       "      Caption = 'One'\n"
                       "      object Label1: TLabel\n"
                       "        Left = 4\n"
                       "        Top = 4\n"
                       "        Width = 40\n"
                       "        Height = 13\n"
                       "        Caption = 'On a page'\n"
                       "      end\n"
                       "    end\n"
                       "  end\n"
                       "  object Menu1: TGadgetMenu\n"
                       "    Left = 200\n"
                       "    Top = 160\n"
                       "    object File1: TGadgetMenuItem\n"
                       "      Caption = '&File'\n"
                       "      object Exit1: TGadgetMenuItem\n"
                       "        Caption = 'E&xit'\n"
                       "      end\n"
                       "    end\n"
                       "  end\n"
                       "end\n";

class FormFilesOfAnyClass : public DesktopFixture {
protected:
    std::unique_ptr<TComponent> Read(const std::string& Text, TAnyFormFile* Out = nullptr) {
        TAnyFormFile F = ReadAnyFormFile(Text, _D("Gadgets.dfm"));
        if (Out) *Out = F;
        return std::unique_ptr<TComponent>(F.Root);
    }
};

} // namespace

TEST_F(FormFilesOfAnyClass, TheRootClassIsMadeWithAFieldForEveryComponent) {
    TAnyFormFile F;
    auto Root = Read(Gadgets, &F);
    ASSERT_TRUE(Root->Is<TForm>());
    EXPECT_EQ(Root->ClassName(), _D("TGadgetForm"));
    EXPECT_EQ(static_cast<TForm*>(Root.get())->ClientWidth(), 300);
    for (const char* Name : {"Button1", "Dial1", "Pages", "Page1", "Label1", "Menu1", "Exit1"}) {
        TComponent* C = Root->FindComponent(UTF8ToString(Name));
        ASSERT_NE(C, nullptr) << Name;
        auto** Field = static_cast<TComponent**>(Root->FieldAddress(UTF8ToString(Name)));
        ASSERT_NE(Field, nullptr) << Name;
        EXPECT_EQ(*Field, C) << Name;
    }
    EXPECT_EQ(F.Placeholders, 6); // Dial1, Pages, Page1, Menu1, File1, Exit1
    // Two classes of the same name in another form file are a class of their own.
    auto Other = Read("object GadgetForm: TGadgetForm\n  object Only: TButton\n  end\nend\n");
    EXPECT_NE(&Other->ClassType(), &Root->ClassType());
    EXPECT_EQ(Other->FieldAddress(_D("Dial1")), nullptr);
}

TEST_F(FormFilesOfAnyClass, PlaceholdersTakeTheirKindFromWhatTheEntryHolds) {
    auto Root = Read(Gadgets);
    auto* Dial = Root->FindComponent(_D("Dial1"));
    auto* Pages = Root->FindComponent(_D("Pages"));
    auto* Page = Root->FindComponent(_D("Page1"));
    auto* Menu = Root->FindComponent(_D("Menu1"));
    EXPECT_TRUE(Dial->Is<TPlaceholderControl>());
    EXPECT_EQ(Dial->ClassName(), _D("TDial"));
    EXPECT_EQ(static_cast<TControl*>(Dial)->Width(), 50);
    EXPECT_TRUE(Pages->Is<TPlaceholderWinControl>());
    // Without a place and size, a page is non-visual; the label read inside it stays there.
    EXPECT_TRUE(Page->Is<TPlaceholderComponent>());
    auto* Label = static_cast<TLabel*>(Root->FindComponent(_D("Label1")));
    EXPECT_EQ(Label->Caption(), _D("On a page"));
    std::vector<TComponent*> InPage;
    Page->GetChildren([&](TComponent* C) { InPage.push_back(C); }, Root.get());
    EXPECT_EQ(InPage, std::vector<TComponent*>{Label});
    EXPECT_TRUE(Menu->Is<TPlaceholderComponent>());
    EXPECT_EQ(Menu->DesignLeft(), 200);
    EXPECT_EQ(Menu->ClassName(), _D("TGadgetMenu"));
}

TEST_F(FormFilesOfAnyClass, PlaceholdersLetGoOfTheChildrenThatAreFreed) {
    auto Root = Read(Gadgets);
    auto Children = [&](const Char* Name) {
        std::vector<TComponent*> R;
        Root->FindComponent(Name)->GetChildren([&](TComponent* C) { R.push_back(C); }, Root.get());
        return R;
    };
    delete Root->FindComponent(_D("Label1"));
    EXPECT_TRUE(Children(_D("Page1")).empty());
    delete Root->FindComponent(_D("Page1"));
    EXPECT_TRUE(Children(_D("Pages")).empty());
    delete Root->FindComponent(_D("Exit1"));
    EXPECT_TRUE(Children(_D("File1")).empty());
}

TEST_F(FormFilesOfAnyClass, ValuesNothingTakesAreKeptInOrderWithTheirTypes) {
    auto Root = Read(Gadgets);
    const TStoredValues* Dial = Root->FindComponent(_D("Dial1"))->StoredValues();
    ASSERT_NE(Dial, nullptr);
    std::vector<std::pair<std::string, uint8_t>> Kept;
    for (const auto& E : Dial->Entries())
        if (E.Kept) Kept.emplace_back(E.Name, E.Type());
    const std::vector<std::pair<std::string, uint8_t>> Expected = {
        {"Ratio", vaExtended}, {"Marks", vaSet},     {"Labels.Strings", vaList},
        {"Blob", vaBinary},    {"Legend", vaString}, {"Columns", vaCollection},
        {"Link", vaIdent},     {"OnTurn", vaIdent}};
    EXPECT_EQ(Kept, Expected);
    // A known class keeps what it does not know; a handler the root lacks is kept by name.
    const TStoredValues* Button = Root->FindComponent(_D("Button1"))->StoredValues();
    ASSERT_NE(Button->FindKept("ImageIndex"), nullptr);
    ASSERT_NE(Button->FindKept("OnClick"), nullptr);
    EXPECT_EQ(Button->FindKept("Caption"), nullptr);
    ASSERT_NE(Root->StoredValues()->FindKept("GlassFrame.Enabled"), nullptr);
    EXPECT_EQ(Root->StoredValues()->FindKept("GlassFrame.Enabled")->Type(), vaTrue);
}

TEST_F(FormFilesOfAnyClass, WritingTheFormBackGivesTheFileBack) {
    std::string Binary = ObjectTextToBinary(Gadgets, _D("Gadgets.dfm"));
    auto Root = Read(Binary);
    std::string Written = WriteComponentToBinary(Root.get());
    EXPECT_EQ(Written, Binary);
    EXPECT_EQ(WithLfLineEnds(ObjectBinaryToText(Written, _D("x"))), Gadgets);
}

// What changed after loading is written as it is now; what did not, as the file had it.
TEST_F(FormFilesOfAnyClass, ChangesSinceLoadingAreWrittenAmongTheKeptValues) {
    auto Root = Read(Gadgets);
    static_cast<TControl*>(Root->FindComponent(_D("Button1")))->SetLeft(20);
    static_cast<TControl*>(Root->FindComponent(_D("Dial1")))->SetTag(7);
    std::string Text =
        WithLfLineEnds(ObjectBinaryToText(WriteComponentToBinary(Root.get()), _D("x")));
    EXPECT_NE(Text.find("    Left = 20\n    Top = 160\n"), std::string::npos) << Text;
    EXPECT_NE(Text.find("    ImageIndex = 3\n"), std::string::npos) << Text;
    // A value the file lacked takes its place in its class's order: Tag before the geometry.
    EXPECT_NE(Text.find("TDial\n    Tag = 7\n    Left = 100\n"), std::string::npos) << Text;
}

TEST_F(FormFilesOfAnyClass, InheritedAndInlineRootsAndEntriesWithoutAncestorsLoad) {
    const std::string Text = "inherited Child: TChildForm\n"
                             "  Caption = 'Child'\n"
                             "  inherited Button1: TButton\n"
                             "    Caption = 'Changed'\n"
                             "  end\n"
                             "end\n";
    auto Root = Read(Text);
    EXPECT_EQ(Root->ClassName(), _D("TChildForm"));
    EXPECT_NE(Root->FindComponent(_D("Button1")), nullptr);
    EXPECT_EQ(WithLfLineEnds(ObjectBinaryToText(WriteComponentToBinary(Root.get()), _D("x"))),
              Text);
    auto Frame = Read("inline Frame3: TFrame3\n  Width = 100\nend\n");
    EXPECT_EQ(Frame->ClassName(), _D("TFrame3"));
}

TEST_F(FormFilesOfAnyClass, TheStrictReaderStillRefusesWhatItDoesNotKnow) {
    EXPECT_THROW(delete ReadComponentFromFormFile(Gadgets, _D("Gadgets.dfm"), nullptr),
                 EClassNotFound);
    EXPECT_EQ(Desktop::Get().WindowCount(), 0);
}

// Hostile files: refused with a read error, or read within what the input justifies.
TEST_F(FormFilesOfAnyClass, HostileFilesAreRefusedOrReadWithinBounds) {
    std::string Deep = "object A: TUnknownRoot\n";
    for (int I = 0; I < 100; ++I)
        Deep += "object X" + std::to_string(I) + ": TNest\nLeft = 1\nWidth = 1\n";
    for (int I = 0; I <= 100; ++I)
        Deep += "end\n";
    EXPECT_THROW(Read(Deep), EReadError);

    // A placeholder with thousands of values keeps them all, and gives them all back.
    std::string Many = "object A: TUnknownRoot\n  object P: TSwarm\n";
    for (int I = 0; I < 5000; ++I)
        Many += "    V" + std::to_string(I) + " = " + std::to_string(I) + "\n";
    Many += "  end\nend\n";
    std::string Binary = ObjectTextToBinary(Many, _D("x"));
    auto Root = Read(Binary);
    EXPECT_EQ(Root->FindComponent(_D("P"))->StoredValues()->KeptCount(), 5000u);
    EXPECT_EQ(WriteComponentToBinary(Root.get()), Binary);

    // Counts that promise more than the file holds: a kept string, a binary value, the
    // resource header's size.
    std::string Head = ObjectTextToBinary("object A: TUnknownRoot\n  S = 'x'\nend\n", _D("x"));
    size_t Tag = Head.find('\x06'); // the string's tag
    ASSERT_NE(Tag, std::string::npos);
    for (const std::string& Value :
         {std::string("\x0C\xFF\xFF\xFF\x7F", 5), std::string("\x0A\xFF\xFF\xFF\xFF", 5),
          std::string("\x12\xFF\xFF\xFF\x3F", 5)}) {
        std::string Bad = Head.substr(0, Tag) + Value + Head.substr(Tag + 3);
        EXPECT_THROW(Read(Bad), EReadError);
    }
    std::string Header("\xFF\x0A\x00X\x00\x30\x10\xFF\xFF\xFF\xFF", 11);
    EXPECT_THROW(Read(Header + Head), EReadError);
    EXPECT_EQ(Desktop::Get().WindowCount(), 0);
}

// Every truncation and many byte flips of a form full of unknown classes: reading it
// in full ends in the library's own exception or in a form that writes back, nothing else.
TEST_F(FormFilesOfAnyClass, DamagedFilesOnlyEverGiveTheLibrarysErrors) {
    const std::string Binary = ObjectTextToBinary(Gadgets, _D("Gadgets.dfm"));
    auto Survives = [&](const std::string& Data) {
        try {
            auto Root = Read(Data);
            WriteComponentToBinary(Root.get());
        } catch (const Exception&) {
        } catch (...) {
            return false;
        }
        return true;
    };
    for (size_t N = 0; N < Binary.size(); ++N)
        EXPECT_TRUE(Survives(Binary.substr(0, N))) << N;
    for (size_t I = 4; I < Binary.size(); ++I) {
        std::string Damaged = Binary;
        Damaged[I] = static_cast<char>(~Damaged[I]);
        EXPECT_TRUE(Survives(Damaged)) << I;
    }
    EXPECT_EQ(Desktop::Get().WindowCount(), 0);
}

namespace {
std::string TextOf(TComponent* Root) {
    return WithLfLineEnds(ObjectBinaryToText(WriteComponentToBinary(Root), _D("x")));
}
} // namespace

// A form's Width and Height are its window; the client area follows from the border
// and the menu bar. A form written back gives its size the way its file did, and a
// frame's file (no TextHeight) gives the frame's size, which is the client area.
TEST_F(FormFilesOfAnyClass, WidthAndHeightAreTheWindowAndAreWrittenAsRead) {
    struct TCase {
        const char* Values;
        int Width, Height, ClientWidth, ClientHeight;
        const char* Written; // after the client size was set to 500 x 300
    } Cases[] = {
        {"  Width = 400\n  Height = 300\n  TextHeight = 13\n", 400, 300, 384, 261,
         "  Width = 516\n  Height = 339\n"},
        {"  BorderStyle = bsDialog\n  Width = 400\n  Height = 300\n  TextHeight = 13\n", 400, 300,
         394, 271, "  Width = 506\n  Height = 329\n"},
        {"  ClientHeight = 300\n  ClientWidth = 400\n  TextHeight = 13\n", 416, 339, 400, 300,
         "  ClientHeight = 300\n  ClientWidth = 500\n"},
        {"  Width = 400\n  Height = 300\n", 416, 339, 400, 300, "  Width = 500\n  Height = 300\n"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Values);
        auto Root = Read(std::string("object F: TSizedForm\n") + C.Values + "end\n");
        auto* Form = DynamicCast<TCustomForm>(Root.get());
        ASSERT_NE(Form, nullptr);
        EXPECT_EQ(Form->Width(), C.Width);
        EXPECT_EQ(Form->Height(), C.Height);
        EXPECT_EQ(Form->ClientWidth(), C.ClientWidth);
        EXPECT_EQ(Form->ClientHeight(), C.ClientHeight);
        EXPECT_EQ(TextOf(Form),
                  WithLfLineEnds(ObjectBinaryToText(
                      ObjectTextToBinary(std::string("object F: TSizedForm\n") + C.Values + "end\n",
                                         _D("x")),
                      _D("x"))));
        Form->SetClientWidth(500);
        Form->SetClientHeight(300);
        EXPECT_NE(TextOf(Form).find(C.Written), std::string::npos) << TextOf(Form);
    }
}

// A client size read before the border style holds for that style, as on the host.
TEST_F(FormFilesOfAnyClass, AClientSizeHoldsForABorderStyleReadAfterIt) {
    auto Root = Read("object F: TSizedForm\n  ClientHeight = 100\n  ClientWidth = 200\n"
                     "  BorderStyle = bsToolWindow\n  TextHeight = 13\nend\n");
    auto* Form = DynamicCast<TCustomForm>(Root.get());
    EXPECT_EQ(Form->ClientWidth(), 200);
    EXPECT_EQ(Form->ClientHeight(), 100);
}

// A placeholder takes its size from a number of any kind and keeps every value as
// its file wrote it, of whatever type; a size the file leaves out has a default.
TEST_F(FormFilesOfAnyClass, PlaceholdersTakeAnyNumberAsSizeAndKeepEveryValue) {
    const std::string Text = "object R: TReportForm\n  ClientHeight = 300\n  ClientWidth = 400\n"
                             "  TextHeight = 13\n"
                             "  object Page: TQRPage\n    Left = 8\n    Top = 8.5\n"
                             "    Width = 'wide'\n    Height = 1000.000000000000000000\n"
                             "    Align = alBottom\n  end\n"
                             "  object Band: TQRBand\n    Left = 10\n    Top = 20\n"
                             "    Width = 360\n    Tag = 1.5\n  end\nend\n";
    auto Root = Read(Text);
    auto* Page = DynamicCast<TControl>(Root->FindComponent(_D("Page")));
    auto* Band = DynamicCast<TControl>(Root->FindComponent(_D("Band")));
    ASSERT_NE(Page, nullptr);
    ASSERT_NE(Band, nullptr);
    EXPECT_EQ(Page->Height(), 1000);
    EXPECT_EQ(Page->Align(), alBottom);
    EXPECT_EQ(Page->Width(), 400) << "aligned along the bottom, it takes the client's width";
    EXPECT_EQ(Band->Width(), 360);
    EXPECT_EQ(Band->Height(), TPlaceholderControl::DefaultHeight);
    EXPECT_EQ(TextOf(Root.get()),
              WithLfLineEnds(ObjectBinaryToText(ObjectTextToBinary(Text, _D("x")), _D("x"))));
}

// The host's identifier tables: every colour, character set and cursor name a form
// file may hold reads to the host's value, and values are written by their names
// (the first name of a value shared with a web colour).
TEST_F(FormFilesOfAnyClass, TheHostsIdentifiersReadAndWriteBack) {
    const std::pair<const char*, int64_t> Colours[] = {{"clMoneyGreen", 0xC0DCC0},
                                                       {"clSkyBlue", 0xF0CAA6},
                                                       {"clCream", 0xF0FBFF},
                                                       {"clMedGray", 0xA4A0A0},
                                                       {"clBackground", -16777215},
                                                       {"clActiveBorder", -16777206},
                                                       {"clAppWorkSpace", -16777204},
                                                       {"clMenu", -16777212},
                                                       {"clInfoBk", -16777192},
                                                       {"clHotLight", -16777190},
                                                       {"clGradientActiveCaption", -16777189},
                                                       {"clMenuHighlight", -16777187},
                                                       {"clMenuBar", -16777186},
                                                       {"clWebAliceBlue", 0xFFF8F0},
                                                       {"clWebDarkSlateGray", 0x4F4F2F},
                                                       {"clWebCornFlowerBlue", 0xED9564}};
    for (const auto& [Name, Value] : Colours) {
        int64_t V = 0;
        EXPECT_TRUE(TypeInfoTColor.IdentToInt(UTF8ToString(Name), V)) << Name;
        EXPECT_EQ(V, Value) << Name;
    }
    String Ident;
    ASSERT_TRUE(TypeInfoTColor.IntToIdent(0x0000FF, Ident));
    EXPECT_EQ(Ident, _D("clRed")) << "never clWebRed";
    const std::pair<const char*, int64_t> Sets[] = {
        {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},    {"SYMBOL_CHARSET", 2},
        {"MAC_CHARSET", 77},      {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
        {"JOHAB_CHARSET", 130},   {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
        {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162},  {"VIETNAMESE_CHARSET", 163},
        {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},   {"BALTIC_CHARSET", 186},
        {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
        {"OEM_CHARSET", 255}};
    for (const auto& [Name, Value] : Sets) {
        int64_t V = -1;
        EXPECT_TRUE(TypeInfoTFontCharset.IdentToInt(UTF8ToString(Name), V)) << Name;
        EXPECT_EQ(V, Value) << Name;
    }
    int64_t Cursor = 0;
    EXPECT_TRUE(TypeInfoTCursor.IdentToInt(_D("crSize"), Cursor));
    EXPECT_EQ(Cursor, -22);
    ASSERT_TRUE(TypeInfoTCursor.IntToIdent(-22, Ident));
    EXPECT_EQ(Ident, _D("crSizeAll"));
    // Older releases marked system colours with the high bit alone.
    EXPECT_EQ(ColorToRGB(static_cast<TColor>(0x8000000F)), ColorToRGB(clBtnFace));
    EXPECT_EQ(ColorToRGB(clMenuBar), 0xF0F0F0u);
    // Read on the standard classes and written back as the file gave them.
    const std::string Text =
        "object F: TForm\n  Color = clGradientInactiveCaption\n  Font.Charset = ARABIC_CHARSET\n"
        "  object B: TButton\n    Cursor = crSize\n    Font.Charset = THAI_CHARSET\n  end\n"
        "  object G: TStringGrid\n    Color = clWebAliceBlue\n"
        "    Options = [goFixedVertLine, goFixedColClick, goFixedHotTrack, goFixedRowDefAlign]\n"
        "  end\n  object P: TPanel\n    Color = clSkyBlue\n  end\nend\n";
    const std::string Binary = ObjectTextToBinary(Text, _D("x"));
    TAnyFormFile F = ReadAnyFormFile(Binary, _D("x"));
    std::unique_ptr<TComponent> Kept(F.Root);
    EXPECT_EQ(F.KeptValues, 0) << "every name was taken by its property";
    EXPECT_EQ(F.Placeholders, 0);
    EXPECT_EQ(DynamicCast<TControl>(Kept->FindComponent(_D("P")))->Color(), clSkyBlue);
    EXPECT_EQ(DynamicCast<TControl>(Kept->FindComponent(_D("B")))->Cursor(), -22);
    EXPECT_EQ(WriteComponentToBinary(Kept.get()), Binary);
}

// An inherited form is its ancestor's form with its own changes on top: the two
// binary forms join into one, the descendant's values last and its entries added.
TEST_F(FormFilesOfAnyClass, AnInheritedFormJoinsItsAncestor) {
    const std::string Base = ObjectTextToBinary(
        "object Base: TBase\n  Caption = 'Base'\n  ClientWidth = 300\n"
        "  object OK: TButton\n    Left = 1\n    Caption = 'OK'\n  end\n"
        "  object Panel1: TPanel\n    object Inner: TButton\n      Caption = 'In'\n    end\n"
        "  end\nend\n",
        _D("Base.dfm"));
    const std::string Own = ObjectTextToBinary(
        "inherited About: TAbout\n  Caption = 'About'\n  inherited OK: TButton\n"
        "    Caption = 'Close'\n  end\n  inherited Panel1: TPanel\n    inherited Inner: TButton\n"
        "      Left = 5\n    end\n  end\n  object Extra: TLabel\n    Caption = 'x'\n  end\nend\n",
        _D("About.dfm"));
    EXPECT_EQ(WithLfLineEnds(ObjectBinaryToText(MergeInheritedBinary(Base, Own), _D("x"))),
              "object About: TAbout\n  Caption = 'Base'\n  ClientWidth = 300\n"
              "  Caption = 'About'\n  object OK: TButton\n    Left = 1\n    Caption = 'OK'\n"
              "    Caption = 'Close'\n  end\n  object Panel1: TPanel\n"
              "    object Inner: TButton\n      Caption = 'In'\n      Left = 5\n    end\n"
              "  end\n  object Extra: TLabel\n    Caption = 'x'\n  end\nend\n");
    // The ancestor's file is found through the unit source beside the form's.
    const std::string Dir = std::string(SCALVANE_CORPUS) + "/ours/";
    std::ifstream In(Dir + "AboutDialog.dfm", std::ios::binary);
    const std::string About((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    const TAncestorChain Chain = FindAncestorForms(Dir + "AboutDialog.dfm", About);
    ASSERT_EQ(Chain.Files.size(), 1u) << Chain.Missing;
    EXPECT_EQ(std::filesystem::path(Chain.Files[0]).filename(), "BaseDialog.dfm");
    EXPECT_TRUE(Chain.Missing.empty());
    const TAncestorChain Orphan =
        FindAncestorForms(Dir + "Orphan.dfm", "inherited O: TOrphanForm\nend\n");
    EXPECT_TRUE(Orphan.Files.empty());
    EXPECT_NE(Orphan.Missing.find("TOrphanForm"), std::string::npos) << Orphan.Missing;
    EXPECT_TRUE(
        FindAncestorForms(Dir + "BaseDialog.dfm", "object B: TBaseDialog\nend\n").Missing.empty());
}
