{ chartwin: the graph windows of the main program.  A console program draws its graphs
  as tables on standard output (plotkit).  The main program closes them after every run of
  a series of replications and at its end, so this is also where a finished run is kept
  for the summary across replications. }
unit chartwin;

{$mode delphi}

interface

procedure CerrarGraficos;

implementation

uses simreport;

procedure CerrarGraficos;
begin
  _replicationended;
  Flush(Output);
end;

end.
