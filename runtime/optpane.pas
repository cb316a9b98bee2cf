{ optpane: start-up, the menus and the command line of a simulation program.

  The main program calls _inici (or _menu once _bout is set) at its label 2, and runs the
  simulation when _ut is not 'Q' afterwards.  The first call makes the run listing standard
  output, allocates the list statistics (_inieli, exactly once) and sets the first run up
  (_com; clrstat; _init).  It then sets _bout, so that after every run the program prints
  the statistics and comes to _menu, which runs again, shows the statistics or the
  experiment data, or ends.

  With a person at a terminal (see dlgio) the program first offers a short menu: run, the
  number of replications, trace on or off, quit.  Without one it is a batch run: all
  replications, the report, and the end.

  Command line (other arguments are left to the experiment driver):
    -r N, --replications N   run N replications (REPLIC then asks nothing)
    --seed N                 seeds of the ten random streams derived from N
    --trace                  trace every run
    -h, --help               this text }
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
uses SysUtils, BaseUnix, dlgio, distlib, kernsim, simreport, pru;

var
  ListsMade: boolean;
  Replications: integer;   { asked for on the command line or in the menu, 0: not asked }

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
    System.Close(_ars);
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

{ A series of replications: as many as asked for, else one, unless the model's REPLIC asks. }
procedure newSeries;
begin
  _newseries;
  if Replications > 0 then
  begin
    _rep := true;
    ntrep := Replications;
    nrep := 0;   { _init counts the first replication }
  end
  else
  begin
    _rep := false;
    ntrep := 1;
    nrep := 1;
  end;
  newRun;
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

function onOff(b: boolean): string;
begin
  result := SysUtils.BoolToStr(b, 'on', 'off');
end;

procedure askReplications;
var
  n, shown: integer;
begin
  shown := Replications;
  if shown = 0 then
    shown := 1;
  n := SysUtils.StrToIntDef(_ask('Number of replications', SysUtils.IntToStr(shown)), -1);
  if n >= 1 then
    Replications := n
  else
    writeln('a whole number from 1 up');
end;

{ The menu before the first run; false when the choice is to quit. }
function startMenu: boolean;
var
  shown: integer;
begin
  repeat
    shown := Replications;
    if shown = 0 then
      shown := 1;
    case answer('R run, N number of replications (' + SysUtils.IntToStr(shown) + '), T trace ('
      + onOff(_tracewanted) + '), Q quit', 'R') of
      'R': System.Exit(true);
      'N': askReplications;
      'T': _tracewanted := not _tracewanted;
      'Q': System.Exit(false);
    else
      writeln('R, N, T or Q');
    end;
  until false;
end;

procedure _inici;
begin
  if not _prm then
  begin
    _menu;
    System.Exit;
  end;
  bindListing;
  if _interactive and not startMenu then
  begin
    _ut := 'Q';
    System.Exit;
  end;
  newSeries;
  _bout := true;
end;

procedure _menu;
begin
  if _prm then
    bindListing;
  { A batch run ends after its series. }
  if not _interactive then
  begin
    _ut := 'Q';
    System.Exit;
  end;
  repeat
    case answer('R run again, S statistics, E experiment data, Q quit', 'Q') of
      'R':
        begin
          newSeries;
          System.Exit;
        end;
      'S': _showstatistics;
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
      'S': _statistics;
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

procedure usage;
begin
  writeln('usage: ', SysUtils.ExtractFileName(System.ParamStr(0)), ' [-r N | --replications N] [--seed N] [--trace]');
  writeln('  -r, --replications N   run N replications');
  writeln('  --seed N               derive the seeds of the ten random streams from N');
  writeln('  --trace                trace the runs');
  writeln('Without a terminal on standard input the program runs in batch: all replications,');
  writeln('then the report on standard output, in ', SysUtils.ExtractFileName(System.ParamStr(0)),
    '.rep and as CSV in ', SysUtils.ExtractFileName(System.ParamStr(0)), '.csv.');
end;

procedure badOption(const msg: string);
begin
  System.Flush(Output);
  writeln(ErrOutput, SysUtils.ExtractFileName(System.ParamStr(0)), ': ', msg, ' (--help lists the options)');
  System.Halt(2);
end;

{ The value of option i: the rest of "--name=value" or the next argument. }
function optionValue(var i: integer; const arg, name: string): string;
begin
  if System.Pos('=', arg) > 0 then
    result := System.Copy(arg, System.Pos('=', arg) + 1, System.Length(arg))
  else
  begin
    i := i + 1;
    if i > ParamCount then
      badOption(name + ' needs a value');
    result := System.ParamStr(i);
  end;
end;

procedure readOptions;
var
  i: integer;
  arg, name, v: string;
  n: int64;
begin
  i := 1;
  while i <= ParamCount do
  begin
    arg := System.ParamStr(i);
    name := arg;
    if System.Pos('=', name) > 0 then
      name := System.Copy(name, 1, System.Pos('=', name) - 1);
    if (name = '-r') or (name = '--replications') then
    begin
      v := optionValue(i, arg, name);
      n := SysUtils.StrToInt64Def(v, -1);
      if (n < 1) or (n > 1000000) then
        badOption('the number of replications must be a whole number from 1 to 1000000, not "' + v + '"');
      Replications := n;
    end
    else if name = '--seed' then
    begin
      v := optionValue(i, arg, name);
      if not SysUtils.TryStrToInt64(v, n) then
        badOption('the seed must be a whole number, not "' + v + '"');
      _seedstreams(n);
    end
    else if name = '--trace' then
      _tracewanted := true
    else if (name = '-h') or (name = '--help') then
    begin
      usage;
      System.Halt(0);
    end
    else if (System.Length(arg) > 1) and (arg[1] = '-') then
      badOption('unknown option "' + arg + '"');
    i := i + 1;
  end;
end;

procedure _verpsos;
begin
  readOptions;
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
