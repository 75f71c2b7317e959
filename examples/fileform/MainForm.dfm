object MainForm: TMainForm
  Left = 200
  Top = 120
  Caption = 'Read from a form file'
  ClientHeight = 160
  ClientWidth = 320
  Font.Charset = ANSI_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poDesigned
  Scaled = False
  PixelsPerInch = 96
  TextHeight = 13
  object Title: TLabel
    Left = 12
    Top = 10
    Width = 200
    Height = 17
    AutoSize = False
    Caption = 'Its font keeps its size'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Options: TGroupBox
    Left = 12
    Top = 36
    Width = 180
    Height = 80
    Caption = 'Options'
    TabOrder = 0
    object Remember: TCheckBox
      Left = 12
      Top = 24
      Width = 150
      Height = 17
      Caption = 'Remember me'
      TabOrder = 0
    end
  end
  object Ok: TButton
    Left = 228
    Top = 124
    Width = 80
    Height = 25
    Caption = 'OK'
    TabOrder = 1
  end
  object Scalvane1: TScalvane
    FormPos = rpMiddleCenter
    FormMinWidth = 200
    FormMinHeight = 120
    NoResizeFntCtl = 'Title'
    OnExitResize = Scalvane1ExitResize
    Left = 280
    Top = 8
    DesignFrmW = 320
    DesignFrmH = 160
    DesignDpiW = 96
    DesignDpiH = 96
  end
end
