object Form1: TForm1
  Left = 0
  Top = -1
  Width = 300
  Tag = -40000
  HelpContext = 2147483647
  Big = -9223372036854775808
  Ratio = 0.547337048607005300
  Date = 40273.000000000000000000
  Tiny = 1.5E-30
  Huge = -2.5E300
  Scale = 1.5s
  Price = -12.3456c
  Stamp = 45000.25d
  Caption = 'Flocke'#39's Form'
  Hint = ''
  Empty = #0#9#13#10
  Latin = 'Caf'#233' cr'#232'me'
  Wide = #26085#26412#35486
  Pair = #55357#56832
  Long = 
    'abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkl' +
    'mnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwx' +
    'yzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghij' +
    'klmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv' +
    'wxyz'
  Align = alClient
  PopupMenu = Other.Menu1
  Visible = True
  Enabled = False
  Action = nil
  Value = Null
  Anchors = [akLeft, akTop, akRight]
  Style = []
  Bytes = [1, 2, 7]
  Data = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    20FF}
  NoData = {}
  Items = (
    'one'
    2
    alTop
    (
      3
      'four')
    ()
    
      'a long item that does not fit on one line of sixty-four characte' +
      'rs')
  Columns = <
    item
      Width = 10
      Caption = 'First'
    end
    item [3]
      Width = 20
    end
    item
    end>
  NoColumns = <>
  OnClick = Form1Click
  object Panel1: TPanel
    Left = 8
    object Label1: TLabel
      Caption = 'Nested'
    end
  end
  inherited Button1: TButton [2]
    Default = True
  end
  inline Frame1: TFrame1
    object Edit1: TEdit
      Text = 'In a frame'
    end
  end
  object TUnnamed
  end
end
