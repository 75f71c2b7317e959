inherited AboutDialog: TAboutDialog
  Caption = 'About'
  PixelsPerInch = 96
  TextHeight = 13
  inherited OKButton: TButton
    Caption = 'Close'
  end
  object VersionLabel: TLabel
    Left = 8
    Top = 8
    Width = 60
    Height = 13
    Caption = 'Version 1.0'
  end
end
