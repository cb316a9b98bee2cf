{ graphics: stand-in for the drawing unit that the node units name.  The colour names of
  GRAPH are in basetys, where a model's own names win over them. }
unit graphics;

{$mode delphi}

interface

implementation

end.
