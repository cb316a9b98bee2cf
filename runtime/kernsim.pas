{ kernsim: the simulation kernel.  The future event list, the message lists with the list
  statistics that model code reads directly, the synchronisation search, the integration of
  the continuous part, frequency tables and the statistics report.

  The kernel works on the tables of unit pru (list heads _fl/_ll, list statistics _l ... _dp,
  node and statistics tables) and on message records only through pru's procedures, so it
  is compiled together with every model.  pru is used by the implementation only; there
  its names win over everything but this unit's own, which is why the code below writes
  System.Length, System.SetLength and never inc, dec, high, low or sqr: a model may declare
  such a name (TYPE LEVEL=(LOW,HIGH) is legal) and it must not capture the kernel's calls.

  A new run is noticed without being announced: _com sets _ff to nil (the event list is
  emptied) and clrstat sets _tces; the kernel compares both with what it saw last and then
  resets its own per-list counters. }
unit kernsim;

{$mode delphi}

interface

uses basetys;

{ Schedules node n, element e at absolute time t.  Among equal times the higher priority
  goes first (the sixth argument when given, else ev), then the earlier scheduled.  A blocked
  event stays in the list but is skipped by _exfel until DEBLOCK. }
procedure _afel(n, e: integer; ev: byte; blocked: boolean; t: real; prio: integer = -1);
{ Takes the earliest eligible event: sets time, _n and iev.  With no eligible event the run
  is over: _n:=1 (a harmless index for the last scan pass), iev:=0, time is raised to tsim
  and _es is set. }
procedure _exfel;
{ Removes events of node n: t=-1 all of them, else the one at time t; e=0 any element. }
procedure extfel(n: integer; t: real; e: integer; x: integer);
procedure putfel(side: char; n: integer; a, b, c: real);
{ Lists the future event list on the trace output. }
procedure disfel;
function voidfel: boolean;
procedure block(n: integer; var b: boolean);
procedure deblock(n: integer; var b: boolean);

{ List l: 0 means no list.  Every insertion sets _swt:=false (another scan pass). }
procedure _agr(l: integer; m: _pl; side: char);
procedure _extr(m: _pl; l: integer);
procedure _exal(m: _pl);
procedure _exalo(m: _pl);
{ Points m at the message of list l whose stay ends now (its xt equals time). }
procedure _exlx(var m: _pl; l: integer);
procedure _inter(l: integer; m, prev, next: _pl);
procedure _tran(move: boolean; src, dst: integer; side: char; m, pos: _pl);
procedure _copy(m: _pl; l: integer; side: char; pos: _pl);
{ Sorts list l by a message field: f is the model's field global (unused), fo its O_
  companion, into which each message's record is loaded with _uprvo. }
procedure _sort(l: integer; var f, fo: real; order: char); overload;
procedure _sort(l: integer; var f, fo: single; order: char); overload;
procedure _sort(l: integer; var f, fo: extended; order: char); overload;
procedure _sort(l: integer; var f, fo: longint; order: char); overload;
procedure _sort(l: integer; var f, fo: smallint; order: char); overload;
procedure _sort(l: integer; var f, fo: int64; order: char); overload;
procedure _sort(l: integer; var f, fo: word; order: char); overload;
procedure _sort(l: integer; var f, fo: byte; order: char); overload;
procedure _sort(l: integer; var f, fo: char; order: char); overload;
procedure _sort(l: integer; var f, fo: string; order: char); overload;
procedure _sort(l: integer; var f, fo: shortstring; order: char); overload;
procedure _sort(l: integer; var f, fo; order: char); overload;
{ From _pu on, finds up to n messages (n = maxint: all, at least 2) that satisfy _cl(k) with _pu; the
  group, _pu first, is the chain _fs and its size _ks.  A group too small to be used is
  freed here and _fs is nil. }
procedure _sinc(n, k: integer);

{ Integrate equations first..last over _dt, from time-_dt.  _rkf may shrink _dt to keep
  the local error within eabs + erel*|y|; the C node repeats until it reaches time. }
procedure _rkf(first, last: integer);
procedure _eul(first, last: integer);
procedure _rk4(first, last: integer);

procedure _trace;
procedure stat;
procedure tab(x: real; t: integer);

implementation

uses dlgio, simreport, pru;

type
  TEvent = record
    t: real;
    prio: integer;
    seq: int64;
    n, e: integer;
    blocked: boolean;
  end;

  TFel = record
    ev: array of TEvent;     { binary heap, ev[0] the earliest }
    count: integer;
    seq: int64;
  end;

var
  Fel: TFel;
  RunNo, SeenRun: integer;  { runs begun; the run the list counters belong to }
  SeenTces: real;
  Dep: array of longint;    { departures from each list since statistics were cleared }
  SaveRec: array of pointer; { per record type: holds the O_ fields while _copy works }

{ Small text helpers of our own: SysUtils would bring names such as Time into scope. }
function istr(i: int64): string;
begin
  str(i, result);
end;

function trimmed(const s: string): string;
var
  a, b: integer;
begin
  a := 1;
  b := System.Length(s);
  while (a <= b) and (s[a] = ' ') do
    a := a + 1;
  while (b >= a) and (s[b] = ' ') do
    b := b - 1;
  result := System.Copy(s, a, b - a + 1);
end;

function before(const a, b: TEvent): boolean;
begin
  if a.t <> b.t then
    result := a.t < b.t
  else if a.prio <> b.prio then
    result := a.prio > b.prio
  else
    result := a.seq < b.seq;
end;

{ _com empties the list by setting _ff to nil: a new run begins.  _init switches the trace
  off before the model's INIT schedules the first event, so a trace asked for every run is
  switched on here. }
procedure felCheck;
begin
  if _ff <> pointer(@Fel) then
  begin
    Fel.count := 0;
    _ff := @Fel;
    RunNo := RunNo + 1;
    _runs := RunNo;
    if _tracewanted then
      _bt := true;
  end;
end;

procedure siftUp(i: integer);
var
  p: integer;
  x: TEvent;
begin
  x := Fel.ev[i];
  while i > 0 do
  begin
    p := (i - 1) div 2;
    if not before(x, Fel.ev[p]) then
      System.Break;
    Fel.ev[i] := Fel.ev[p];
    i := p;
  end;
  Fel.ev[i] := x;
end;

procedure siftDown(i: integer);
var
  c: integer;
  x: TEvent;
begin
  x := Fel.ev[i];
  repeat
    c := 2 * i + 1;
    if c >= Fel.count then
      System.Break;
    if (c + 1 < Fel.count) and before(Fel.ev[c + 1], Fel.ev[c]) then
      c := c + 1;
    if not before(Fel.ev[c], x) then
      System.Break;
    Fel.ev[i] := Fel.ev[c];
    i := c;
  until false;
  Fel.ev[i] := x;
end;

procedure removeAt(i: integer);
begin
  Fel.count := Fel.count - 1;
  if i < Fel.count then
  begin
    Fel.ev[i] := Fel.ev[Fel.count];
    siftDown(i);
    siftUp(i);
  end;
end;

procedure _afel(n, e: integer; ev: byte; blocked: boolean; t: real; prio: integer = -1);
var
  x: TEvent;
begin
  felCheck;
  if Fel.count = System.Length(Fel.ev) then
    System.SetLength(Fel.ev, 2 * Fel.count + 16);
  x.t := t;
  if prio >= 0 then
    x.prio := prio
  else
    x.prio := ev;
  Fel.seq := Fel.seq + 1;
  x.seq := Fel.seq;
  x.n := n;
  x.e := e;
  x.blocked := blocked;
  Fel.ev[Fel.count] := x;
  Fel.count := Fel.count + 1;
  siftUp(Fel.count - 1);
end;

procedure _exfel;
var
  i, best: integer;
begin
  felCheck;
  best := -1;
  if (Fel.count > 0) and not Fel.ev[0].blocked then
    best := 0
  else
    for i := 0 to Fel.count - 1 do
      if not Fel.ev[i].blocked and ((best < 0) or before(Fel.ev[i], Fel.ev[best])) then
        best := i;
  if best < 0 then
  begin
    _n := 1;
    iev := 0;
    if time < tsim then
      time := tsim;
    _es := true;
    System.Exit;
  end;
  { An event past the run length goes back to the list unexecuted (the main program does
    that), so it is not counted. }
  if (tsim <= 0) or (Fel.ev[best].t <= tsim) then
    _nevents := _nevents + 1;
  time := Fel.ev[best].t;
  _n := Fel.ev[best].n;
  iev := Fel.ev[best].e;
  removeAt(best);
end;

function sameTime(a, b: real): boolean;
begin
  result := abs(a - b) <= 1e-9 * (1.0 + abs(b));
end;

function fmax(a, b: real): real;
begin
  if a > b then
    result := a
  else
    result := b;
end;

procedure extfel(n: integer; t: real; e: integer; x: integer);
var
  i: integer;
begin
  felCheck;
  i := 0;
  while i < Fel.count do
      if (n = Fel.ev[i].n) and ((t = -1) or sameTime(Fel.ev[i].t, t)) and
         ((e = 0) or (e = Fel.ev[i].e)) then
      begin
        removeAt(i);
        if t <> -1 then
          System.Exit;
        i := 0;
      end
      else
        i := i + 1;
end;

procedure putfel(side: char; n: integer; a, b, c: real);
begin
  _unimpl('PUTFEL');
end;

procedure disfel;
var
  copyEv: array of TEvent;
  i, j: integer;
  x: TEvent;
begin
  felCheck;
  copyEv := System.Copy(Fel.ev, 0, Fel.count);
  for i := 1 to Fel.count - 1 do
  begin
    x := copyEv[i];
    j := i - 1;
    while (j >= 0) and before(x, copyEv[j]) do
    begin
      copyEv[j + 1] := copyEv[j];
      j := j - 1;
    end;
    copyEv[j + 1] := x;
  end;
  writeln(_ftra, 'FUTURE EVENTS AT ', time: 12: 4);
  for i := 0 to Fel.count - 1 do
    with copyEv[i] do
    begin
      write(_ftra, '  ', t: 12: 4, ' ', _nno[n], '[', e, ']');
      if prio <> 0 then
        write(_ftra, ' priority ', prio);
      if blocked then
        write(_ftra, ' blocked');
      writeln(_ftra);
    end;
end;

function voidfel: boolean;
begin
  felCheck;
  result := Fel.count = 0;
end;

procedure setBlocked(n: integer; on: boolean);
var
  i: integer;
begin
  felCheck;
  for i := 0 to Fel.count - 1 do
    if Fel.ev[i].n = n then
      Fel.ev[i].blocked := on;
end;

procedure block(n: integer; var b: boolean);
begin
  b := true;
  setBlocked(n, true);
end;

procedure deblock(n: integer; var b: boolean);
begin
  b := false;
  setBlocked(n, false);
end;

{ List statistics. }

procedure checkList(l: integer);
begin
  if (l < 1) or (l > nlist) then
    _error('list number ' + istr(l) + ' out of range');
end;

{ Called before every list operation: resets the kernel's own counters when a new run
  started or statistics were cleared. }
procedure statCheck;
var
  k: integer;
begin
  felCheck;
  if (System.Length(Dep) = nlist + 1) and (SeenRun = RunNo) and (_tces = SeenTces) then
    System.Exit;
  SeenRun := RunNo;
  SeenTces := _tces;
  System.SetLength(Dep, nlist + 1);
  System.SetLength(_minl, nlist + 1);
  for k := 1 to nlist do
  begin
    Dep[k] := 0;
    _minl[k] := _l^[k];
    if _lm^[k] < _l^[k] then
      _lm^[k] := _l^[k];
    _de^[k] := 0;
    _dp^[k] := 0;
  end;
end;

{ Brings the time integrals of list k up to now. }
procedure accumulate(k: integer);
var
  dt, len: real;
begin
  dt := time - _hc^[k];
  if dt > 0 then
  begin
    len := _l^[k];
    _la^[k] := _la^[k] + len * dt;
    _l2^[k] := _l2^[k] + len * len * dt;
    if _l^[k] = 0 then
      _tl^[k] := _tl^[k] + dt;
  end;
  _hc^[k] := time;
end;

procedure refreshLength(k: integer);
var
  span, mean: real;
begin
  if _l^[k] > _lm^[k] then
    _lm^[k] := _l^[k];
  if _l^[k] < _minl[k] then
    _minl[k] := _l^[k];
  span := time - _tces;
  if span > 0 then
  begin
    mean := _la^[k] / span;
    _lp^[k] := mean;
    _de^[k] := fmax(0.0, _l2^[k] / span - mean * mean);
    _de^[k] := System.Sqrt(_de^[k]);
  end
  else
    _lp^[k] := _l^[k];
end;

procedure entered(k: integer; m: _pl);
begin
  m^._ent := time;
  m^._lis := k;
  _l^[k] := _l^[k] + 1;
  _en^[k] := _en^[k] + 1;
  refreshLength(k);
  _swt := false;
end;

procedure left(k: integer; m: _pl);
var
  stay, mean: real;
begin
  m^._lis := 0;
  _l^[k] := _l^[k] - 1;
  stay := time - m^._ent;
  Dep[k] := Dep[k] + 1;
  _tp^[k] := _tp^[k] + stay;
  _tp2^[k] := _tp2^[k] + stay * stay;
  if stay > _mtp^[k] then
    _mtp^[k] := stay;
  mean := _tp^[k] / Dep[k];
  _tpp^[k] := mean;
  _dp^[k] := System.Sqrt(fmax(0.0, _tp2^[k] / Dep[k] - mean * mean));
  refreshLength(k);
end;

{ Links m into list l behind prev (nil: at the head). }
procedure linkAfter(l: integer; m, prev: _pl);
begin
  checkList(l);
  if m = nil then
    _error('no message to put into list ' + trimmed(_tnl[l]));
  statCheck;
  accumulate(l);
  if prev = nil then
  begin
    m^.p := _fl[l];
    _fl[l] := m;
  end
  else
  begin
    m^.p := prev^.p;
    prev^.p := m;
  end;
  if m^.p = nil then
    _ll[l] := m;
  entered(l, m);
end;

function predecessorOf(l: integer; m: _pl): _pl;
var
  q: _pl;
begin
  result := nil;
  q := _fl[l];
  while (q <> nil) and (q <> m) do
  begin
    result := q;
    q := q^.p;
  end;
  if q = nil then
    _error('message ' + istr(m^.number) + ' is not in list ' + trimmed(_tnl[l]));
end;

procedure _agr(l: integer; m: _pl; side: char);
begin
  if l = 0 then
    System.Exit;
  checkList(l);
  if side in ['f', 'F'] then
    linkAfter(l, m, nil)
  else
    linkAfter(l, m, _ll[l]);
end;

procedure _extr(m: _pl; l: integer);
var
  prev: _pl;
begin
  if l = 0 then
    System.Exit;
  checkList(l);
  if m = nil then
    _error('no message to take out of list ' + trimmed(_tnl[l]));
  statCheck;
  prev := predecessorOf(l, m);
  accumulate(l);
  if prev = nil then
    _fl[l] := m^.p
  else
    prev^.p := m^.p;
  if _ll[l] = m then
    _ll[l] := prev;
  m^.p := nil;
  left(l, m);
end;

procedure _exal(m: _pl);
begin
  if m = nil then
    _error('no message in hand');
  _r := m^.r;
  _b := m^.b;
  number := m^.number;
  node := m^.nor;
end;

procedure _exalo(m: _pl);
begin
  if m = nil then
    _error('no other message');
  _or := m^.r;
  _ob := m^.b;
  o_number := m^.number;
  o_node := m^.nor;
end;

procedure _exlx(var m: _pl; l: integer);
var
  q: _pl;
begin
  checkList(l);
  q := _fl[l];
  while q <> nil do
  begin
    if sameTime(_pfrg(q^.b)^.xt, time) then
    begin
      m := q;
      System.Exit;
    end;
    q := q^.p;
  end;
  _error('no message of list ' + trimmed(_tnl[l]) + ' ends its stay now');
end;

procedure _inter(l: integer; m, prev, next: _pl);
begin
  linkAfter(l, m, prev);
end;

procedure placeAt(dst: integer; side: char; m, pos: _pl);
begin
  if dst = 0 then
    System.Exit;
  checkList(dst);
  if side in ['B', 'b'] then
  begin
    if pos = nil then
      linkAfter(dst, m, nil)
    else
      linkAfter(dst, m, predecessorOf(dst, pos));
  end
  else if pos = nil then
    linkAfter(dst, m, _ll[dst])
  else
    linkAfter(dst, m, pos);
end;

procedure _tran(move: boolean; src, dst: integer; side: char; m, pos: _pl);
begin
  if move then
    _extr(m, src);
  placeAt(dst, side, m, pos);
end;

{ A copy of a message: its own header and its own field record.  The record is copied
  field by field through pru (load into the O_ globals, store into a new record), so
  managed fields such as strings are copied properly; the O_ globals of that record type
  are kept in SaveRec meanwhile and put back afterwards. }
function cloneMessage(m: _pl): _pl;
var
  r: integer;
  b: pointer;
begin
  r := m^.r;
  if r >= System.Length(SaveRec) then
    System.SetLength(SaveRec, r + 1);
  if SaveRec[r] = nil then
  begin
    b := nil;
    _newr(r, b);
    if b = nil then
      _error('unknown message type ' + istr(r));
    SaveRec[r] := b;
  end;
  _upvro(r, SaveRec[r]);
  _uprvo(r, m^.b);
  b := nil;
  _newr(r, b);
  _upvro(r, b);
  _uprvo(r, SaveRec[r]);
  new(result);
  result^ := m^;
  result^.p := nil;
  result^.pas := nil;
  result^.b := b;
  result^._lis := 0;
end;

procedure _copy(m: _pl; l: integer; side: char; pos: _pl);
begin
  if l = 0 then
    System.Exit;
  if m = nil then
    _error('no message to copy');
  placeAt(l, side, cloneMessage(m), pos);
end;

{ Sorting: the messages of the list in an array, keys taken through _uprvo. }

type
  TMsgArr = array of _pl;

function listMessages(l: integer): TMsgArr;
var
  q: _pl;
  n: integer;
begin
  result := nil;
  checkList(l);
  n := 0;
  q := _fl[l];
  while q <> nil do
  begin
    n := n + 1;
    q := q^.p;
  end;
  System.SetLength(result, n);
  n := 0;
  q := _fl[l];
  while q <> nil do
  begin
    result[n] := q;
    n := n + 1;
    q := q^.p;
  end;
end;

procedure relink(l: integer; const msgs: TMsgArr);
var
  i: integer;
begin
  if System.Length(msgs) = 0 then
    System.Exit;
  _fl[l] := msgs[0];
  for i := 0 to System.Length(msgs) - 2 do
    msgs[i]^.p := msgs[i + 1];
  msgs[System.Length(msgs) - 1]^.p := nil;
  _ll[l] := msgs[System.Length(msgs) - 1];
end;

type
  { The sort keys of a list's messages, by position. }
  TKeys = record
    isText, desc: boolean;
    nums: array of real;
    strs: array of string;
  end;

{ True when the message at position a must come after the one at position b. }
function after(const k: TKeys; a, b: integer): boolean;
begin
  if k.isText then
    if k.desc then
      result := k.strs[a] < k.strs[b]
    else
      result := k.strs[a] > k.strs[b]
  else if k.desc then
    result := k.nums[a] < k.nums[b]
  else
    result := k.nums[a] > k.nums[b];
end;

{ Stable merge sort of the positions idx[lo..hi-1]: equal keys keep their order. }
procedure mergeSort(const k: TKeys; var idx, tmp: array of integer; lo, hi: integer);
var
  mid, i, j, t: integer;
begin
  if hi - lo < 2 then
    System.Exit;
  mid := (lo + hi) div 2;
  mergeSort(k, idx, tmp, lo, mid);
  mergeSort(k, idx, tmp, mid, hi);
  i := lo;
  j := mid;
  for t := lo to hi - 1 do
    if (j >= hi) or ((i < mid) and not after(k, idx[i], idx[j])) then
    begin
      tmp[t] := idx[i];
      i := i + 1;
    end
    else
    begin
      tmp[t] := idx[j];
      j := j + 1;
    end;
  for t := lo to hi - 1 do
    idx[t] := tmp[t];
end;

type
  TFieldKind = (fkReal, fkSingle, fkExtended, fkLongint, fkSmallint, fkInt64, fkWord, fkByte,
    fkChar, fkAnsi, fkShort);

{ Loads each message's record into the O_ globals, reads the key at fo and reorders the
  list: ascending, or descending with 'D'. }
procedure sortByField(l: integer; fo: pointer; kind: TFieldKind; order: char);
var
  msgs, sorted: TMsgArr;
  keys: TKeys;
  idx, tmp: array of integer;
  i, n: integer;
begin
  msgs := listMessages(l);
  n := System.Length(msgs);
  keys.isText := kind in [fkChar, fkAnsi, fkShort];
  keys.desc := order in ['D', 'd'];
  System.SetLength(keys.nums, n);
  System.SetLength(keys.strs, n);
  System.SetLength(idx, n);
  System.SetLength(tmp, n);
  System.SetLength(sorted, n);
  for i := 0 to n - 1 do
  begin
    _uprvo(msgs[i]^.r, msgs[i]^.b);
    case kind of
      fkReal: keys.nums[i] := PDouble(fo)^;
      fkSingle: keys.nums[i] := PSingle(fo)^;
      fkExtended: keys.nums[i] := PExtended(fo)^;
      fkLongint: keys.nums[i] := PLongint(fo)^;
      fkSmallint: keys.nums[i] := PSmallint(fo)^;
      fkInt64: keys.nums[i] := PInt64(fo)^;
      fkWord: keys.nums[i] := PWord(fo)^;
      fkByte: keys.nums[i] := PByte(fo)^;
      fkChar: keys.strs[i] := PChar(fo)^;
      fkAnsi: keys.strs[i] := PAnsiString(fo)^;
      fkShort: keys.strs[i] := PShortString(fo)^;
    end;
    idx[i] := i;
  end;
  mergeSort(keys, idx, tmp, 0, n);
  for i := 0 to n - 1 do
    sorted[i] := msgs[idx[i]];
  relink(l, sorted);
end;

procedure _sort(l: integer; var f, fo: real; order: char);
begin
  sortByField(l, @fo, fkReal, order);
end;

procedure _sort(l: integer; var f, fo: single; order: char);
begin
  sortByField(l, @fo, fkSingle, order);
end;

procedure _sort(l: integer; var f, fo: extended; order: char);
begin
  sortByField(l, @fo, fkExtended, order);
end;

procedure _sort(l: integer; var f, fo: longint; order: char);
begin
  sortByField(l, @fo, fkLongint, order);
end;

procedure _sort(l: integer; var f, fo: smallint; order: char);
begin
  sortByField(l, @fo, fkSmallint, order);
end;

procedure _sort(l: integer; var f, fo: int64; order: char);
begin
  sortByField(l, @fo, fkInt64, order);
end;

procedure _sort(l: integer; var f, fo: word; order: char);
begin
  sortByField(l, @fo, fkWord, order);
end;

procedure _sort(l: integer; var f, fo: byte; order: char);
begin
  sortByField(l, @fo, fkByte, order);
end;

procedure _sort(l: integer; var f, fo: char; order: char);
begin
  sortByField(l, @fo, fkChar, order);
end;

procedure _sort(l: integer; var f, fo: string; order: char);
begin
  sortByField(l, @fo, fkAnsi, order);
end;

procedure _sort(l: integer; var f, fo: shortstring; order: char);
begin
  sortByField(l, @fo, fkShort, order);
end;

procedure _sort(l: integer; var f, fo; order: char);
begin
  _unimpl('SORT on a field of this type');
end;

const
  { SYNCHRONIZE(ALL, ...) passes maxint, which is high(longint) in the generated text. }
  AllMessages = 2147483647;

procedure freeChain(c: _psync);
var
  nx: _psync;
begin
  while c <> nil do
  begin
    nx := c^.p2;
    dispose(c);
    c := nx;
  end;
end;

procedure _sinc(n, k: integer);
var
  q: _pl;
  last, cell: _psync;
begin
  _ks := 0;
  _fs := nil;
  if _pu = nil then
    System.Exit;
  _uprv(_pu^.r, _pu^.b);
  last := nil;
  q := _pu;
  while (q <> nil) and (_ks < n) do
  begin
    _uprvo(q^.r, q^.b);
    if (q = _pu) or _cl(k) then
    begin
      new(cell);
      cell^.p1 := q;
      cell^.p2 := nil;
      if last = nil then
        _fs := cell
      else
        last^.p2 := cell;
      last := cell;
      _ks := _ks + 1;
    end;
    q := q^.p;
  end;
  if (_ks = n) or ((n = AllMessages) and (_ks >= 2)) then
    System.Exit;
  freeChain(_fs);
  _fs := nil;
end;

{ Continuous part: equation m has state _y[_ore[m]] and derivative _fec(t, m). }

type
  TVec = array of real;

procedure derivatives(t: real; first, last: integer; var d: TVec);
var
  m: integer;
begin
  for m := first to last do
    d[m] := _fec(t, m);
end;

procedure setState(first, last: integer; const y0: TVec; h: real;
  const c: array of real; const ks: array of TVec);
var
  m, j: integer;
  s: real;
begin
  for m := first to last do
  begin
    s := 0;
    for j := 0 to System.Length(c) - 1 do
      s := s + c[j] * ks[j][m];
    _y[_ore[m]] := y0[m] + h * s;
  end;
end;

procedure saveState(first, last: integer; var y0: TVec);
var
  m: integer;
begin
  System.SetLength(y0, last + 1);
  for m := first to last do
    y0[m] := _y[_ore[m]];
end;

procedure newVec(last: integer; var v: TVec);
begin
  System.SetLength(v, last + 1);
end;

procedure _eul(first, last: integer);
var
  y0, k1: TVec;
  t0: real;
begin
  saveState(first, last, y0);
  newVec(last, k1);
  t0 := time - _dt;
  derivatives(t0, first, last, k1);
  setState(first, last, y0, _dt, [1.0], [k1]);
end;

procedure _rk4(first, last: integer);
var
  y0, k1, k2, k3, k4: TVec;
  t0, h: real;
begin
  saveState(first, last, y0);
  newVec(last, k1); newVec(last, k2); newVec(last, k3); newVec(last, k4);
  h := _dt;
  t0 := time - h;
  derivatives(t0, first, last, k1);
  setState(first, last, y0, h, [0.5], [k1]);
  derivatives(t0 + h / 2, first, last, k2);
  setState(first, last, y0, h, [0, 0.5], [k1, k2]);
  derivatives(t0 + h / 2, first, last, k3);
  setState(first, last, y0, h, [0, 0, 1.0], [k1, k2, k3]);
  derivatives(t0 + h, first, last, k4);
  setState(first, last, y0, h, [1 / 6, 1 / 3, 1 / 3, 1 / 6], [k1, k2, k3, k4]);
end;

{ Runge-Kutta-Fehlberg 4(5) with local extrapolation. }
procedure _rkf(first, last: integer);
var
  y0, k1, k2, k3, k4, k5, k6, y4: TVec;
  t0, h, err, e, tol: real;
  m: integer;
begin
  saveState(first, last, y0);
  newVec(last, k1); newVec(last, k2); newVec(last, k3); newVec(last, k4);
  newVec(last, k5); newVec(last, k6); newVec(last, y4);
  t0 := time - _dt;
  h := _dt;
  derivatives(t0, first, last, k1);
  repeat
    setState(first, last, y0, h, [1 / 4], [k1]);
    derivatives(t0 + h / 4, first, last, k2);
    setState(first, last, y0, h, [3 / 32, 9 / 32], [k1, k2]);
    derivatives(t0 + 3 * h / 8, first, last, k3);
    setState(first, last, y0, h, [1932 / 2197, -7200 / 2197, 7296 / 2197], [k1, k2, k3]);
    derivatives(t0 + 12 * h / 13, first, last, k4);
    setState(first, last, y0, h, [439 / 216, -8, 3680 / 513, -845 / 4104], [k1, k2, k3, k4]);
    derivatives(t0 + h, first, last, k5);
    setState(first, last, y0, h, [-8 / 27, 2, -3544 / 2565, 1859 / 4104, -11 / 40],
      [k1, k2, k3, k4, k5]);
    derivatives(t0 + h / 2, first, last, k6);
    setState(first, last, y0, h, [25 / 216, 0, 1408 / 2565, 2197 / 4104, -1 / 5],
      [k1, k2, k3, k4, k5]);
    for m := first to last do
      y4[m] := _y[_ore[m]];
    setState(first, last, y0, h, [16 / 135, 0, 6656 / 12825, 28561 / 56430, -9 / 50, 2 / 55],
      [k1, k2, k3, k4, k5, k6]);
    err := 0;
    for m := first to last do
    begin
      tol := eabs + erel * abs(y0[m]);
      if tol <= 0 then
        tol := 1e-12;
      e := abs(_y[_ore[m]] - y4[m]) / tol;
      if e > err then
        err := e;
    end;
    if (err <= 1) or (h <= 1e-10 * (1 + abs(t0))) then
      System.Break;
    h := h * fmax(0.1, 0.84 * exp(-0.25 * ln(err)));
  until false;
  _dt := h;
end;

procedure _trace;
var
  k: integer;
begin
  { The main program calls a source node only for its own event, in the first pass. }
  if (ino >= 1) and (ino <= _nuno) and (_tipnod[ino] = 'I') and (_n = ino) and _ci1 then
    _arrival(ino, iev);
  if not (_bt and _bftr) then
    System.Exit;
  write(_ftra, '  lists:');
  for k := 1 to nlist do
    if _l^[k] > 0 then
      write(_ftra, ' ', trimmed(_tnl[k]), '=', _l^[k]);
  writeln(_ftra);
end;

procedure tab(x: real; t: integer);
var
  n, j: integer;
begin
  if (t < 1) or (t > 20) then
    _error('frequency table ' + istr(t) + ' out of range');
  n := round(_df[t, 2]);
  if (n < 3) or (_df[t, 3] <= 0) then
    _error('frequency table ' + trimmed(_n_ft[t]) + ' has no parameters');
  if n > 50 then
    _error('frequency table ' + trimmed(_n_ft[t]) + ' has more than 48 intervals');
  if x < _df[t, 1] then
    j := 1
  else
  begin
    j := 2 + trunc((x - _df[t, 1]) / _df[t, 3]);
    if j > n then
      j := n;
  end;
  _fr[t, j] := _fr[t, j] + 1;
end;

{ The statistics report (simreport). }

procedure stat;
begin
  _statistics;
end;

end.
