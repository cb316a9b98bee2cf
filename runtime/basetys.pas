{ basetys: the types, the predefined simulation names and the shared kernel state of a
  TALPEN program.  It is the first unit of every generated uses clause, so its names have the
  lowest precedence: a name the model declares itself (in pru) always wins over one of these.
  That is why this unit also holds the names a model might clash with (colours, the TP-style
  routines, MAXREAL ...).  The finalization closes the run listing, which the main program
  opens and never closes. }
unit basetys;

{$mode delphi}

interface

const
  { Largest number of points of a GFUNCTION with REAL arguments or values. }
  _maxpts = 1000;
  { Largest number of SPLINE functions of one model. }
  _maxspl = 20;

type
  _pl = ^_mess;

  { Header of a message: the model's field record hangs from b.  The runtime keeps two
    fields of its own after the ones generated code uses. }
  _mess = record
    p: _pl;             { next message of the list it is in }
    r: integer;         { record type number (the pru case label) }
    b: pointer;         { field record, a _f<r> of pru }
    number: longint;    { serial number given by the creating node }
    nor: string[12];    { name of the creating node }
    pas: _pl;           { messages chained behind it by ASSEMBLE FIRST }
    _ent: real;         { time it entered the list it is in }
    _lis: integer;      { list it is in, 0 when in none }
    { UPDATE writes O_PMESS:=_px^ where other code writes O_PMESS:=_pu: a header used
      where a _pl is expected stands for its own address. }
    class operator Implicit(constref m: _mess): _pl;
  end;

  { One message of a group found by _sinc; generated code walks and disposes the chain. }
  _psync = ^_sync;
  _sync = record
    p1: _pl;
    p2: _psync;
  end;

  _st80 = string[80];
  STR80 = string[80];

  { A node procedure, as the main program's table _prnod holds them. }
  _nodo = procedure(ino: integer);

  { Point tables of GFUNCTIONs with REAL arguments or values (new(_xF), _xF^[i]). }
  _tpx = ^_tabx;
  _tabx = array[1.._maxpts] of real;
  _tpy = ^_taby;
  _taby = array[1.._maxpts] of real;
  { Arguments of a GFUNCTION with non-REAL arguments, as text. }
  _tpxa = ^_tabxa;
  _tabxa = array[1.._maxpts] of string[12];

  { Spline coefficients, one row per SPLINE function (_spb, _spc, _spd). }
  _tpspl = ^_tabspl;
  _tabspl = array[1.._maxspl, 1.._maxpts] of real;

  { MINL(list) becomes _[list]: the shortest length of the list since statistics were cleared. }
  _tminl = record
    function get(k: integer): longint;
    property items[k: integer]: longint read get; default;
  end;

const
  { A capacity "without limit" is compared with MAXREAL after it was stored in a real: the
    constant must have the precision of real, or the comparison never holds. }
  MAXREAL = real(1.7e38);
  MAXINTEGER = high(integer);
  MAXWORD = high(word);

  { Colours of GRAPH, in the usual 16-colour order. }
  BLACK = 0; BLUE = 1; GREEN = 2; CYAN = 3; RED = 4; MAGENTA = 5; BROWN = 6; LIGHTGRAY = 7;
  DARKGRAY = 8; LIGHTBLUE = 9; LIGHTGREEN = 10; LIGHTCYAN = 11; LIGHTRED = 12;
  LIGHTMAGENTA = 13; YELLOW = 14; WHITE = 15;

var
  { Predefined simulation variables. }
  time, tsim: real;                 { simulated clock; run length }
  it, nt, stay, use: real;          { next arrival interval / time; stay; units needed }
  gt, et, xt: real;                 { attributes of the message in hand }
  o_gt, o_use, o_et, o_xt: real;    { the same for the other message }
  eabs, erel: real;                 { integration tolerances }
  nrep, ntrep: integer;             { replication number, number of replications }
  number, o_number: longint;        { serial number of the message in hand / other }
  node, o_node: string[12];         { creating node of the message in hand / other, as nor }
  icopy: integer;                   { COPYMESS counter outside node code }
  iev: integer;                     { element of the current event }
  ino: integer;                     { element of the node being called }
  windowwidth, windowheight: word;
  sync, sent: boolean;
  rn: array[1..10] of longint;      { seeds of the random streams 1..10 }
  title: string;
  outf: text;                       { report file }
  evp: byte;                        { event priority given to _afel }
  _ff: pointer;                     { future event list; nil means empty }
  pmess, o_pmess: _pl;              { message in hand / other message }
  extrel: boolean;
  maxsel: word;
  nor: string;
  nsfile, lst: byte;
  lpt1: text;
  heaporg, heapptr, heapend: pointer;

  { Kernel state that generated code reads and writes. }
  _n, _k: integer;                  { node of the event; scan counter }
  { The node scanned.  Unsigned, so that the main program's _n1 mod N becomes a multiply
    (or a mask) instead of a 64-bit signed division, which the compiler emits for integer
    and which costs tens of cycles at every step of the scan; it only holds 1..N. }
  _n1: longword;
  _ci1, _swt, _es: boolean;         { first pass of the event; pass quiet; end requested }
  _bt, _bftr: boolean;              { trace on; list trace after each node call }
  _ftra: text;                      { trace output }
  _gt: real;                        { gt of the message just destroyed }
  _px, _pu, _pa, _pxs, _pxx: _pl;
  _nn, _ievv: integer;
  _pas, _plas, _pla, _pla1: _pl;
  _pc, _fs, _as: _psync;
  _ks: integer;
  _acc, _ac1, _sta, _fre, _bs, _bsc, _besc, _bpt, _sf, _aas, ext: boolean;
  _r, _or: integer;                 { record type of the message in hand / other }
  _b, _ob: pointer;                 { record of the message in hand / other }
  _i, _imi, _min, _jc: integer;
  _i1, _i2, _i3, _i4, _i5, _i6, _i7, _i8, _i9, _i10: integer;
  _dt, _dta: real;                  { interval to integrate now; next step }
  _tces: real;                      { time statistics were last cleared }
  _nevents: int64;                  { events taken off the event list since start-up }
  _runevents: int64;                { _nevents when the present run began }
  _tracewanted: boolean;            { trace every run (command line or menu) }
  _runs: integer;                   { runs begun: the kernel counts them as _com empties the events }
  _runended: boolean;               { the event loop of the present run has ended }
  _nuno: integer;                   { number of nodes }
  _windowsize: boolean;
  _hoi, _mii, _sei, _dei: word;     { wall clock at replication start }
  _rep, _prm, _bout, _quit, _bmen, _est: boolean;
  _ut: char;                        { user's choice; 'Q' ends the program }
  _nomars: string;                  { run listing name }
  _ars: text;                       { run listing }
  _outf: string;                    { report file name: <program>.rep unless the model sets it }
  _zs: string;                      { answer of the Repeat/Go question }
  _bf: boolean;                     { report open }
  _par, _pai: pointer;              { whole-array I/O }
  _bnoreal: boolean;
  _spb, _spc, _spd: _tpspl;
  _ardbase, _ardbaseu: file;
  _lonreg, _resu: integer;
  _stau: string[255];               { formatted field text of DBUPDATE (read 11 characters) }
  _: _tminl;
  _minl: array of longint;          { kept by the kernel, read through _ }

{ Stops the program: a routine the runtime does not provide was called. }
procedure _unimpl(const name: string);

{ Routes text file t to standard output and makes it write through after every statement,
  so that Output, the listing and the trace keep their order on one stream. }
procedure _tostdout(var t: text);
procedure _writethrough(var t: text);

{ TP/Crt/Dos-compatible routines that model code may call. }
procedure gettime(var h, m, s, s100: word);
procedure getdate(var y, m, d, dow: word);
procedure delay(ms: word);
procedure sound(hz: word);
procedure nosound;
procedure clrscr;
procedure closegraph;
procedure gotoxy(x, y: integer);
procedure outtextxy(x, y: integer; const s: string);
procedure open(var f);
procedure mark(var p);
procedure release(var p);
function readkey: char;
function keypressed: boolean;
{ Closing an output window: the console has none. }
procedure CloseWindow;
function wherex: integer;
function wherey: integer;

{ LOAD asks for RecordCount x ByteSize bytes with the 16-bit sizes (REAL 6, INTEGER 2);
  these shadow System's and give twice as much, zero-filled, which covers every field type. }
procedure getmem(var p; size: ptruint);
procedure freemem(var p; size: ptruint);

{ Text and number helpers of the runtime units (their names cannot clash with a model's). }
function _istr(i: int64): string;
function _trimmed(const s: string): string;
function _fmax(a, b: real): real; inline;

implementation

uses SysUtils, BaseUnix;

function _istr(i: int64): string;
begin
  str(i, result);
end;

function _trimmed(const s: string): string;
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

function _fmax(a, b: real): real;
begin
  if a > b then
    result := a
  else
    result := b;
end;

function _tminl.get(k: integer): longint;
begin
  if (k < 1) or (k > high(_minl)) then
    result := 0
  else
    result := _minl[k];
end;

class operator _mess.Implicit(constref m: _mess): _pl;
begin
  result := @m;
end;

procedure _unimpl(const name: string);
begin
  Flush(Output);
  writeln(ErrOutput, 'talpen runtime: ', name, ' is not available in this runtime; program stopped');
  halt(2);
end;

procedure _writethrough(var t: text);
begin
  TextRec(t).FlushFunc := TextRec(t).InOutFunc;
end;

procedure _tostdout(var t: text);
begin
  Assign(t, '');
  Rewrite(t);
  _writethrough(t);
end;

procedure gettime(var h, m, s, s100: word);
var
  ms: word;
begin
  DecodeTime(Now, h, m, s, ms);
  s100 := ms div 10;
end;

procedure getdate(var y, m, d, dow: word);
begin
  DecodeDate(Date, y, m, d);
  dow := DayOfWeek(Date) - 1;
end;

procedure delay(ms: word);
begin
  Sleep(ms);
end;

{ The console has no speaker: sound, clearing and cursor routines have nothing to act on. }
procedure sound(hz: word);
begin
end;

procedure nosound;
begin
end;

procedure clrscr;
begin
end;

procedure closegraph;
begin
end;

procedure gotoxy(x, y: integer);
begin
end;

procedure outtextxy(x, y: integer; const s: string);
begin
  writeln(s);
end;

procedure CloseWindow;
begin
  Flush(Output);
end;

procedure open(var f);
begin
  _unimpl('OPEN');
end;

procedure mark(var p);
begin
  _unimpl('MARK');
end;

procedure release(var p);
begin
  _unimpl('RELEASE');
end;

function readkey: char;
var
  c: char;
begin
  if eof(input) then
    result := #13
  else
  begin
    read(c);
    if c = #10 then
      c := #13;
    result := c;
  end;
end;

function keypressed: boolean;
var
  fds: TFDSet;
  tv: TTimeVal;
begin
  fpFD_ZERO(fds);
  fpFD_SET(0, fds);
  tv.tv_sec := 0;
  tv.tv_usec := 0;
  result := fpSelect(1, @fds, nil, nil, @tv) > 0;
end;

function wherex: integer;
begin
  result := 1;
end;

function wherey: integer;
begin
  result := 1;
end;

procedure getmem(var p; size: ptruint);
begin
  pointer(p) := AllocMem(2 * size);
end;

procedure freemem(var p; size: ptruint);
begin
  System.FreeMem(pointer(p));
  pointer(p) := nil;
end;

{ Small blocks.  A simulation allocates and frees message headers and records all the time,
  a few sizes over and over: blocks of up to 256 bytes come from free lists by size (in
  steps of 16), carved from 64 KiB pieces of the compiler's heap and never given back.
  Each block has a 16-byte head: a mark that tells the pool's blocks from the heap's (a
  block allocated before the pool was installed goes back to the heap) and its size class. }
const
  PoolMark = qword($7A51E6C3B94D08F1);
  PoolClasses = 16;
  PoolPiece = 65536;

type
  PPoolHead = ^TPoolHead;
  TPoolHead = record
    mark: qword;
    size: qword;   { the size of the block without its head, a multiple of 16 }
  end;

var
  HeapManager: TMemoryManager;
  PoolFrees: array[1..PoolClasses] of pointer;  { the free blocks of each class, chained }
  PoolNext, PoolEnd: PByte;                        { the unused rest of the current piece }

function poolGet(size: ptruint): pointer;
var
  c: ptruint;
  h: PPoolHead;
begin
  if (size = 0) or (size > PoolClasses * 16) then
    exit(HeapManager.GetMem(size));
  c := (size + 15) shr 4;
  result := PoolFrees[c];
  if result <> nil then
  begin
    PoolFrees[c] := PPointer(result)^;
    exit;
  end;
  if (PoolNext = nil) or (PoolEnd - PoolNext < ptrint(c * 16 + SizeOf(TPoolHead))) then
  begin
    PoolNext := HeapManager.GetMem(PoolPiece);
    PoolEnd := PoolNext + PoolPiece;
  end;
  h := PPoolHead(PoolNext);
  h^.mark := PoolMark;
  h^.size := c * 16;
  PoolNext := PoolNext + c * 16 + SizeOf(TPoolHead);
  result := pointer(PByte(h) + SizeOf(TPoolHead));
end;

function isPooled(p: pointer): boolean; inline;
begin
  result := PPoolHead(PByte(p) - SizeOf(TPoolHead))^.mark = PoolMark;
end;

function poolSize(p: pointer): ptruint; inline;
begin
  result := PPoolHead(PByte(p) - SizeOf(TPoolHead))^.size;
end;

function poolFree(p: pointer): ptruint;
var
  c: ptruint;
begin
  if p = nil then
    exit(0);
  if not isPooled(p) then
    exit(HeapManager.FreeMem(p));
  result := poolSize(p);
  c := result shr 4;
  PPointer(p)^ := PoolFrees[c];
  PoolFrees[c] := p;
end;

function poolFreeSize(p: pointer; size: ptruint): ptruint;
begin
  if (p <> nil) and not isPooled(p) then
    exit(HeapManager.FreeMemSize(p, size));
  result := poolFree(p);
end;

function poolAlloc(size: ptruint): pointer;
begin
  result := poolGet(size);
  if (result <> nil) and isPooled(result) then
    FillChar(result^, poolSize(result), 0)
  else if result <> nil then
    FillChar(result^, size, 0);
end;

function poolMemSize(p: pointer): ptruint;
begin
  if isPooled(p) then
    result := poolSize(p)
  else
    result := HeapManager.MemSize(p);
end;

function poolRealloc(var p: pointer; size: ptruint): pointer;
var
  q: pointer;
  old: ptruint;
begin
  if p = nil then
  begin
    p := poolGet(size);
    exit(p);
  end;
  if size = 0 then
  begin
    poolFree(p);
    p := nil;
    exit(nil);
  end;
  if not isPooled(p) then
    exit(HeapManager.ReAllocMem(p, size));
  old := poolSize(p);
  if (size <= old) and (size > old - 16) then
    exit(p);
  q := poolGet(size);
  if old < size then
    Move(p^, q^, old)
  else
    Move(p^, q^, size);
  poolFree(p);
  p := q;
  result := q;
end;

procedure installPool;
var
  m: TMemoryManager;
begin
  GetMemoryManager(HeapManager);
  m := HeapManager;
  m.GetMem := @poolGet;
  m.FreeMem := @poolFree;
  m.FreeMemSize := @poolFreeSize;
  m.AllocMem := @poolAlloc;
  m.ReAllocMem := @poolRealloc;
  m.MemSize := @poolMemSize;
  SetMemoryManager(m);
end;

const
  { Seeds of the ten streams until the model or an experiment file sets others. }
  DefaultSeeds: array[1..10] of longint =
    (1973272912, 281629770, 20006270, 1280689831, 2096730329,
     1933576050, 913566091, 246780520, 1363774876, 604901985);

var
  k: integer;

initialization
  installPool;
  for k := 1 to 10 do
    rn[k] := DefaultSeeds[k];
  nrep := 1;
  ntrep := 1;
  _outf := ParamStr(0) + '.rep';
  _tostdout(_ftra);
  _writethrough(Output);

finalization
  { The main program opens the listing and never closes it; close it here so that nothing
    written to it is lost. }
  if (TextRec(_ars).Mode = fmOutput) or (TextRec(_ars).Mode = fmInOut) then
    Close(_ars);
  if (TextRec(_ftra).Mode = fmOutput) or (TextRec(_ftra).Mode = fmInOut) then
    Close(_ftra);
end.
