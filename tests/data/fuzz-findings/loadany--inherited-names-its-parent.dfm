object F: TForm
  object P: TPanel_CHA  inherited P: TPalel
    end
  end
end
