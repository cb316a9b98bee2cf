{ flexvec: joint distributions of FREQ arrays (RAND).

  A FREQ array V of n subscripts holds relative frequencies, one per cell; each subscript
  runs from 1 to its size (_d_V).  _definir binds the cells, _districonj builds the
  cumulative distribution over the cells in storage order (last subscript fastest), and
  _seledistriconj draws a cell from a random stream and returns its subscripts. }
unit flexvec;

{$mode delphi}

interface

uses basetys;

type
  _indice = ^_tindice;
  _tindice = array[1..10] of integer;

  _arreglo = ^_tarreglo;
  _tarreglo = record
    cells: ^real;          { first cell of V }
    dims: integer;         { number of subscripts }
    sizes: _tindice;       { size of each subscript }
    cum: array of real;    { cumulative frequencies, one per cell }
  end;

procedure _hazindice(n: integer; var i: _indice);
procedure _definir(var d: _arreglo; data: pointer; n: integer; sizes: _indice);
procedure _districonj(d: _arreglo);
procedure _seledistriconj(d: _arreglo; stream: integer; i: _indice);

implementation

uses distlib, dlgio;

type
  TRealCells = array[0..MaxInt div 16] of real;

procedure _hazindice(n: integer; var i: _indice);
var
  k: integer;
begin
  if (n < 1) or (n > 10) then
    _error('RAND: a FREQ array has 1 to 10 subscripts');
  new(i);
  for k := 1 to 10 do
    i^[k] := 1;
end;

procedure _definir(var d: _arreglo; data: pointer; n: integer; sizes: _indice);
var
  k: integer;
begin
  if (n < 1) or (n > 10) then
    _error('RAND: a FREQ array has 1 to 10 subscripts');
  new(d);
  d^.cells := data;
  d^.dims := n;
  for k := 1 to n do
  begin
    if sizes^[k] < 1 then
      _error('RAND: subscript size below 1');
    d^.sizes[k] := sizes^[k];
  end;
end;

function cellCount(d: _arreglo): integer;
var
  k: integer;
begin
  result := 1;
  for k := 1 to d^.dims do
    result := result * d^.sizes[k];
end;

procedure _districonj(d: _arreglo);
var
  c, n: integer;
  sum, v: real;
begin
  n := cellCount(d);
  SetLength(d^.cum, n);
  sum := 0;
  for c := 0 to n - 1 do
  begin
    v := TRealCells(pointer(d^.cells)^)[c];
    if v < 0 then
      _error('RAND: negative frequency');
    sum := sum + v;
    d^.cum[c] := sum;
  end;
  if sum <= 0 then
    _error('RAND: all frequencies are zero');
end;

procedure _seledistriconj(d: _arreglo; stream: integer; i: _indice);
var
  n, c, k: integer;
  r: real;
begin
  n := Length(d^.cum);
  if n = 0 then
    _error('RAND: joint distribution not built');
  r := d^.cum[n - 1] * _unif01(stream);
  c := 0;
  while (c < n - 1) and (r >= d^.cum[c]) do
    c := c + 1;
  for k := d^.dims downto 1 do
  begin
    i^[k] := c mod d^.sizes[k] + 1;
    c := c div d^.sizes[k];
  end;
end;

end.
