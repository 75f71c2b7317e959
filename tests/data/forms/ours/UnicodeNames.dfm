object OrderForm: TOrderForm
  Left = 0
  Top = 0
  Caption = 'Заказ'
  ClientHeight = 180
  ClientWidth = 320
  Color = clCream
  Font.Charset = RUSSIAN_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Надпись: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    Caption = 'Количество'
    Color = clSkyBlue
    Font.Charset = GB2312_CHARSET
    Font.Color = clWebDarkSlateGray
    Font.Height = -11
    Font.Name = 'SimSun'
    Font.Style = []
    ParentColor = False
    ParentFont = False
  end
  object 数量: TEdit
    Left = 8
    Top = 28
    Width = 121
    Height = 21
    Color = clInfoBk
    Font.Charset = HANGEUL_CHARSET
    Font.Color = clHotLight
    Font.Height = -11
    Font.Name = 'Gulim'
    Font.Style = []
    ParentFont = False
    TabOrder = 0
    Text = '1'
  end
  object Отмена: TButton
    Left = 237
    Top = 147
    Width = 75
    Height = 25
    Anchors = [akRight, akBottom]
    Caption = 'Отмена'
    Cursor = crHandPoint
    TabOrder = 1
  end
  object Grid: TStringGrid
    Left = 8
    Top = 56
    Width = 200
    Height = 80
    Color = clWebAliceBlue
    Options = [goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goFixedRowDefAlign]
    TabOrder = 2
  end
  object Panel1: TPanel
    Left = 216
    Top = 56
    Width = 96
    Height = 80
    Color = clGradientActiveCaption
    Cursor = crSize
    TabOrder = 3
  end
end
