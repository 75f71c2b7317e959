unit BaseDialog;

interface

uses
  Forms, StdCtrls, Controls, Classes;

type
  TBaseDialog = class(TForm)
    OKButton: TButton;
    CancelButton: TButton;
  end;

implementation

{$R *.dfm}

end.
