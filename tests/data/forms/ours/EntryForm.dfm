inherited EntryForm: TEntryForm
  Caption = 'Customer'
  PixelsPerInch = 96
  TextHeight = 13
  inherited TopPanel: TPanel
    inherited NameEdit: TEdit
      Width = 200
    end
    object ActiveCheck: TCheckBox
      Left = 256
      Top = 12
      Width = 57
      Height = 17
      Caption = 'Active'
      TabOrder = 1
    end
  end
  inherited Chart: TDBChart
    Height = 120.500000000000000000
    Title.Text.Strings = (
      'Sales')
  end
end
