// Short form files, one for each of the standard controls that real forms use
// besides the basic ones: each entry as the writer writes it, so that reading
// one and writing it back must give the same text.
#pragma once

#include <string>
#include <vector>

// Pairs control class names with the form-file text of one component each, and builds the complete
// text of a form around such an entry. A caller goes through the table, passes an Entry to
// FormWith and gets one string with the form's header, the entry and the closing end. Everything
// here is plain text: nothing is parsed and no component is created, so a mistake in a literal
// shows only when a reader or a comparison meets it. Spaces, property order and line ends in the
// literals are therefore data, not layout.
struct TControlEntry {
    // The same class name as in the first line of Entry, after "object C: ". The two are separate
    // literals that nothing compares here, so change them together.
    const char* ClassName;
    // Starts with the two spaces of its first line and ends with the line break after its own end,
    // because FormWith adds nothing between the entry and what surrounds it. Both members point to
    // string literals, so copying an element copies two pointers and nothing has to be freed.
    const char* Entry; // the entry of a component named C, indented as inside a form
};

// The function is inline, so all source files that include this header share one table, and its
// reference stays valid until static objects are destroyed at exit.
inline const std::vector<TControlEntry>& StandardControlEntries() {
    // Built once, on the first call, so it is ready even for a caller that runs during static
    // initialization. Property order is not alphabetical: TBitBtn has Kind after TabOrder. Nested
    // objects follow their parent's properties, so ActivePage = Second names a sheet that appears
    // only further down. Some values depend on each other: in TToolBar the separator starts at 30,
    // one ButtonWidth along, and is 8 wide, which puts ToolButton2 at 38.
    static const std::vector<TControlEntry> Entries = {
        {"TMemo", R"(  object C: TMemo
    Left = 8
    Top = 8
    Width = 100
    Height = 50
    Alignment = taRightJustify
    Lines.Strings = (
      'one'
      'two')
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 0
    WordWrap = False
  end
)"},
        {"TPageControl", R"(  object C: TPageControl
    Left = 8
    Top = 8
    Width = 200
    Height = 100
    ActivePage = Second
    TabOrder = 0
    TabPosition = tpBottom
    object First: TTabSheet
      Caption = 'First'
      ImageName = 'page'
    end
    object Second: TTabSheet
      Caption = 'Second'
      ImageIndex = 1
      TabVisible = False
    end
  end
)"},
        {"TSplitter", R"(  object C: TSplitter
    Left = 0
    Top = 0
    Width = 5
    Height = 300
    Cursor = crSizeWE
    AutoSnap = False
    Beveled = True
    MinSize = 10
    ResizeStyle = rsUpdate
  end
)"},
        {"TRadioGroup", R"(  object C: TRadioGroup
    Left = 8
    Top = 8
    Width = 100
    Height = 80
    Caption = 'Choose'
    Columns = 2
    ItemIndex = 2
    Items.Strings = (
      'A'
      'B'
      'C')
    TabOrder = 0
  end
)"},
        {"TBevel", R"(  object C: TBevel
    Left = 4
    Top = 4
    Width = 50
    Height = 20
    Shape = bsTopLine
    Style = bsRaised
  end
)"},
        {"TStaticText", R"(  object C: TStaticText
    Left = 8
    Top = 8
    Width = 40
    Height = 17
    AutoSize = False
    BorderStyle = sbsSunken
    Caption = 'Static'
    TabOrder = 0
  end
)"},
        {"TSpeedButton", R"(  object C: TSpeedButton
    Left = 8
    Top = 8
    Width = 23
    Height = 22
    AllowAllUp = True
    GroupIndex = 1
    Down = True
    Caption = 'S'
    Flat = True
    Layout = blGlyphTop
  end
)"},
        {"TBitBtn", R"(  object C: TBitBtn
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Cancel = True
    ModalResult = 2
    TabOrder = 0
    Kind = bkCancel
    NumGlyphs = 2
  end
)"},
        {"TUpDown", R"(  object C: TUpDown
    Left = 8
    Top = 8
    Width = 16
    Height = 21
    Increment = 5
    Max = 5000
    Min = -10
    Orientation = udHorizontal
    Position = 1500
    TabOrder = 0
    Thousands = False
    Wrap = True
  end
)"},
        {"TProgressBar", R"(  object C: TProgressBar
    Left = 8
    Top = 8
    Width = 100
    Height = 17
    Max = 50
    Position = 40
    Smooth = True
    Step = 5
    TabOrder = 0
  end
)"},
        {"TTrackBar", R"(  object C: TTrackBar
    Left = 8
    Top = 8
    Width = 100
    Height = 30
    Frequency = 5
    Max = 20
    Orientation = trVertical
    Position = 15
    TabOrder = 0
    TickMarks = tmBoth
  end
)"},
        {"TStatusBar", R"(  object C: TStatusBar
    Left = 0
    Top = 281
    Width = 400
    Height = 19
    AutoHint = True
    Panels = <
      item
        Text = 'Ready'
        Width = 100
      end
      item
        Alignment = taCenter
        Bevel = pbRaised
      end>
    SimpleText = 'simple'
    SizeGrip = False
  end
)"},
        {"TToolBar", R"(  object C: TToolBar
    Left = 0
    Top = 0
    Width = 400
    Height = 29
    ButtonWidth = 30
    Caption = 'Tools'
    EdgeInner = esNone
    ShowCaptions = True
    TabOrder = 0
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
      Caption = 'One'
      ImageIndex = 2
      ImageName = 'one'
    end
    object Sep: TToolButton
      Left = 30
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object ToolButton2: TToolButton
      Left = 38
      Top = 0
      Caption = 'Two'
      Grouped = True
      Style = tbsCheck
      Wrap = True
    end
  end
)"},
        {"TListView", R"(  object C: TListView
    Left = 8
    Top = 8
    Width = 150
    Height = 40
    Columns = <
      item
        Caption = 'Name'
        Width = 80
      end
      item
        Alignment = taRightJustify
        Caption = 'Size'
        Width = -2
      end>
    GridLines = True
    ReadOnly = True
    RowSelect = True
    TabOrder = 0
    ViewStyle = vsReport
  end
)"},
        {"TTreeView", R"(  object C: TTreeView
    Left = 8
    Top = 8
    Width = 60
    Height = 40
    Indent = 12
    ShowRoot = False
    TabOrder = 0
  end
)"},
        {"TStringGrid", R"(  object C: TStringGrid
    Left = 8
    Top = 8
    Width = 100
    Height = 40
    ColCount = 3
    DefaultRowHeight = 18
    FixedCols = 0
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goEditing]
    RowCount = 2
    ScrollBars = ssNone
    TabOrder = 0
  end
)"},
        {"TCheckListBox", R"(  object C: TCheckListBox
    Left = 8
    Top = 8
    Width = 60
    Height = 40
    AllowGrayed = True
    ItemHeight = 17
    Items.Strings = (
      'x'
      'y')
    TabOrder = 0
  end
)"},
        {"TMaskEdit", R"(  object C: TMaskEdit
    Left = 8
    Top = 8
    Width = 60
    Height = 21
    TabOrder = 0
    Text = '12'
    EditMask = '00/00;1;_'
  end
)"},
        {"TMainMenu", R"(  object C: TMainMenu
    Left = 300
    Top = 40
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open'
        ShortCut = 16463
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        Enabled = False
        Hint = 'Leave'
      end
    end
  end
)"},
        {"TPopupMenu", R"(  object C: TPopupMenu
    Alignment = paRight
    AutoPopup = False
    Left = 340
    Top = 40
    object Copy1: TMenuItem
      AutoCheck = True
      Caption = 'Copy'
      Checked = True
      GroupIndex = 1
      RadioItem = True
    end
  end
)"},
        {"TTimer", R"(  object C: TTimer
    Enabled = False
    Interval = 250
    Left = 300
    Top = 80
  end
)"},
        {"TActionList", R"(  object C: TActionList
    Left = 340
    Top = 80
    object Action1: TAction
      Category = 'File'
      AutoCheck = True
      Caption = '&Open'
      Hint = 'Open a file'
      ImageIndex = 3
      ImageName = 'open'
      ShortCut = 16463
      Visible = False
    end
  end
)"},
        {"TImageList", R"(  object C: TImageList
    BkColor = clWhite
    Height = 24
    Masked = False
    Width = 24
    Left = 300
    Top = 120
  end
)"},
    };
    // Hands out the table itself, not a copy. It is const and never grows, so a caller may keep
    // the address of an element.
    return Entries;
}

// A form of 400 x 300 at 96 pixels per inch holding Entry, as the writer writes it.
inline std::string FormWith(const std::string& Entry) {
    // The adjacent literals are joined at compile time, then Entry and the form's own end are
    // appended. Without a line break at its end, an entry would run into that last line as
    // "endend"; an empty Entry gives a form with no components. The client size matches entries
    // that fill an edge: the TStatusBar at Top 281 with Height 19 ends at 300 and is 400 wide.
    return "object Form1: TForm\n  Left = 0\n  Top = 0\n  ClientHeight = 300\n"
           "  ClientWidth = 400\n  Color = clBtnFace\n  Font.Charset = DEFAULT_CHARSET\n"
           "  Font.Color = clWindowText\n  Font.Height = -11\n  Font.Name = 'MS Sans Serif'\n"
           "  Font.Style = []\n  PixelsPerInch = 96\n  TextHeight = 13\n" +
           Entry + "end\n";
}
