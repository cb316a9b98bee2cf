{ The kernel's primitives on a hand-written pru: the future event list (order, priority,
  blocking, removal, reset by _com), the message lists and their statistics, copies,
  moves, sorting, synchronisation groups, frequency tables and the integrators.  The pru
  declares names such as HIGH, EXIT and FORMAT that must not capture the kernel's own.
  With the argument "unimpl" it calls a routine the runtime lacks instead, with "past" it
  schedules an event before the present time. }
program kern_test;

{$mode delphi}

uses basetys, pru, kernsim, dlgio, plotkit, flexvec;

var
  failures: integer = 0;
  serial: integer = 0;

procedure check(ok: boolean; const what: string);
begin
  if ok then
    writeln('ok   ', what)
  else
  begin
    writeln('FAIL ', what);
    failures := failures + 1;
  end;
end;

function near(a, b, tol: real): boolean;
begin
  result := abs(a - b) <= tol;
end;

function newMsg(aprio: real; const atag: string): _pl;
var
  b: pointer;
begin
  gt := basetys.time; use := 1; et := basetys.time; xt := -1;
  PRIO := aprio;
  TAG := atag;
  b := nil;
  _newr(3, b);
  new(result);
  result^.r := 3;
  result^.b := b;
  result^.pas := nil;
  serial := serial + 1;
  result^.number := serial;
  result^.nor := 'TEST';
end;

function prioOf(m: _pl): real;
begin
  _uprv(m^.r, m^.b);
  result := PRIO;
end;

function listText(l: integer): string;
var
  q: _pl;
  s: string;
begin
  result := '';
  q := _fl[l];
  while q <> nil do
  begin
    str(q^.number, s);
    result := result + s + ' ';
    q := q^.p;
  end;
end;

procedure eventOrder;
var
  order: string;
  s: string;
  k: integer;
begin
  _com;
  _afel(1, 1, 0, false, 5);
  _afel(2, 1, 0, false, 3);
  _afel(1, 2, 0, false, 3, 7);
  _afel(2, 2, 0, false, 3);
  order := '';
  for k := 1 to 4 do
  begin
    _exfel;
    str(_n * 10 + iev, s);
    order := order + s + '@';
    str(basetys.time: 0: 0, s);
    order := order + s + ' ';
  end;
  check(order = '12@3 21@3 22@3 11@5 ', 'events by time, priority first, then FIFO: ' + order);

  _afel(2, 1, 0, false, 6);
  _afel(1, 1, 0, false, 7);
  block(2, blck[2]);
  _afel(2, 2, 0, blck[2], 6.5);
  _exfel;
  check((_n = 1) and (basetys.time = 7), 'blocked events are skipped');
  deblock(2, blck[2]);
  _exfel;
  check((_n = 2) and (iev = 1) and (basetys.time = 7),
    'DEBLOCK makes them eligible again; one that fell due while blocked runs now, at 7');
  _exfel;
  check((_n = 2) and (iev = 2) and (basetys.time = 7), 'overdue events keep their order; the clock stays');
  block(1, blck[1]);
  _afel(1, 3, 0, blck[1], 7.5);
  blck[1] := false;  { what clrstat does to the flag of every node }
  _exfel;
  check((_n = 1) and (iev = 3) and (basetys.time = 7.5), 'clearing the node flags releases their events');

  _afel(1, 1, 0, false, 8);
  _afel(1, 2, 0, false, 9);
  _afel(2, 1, 0, false, 9);
  extfel(1, 9, 0, 0);
  extfel(2, -1, 0, 0);
  _exfel;
  check((_n = 1) and (iev = 1) and (basetys.time = 8) and voidfel,
    'EXTFEL removes the event at a time, or all events of a node');

  tsim := 100;
  _es := false;
  _exfel;
  check((_n = 1) and (iev = 0) and (basetys.time = 100) and _es,
    'an empty event list ends the run at TSIM');
  check(_nevents = 9, 'the events taken off the list are counted, removed ones are not');

  _afel(1, 1, 0, false, 150);
  _exfel;
  check((basetys.time = 150) and (_nevents = 9),
    'the event past TSIM, which the main program puts back, is not counted');

  _afel(1, 1, 0, false, 160);
  _com;
  check(voidfel, '_com empties the event list');
  check(_nevents = 9, 'the event count runs on across runs');
end;

procedure lists;
var
  m1, m2, m3, c: _pl;
begin
  _com;
  clrstat;
  _init;
  m1 := newMsg(1, 'a');
  m2 := newMsg(2, 'b');
  m3 := newMsg(3, 'c');
  _swt := true;
  _agr(1, m1, 'l');
  _agr(1, m2, 'l');
  _agr(1, m3, 'f');
  check((listText(1) = '3 1 2 ') and (_ll[1] = m2) and not _swt,
    '_agr appends and prepends, and asks for another pass: ' + listText(1));
  check((_l^[1] = 3) and (_en^[1] = 3) and (_lm^[1] = 3), 'length, entries, maximum');

  basetys.time := 10;
  _extr(m1, 1);
  check((listText(1) = '3 2 ') and (_l^[1] = 2) and (_tpp^[1] = 10) and (_mtp^[1] = 10),
    'taking out a middle message keeps the stay statistics');
  basetys.time := 20;
  _extr(m2, 1);
  check((listText(1) = '3 ') and (_ll[1] = m3) and (_tpp^[1] = 15),
    'taking out the last message moves the tail');
  { 3 messages for 10 time units, 2 for 10 more: mean length 2.5. }
  check(near(_lp^[1], 2.5, 1e-9) and near(_de^[1], 0.5, 1e-9), 'mean length and its deviation');

  _agr(1, m1, 'l');
  _agr(1, m2, 'l');
  O_PRIO := 99;
  O_TAG := 'kept';
  _copy(m1, 2, 'A', _ll[2]);
  c := _fl[2];
  check((c <> nil) and (c <> m1) and (c^.b <> m1^.b) and (prioOf(c) = 1) and (TAG = 'a'),
    '_copy makes a message of its own with the same fields');
  check((O_PRIO = 99) and (O_TAG = 'kept'), '_copy keeps the O_ fields');
  TAG := 'changed';
  _upvr(m1^.r, m1^.b);
  _uprv(c^.r, c^.b);
  check(TAG = 'a', 'the copy does not share its string field');

  _tran(true, 1, 2, 'B', m3, _fl[2]);
  check((listText(1) = '1 2 ') and (listText(2) = '3 1 '), '_tran moves before a message');
  _tran(true, 1, 2, 'A', m2, _fl[2]);
  check((listText(1) = '1 ') and (listText(2) = '3 2 1 '), '_tran moves after a message');
  _inter(2, newMsg(2, 'b'), _fl[2], _fl[2]^.p);
  check(listText(2) = '3 4 2 1 ', '_inter inserts between two messages');

  _sort(2, PRIO, O_PRIO, 'A');
  check(listText(2) = '1 4 2 3 ', 'SORT ascending on a REAL field keeps equal keys in order');
  _sort(2, PRIO, O_PRIO, 'D');
  check((listText(2) = '3 4 2 1 ') and (_ll[2]^.number = 1), 'SORT descending');
  _sort(2, TAG, O_TAG, 'A');
  check(listText(2) = '1 4 2 3 ', 'SORT on a STRING field');

  check(_[2] = 0, 'MINL: list 2 was empty after the clear');
  clrstat;
  _extr(_fl[2], 2);
  _agr(2, newMsg(5, 'e'), 'l');
  check((_[2] = 3) and (_lm^[2] = 4) and (_en^[2] = 1),
    'after CLRSTAT the shortest and longest lengths start from the current one');
end;

{ A new run (_com; clrstat; _init) starts the stay statistics afresh even when ACT
  reaches the kernel before any list operation does. }
procedure newRun;
var
  m: _pl;
begin
  _com;
  clrstat;
  _init;
  m := newMsg(1, 'm');
  _agr(1, m, 'l');
  basetys.time := 4;
  _extr(m, 1);
  _com;
  clrstat;
  _init;
  _afel(1, 1, 0, false, 1);
  m := newMsg(1, 'n');
  _agr(1, m, 'l');
  basetys.time := 6;
  _extr(m, 1);
  check((_tpp^[1] = 6) and (_en^[1] = 1) and (_lm^[1] = 1), 'a new run starts the list statistics afresh');
end;

procedure groups;
var
  m: _pl;
  q: _psync;
  nums: string;
  s: string;
begin
  _init;
  _agr(3, newMsg(1, 'x'), 'l');
  _agr(3, newMsg(2, 'y'), 'l');
  _agr(3, newMsg(3, 'x'), 'l');
  _agr(3, newMsg(4, 'x'), 'l');
  _pu := _fl[3];
  _sinc(maxint, 1);
  nums := '';
  q := _fs;
  while q <> nil do
  begin
    str(prioOf(q^.p1): 0: 0, s);
    nums := nums + s + ' ';
    q := q^.p2;
  end;
  check((_ks = 3) and (nums = '1 3 4 '), '_sinc ALL finds the group with equal TAG: ' + nums);
  _sinc(2, 1);
  check((_ks = 2) and (_fs <> nil) and (_fs^.p2^.p2 = nil), '_sinc of 2 stops at 2');
  _sinc(5, 1);
  check((_ks = 3) and (_fs = nil), 'a group too small is not handed out');

  m := _fl[3]^.p;
  _uprv(m^.r, m^.b);
  xt := 42;
  _upvr(m^.r, m^.b);
  basetys.time := 42;
  _exlx(m, 3);
  check(prioOf(m) = 2, '_exlx finds the message whose stay ends now');
end;

{ A release held by BLOCK runs after DEBLOCK, later than it was due: _exlx must find the
  message whose stay ended then. }
procedure heldRelease;
var
  m: _pl;
begin
  _com;
  m := newMsg(7, 'held');
  _agr(3, m, 'l');
  _uprv(m^.r, m^.b);
  xt := 5;
  _upvr(m^.r, m^.b);
  block(1, blck[1]);
  _afel(1, 1, 0, blck[1], 5);
  _afel(2, 1, 0, false, 8);
  _exfel;
  deblock(1, blck[1]);
  _exfel;
  m := nil;
  _exlx(m, 3);
  check((_n = 1) and (basetys.time = 8) and (m <> nil) and (prioOf(m) = 7),
    'a release held by BLOCK finds the message whose stay ended when it was due');
  _extr(m, 3);
end;

procedure tables;
const
  values: array[1..6] of real = (-1, 0, 0.5, 9.99, 10, 25);
var
  k: integer;
begin
  for k := 1 to 6 do
    tab(values[k], 1);
  check((_fr[1, 1] = 1) and (_fr[1, 2] = 2) and (_fr[1, 11] = 1) and (_fr[1, 12] = 2),
    'TAB: underflow, intervals of width 1, overflow');
  { The report's table section is checked by the calling script. }
  stat;
end;

{ The C-node loop of generated code, integrating dy/dt = -y from 0 to t. }
procedure integrate(method: integer; t, step: real);
var
  tc: real;
begin
  tc := 0;
  while tc < t do
  begin
    basetys.time := tc + step;
    if basetys.time > t then
      basetys.time := t;
    _dt := basetys.time - tc;
    repeat
      _dta := _dt;
      _dt := basetys.time - tc;
      if _dt <> 0.0 then
      begin
        case method of
          1: _rkf(1, 1);
          2: _eul(1, 1);
          3: _rk4(1, 1);
        end;
        tc := tc + _dt;
      end;
    until tc = basetys.time;
  end;
end;

procedure continuous;
begin
  eabs := 1e-6;
  erel := 1e-6;
  Y := 1;
  integrate(1, 2, 2);
  check(near(Y, exp(-2), 1e-5), 'RKF over one long interval shrinks its step');
  Y := 1;
  integrate(3, 1, 0.01);
  check(near(Y, exp(-1), 1e-9), 'RK4');
  Y := 1;
  integrate(2, 0.5, 0.5);
  check(near(Y, 0.5, 1e-12), 'Euler: one step');
end;

{ RAND: cells drawn in proportion to their frequencies, subscripts from 1. }
procedure joint;
const
  sizes: array[1..2] of integer = (2, 3);
var
  cells: array[1..2, 1..3] of real;
  d: _arreglo;
  ix, r: _indice;
  counts: array[1..2, 1..3] of integer;
  i, j, k: integer;
  ok: boolean;
begin
  for i := 1 to 2 do
    for j := 1 to 3 do
    begin
      cells[i, j] := 0;
      counts[i, j] := 0;
    end;
  cells[1, 2] := 1;
  cells[2, 3] := 3;
  r := addr(sizes);
  _hazindice(2, ix);
  _definir(d, addr(cells), 2, r);
  _districonj(d);
  for k := 1 to 40000 do
  begin
    _seledistriconj(d, 5, ix);
    counts[ix^[1], ix^[2]] := counts[ix^[1], ix^[2]] + 1;
  end;
  ok := (counts[1, 2] + counts[2, 3] = 40000) and near(counts[2, 3] / 40000, 0.75, 0.01);
  check(ok, 'RAND draws only cells with a frequency, in proportion');
end;

{ GRAPH: a heading at the first point, one line per point in time (checked by the
  calling script). }
procedure graph;
begin
  CreaGraficos;
  with _Grafico[2] do
  begin
    _tmig := 0; _tmag := 100;
    _x[1] := basetys.time; _fgr1[1] := 8; _fgr2[1] := 2; _nomv[1] := 'TIME';
    _x[2] := 1.5; _fgr1[2] := 10; _fgr2[2] := 3; _nomv[2] := 'QLEN';
    _tg := 'T'; nv := 2; col := WHITE; _titul := 'queue';
    basetys.time := 1;
    _graph;
    _graph;
    basetys.time := 2;
    _x[2] := 2.25;
    _graph;
  end;
end;

{ Model data from standard input: a REAL, an INTEGER array, a string; written back. }
procedure io;
var
  x: real;
  v: array[1..3] of integer;
  s: STR80;
begin
  _insr(x, input, false, -1, -1, 'X?');
  _inai(@v, input, false, -1, 1, 3, 'V?');
  _inss(s, input, false, 1, 'S?');
  writeln;
  _resr(x, _ars, false, 8, 3, ' = X');
  _reai(@v, _ars, false, 3, 1, 3, '= V');
  _ress(s, 6, '= S');
end;

begin
  if (ParamCount = 1) and (System.ParamStr(1) = 'io') then
  begin
    _tostdout(_ars);
    io;
    halt(0);
  end;
  if (ParamCount = 1) and (System.ParamStr(1) = 'past') then
  begin
    _com;
    basetys.time := 10;
    _afel(2, 1, 0, false, 10);
    writeln('an event at the present time is accepted');
    _afel(1, 1, 0, false, 9.5);
    writeln('_afel returned');
    halt(0);
  end;
  if (ParamCount = 1) and (System.ParamStr(1) = 'unimpl') then
  begin
    putfel('A', 1, 1, 2, 3);
    writeln('putfel returned');
    halt(0);
  end;
  _inieli;
  eventOrder;
  lists;
  newRun;
  groups;
  heldRelease;
  tables;
  continuous;
  joint;
  graph;
  if failures > 0 then
    halt(1);
end.
