unit AboutDialog;

interface

uses
  BaseDialog, StdCtrls, Classes;

type
  TAboutDialog = class(TBaseDialog)
    VersionLabel: TLabel;
  end;

implementation

{$R *.dfm}

end.
