inherited OrphanForm: TOrphanForm
  Caption = 'Orphan'
  PixelsPerInch = 96
  TextHeight = 13
  inherited OKButton: TButton
    Caption = 'Go'
  end
end
