object Form1: TGadgetForm
  object PopupMenu1: TPopupMenu
    Left = 8
    Top = 8
    inherited Item1: TMenuItem
      Caption = 'A'
      object Item2: TMenuItem
        Caption = 'B'
      end
    end
    object Item3: TMenuItem
      Caption = 'C'
    end
  end
end
