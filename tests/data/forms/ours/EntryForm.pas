unit EntryForm;

interface

uses
  EntryBase, StdCtrls, Classes;

type
  TEntryForm = class(TEntryBase)
    ActiveCheck: TCheckBox;
  end;

implementation

{$R *.dfm}

end.
