object Form1: TFörm
  Tag = 1
end
