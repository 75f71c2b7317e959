unit EntryBase;

interface

uses
  Forms, StdCtrls, ExtCtrls, Controls, Classes;

type
  TEntryBase = class(TForm)
    TopPanel: TPanel;
    NameLabel: TLabel;
    NameEdit: TEdit;
    procedure FormCreate(Sender: TObject);
  end;

implementation

{$R *.dfm}

procedure TEntryBase.FormCreate(Sender: TObject);
begin
end;

end.
