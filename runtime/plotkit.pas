{ plotkit: GRAPH instructions and the plots of GFUNCTIONs.

  A console program draws a graph as a table: the first point of each graph prints its
  title and the series names, every later point one line with the time and the values in
  the series' formats.  Points of one graph at the same time are printed once. }
unit plotkit;

{$mode delphi}

interface

uses basetys;

const
  { Largest number of series of one GRAPH instruction. }
  _maxseries = 20;

type
  { One GRAPH instruction; the generated code refills it at every execution inside
    "with _Grafico[g] do", so its field names must stay exactly these. }
  _TGrafico = record
    _tmig, _tmag: real;
    _x, _minv, _maxv: array[1.._maxseries] of real;
    _fgr1, _fgr2, colv: array[1.._maxseries] of integer;
    _nomv: array[1.._maxseries] of string;
    _tg: char;
    nv, col: integer;
    _titul: string;
    procedure _graph;
  end;

var
  _Grafico: array[1..100] of _TGrafico;
  _maxGraphics: integer;

{ Called by _init: every graph starts again with its heading. }
procedure CreaGraficos;
procedure _intigraf(ax: _tpx; ay: _tpy; n, k, cls: integer; const name: string);
procedure _intigrafa(ax: _tpxa; ay: _tpy; n, k, cls: integer; const name: string);

implementation

uses SysUtils;

type
  TPlotState = record
    started: boolean;
    lastTime: real;
  end;

var
  Plots: array[1..100] of TPlotState;

procedure CreaGraficos;
var
  g: integer;
begin
  for g := 1 to 100 do
    Plots[g].started := false;
end;

function graphIndex(const gr: _TGrafico): integer;
begin
  result := (PtrUInt(@gr) - PtrUInt(@_Grafico[1])) div SizeOf(_TGrafico) + 1;
end;

function seriesText(v: real; w, d: integer): string;
begin
  if w <= 0 then
    w := 10;
  result := Format('%*.*f', [w, d, v]);
end;

function colWidth(w: integer): integer;
begin
  if w < 10 then
    result := 10
  else
    result := w;
end;

procedure _TGrafico._graph;
var
  g, s, first: integer;
begin
  g := graphIndex(self);
  if (nv < 1) or (nv > _maxseries) then
    exit;
  { With a TIME axis series 1 is the clock itself. }
  if _tg = 'T' then
    first := 2
  else
    first := 1;
  if not Plots[g].started then
  begin
    Plots[g].started := true;
    writeln('GRAPH ', g, ': ', _titul);
    write('  ', 'TIME': 12);
    for s := first to nv do
      write(' ', _nomv[s]: colWidth(_fgr1[s]));
    writeln;
  end
  else if Plots[g].lastTime = basetys.time then
    exit;
  Plots[g].lastTime := basetys.time;
  write('  ', basetys.time: 12: 4);
  for s := first to nv do
    write(' ', seriesText(_x[s], colWidth(_fgr1[s]), _fgr2[s]));
  writeln;
end;

const
  ClassNames: array[1..5] of string = ('POLYG', 'SPLINE', 'STAIR', 'DISC', 'FREQ');

function className(cls: integer): string;
begin
  if (cls >= 1) and (cls <= 5) then
    result := ClassNames[cls]
  else
    result := '?';
end;

procedure _intigraf(ax: _tpx; ay: _tpy; n, k, cls: integer; const name: string);
var
  i: integer;
begin
  writeln('FUNCTION ', name, ' (', className(cls), ')');
  for i := 1 to n do
    writeln('  ', ax^[i]: 14: 4, ' ', ay^[i]: 14: 4);
end;

procedure _intigrafa(ax: _tpxa; ay: _tpy; n, k, cls: integer; const name: string);
var
  i: integer;
begin
  writeln('FUNCTION ', name, ' (', className(cls), ')');
  for i := 1 to n do
    writeln('  ', ax^[i]: 14, ' ', ay^[i]: 14: 4);
end;

end.
