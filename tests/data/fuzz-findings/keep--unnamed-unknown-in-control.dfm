object Form1: TGadgetForm
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 100
    Height = 50
    object TGadget
      Tag = 1
    end
    object Button1: TButton
      Left = 1
    end
  end
  object Button2: TButton
    Left = 2
  end
end
