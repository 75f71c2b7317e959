object Panel1: TPanel
  Width = 100
  object TGadget
    Tag = 1
  end
  object Panel2: TPanel
    Width = 50
    object TGadget
      Tag = 2
    end
  end
end
