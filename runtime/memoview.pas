{ memoview: output windows of the node units.  Output goes to standard output; the unit
  exists so that the node units' uses clause is satisfied. }
unit memoview;

{$mode delphi}

interface

implementation

end.
