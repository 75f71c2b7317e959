object MainForm: TMainForm
  Left = 0
  Top = 0
  Caption = 'Главное окно'
  ClientHeight = 120
  ClientWidth = 240
  Color = clBtnFace
  Font.Charset = RUSSIAN_CHARSET
  Font.Color = clMenuText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 44
    Height = 13
    Caption = 'Привет'
  end
  object Button1: TButton
    Left = 8
    Top = 32
    Width = 75
    Height = 25
    Caption = 'Выход'
    TabOrder = 0
  end
end
