// The controls in form files: the property names form files use, the values a
// text form file stores, and what writing a form stores and leaves out.
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ObjectConvert.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/classes/TReader.h"
#include "vcl/classes/TWriter.h"
#include "vcl/extctrls/TImage.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/extctrls/TShape.h"
#include "vcl/extctrls/TTimer.h"
#include "vcl/filectrl/TDirectoryListBox.h"
#include "vcl/forms/TForm.h"
#include "vcl/stdctrls/TButton.h"
#include "vcl/stdctrls/TCheckBox.h"
#include "vcl/stdctrls/TComboBox.h"
#include "vcl/stdctrls/TEdit.h"
#include "vcl/stdctrls/TGroupBox.h"
#include "vcl/stdctrls/TLabel.h"
#include "vcl/stdctrls/TListBox.h"
#include "vcl/stdctrls/TRadioButton.h"
#include "vcl/stdctrls/TScrollBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A form file refers to properties by name, so a name missing from a class's published set would
// make files that use it unreadable. The table lists what to look for per class, and the second
// table lists names that must not be found.
TEST(PublishedTest, ClassesPublishTheNamesFormFilesUse) {
    // Looked up on each class in the first table, so the rows below leave these four out.
    const String Bounds[] = {_D("Left"), _D("Top"), _D("Width"), _D("Height")};
    struct {
        TMetaClass& Class;
        std::vector<const Char*> Names;
    } Cases[] = {
        {TLabel::StaticClass(),
         {_D("AutoSize"), _D("Caption"), _D("Font"), _D("ParentFont"), _D("FocusControl")}},
        {TShape::StaticClass(), {_D("Brush"), _D("Pen"), _D("Shape")}},
        {TImage::StaticClass(), {_D("Picture"), _D("Stretch"), _D("Center"), _D("Proportional")}},
        {TEdit::StaticClass(), {_D("Text"), _D("TabOrder"), _D("Font"), _D("AutoSize")}},
        {TGroupBox::StaticClass(), {_D("Caption"), _D("TabOrder"), _D("Font")}},
        {TCheckBox::StaticClass(),
         {_D("Caption"), _D("TabOrder"), _D("Checked"), _D("State"), _D("Font")}},
        {TRadioButton::StaticClass(),
         {_D("Caption"), _D("TabOrder"), _D("Checked"), _D("TabStop"), _D("Font")}},
        {TScrollBar::StaticClass(),
         {_D("Kind"), _D("PageSize"), _D("TabOrder"), _D("Position"), _D("Max")}},
        {TComboBox::StaticClass(),
         {_D("Text"), _D("Items"), _D("TabOrder"), _D("Style"), _D("ItemIndex"), _D("Font")}},
        {TListBox::StaticClass(), {_D("Items"), _D("ItemHeight"), _D("TabOrder"), _D("Font")}},
        {TFileListBox::StaticClass(), {_D("ItemHeight"), _D("TabOrder"), _D("Mask"), _D("Font")}},
        {TDirectoryListBox::StaticClass(), {_D("FileList"), _D("TabOrder"), _D("Font")}},
        {TButton::StaticClass(),
         {_D("Caption"), _D("TabOrder"), _D("OnClick"), _D("ModalResult"), _D("Font")}},
        {TPanel::StaticClass(),
         {_D("Caption"), _D("BevelOuter"), _D("BevelInner"), _D("Alignment"), _D("Font")}},
    };
    for (const auto& C : Cases) {
        // Adds the class name to a failure message, which would otherwise show just the property
        // that was not found.
        SCOPED_TRACE(StringToUTF8(C.Class.ClassName()));
        for (const String& B : Bounds)
            EXPECT_NE(C.Class.FindProperty(B), nullptr) << StringToUTF8(B);
        for (const Char* N : C.Names)
            EXPECT_NE(C.Class.FindProperty(N), nullptr) << StringToUTF8(N);
    }
    // What the host does not publish: no text or font on shapes, images and scroll
    // bars, and the file lists' contents are read from the disk, not stored.
    struct {
        TMetaClass& Class;
        const Char* Name;
    } Absent[] = {
        {TShape::StaticClass(), _D("Caption")},
        {TShape::StaticClass(), _D("Font")},
        {TImage::StaticClass(), _D("Font")},
        {TScrollBar::StaticClass(), _D("Font")},
        {TFileListBox::StaticClass(), _D("Items")},
        {TFileListBox::StaticClass(), _D("Directory")},
        {TDirectoryListBox::StaticClass(), _D("Items")},
    };
    // Here a null result is the pass: publishing one of these would let it be written into form
    // files.
    for (const auto& A : Absent)
        EXPECT_EQ(A.Class.FindProperty(A.Name), nullptr)
            << StringToUTF8(A.Class.ClassName()) << "." << StringToUTF8(A.Name);
}

// Each unit of the library registers its own classes when the library's units start.
TEST(PublishedTest, StandardClassesJoinTheRegistryWhenTheLibraryStarts) {
    // Has to come before the lookups, since GetClass finds only what has been registered by then.
    StartLibraryUnits();
    for (const Char* Name :
         {_D("TLabel"),      _D("TShape"),    _D("TImage"),       _D("TEdit"),
          _D("TGroupBox"),   _D("TCheckBox"), _D("TRadioButton"), _D("TScrollBar"),
          _D("TComboBox"),   _D("TListBox"),  _D("TFileListBox"), _D("TDirectoryListBox"),
          _D("TButton"),     _D("TPanel"),    _D("TImageList"),   _D("TAction"),
          _D("TMenuItem"),   _D("TFrame"),    _D("TBitBtn"),      _D("TPageControl"),
          _D("TStringGrid"), _D("TMaskEdit"), _D("TCheckListBox")}) {
        // A missing class ends the test here, because the next line calls through the pointer.
        TMetaClass* C = GetClass(Name);
        ASSERT_NE(C, nullptr) << StringToUTF8(Name);
        // Made without an owner, so the unique_ptr alone frees it at the end of the turn.
        std::unique_ptr<TComponent> Made(C->Create(nullptr));
        // Guards against a registry entry whose name leads to a different class than the one it
        // creates.
        EXPECT_EQ(Made->ClassName(), Name);
    }
}

// The showcase's controls, with values that depend on what follows them and tab
// orders that the file does not always list in order.
const char* const ControlsForm = R"(object Panel1: TPanel
  Left = 0
  Top = 0
  Width = 311
  Height = 381
  BevelOuter = bvNone
  object Label1: TLabel
    Left = 16
    Top = 16
    Width = 33
    Height = 17
    AutoSize = False
    Caption = 'Label1'
  end
  object Label2: TLabel
    Left = 16
    Top = 360
    Width = 100
    Height = 40
    Caption = '&Ab'
    FocusControl = Edit1
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -21
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Shape2: TShape
    Left = 48
    Top = 254
    Width = 65
    Height = 65
    Brush.Style = bsClear
    Pen.Width = 2
    Shape = stCircle
  end
  object Edit1: TEdit
    Left = 88
    Top = 12
    Width = 209
    Height = 21
    TabOrder = 0
    Text = 'Edit1'
  end
  object GroupBox1: TGroupBox
    Left = 8
    Top = 40
    Width = 121
    Height = 105
    Caption = 'GroupBox1'
    TabOrder = 1
    object CheckBox1: TCheckBox
      Left = 16
      Top = 24
      Width = 85
      Height = 17
      Caption = 'CheckBox1'
      Checked = True
      State = cbChecked
      TabOrder = 1
    end
    object RadioButton1: TRadioButton
      Left = 16
      Top = 64
      Width = 93
      Height = 17
      Caption = 'RadioButton1'
      Checked = True
      TabOrder = 0
      TabStop = True
    end
  end
  object ScrollBar2: TScrollBar
    Left = 276
    Top = 48
    Width = 20
    Height = 105
    Kind = sbVertical
    Max = 50
    PageSize = 0
    Position = 30
    TabOrder = 2
  end
  object ComboBox1: TComboBox
    Left = 140
    Top = 88
    Width = 129
    Height = 40
    ItemIndex = 1
    TabOrder = 3
    Text = 'ComboBox1'
    Items.Strings = (
      'ComboBox_1'
      'ComboBox_2'
      'ComboBox_3')
  end
  object ListBox1: TListBox
    Left = 140
    Top = 128
    Width = 121
    Height = 17
    ItemHeight = 13
    ItemIndex = 2
    Items.Strings = (
      'ListBox_1'
      'ListBox_2'
      'ListBox_3')
    TabOrder = 4
  end
  object FileListBox1: TFileListBox
    Left = 12
    Top = 156
    Width = 141
    Height = 41
    ItemHeight = 13
    Mask = '*.cmake'
    TabOrder = 6
  end
  object DirectoryListBox1: TDirectoryListBox
    Left = 160
    Top = 164
    Width = 137
    Height = 52
    FileList = FileListBox1
    TabOrder = 5
  end
  object Button1: TButton
    Left = 212
    Top = 332
    Width = 75
    Height = 25
    Caption = 'Exit'
    Default = True
    ModalResult = 1
    TabOrder = 7
  end
end
)";

// Turns form text into a component tree in two steps: the text becomes the binary form, then a
// reader builds components from that. The caller owns the root, and the root owns the rest. It
// starts the library units on each call, because the reader has to find the classes that the text
// names, so starting them must be repeatable within one process.
std::unique_ptr<TComponent> LoadForm(const char* Text) {
    StartLibraryUnits();
    // Filled by the conversion and then handed to the reader, which otherwise sees the binary form
    // alone and has no knowledge of the text's lines. Both it and Binary are declared before the
    // reader and so outlive it.
    TTextLineMap Lines;
    const std::string Binary = ObjectTextToBinary(Text, _D("Controls.dfm"), &Lines);
    TReader Reader(Binary, _D("Controls.dfm"), &Lines);
    // With no existing root passed in, the reader creates one of the class named in the text's
    // first line.
    return std::unique_ptr<TComponent>(Reader.ReadRootComponent(nullptr));
}

// Looks a component up by name and checks its class in one go. The search starts at the root even
// for nested controls, since the root owns all that the file creates, whatever their parents are.
template <class T> T& Find(TComponent& Root, const Char* Name) {
    T* C = DynamicCast<T>(Root.FindComponent(Name));
    EXPECT_NE(C, nullptr) << StringToUTF8(Name);
    // EXPECT_NE records the failure but carries on, and the ASSERT macros cannot be used in a
    // function that returns a value. Throwing ends the test before a null pointer is turned into a
    // reference.
    if (!C) throw std::runtime_error("component missing");
    return *C;
}

// Compares the four numbers one by one, so a failure tells which of them is off and on which
// control.
void ExpectBounds(const TControl& C, int L, int T, int W, int H) {
    EXPECT_EQ(C.Left(), L) << StringToUTF8(C.Name());
    EXPECT_EQ(C.Top(), T) << StringToUTF8(C.Name());
    EXPECT_EQ(C.Width(), W) << StringToUTF8(C.Name());
    EXPECT_EQ(C.Height(), H) << StringToUTF8(C.Name());
}

TEST(FormFileTest, ControlsTakeTheStoredValues) {
    std::unique_ptr<TComponent> Root = LoadForm(ControlsForm);
    // The cast to a reference throws if the root is of another class, which ends the test at once.
    auto& Panel = dynamic_cast<TPanel&>(*Root);
    EXPECT_EQ(Panel.BevelOuter(), bvNone);
    // The text names the panel but stores no caption. While loading, a name is not copied into the
    // text, so the caption stays empty instead of becoming Panel1.
    EXPECT_EQ(Panel.Caption(), _D(""));

    auto& Label1 = Find<TLabel>(*Root, _D("Label1"));
    // AutoSize is False for this label, so the stored 33 x 17 stands whatever its caption would
    // need.
    ExpectBounds(Label1, 16, 16, 33, 17);
    EXPECT_EQ(Label1.Caption(), _D("Label1"));
    EXPECT_TRUE(Label1.ParentFont());
    // An auto-sized label fits its caption once loading is done, in its own font.
    auto& Label2 = Find<TLabel>(*Root, _D("Label2"));
    EXPECT_FALSE(Label2.ParentFont());
    EXPECT_EQ(Label2.Font()->Name(), _D("Arial"));
    EXPECT_TRUE(Label2.Font()->Style().Contains(fsBold));
    // The stored 100 x 40 gives way to the size of the text. The ampersand marks a shortcut letter
    // and takes no room, which leaves two letters. At a text height of 25 a letter is (25 * 2 + 2)
    // / 5 = 10 wide and bold adds 1, so the width is 2 * 11 = 22.
    ExpectBounds(Label2, 16, 360, 2 * ((25 * 2 + 2) / 5 + 1), 25);
    // Edit1 comes after Label2 in the file, so the name cannot be resolved when it is read; the
    // reference has to be kept and filled in once the control exists.
    EXPECT_EQ(Label2.FocusControl(), Root->FindComponent(_D("Edit1")));

    auto& Shape2 = Find<TShape>(*Root, _D("Shape2"));
    EXPECT_EQ(Shape2.Brush()->Style(), bsClear);
    EXPECT_EQ(Shape2.Pen()->Width(), 2);
    EXPECT_EQ(Shape2.Shape(), stCircle);

    auto& Edit1 = Find<TEdit>(*Root, _D("Edit1"));
    ExpectBounds(Edit1, 88, 12, 209, 21);
    EXPECT_EQ(Edit1.Text(), _D("Edit1"));

    auto& Group = Find<TGroupBox>(*Root, _D("GroupBox1"));
    auto& Check = Find<TCheckBox>(*Root, _D("CheckBox1"));
    auto& Radio = Find<TRadioButton>(*Root, _D("RadioButton1"));
    // Nesting in the file decides the parent, while the owner is the root at any depth.
    EXPECT_EQ(Check.Parent(), &Group);
    EXPECT_EQ(Check.Owner(), Root.get());
    EXPECT_EQ(Check.State(), cbChecked);
    EXPECT_TRUE(Radio.Checked());
    EXPECT_TRUE(Radio.TabStop());
    // The group lists CheckBox1 first with order 1 and RadioButton1 second with order 0, so these
    // orders must come from the stored values and not from the position in the file.
    EXPECT_EQ(Check.TabOrder(), 1);
    EXPECT_EQ(Radio.TabOrder(), 0);

    // Kind comes after the bounds in the file and must not turn them.
    auto& Bar = Find<TScrollBar>(*Root, _D("ScrollBar2"));
    ExpectBounds(Bar, 276, 48, 20, 105);
    EXPECT_EQ(Bar.Kind(), sbVertical);
    EXPECT_EQ(Bar.Max(), 50);
    EXPECT_EQ(Bar.Position(), 30);

    // The item index comes before the items and still selects one; the height is the font's.
    auto& Combo = Find<TComboBox>(*Root, _D("ComboBox1"));
    ExpectBounds(Combo, 140, 88, 129, 21);
    EXPECT_EQ(Combo.Items()->Count(), 3);
    EXPECT_EQ(Combo.ItemIndex(), 1);
    // The file stores ComboBox1 as the text, but the selected item wins: index 1 is the second
    // string, ComboBox_2.
    EXPECT_EQ(Combo.Text(), _D("ComboBox_2"));

    auto& List = Find<TListBox>(*Root, _D("ListBox1"));
    EXPECT_EQ(List.ItemHeight(), 13);
    // Each item ends in a line feed, the last one too.
    EXPECT_EQ(List.Items()->Text(), _D("ListBox_1\nListBox_2\nListBox_3\n"));
    EXPECT_EQ(List.ItemIndex(), 2);

    auto& Files = Find<TFileListBox>(*Root, _D("FileListBox1"));
    auto& Dirs = Find<TDirectoryListBox>(*Root, _D("DirectoryListBox1"));
    // The reverse of Label2's case: the file list comes earlier in the file, so it already exists
    // when its name is read.
    EXPECT_EQ(Dirs.FileList(), &Files);
    EXPECT_EQ(Files.Mask(), _D("*.cmake"));
    EXPECT_EQ(Files.ItemHeight(), 13);
    // The file stores no item height for the directory list, so this is the value the control has
    // by itself, unlike the stored 13 of the file list.
    EXPECT_EQ(Dirs.ItemHeight(), 16);

    auto& Button = Find<TButton>(*Root, _D("Button1"));
    EXPECT_EQ(Button.Caption(), _D("Exit"));
    EXPECT_TRUE(Button.Default());
    EXPECT_FALSE(Button.Cancel());
    // The file stores the plain number 1, which must come out as the named result.
    EXPECT_EQ(Button.ModalResult(), mrOk);

    // Tab orders as stored, whatever order the file lists the controls in.
    struct {
        const Char* Name;
        int TabOrder;
    } Orders[] = {{_D("Edit1"), 0},        {_D("GroupBox1"), 1}, {_D("ScrollBar2"), 2},
                  {_D("ComboBox1"), 3},    {_D("ListBox1"), 4},  {_D("DirectoryListBox1"), 5},
                  {_D("FileListBox1"), 6}, {_D("Button1"), 7}};
    // Looked up as TWinControl, the class that has TabOrder, so one loop serves controls of
    // different classes. The file lists FileListBox1 with 6 before DirectoryListBox1 with 5, which
    // is the pair that would come out swapped if the order of the file decided.
    for (const auto& O : Orders)
        EXPECT_EQ(Find<TWinControl>(*Root, O.Name).TabOrder(), O.TabOrder) << StringToUTF8(O.Name);
}

// Disabled until the reader keeps stored tab orders until every sibling is read:
// today a control listed early with a high order lands before later ones.
TEST(FormFileTest, TabOrdersHoldWhenTheFileListsThemBackwards) {
    // The file order is the exact reverse of the tab order. These results need the stored values
    // to be held until all three edits exist: when Edit1 is read it is the sole child, and there
    // is no place 2 for it to take yet.
    std::unique_ptr<TComponent> Root = LoadForm(R"(object Panel1: TPanel
  object Edit1: TEdit
    TabOrder = 2
  end
  object Edit2: TEdit
    TabOrder = 1
  end
  object Edit3: TEdit
    TabOrder = 0
  end
end
)");
    EXPECT_EQ(Find<TEdit>(*Root, _D("Edit1")).TabOrder(), 2);
    EXPECT_EQ(Find<TEdit>(*Root, _D("Edit2")).TabOrder(), 1);
    EXPECT_EQ(Find<TEdit>(*Root, _D("Edit3")).TabOrder(), 0);
}

TEST(FormFileTest, StoredTabOrdersWinAndTheRestKeepTheirPlaceAmongThem) {
    // Edit1 and Edit3 store an order, Edit2 and Edit4 do not, so the two kinds have to be merged
    // into one sequence without gaps.
    std::unique_ptr<TComponent> Root = LoadForm(R"(object Panel1: TPanel
  object Edit1: TEdit
    TabOrder = 3
  end
  object Edit2: TEdit
  end
  object Edit3: TEdit
    TabOrder = 0
  end
  object Edit4: TEdit
  end
end
)");
    std::vector<int> Orders;
    for (const Char* Name : {_D("Edit1"), _D("Edit2"), _D("Edit3"), _D("Edit4")})
        Orders.push_back(Find<TEdit>(*Root, Name).TabOrder());
    // As a sequence this is Edit3, Edit2, Edit1, Edit4. Edit2 and Edit4 keep places 1 and 3, which
    // they have by their position in the file, and Edit3 takes its stored 0. That leaves place 2
    // for Edit1, so a stored 3 reads back as 2: a stored order ranks a control and is not always
    // the number it ends up with.
    EXPECT_EQ(Orders, (std::vector<int>{2, 1, 0, 3}));
}

TEST(FormFileTest, FocusControlIsDroppedWhenTheControlGoes) {
    std::unique_ptr<TComponent> Root = LoadForm(ControlsForm);
    auto& Label = Find<TLabel>(*Root, _D("Label2"));
    ASSERT_NE(Label.FocusControl(), nullptr);
    // Deleted directly although the root owns it. The edit has to leave the root's list, or the
    // root would free it again at the end of the test, and it has to clear the label's pointer,
    // which would otherwise dangle.
    delete &Find<TEdit>(*Root, _D("Edit1"));
    EXPECT_EQ(Label.FocusControl(), nullptr);
}

TEST(FormFileTest, WritingStoresWhatDiffersFromTheDefaultsInTheHostsOrder) {
    TPanel Root(nullptr);
    Root.SetName(_D("Panel1"));
    // Names the control and gives it a parent, then returns it as a TControl, which is why the
    // callers cast back to the class they have just made. Nothing is being loaded here, so setting
    // the name also fills an empty caption or text; that is where lines such as Caption = 'Label1'
    // in the expected output come from.
    auto Add = [&](TControl* C, const Char* Name, TWinControl* Parent) {
        C->SetName(Name);
        C->SetParent(Parent);
        return C;
    };
    auto* Label = static_cast<TLabel*>(Add(new TLabel(&Root), _D("Label1"), &Root));
    Label->SetBounds(16, 16, 33, 17);
    auto* Edit = static_cast<TEdit*>(Add(new TEdit(&Root), _D("Edit1"), &Root));
    Edit->SetBounds(88, 12, 209, 21);
    auto* Bar = static_cast<TScrollBar*>(Add(new TScrollBar(&Root), _D("ScrollBar2"), &Root));
    // Outside loading, a change of kind turns the bar, so it is written as 17 wide and 121 high.
    // When a form is read the stored bounds must stay as they are instead, which the loading test
    // checks.
    Bar->SetKind(sbVertical);
    auto* Combo = static_cast<TComboBox*>(Add(new TComboBox(&Root), _D("ComboBox1"), &Root));
    Combo->Items()->Add(_D("One"));
    Combo->Items()->Add(_D("Two"));
    auto* Dirs = static_cast<TDirectoryListBox*>(
        Add(new TDirectoryListBox(&Root), _D("DirectoryListBox1"), &Root));
    auto* Files =
        static_cast<TFileListBox*>(Add(new TFileListBox(&Root), _D("FileListBox1"), &Root));
    // Dirs was created before Files, so the output holds a reference to a component that comes
    // later in the text.
    Dirs->SetFileList(Files);
    Files->SetMask(_D("*.txt"));
    auto* Button = static_cast<TButton*>(Add(new TButton(&Root), _D("Button1"), &Root));
    // Changing the font cuts the button loose from its parent's font. The output therefore has the
    // full set of font entries and ParentFont = False for the button, while the other controls
    // store no font at all.
    Button->Font()->SetHeight(-13);

    // No ancestor is given, so values are compared with the defaults of the class. The binary form
    // is turned into text to make the result readable in a failure.
    const std::string Text = ObjectBinaryToText(WriteComponentToBinary(&Root), _D("Panel1"));
    // The whole text is compared, so the order of properties, the indentation and the line ends
    // all count. Left, Top, Width and Height appear for each control, even where nothing has set
    // them. Tab orders run from 0 to 5 in the order of joining, and the label has none because it
    // is not a windowed control.
    EXPECT_EQ(Text, "object Panel1: TPanel\r\n"
                    "  Left = 0\r\n  Top = 0\r\n  Width = 185\r\n  Height = 41\r\n"
                    "  Caption = 'Panel1'\r\n"
                    "  object Label1: TLabel\r\n"
                    "    Left = 16\r\n    Top = 16\r\n    Width = 33\r\n    Height = 17\r\n"
                    "    Caption = 'Label1'\r\n"
                    "  end\r\n"
                    "  object Edit1: TEdit\r\n"
                    "    Left = 88\r\n    Top = 12\r\n    Width = 209\r\n    Height = 21\r\n"
                    "    TabOrder = 0\r\n"
                    "    Text = 'Edit1'\r\n"
                    "  end\r\n"
                    "  object ScrollBar2: TScrollBar\r\n"
                    "    Left = 0\r\n    Top = 0\r\n    Width = 17\r\n    Height = 121\r\n"
                    "    Kind = sbVertical\r\n"
                    "    PageSize = 0\r\n"
                    "    TabOrder = 1\r\n"
                    "  end\r\n"
                    "  object ComboBox1: TComboBox\r\n"
                    "    Left = 0\r\n    Top = 0\r\n    Width = 145\r\n    Height = 21\r\n"
                    "    TabOrder = 2\r\n"
                    "    Text = 'ComboBox1'\r\n"
                    "    Items.Strings = (\r\n"
                    "      'One'\r\n"
                    "      'Two')\r\n"
                    "  end\r\n"
                    "  object DirectoryListBox1: TDirectoryListBox\r\n"
                    "    Left = 0\r\n    Top = 0\r\n    Width = 145\r\n    Height = 97\r\n"
                    "    FileList = FileListBox1\r\n"
                    "    TabOrder = 3\r\n"
                    "  end\r\n"
                    "  object FileListBox1: TFileListBox\r\n"
                    "    Left = 0\r\n    Top = 0\r\n    Width = 145\r\n    Height = 97\r\n"
                    "    Mask = '*.txt'\r\n"
                    "    TabOrder = 4\r\n"
                    "  end\r\n"
                    "  object Button1: TButton\r\n"
                    "    Left = 0\r\n    Top = 0\r\n    Width = 75\r\n    Height = 25\r\n"
                    "    Caption = 'Button1'\r\n"
                    "    Font.Charset = DEFAULT_CHARSET\r\n"
                    "    Font.Color = clWindowText\r\n"
                    "    Font.Height = -13\r\n"
                    "    Font.Name = 'MS Sans Serif'\r\n"
                    "    Font.Style = []\r\n"
                    "    ParentFont = False\r\n"
                    "    TabOrder = 5\r\n"
                    "  end\r\n"
                    "end\r\n");
}

// A descendant is written against its ancestor: inherited entries with only what
// differs from the ancestor's component of their name, a value set back to its class
// default where the ancestor's differs (an emptied list too), new components as
// entries of their own inside the inherited entry of their parent, and nothing of
// what is still all the ancestor's. As the host's documentation has it, properties
// are compared with the ancestor's, not with the class's defaults.
TEST(FormFileTest, ADescendantIsWrittenAsWhatDiffersFromItsAncestor) {
    // Gives the cases something to differ from at more than one level: controls inside a panel, a
    // list with items, a button that has Default set against its class default, and a timer, which
    // has a position but is no control.
    const std::string Ancestor = "object Base: TForm\r\n"
                                 "  Left = 0\r\n  Top = 0\r\n  ClientWidth = 300\r\n"
                                 "  ClientHeight = 200\r\n  PixelsPerInch = 96\r\n"
                                 "  TextHeight = 13\r\n"
                                 "  object Inner: TPanel\r\n"
                                 "    Left = 8\r\n    Top = 8\r\n    Width = 200\r\n"
                                 "    Height = 100\r\n    TabOrder = 0\r\n"
                                 "    object OK: TButton\r\n"
                                 "      Left = 8\r\n      Top = 8\r\n      Width = 75\r\n"
                                 "      Height = 25\r\n      Caption = 'OK'\r\n"
                                 "      Default = True\r\n      TabOrder = 0\r\n"
                                 "    end\r\n"
                                 "    object Note: TLabel\r\n"
                                 "      Left = 8\r\n      Top = 40\r\n      Width = 24\r\n"
                                 "      Height = 13\r\n      Caption = 'Note'\r\n"
                                 "    end\r\n"
                                 "  end\r\n"
                                 "  object Cancel: TButton\r\n"
                                 "    Left = 216\r\n    Top = 8\r\n    Width = 75\r\n"
                                 "    Height = 25\r\n    Caption = 'Cancel'\r\n    TabOrder = 1\r\n"
                                 "  end\r\n"
                                 "  object List: TListBox\r\n"
                                 "    Left = 216\r\n    Top = 40\r\n    Width = 75\r\n"
                                 "    Height = 60\r\n    Items.Strings = (\r\n"
                                 "      'One'\r\n      'Two')\r\n    TabOrder = 2\r\n"
                                 "  end\r\n"
                                 "  object Tick: TTimer\r\n"
                                 "    Left = 8\r\n    Top = 150\r\n"
                                 "  end\r\n"
                                 "end\r\n";
    // A form's pixels per inch and text height are written whatever its ancestor's are.
    const std::string Metrics = "  PixelsPerInch = 96\r\n  TextHeight = 13\r\n";
    // Each case names a situation, a change to make to the descendant, and the exact text expected
    // when it is written against the untouched ancestor.
    const struct {
        const char* Name;
        std::function<void(TForm&)> Change;
        std::string Expected;
    } Cases[] = {
        {"unchanged", [](TForm&) {}, "inherited Base: TForm\r\n" + Metrics + "end\r\n"},
        {"set back to the class default",
         [](TForm& P) {
             // Two kinds of difference on one button: a new caption, and Default returned to
             // False. Leaving False out as a class default would let the ancestor's True come back
             // when the form is read.
             auto* OK = static_cast<TButton*>(P.FindComponent(_D("OK")));
             OK->SetCaption(_D("Close"));
             OK->SetDefault(false);
         },
         "inherited Base: TForm\r\n" + Metrics +
             "  inherited Inner: TPanel\r\n"
             "    inherited OK: TButton\r\n"
             "      Caption = 'Close'\r\n"
             "      Default = False\r\n"
             "    end\r\n"
             "  end\r\n"
             "end\r\n"},
        {"new inside an inherited parent, and changed back to the ancestor's",
         [](TForm& P) {
             // Changed and changed back, so nothing about Cancel may appear in the output: the
             // writer compares present values and does not care whether a setter was called.
             auto* Cancel = static_cast<TButton*>(P.FindComponent(_D("Cancel")));
             Cancel->SetCaption(_D("Stop"));
             Cancel->SetCaption(_D("Cancel"));
             // A component with no counterpart in the ancestor is written with the word object and
             // its full bounds. Its parent Inner is unchanged but still needs an inherited entry
             // to hold it. The tab order is 1 because the OK button has 0 and the label Note takes
             // no place.
             auto* Check = new TCheckBox(&P);
             Check->SetName(_D("Check"));
             Check->SetParent(static_cast<TWinControl*>(P.FindComponent(_D("Inner"))));
             Check->SetBounds(8, 60, 97, 17);
         },
         "inherited Base: TForm\r\n" + Metrics +
             "  inherited Inner: TPanel\r\n"
             "    object Check: TCheckBox\r\n"
             "      Left = 8\r\n      Top = 60\r\n      Width = 97\r\n      Height = 17\r\n"
             "      Caption = 'Check'\r\n"
             "      TabOrder = 1\r\n"
             "    end\r\n"
             "  end\r\n"
             "end\r\n"},
        {"a list emptied, and a non-visual component moved",
         [](TForm& P) {
             // An empty list would normally go unwritten. Here it needs an entry of its own, or
             // the ancestor's One and Two would return on reading.
             static_cast<TListBox*>(P.FindComponent(_D("List")))->Items()->Clear();
             // The timer moves from (8, 150) to (8, 160). Left still equals the ancestor's, so Top
             // is the single entry written.
             P.FindComponent(_D("Tick"))->SetDesignPosition(8, 160);
         },
         "inherited Base: TForm\r\n" + Metrics +
             "  inherited List: TListBox\r\n"
             "    Items.Strings = ()\r\n"
             "  end\r\n"
             "  inherited Tick: TTimer\r\n"
             "    Top = 160\r\n"
             "  end\r\n"
             "end\r\n"},
        {"a later sibling only",
         [](TForm& P) {
             // Top stays 8 and the height 25, so just Left and Width are stored. Inner stands
             // before Cancel in the ancestor but has no difference in it, so it must not get an
             // empty entry.
             static_cast<TButton*>(P.FindComponent(_D("Cancel")))->SetBounds(200, 8, 91, 25);
         },
         "inherited Base: TForm\r\n" + Metrics +
             "  inherited Cancel: TButton\r\n"
             "    Left = 200\r\n    Width = 91\r\n"
             "  end\r\n"
             "end\r\n"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh pair for each case keeps one case's changes out of the next. Both forms are read
        // from the same text, so whatever loading itself adjusts is equal on both sides and cannot
        // show up as a difference.
        TForm Theirs(nullptr), Ours(nullptr);
        ReadComponentFromFormFile(Ancestor, _D("a"), &Theirs);
        ReadComponentFromFormFile(Ancestor, _D("a"), &Ours);
        C.Change(Ours);
        // The component to write comes first and the ancestor second; swapped, the output would
        // describe the change in reverse.
        EXPECT_EQ(ObjectBinaryToText(WriteComponentToBinary(&Ours, &Theirs), _D("d")), C.Expected);
    }
}

// The size a bitmap claims has to be checked against the bytes that are there before memory is set
// aside for it, and the failure has to reach the caller as an ordinary read error.
TEST(FormFileTest, HostilePictureDataFailsTheLoadAsAReadError) {
    // A bitmap claiming 2^31 x 2^31 pixels in a few bytes.
    const char* const Form = R"(object Panel1: TPanel
  object Image1: TImage
    Picture.Data = {
      07544269746D617036000000424D36000000000000003600000028000000FFFFFF7F
      FFFFFF7F01001800000000000000000000000000000000000000000000000000}
  end
end
)";
    try {
        LoadForm(Form);
        // Reached only if loading did not throw. An exception of another class passes the handler
        // below and fails the test as well.
        ADD_FAILURE() << "loaded";
    } catch (const EReadError& E) {
        // Looks for a part of the message, so text that the reader puts around it does not matter.
        // The part also shows that the load failed at the pixel data and not on some earlier fault
        // in the form text.
        EXPECT_NE(StringToUTF8(E.Message()).find("pixel data truncated"), std::string::npos)
            << E.what();
    }
}

TEST(FormFileTest, ItemsWithTextBeyondLatin1SurviveTheRoundTrip) {
    TComboBox Combo(nullptr);
    Combo.SetName(_D("ComboBox1"));
    // Six bytes of UTF-8 make two characters, both above 255, so storing one byte per character
    // would lose them.
    Combo.Items()->Add(UTF8ToString("\xE6\x97\xA5\xE6\x9C\xAC")); // Japanese, in both string widths
    Combo.Items()->Add(_D("It's"));
    TComboBox Copy(nullptr);
    // The binary form goes straight to the reader with no text in between, so the test is about
    // how the strings themselves are stored. That is also why the reader gets no line map.
    const std::string Binary = WriteComponentToBinary(&Combo);
    TReader Reader(Binary, _D("Combo"));
    // An existing component is passed as the root, so the reader fills in Copy and does not create
    // a combo box of its own.
    Reader.ReadRootComponent(&Copy);
    // Compares the lists string by string, so a lost, changed or reordered item fails the test.
    EXPECT_TRUE(Copy.Items()->Equals(*Combo.Items()));
}

} // namespace
