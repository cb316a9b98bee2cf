{ optpane: start-up and the menus of a simulation program.

  The main program calls _inici (or _menu once _bout is set) at its label 2, and runs the
  simulation when _ut is not 'Q' afterwards.  The first call makes the run listing standard
  output, allocates the list statistics (_inieli, exactly once) and sets the first run up
  (_com; clrstat; _init).  It then sets _bout, so that after every run the program prints
  the statistics and comes to _menu, which runs again, shows the experiment data or ends.
  Without a person to answer (see dlgio) the menu ends the program. }
unit optpane;

{$mode delphi}

interface

uses basetys;

procedure _inici;
procedure _menu;
{ The menu during a run: MENU instruction, or an interrupt (Ctrl-C) of an interactive run. }
procedure menu;
{ Called once at start-up, before the listing is opened. }
procedure _verpsos;
{ REPLIC: asks for the number of replications on the first call of a series. }
procedure replic;

implementation

{ pru comes last: its names must not be captured by the system units'.  The system routines
  are written qualified, so that a model's names cannot capture them either. }
uses SysUtils, BaseUnix, dlgio, kernsim, pru;

var
  ListsMade: boolean;

{ The main program opens the listing as '$CON1', the name of the first output window; a
  console program's listing is standard output, so that empty file goes again. }
procedure bindListing;
var
  name: string;
begin
  if not ((TextRec(_ars).Mode = fmOutput) or (TextRec(_ars).Mode = fmInOut)) then
    _tostdout(_ars)
  else if _nomars = '$CON1' then
  begin
    name := _nomars;
    Close(_ars);
    SysUtils.DeleteFile(name);
    _tostdout(_ars);
  end
  else
    _writethrough(_ars);
end;

procedure newRun;
begin
  if not ListsMade then
  begin
    _inieli;
    ListsMade := true;
  end;
  _com;
  clrstat;
  _init;
  _ut := 'R';
end;

procedure _inici;
begin
  if not _prm then
  begin
    _menu;
    System.Exit;
  end;
  bindListing;
  newRun;
  _bout := true;
end;

function answer(const prompt, default: string): char;
var
  s: string;
begin
  s := _ask(prompt, default);
  if s = '' then
    result := ' '
  else
    result := System.UpCase(s[1]);
end;

procedure _menu;
begin
  if _prm then
    bindListing;
  repeat
    case answer('R run again, S statistics, E experiment data, Q quit', 'Q') of
      'R':
        begin
          newRun;
          System.Exit;
        end;
      'S': kernsim.stat;
      'E': _pexp;
      'Q':
        begin
          _ut := 'Q';
          System.Exit;
        end;
    else
      writeln('R, S, E or Q');
    end;
  until false;
end;

procedure menu;
begin
  writeln('Menu at time ', basetys.time: 0: 4);
  repeat
    case answer('C continue, S statistics, T trace on/off, Q quit', 'C') of
      'C': System.Exit;
      'S': kernsim.stat;
      'T':
        begin
          _bt := not _bt;
          writeln('trace ', SysUtils.BoolToStr(_bt, 'on', 'off'));
        end;
      'Q':
        begin
          _quit := true;
          System.Exit;
        end;
    else
      writeln('C, S, T or Q');
    end;
  until false;
end;

{ An interrupt asks for the menu at the next node call instead of killing the run; a
  second one before the menu came ends the program. }
procedure onInterrupt(sig: BaseUnix.cint); cdecl;
begin
  if _bmen then
    BaseUnix.fpExit(130);
  _bmen := true;
end;

procedure _verpsos;
begin
  _ut := ' ';
  _bout := false;
  _quit := false;
  _bmen := false;
  _est := false;
  if _interactive then
    BaseUnix.fpSignal(BaseUnix.SIGINT, BaseUnix.SignalHandler(@onInterrupt));
end;

procedure replic;
var
  n: integer;
begin
  if _rep then
    System.Exit;
  n := SysUtils.StrToIntDef(_ask('Number of replications', '1'), 1);
  if n < 1 then
    n := 1;
  _est := answer('Statistics after each replication (Y/N)', 'N') = 'Y';
  ntrep := n;
  nrep := 1;
  _rep := true;
end;

end.
