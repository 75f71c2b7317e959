object f
  object e
    Top = 1
    Top = 3
  end
end
