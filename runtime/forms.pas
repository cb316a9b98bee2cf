{ forms: stand-in for the window framework unit that the main program names.  A console
  simulation program has no forms. }
unit forms;

{$mode delphi}

interface

implementation

end.
