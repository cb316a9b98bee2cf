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
{ Points m at the message of list l whose stay ends in the event taken: its xt equals the
  time the event was due (earlier than time for an event held by BLOCK), or else time. }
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

{ The derived list statistics (mean length, mean stay and their deviations) as every list
  change would have left them; the report calls it when the changes do not keep them. }
procedure _derivedstats;
{ The messages that have left list l since the statistics were cleared. }
function _departures(l: integer): longint;

procedure _trace;
procedure stat;
procedure tab(x: real; t: integer);

implementation

uses dlgio, simreport, pru;

{$inline on}

type
  { 32 bytes, the wide fields first. }
  TEvent = record
    t: real;
    seq: int64;
    prio: integer;
    n, e: integer;
    blocked: boolean;
  end;

  TFel = record
    ev: array of TEvent;     { binary heap, ev[0] the earliest }
    count: integer;
    seq: int64;
  end;

  { The mean length of a list and its deviation, with the integrals and the span they were
    computed from. }
  TMeanLength = record
    span, la, l2, mean, sd: real;
  end;

  { The heap seen through a plain pointer, so that the sift loops index it directly. }
  TEventArr = array[0..(System.High(longint) div System.SizeOf(TEvent)) - 1] of TEvent;
  PEventArr = ^TEventArr;
  PEvent = ^TEvent;

var
  Fel: TFel;
  RunNo: integer;           { runs begun }
  SeenTces: int64;          { bits of the _tces the list counters belong to; NoTces: none }
  Dep: array of longint;    { departures from each list since statistics were cleared }
  Means: array of TMeanLength; { per list: the last mean length computed and its inputs }
  SaveRec: array of pointer; { per record type: holds the O_ fields while _copy works }
  DueTime: real;            { when the event _exfel took last was due: before time if it was held }
  RunningNode: integer;     { the node whose event _exfel took last in this run, 0: none runs }

{ Model code reads the mean length, the mean stay and their deviations (MEDL, DMEDL, MSTL,
  DMSTL) straight from their arrays, so every list change keeps them current, at the price
  of divisions and square roots.  When the build script found that no code of the model
  reads them, they are left to _derivedstats. }
{$ifdef TALPEN_GLUE}
{$I talpen_lists.inc}
{$else}
const
  _gluederived: boolean = true;
{$endif}

const
  { A NaN pattern that no computed time has: felStart leaves it in SeenTces, so that the
    first list operation of a run resets the list counters. }
  NoTces = int64($7FF4000000000001);

function before(const a, b: TEvent): boolean; inline;
begin
  if a.t <> b.t then
    result := a.t < b.t
  else if a.prio <> b.prio then
    result := a.prio > b.prio
  else
    result := a.seq < b.seq;
end;

procedure felStart;
begin
  Fel.count := 0;
  _ff := @Fel;
  RunNo := RunNo + 1;
  _runs := RunNo;
  _runevents := _nevents;
  _runended := false;
  RunningNode := 0;
  SeenTces := NoTces;
  { _init switches the trace off before the model's INIT schedules the first event, so a
    trace asked for every run is switched on here. }
  if _tracewanted then
    _bt := true;
end;

{ _com empties the list by setting _ff to nil: a new run begins. }
procedure felCheck; inline;
begin
  if _ff <> pointer(@Fel) then
    felStart;
end;

{ d^ := s^ field by field: fpc copies a record of this size with rep movsq, which costs
  more than the whole comparison. }
procedure copyEvent(d, s: PEvent); inline;
begin
  d^.t := s^.t;
  d^.seq := s^.seq;
  d^.prio := s^.prio;
  d^.n := s^.n;
  d^.e := s^.e;
  d^.blocked := s^.blocked;
end;

{ Puts x at hole i of the heap or above it. }
procedure placeUp(i: integer; const x: TEvent); inline;
var
  p: integer;
  ev: PEventArr;
  q: PEvent;
begin
  ev := PEventArr(Fel.ev);
  while i > 0 do
  begin
    p := (i - 1) shr 1;
    q := @ev^[p];
    if not before(x, q^) then
      System.Break;
    copyEvent(@ev^[i], q);
    i := p;
  end;
  copyEvent(@ev^[i], @x);
end;

procedure siftUp(i: integer);
var
  x: TEvent;
begin
  copyEvent(@x, @Fel.ev[i]);
  placeUp(i, x);
end;

{ Puts x at hole i of the heap or below it; returns where it went. }
function placeDown(i: integer; const x: TEvent): integer; inline;
var
  c, count: integer;
  ev: PEventArr;
  q: PEvent;
begin
  ev := PEventArr(Fel.ev);
  count := Fel.count;
  repeat
    c := 2 * i + 1;
    if c >= count then
      System.Break;
    q := @ev^[c];
    if (c + 1 < count) and before(ev^[c + 1], q^) then
    begin
      c := c + 1;
      q := @ev^[c];
    end;
    if not before(q^, x) then
      System.Break;
    copyEvent(@ev^[i], q);
    i := c;
  until false;
  copyEvent(@ev^[i], @x);
  result := i;
end;

{ Removes the event at i: the last one fills the hole, going down or else up. }
procedure removeAt(i: integer);
var
  x: TEvent;
  count: integer;
begin
  count := Fel.count - 1;
  Fel.count := count;
  if i < count then
  begin
    copyEvent(@x, @Fel.ev[count]);
    { An event that moved down cannot go up: its place now holds a former child, which
      comes after the parent of that place. }
    if (placeDown(i, x) = i) and (i > 0) then
      siftUp(i);
  end;
end;

{ An event may not be scheduled before the present time (a negative IT, STAY or ACT delay, an
  NT in the past): the clock never goes back, so such an event would run at once, again and
  again, and the run would never end. }
procedure pastEventError(n, e: integer; t: real);
var
  name, at: string;
begin
  name := _trimmed(_nno[n]);
  if _mulno[n] > 1 then
    name := name + '[' + _istr(e) + ']';
  System.Str(t: 0: 4, at);
  _error('event of node ' + name + ' scheduled at time ' + at + ', before the present time');
end;

{ Continuous node n has a step (_dta, from DT_<node>) that is not positive. }
procedure stepError(n: integer);
var
  name, step: string;
begin
  name := _trimmed(_nno[n]);
  System.Str(_dta: 0: 4, step);
  _error('continuous node ' + name + ': its step DT_' + name + ' is ' + step + ', it must be positive');
end;

{ An event at the present time or before it.  A continuous node's event schedules its next
  step at time+_dta, _dta being DT_<node> after its first step: a step of 0 would put the event
  back at the present time for ever, a negative one before it.  Only the node's own event
  schedules so (an ACT at the present time, in INIT or by another node, is an event like any
  other), hence the node must be the one running.  Any other event before the present time
  is an error of its own. }
procedure presentEventCheck(n, e: integer; t: real);
begin
  if (n = RunningNode) and (_dta <= 0) and (t = basetys.time + _dta) and (_tipnod[n] = 'C') then
    stepError(n);
  if t < basetys.time then
    pastEventError(n, e, t);
end;

procedure _afel(n, e: integer; ev: byte; blocked: boolean; t: real; prio: integer = -1);
var
  x: TEvent;
  c: integer;
  s: int64;
begin
  felCheck;
  if t <= basetys.time then
    presentEventCheck(n, e, t);
  c := Fel.count;
  if c = System.Length(Fel.ev) then
    System.SetLength(Fel.ev, 2 * c + 16);
  x.t := t;
  if prio >= 0 then
    x.prio := prio
  else
    x.prio := ev;
  s := Fel.seq + 1;
  Fel.seq := s;
  x.seq := s;
  x.n := n;
  x.e := e;
  x.blocked := blocked;
  Fel.count := c + 1;
  placeUp(c, x);
end;

{ An event is held while it was scheduled blocked or blocked since, and its node still is:
  CLRSTAT, which clears every node's flag, releases the events too. }
function held(q: PEvent): boolean; inline;
begin
  result := q^.blocked and blck[q^.n];
end;

procedure _exfel;
var
  i, best: integer;
  ev: PEventArr;
  q: PEvent;
begin
  felCheck;
  ev := PEventArr(Fel.ev);
  if (Fel.count > 0) and not held(@ev^[0]) then
    best := 0
  else
  begin
    best := -1;
    for i := 0 to Fel.count - 1 do
      if not held(@ev^[i]) and ((best < 0) or before(ev^[i], ev^[best])) then
        best := i;
    if best < 0 then
    begin
      _n := 1;
      iev := 0;
      RunningNode := 0;
      if time < tsim then
        time := tsim;
      _es := true;
      System.Exit;
    end;
  end;
  q := @ev^[best];
  DueTime := q^.t;
  { An event that fell due while it was blocked runs when it is taken, at the present time:
    the clock never goes back. }
  if q^.t > time then
    time := q^.t;
  _n := q^.n;
  iev := q^.e;
  removeAt(best);
  { An event past the run length goes back to the list unexecuted (the main program does
    that), so it is not counted, and its node does not run. }
  if (tsim <= 0) or (time <= tsim) then
  begin
    _nevents := _nevents + 1;
    RunningNode := _n;
  end
  else
    RunningNode := 0;
end;

function sameTime(a, b: real): boolean; inline;
begin
  result := abs(a - b) <= 1e-9 * (1.0 + abs(b));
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
      if held(@copyEv[i]) then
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

{ The errors of the list operations.  They are procedures of their own because a procedure
  that builds a message text gets an exception frame for its string temporaries, which the
  list operations would then set up on every call. }
procedure listRangeError(l: integer);
begin
  _error('list number ' + _istr(l) + ' out of range');
end;

procedure noMessageToPut(l: integer);
begin
  _error('no message to put into list ' + _trimmed(_tnl[l]));
end;

procedure noMessageToTake(l: integer);
begin
  _error('no message to take out of list ' + _trimmed(_tnl[l]));
end;

procedure notInList(l: integer; m: _pl);
begin
  _error('message ' + _istr(m^.number) + ' is not in list ' + _trimmed(_tnl[l]));
end;

procedure noStayEnds(l: integer);
begin
  _error('no message of list ' + _trimmed(_tnl[l]) + ' ends its stay now');
end;

procedure checkList(l: integer); inline;
begin
  if (l < 1) or (l > nlist) then
    listRangeError(l);
end;

procedure statReset;
var
  k: integer;
begin
  SeenTces := PInt64(@_tces)^;
  System.SetLength(Dep, nlist + 1);
  System.SetLength(_minl, nlist + 1);
  System.SetLength(Means, nlist + 1);
  for k := 1 to nlist do
  begin
    Dep[k] := 0;
    Means[k].span := 0;
    _minl[k] := _l^[k];
    if _lm^[k] < _l^[k] then
      _lm^[k] := _l^[k];
    _de^[k] := 0;
    _dp^[k] := 0;
  end;
end;

{ Called before every list operation: resets the kernel's own counters when a new run
  started (felCheck has then left NoTces in SeenTces) or statistics were cleared (clrstat
  set _tces).  _tces is compared by its bits: one integer comparison. }
procedure statCheck; inline;
begin
  felCheck;
  if PInt64(@_tces)^ <> SeenTces then
    statReset;
end;

{ Brings the time integrals of list k, of length n, up to time t. }
procedure accumulate(k: PtrInt; t: real; n: longint); inline;
var
  dt, len: real;
begin
  dt := t - _hc^[k];
  if dt > 0 then
  begin
    len := n;
    _la^[k] := _la^[k] + len * dt;
    _l2^[k] := _l2^[k] + len * len * dt;
    if n = 0 then
      _tl^[k] := _tl^[k] + dt;
  end;
  _hc^[k] := t;
end;

{ The length of list k has just become len, at time t: its extremes, its mean length and
  the deviation.  These take two divisions and a square root, unless the result is known:
  integrals of +0 give +0 (a list that is never occupied while time passes), and the same
  integrals over the same span give what they gave last time (a second change of the list
  at the same time).  Reals are compared by their bit patterns (+0.0 is 0). }
procedure refreshLength(k: integer; len: longint; t: real);
var
  span, mean, la, l2: real;
  c: ^TMeanLength;
begin
  if len > _lm^[k] then
    _lm^[k] := len;
  if len < _minl[k] then
    _minl[k] := len;
  span := t - _tces;
  if span > 0 then
  begin
    la := _la^[k];
    l2 := _l2^[k];
    if (PInt64(@la)^ = 0) and (PInt64(@l2)^ = 0) then
    begin
      _lp^[k] := 0;
      _de^[k] := 0;
    end
    else
    begin
      c := @Means[k];
      if (PInt64(@span)^ <> PInt64(@c^.span)^) or (PInt64(@la)^ <> PInt64(@c^.la)^) or
         (PInt64(@l2)^ <> PInt64(@c^.l2)^) then
      begin
        c^.span := span;
        c^.la := la;
        c^.l2 := l2;
        mean := la / span;
        c^.mean := mean;
        c^.sd := System.Sqrt(_fmax(0.0, l2 / span - mean * mean));
      end;
      _lp^[k] := c^.mean;
      _de^[k] := c^.sd;
    end;
  end
  else
    _lp^[k] := len;
end;

{ Links m into list l behind prev (nil: at the head) and counts the entry; l is a list
  number already checked. }
procedure linkIn(l: integer; m, prev: _pl); inline;
var
  t: real;
  len: longint;
  k: PtrInt;   { l as a machine word: indexing needs no extension }
begin
  if m = nil then
    noMessageToPut(l);
  statCheck;
  k := l;
  t := time;
  len := _l^[k];
  accumulate(k, t, len);
  if prev = nil then
  begin
    m^.p := _fl[k];
    _fl[k] := m;
  end
  else
  begin
    m^.p := prev^.p;
    prev^.p := m;
  end;
  if m^.p = nil then
    _ll[k] := m;
  m^._ent := t;
  m^._lis := l;
  len := len + 1;
  _l^[k] := len;
  _en^[k] := _en^[k] + 1;
  if _gluederived then
    refreshLength(k, len, t)
  else if len > _lm^[k] then
    _lm^[k] := len;
  _swt := false;
end;

procedure linkAfter(l: integer; m, prev: _pl);
begin
  checkList(l);
  linkIn(l, m, prev);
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
    notInList(l, m);
end;

procedure _agr(l: integer; m: _pl; side: char);
var
  prev: _pl;
begin
  if l = 0 then
    System.Exit;
  checkList(l);
  prev := nil;
  if (side <> 'f') and (side <> 'F') then
    prev := _ll[l];
  linkIn(l, m, prev);
end;

{ Unlinks m from list l and counts the departure: its stay, their mean and deviation. }
procedure _extr(m: _pl; l: integer);
var
  prev, next: _pl;
  t, stay, mean, tp, tp2: real;
  len, d: longint;
  k: PtrInt;
begin
  if l = 0 then
    System.Exit;
  checkList(l);
  if m = nil then
    noMessageToTake(l);
  statCheck;
  k := l;
  next := m^.p;
  if _fl[k] = m then
  begin
    prev := nil;
    _fl[k] := next;
  end
  else
  begin
    prev := predecessorOf(l, m);
    prev^.p := next;
  end;
  { m was the last message of the list. }
  if next = nil then
    _ll[k] := prev;
  t := time;
  len := _l^[k];
  accumulate(k, t, len);
  m^.p := nil;
  m^._lis := 0;
  len := len - 1;
  _l^[k] := len;
  stay := t - m^._ent;
  d := Dep[k] + 1;
  Dep[k] := d;
  tp := _tp^[k] + stay;
  _tp^[k] := tp;
  tp2 := _tp2^[k] + stay * stay;
  _tp2^[k] := tp2;
  if stay > _mtp^[k] then
    _mtp^[k] := stay;
  if not _gluederived then
  begin
    if len < _minl[k] then
      _minl[k] := len;
    System.Exit;
  end;
  if (PInt64(@tp)^ = 0) and (PInt64(@tp2)^ = 0) then
  begin
    { Stays of +0 only: +0 / d and its deviation are +0. }
    _tpp^[k] := 0;
    _dp^[k] := 0;
  end
  else
  begin
    mean := tp / d;
    _tpp^[k] := mean;
    _dp^[k] := System.Sqrt(_fmax(0.0, tp2 / d - mean * mean));
  end;
  refreshLength(k, len, t);
end;

{ d^ := s^ for the 13 bytes of a string[12] (node and nor), as three moves: the compiler's
  general string copy costs several times as much, and it runs for every message taken in
  hand.  Typed pointers, not untyped parameters, so that it is inlined. }
procedure copyName(d, s: PByte); inline;
begin
  PQWord(d)^ := PQWord(s)^;
  PLongWord(d + 8)^ := PLongWord(s + 8)^;
  d[12] := s[12];
end;

procedure _exal(m: _pl);
begin
  if m = nil then
    _error('no message in hand');
  _r := m^.r;
  _b := m^.b;
  number := m^.number;
  copyName(@node, @m^.nor);
end;

procedure _exalo(m: _pl);
begin
  if m = nil then
    _error('no other message');
  _or := m^.r;
  _ob := m^.b;
  o_number := m^.number;
  copyName(@o_node, @m^.nor);
end;

{ The message of list l whose xt equals t, nil when there is none. }
function stayEndingAt(l: integer; t: real): _pl;
begin
  result := _fl[l];
  while (result <> nil) and not sameTime(_pfrg(result^.b)^.xt, t) do
    result := result^.p;
end;

{ An R node's release runs in the event of a stay's end.  An event held by BLOCK runs late,
  after DEBLOCK: its message is the one whose stay ended when the event was due, not now. }
procedure _exlx(var m: _pl; l: integer);
var
  q: _pl;
begin
  checkList(l);
  q := stayEndingAt(l, DueTime);
  if q = nil then
    q := stayEndingAt(l, time);
  if q = nil then
    noStayEnds(l);
  m := q;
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
      _error('unknown message type ' + _istr(r));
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
    h := h * _fmax(0.1, 0.84 * exp(-0.25 * ln(err)));
  until false;
  _dt := h;
end;

function _departures(l: integer): longint;
begin
  statCheck;
  result := Dep[l];
end;

procedure _derivedstats;
var
  k: integer;
  mean: real;
begin
  if _gluederived then
    System.Exit;
  statCheck;
  for k := 1 to nlist do
  begin
    if Dep[k] > 0 then
    begin
      mean := _tp^[k] / Dep[k];
      _tpp^[k] := mean;
      _dp^[k] := System.Sqrt(_fmax(0.0, _tp2^[k] / Dep[k] - mean * mean));
    end;
    { As the last change of the list left them. }
    refreshLength(k, _l^[k], _hc^[k]);
  end;
end;

procedure traceLists;
var
  k: integer;
begin
  write(_ftra, '  lists:');
  for k := 1 to nlist do
    if _l^[k] > 0 then
      write(_ftra, ' ', _trimmed(_tnl[k]), '=', _l^[k]);
  writeln(_ftra);
end;

{ After every node call: an arrival is counted (the main program calls a source node only
  for its own event, in the first pass); the lengths go to the trace only when it asks for
  them. }
procedure _trace;
begin
  if _ci1 and (_n = ino) and (ino >= 1) and (ino <= _nuno) and (_tipnod[ino] = 'I') then
    _arrival(ino, iev);
  if _bt and _bftr then
    traceLists;
end;

procedure tab(x: real; t: integer);
var
  n, j: integer;
begin
  if (t < 1) or (t > 20) then
    _error('frequency table ' + _istr(t) + ' out of range');
  n := round(_df[t, 2]);
  if (n < 3) or (_df[t, 3] <= 0) then
    _error('frequency table ' + _trimmed(_n_ft[t]) + ' has no parameters');
  if n > 50 then
    _error('frequency table ' + _trimmed(_n_ft[t]) + ' has more than 48 intervals');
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
