{ mm1_plain: an M/M/1 queue written directly in Free Pascal, the reference for the kernel
  benchmark (scripts/kernel-bench.sh), which runs it beside the same queue as a TALPEN model
  (mm1_bench.tpn).

  Customers arrive with exponential gaps of mean 10 and are served for an exponential time
  of mean 8, first come first served.  The future event list is a binary heap ordered by time,
  then by scheduling order; waiting customers are a linked list, one record allocated per
  customer.  The random numbers come from the runtime's generator, rebuilt here: stream 1,
  xoshiro256** seeded through splitmix64 from the runtime's first default seed, uniforms of
  53 bits, exponentials as -mean * ln(1 - u).  Each arrival draws the gap to the next arrival
  and then its own service time, in the order of the model's source node, so the two programs
  draw the same numbers and simulate the same customers.

  One million customers arrive; the run ends when the last one has left.  Printed: the number
  of events (arrivals + departures), the elapsed seconds of the simulation and events per
  second, then the utilisation of the server and the mean number waiting (M/M/1 theory: 0.8
  and 3.2).

  scripts/kernel-bench.sh compiles it with the options of dwtp's compiler command that
  shape the code (today -Mdelphi -Aas -O2 -gl), so that both programs are optimised alike. }
program mm1_plain;

{$mode delphi}

uses Linux, UnixType;

const
  Customers = 1000000;
  ArrivalMean = 10.0;
  ServiceMean = 8.0;
  { The runtime's default seed of stream 1 (basetys). }
  Seed = 1973272912;
  Stream = 1;
  Unit53: double = 1.0 / 9007199254740992.0;

type
  TKind = (evArrival, evDeparture);

  TEvent = record
    t: double;
    seq: int64;
    kind: TKind;
  end;

  PCustomer = ^TCustomer;
  TCustomer = record
    next: PCustomer;
    arrived, service: double;
  end;

var
  { Random stream. }
  w: array[0..3] of qword;

  { Future event list: a binary heap, heap[0] the earliest. }
  heap: array of TEvent;
  count: integer;
  seq: int64;

  { Waiting customers, first to last; the one in service. }
  head, tail, inService: PCustomer;
  waiting: integer;

  now, lastChange, busyTime, waitArea, waitSum: double;
  arrivals, departures, served, events: int64;

function splitmix64(var x: qword): qword;
var
  z: qword;
begin
  x := x + qword($9E3779B97F4A7C15);
  z := x;
  z := (z xor (z shr 30)) * qword($BF58476D1CE4E5B9);
  z := (z xor (z shr 27)) * qword($94D049BB133111EB);
  result := z xor (z shr 31);
end;

procedure seedStream(seed: longint; stream: integer);
var
  x: qword;
  i: integer;
begin
  x := qword(int64(seed)) xor (qword(stream) shl 40);
  for i := 0 to 3 do
    w[i] := splitmix64(x);
end;

function nextRaw: qword;
var
  t: qword;
begin
  result := RolQWord(w[1] * 5, 7) * 9;
  t := w[1] shl 17;
  w[2] := w[2] xor w[0];
  w[3] := w[3] xor w[1];
  w[1] := w[1] xor w[2];
  w[0] := w[0] xor w[3];
  w[2] := w[2] xor t;
  w[3] := RolQWord(w[3], 45);
end;

function expo(mean: double): double;
begin
  result := -mean * ln(1.0 - (nextRaw shr 11) * Unit53);
end;

function before(const a, b: TEvent): boolean; inline;
begin
  if a.t <> b.t then
    result := a.t < b.t
  else
    result := a.seq < b.seq;
end;

procedure schedule(kind: TKind; t: double);
var
  i, p: integer;
  x: TEvent;
begin
  if count = Length(heap) then
    SetLength(heap, 2 * count + 16);
  seq := seq + 1;
  x.t := t;
  x.seq := seq;
  x.kind := kind;
  i := count;
  count := count + 1;
  while i > 0 do
  begin
    p := (i - 1) div 2;
    if not before(x, heap[p]) then
      Break;
    heap[i] := heap[p];
    i := p;
  end;
  heap[i] := x;
end;

function takeFirst: TEvent;
var
  i, c: integer;
  x: TEvent;
begin
  result := heap[0];
  count := count - 1;
  if count = 0 then
    Exit;
  x := heap[count];
  i := 0;
  repeat
    c := 2 * i + 1;
    if c >= count then
      Break;
    if (c + 1 < count) and before(heap[c + 1], heap[c]) then
      c := c + 1;
    if not before(heap[c], x) then
      Break;
    heap[i] := heap[c];
    i := c;
  until false;
  heap[i] := x;
end;

{ Time integrals of the number waiting and of the busy server up to now. }
procedure advance(t: double);
begin
  waitArea := waitArea + waiting * (t - lastChange);
  if inService <> nil then
    busyTime := busyTime + (t - lastChange);
  lastChange := t;
  now := t;
end;

procedure startService(c: PCustomer);
begin
  inService := c;
  waitSum := waitSum + (now - c^.arrived);
  schedule(evDeparture, now + c^.service);
end;

procedure arrival;
var
  c: PCustomer;
begin
  arrivals := arrivals + 1;
  if arrivals < Customers then
    schedule(evArrival, now + expo(ArrivalMean));
  New(c);
  c^.next := nil;
  c^.arrived := now;
  c^.service := expo(ServiceMean);
  if inService = nil then
    startService(c)
  else
  begin
    if tail = nil then
      head := c
    else
      tail^.next := c;
    tail := c;
    waiting := waiting + 1;
  end;
end;

procedure departure;
var
  c: PCustomer;
begin
  departures := departures + 1;
  Dispose(inService);
  inService := nil;
  served := served + 1;
  if head <> nil then
  begin
    c := head;
    head := c^.next;
    if head = nil then
      tail := nil;
    waiting := waiting - 1;
    startService(c);
  end;
end;

function seconds: double;
var
  ts: timespec;
begin
  clock_gettime(CLOCK_MONOTONIC, @ts);
  result := ts.tv_sec + ts.tv_nsec * 1e-9;
end;

var
  e: TEvent;
  t0, elapsed: double;

begin
  count := 0;
  seq := 0;
  head := nil;
  tail := nil;
  inService := nil;
  waiting := 0;
  now := 0;
  lastChange := 0;
  busyTime := 0;
  waitArea := 0;
  waitSum := 0;
  arrivals := 0;
  departures := 0;
  served := 0;
  events := 0;
  seedStream(Seed, Stream);
  t0 := seconds;
  schedule(evArrival, 0.0);
  while count > 0 do
  begin
    e := takeFirst;
    events := events + 1;
    advance(e.t);
    if e.kind = evArrival then
      arrival
    else
      departure;
  end;
  elapsed := seconds - t0;
  writeln('customers ', arrivals, ' arrived, ', departures, ' left');
  writeln('events ', events);
  writeln('seconds ', elapsed: 0: 4);
  if elapsed > 0 then
    writeln('events/s ', events / elapsed: 0: 0);
  writeln('end time ', now: 0: 1);
  writeln('utilisation ', busyTime / now: 0: 4);
  writeln('mean number waiting ', waitArea / now: 0: 4);
  writeln('mean wait ', waitSum / served: 0: 4);
end.
