object Form1: TGadgetForm
  Left = 0
  Top = 0
  ClientHeight = 300
  ClientWidth = 400
  Font.Height = -11
  PixelsPerInch = 120
  TextHeight = 16
  object Button1: TButton
    Left = 10
    Top = 20
    Width = 94
    Height = 31
  end
end
