inherited EntryFormLater: TEntryFormLater
  Caption = 'Supplier'
  PixelsPerInch = 96
  TextHeight = 13
  inherited TopPanel: TPanel
    inherited ActiveCheck: TCheckBox
      Checked = True
      State = cbChecked
    end
  end
end
