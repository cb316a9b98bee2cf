{ chartwin: the graph windows of the main program.  A console program draws its graphs
  as tables on standard output (plotkit); closing them only makes sure all of it is out. }
unit chartwin;

{$mode delphi}

interface

procedure CerrarGraficos;

implementation

procedure CerrarGraficos;
begin
  Flush(Output);
end;

end.
