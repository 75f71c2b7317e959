object ReportForm: TReportForm
  Left = 0
  Top = 0
  Caption = 'Report'
  ClientHeight = 300
  ClientWidth = 400
  Color = clAppWorkSpace
  PixelsPerInch = 96
  TextHeight = 13
  object QuickRep1: TQuickRep
    Left = 8
    Top = 8
    Width = 380.000000000000000000
    Height = 1000.000000000000000000
    Frame.Color = clBlack
    Page.Values = (
      100.000000000000000000
      2970.000000000000000000)
    Units = MM
    object TitleBand1: TQRBand
      Left = 10
      Top = 10
      Width = 360
      Color = clMoneyGreen
      BandType = rbTitle
      Size.Values = (
        52.916666666666670000
        952.500000000000000000)
    end
  end
end
