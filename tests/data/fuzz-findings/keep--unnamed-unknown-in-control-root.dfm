object Panel1: TPanel
  Width = 100
  object TGadget
    Tag = 1
  end
end
