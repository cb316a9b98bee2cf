{ distlib: random variates and the evaluators of GFUNCTIONs with REAL arguments and values.

  Every distribution draws from one of ten streams, chosen by its last argument (the
  translator appends ",1" when the model gives none).  A stream is xoshiro256** seeded
  through splitmix64 from rn[stream].  After each draw rn[stream] is set to a 31-bit seed
  taken from the stream, so that a program that saves rn (the experiment file does) and
  starts again from it continues with fresh numbers; a model that assigns rn[i] itself
  restarts stream i from that seed at its next draw.  System's random (which _init resets
  every replication) is not used here.

  Parameters, by distribution:
    EXPO(mean)            exponential
    BER(p)                1 with probability p, else 0
    POISSON(mean)         Poisson count
    BIN(n, p)             binomial count of n trials
    ERLG(mean, k)         Erlang: sum of k exponentials, total mean `mean`
    GAUSS(mean, sd), NORM(mean, sd)   normal
    UNIF(a, b)            uniform real on [a, b)
    UNIFI(a, b)           uniform integer a..b, both included
    BETA(p, q)            beta on [0, 1] with shapes p, q
    GAMMA(shape, scale)   gamma, mean shape*scale
    LOGNORM(mean, sd)     lognormal with that mean and standard deviation of the variate
    WEIBULL(shape, scale) Weibull
    TRIA(min, mode, max)  triangular }
unit distlib;

{$mode delphi}

interface

uses basetys;

function EXPO(mean: real; stream: integer): real;
function BER(p: real; stream: integer): real;
function POISSON(mean: real; stream: integer): real;
function BIN(n, p: real; stream: integer): real;
function ERLG(mean, k: real; stream: integer): real;
function GAUSS(mean, sd: real; stream: integer): real;
function NORM(mean, sd: real; stream: integer): real;
function UNIF(a, b: real; stream: integer): real;
function UNIFI(a, b: real; stream: integer): real;
function BETA(p, q: real; stream: integer): real;
function GAMMA(shape, scale: real; stream: integer): real;
function LOGNORM(mean, sd: real; stream: integer): real;
function WEIBULL(shape, scale: real; stream: integer): real;
function TRIA(a, m, b: real; stream: integer): real;

{ RND(x): a uniform real on [0, x), from System's random like RANDOM. }
function RND(x: real): real;

function MAX(a, b: real): real;
function MIN(a, b: real): real;
function MODUL(a, b: real): real;
function MAXI(a, b: longint): longint;
function MINI(a, b: longint): longint;

{ A uniform real on [0, 1) from stream s (1..10); the base of every variate. }
function _unif01(s: integer): real;

{ Seeds rn[1..10] from one number n, through splitmix64 (the --seed option). }
procedure _seedstreams(n: int64);

{ GFUNCTIONs from REAL to REAL: the x values ascending, n points. }
function _fPOLYGREALREAL(x: real; ax: _tpx; ay: _tpy; n: integer): real;
function _fSTAIRREALREAL(x: real; ax: _tpx; ay: _tpy; n: integer): real;
function _fDISCREALREAL(x: real; ax: _tpx; ay: _tpy; n: integer): real;
function _fSPLINEREALREAL(x: real; ax: _tpx; ay: _tpy; n, k: integer): real;
{ FREQ: ay holds the running sums of the frequencies; draws an x value from stream s. }
function _fFREQREALREAL(ax: _tpx; ay: _tpy; n, s: integer): real;
{ Computes the coefficients of natural cubic spline k into _spb, _spc, _spd. }
procedure _spline(ax: _tpx; ay: _tpy; n, k: integer);

implementation

uses SysUtils, dlgio;

{$inline on}

type
  TStream = record
    w: array[0..3] of qword;   { xoshiro256 state }
    seed: longint;          { the rn value the state came from, or last written back }
    started: boolean;
  end;

var
  Streams: array[1..10] of TStream;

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

procedure _seedstreams(n: int64);
var
  x: qword;
  k: integer;
begin
  x := qword(n);
  for k := 1 to 10 do
    rn[k] := longint((splitmix64(x) and $7FFFFFFF) or 1);
end;

{ The stream number is mixed into the seed, so that streams given equal seeds differ. }
procedure seedStream(var st: TStream; stream: integer; seed: longint);
var
  x: qword;
  i: integer;
begin
  x := qword(int64(seed)) xor (qword(stream) shl 40);
  for i := 0 to 3 do
    st.w[i] := splitmix64(x);
  st.seed := seed;
  st.started := true;
end;

const
  { 2^-53.  Typed, so that (53-bit integer) * Unit53 is a double-precision product: with an
    untyped constant, which single precision holds exactly, fpc would multiply in single
    precision, keep 24 bits of the variate and round values near 1 up to 1.0. }
  Unit53: double = 1.0 / 9007199254740992.0;

{ Out of _unif01: building the message text needs an exception frame, which _unif01 would
  otherwise set up on every draw. }
procedure streamError(s: integer);
begin
  _error('invalid random stream ' + IntToStr(s));
end;

{ One step of xoshiro256** (Blackman and Vigna) on stream s; the state is worked on in
  locals, which fpc keeps in registers. }
function _unif01(s: integer): real;
var
  st: ^TStream;
  w0, w1, w2, w3, t, raw: qword;
  seed: longint;
begin
  if (s < 1) or (s > 10) then
    streamError(s);
  st := @Streams[s];
  if not st^.started or (st^.seed <> rn[s]) then
    seedStream(st^, s, rn[s]);
  w0 := st^.w[0];
  w1 := st^.w[1];
  w2 := st^.w[2];
  w3 := st^.w[3];
  raw := RolQWord(w1 * 5, 7) * 9;
  t := w1 shl 17;
  w2 := w2 xor w0;
  w3 := w3 xor w1;
  w1 := w1 xor w2;
  w0 := w0 xor w3;
  w2 := w2 xor t;
  w3 := RolQWord(w3, 45);
  st^.w[0] := w0;
  st^.w[1] := w1;
  st^.w[2] := w2;
  st^.w[3] := w3;
  { The upper 53 bits, converted as a signed integer: they are below 2^53, so the value is
    the same, and fpc needs no fix-up for a top bit that is never set. }
  result := int64(raw shr 11) * Unit53;
  { The seed written back comes from other bits than the variate itself. }
  seed := longint((raw and $7FFFFFFF) or 1);
  rn[s] := seed;
  st^.seed := seed;
end;

{ A uniform real on (0, 1]: safe under ln. }
function unifPos(s: integer): real; inline;
begin
  result := 1.0 - _unif01(s);
end;

function EXPO(mean: real; stream: integer): real;
begin
  result := -mean * ln(unifPos(stream));
end;

function BER(p: real; stream: integer): real;
begin
  if _unif01(stream) < p then
    result := 1
  else
    result := 0;
end;

function POISSON(mean: real; stream: integer): real;
var
  limit, prod: real;
  k: longint;
begin
  if mean <= 0 then
    exit(0);
  if mean > 500 then
  begin
    { The normal approximation keeps the product method away from underflow. }
    result := round(NORM(mean, sqrt(mean), stream));
    if result < 0 then
      result := 0;
    exit;
  end;
  limit := exp(-mean);
  prod := _unif01(stream);
  k := 0;
  while prod > limit do
  begin
    inc(k);
    prod := prod * _unif01(stream);
  end;
  result := k;
end;

function BIN(n, p: real; stream: integer): real;
var
  i, cnt: longint;
begin
  cnt := 0;
  for i := 1 to round(n) do
    if _unif01(stream) < p then
      inc(cnt);
  result := cnt;
end;

function ERLG(mean, k: real; stream: integer): real;
var
  i, phases: longint;
  prod: real;
begin
  phases := round(k);
  if phases < 1 then
    _error('ERLG: number of phases below 1');
  prod := 1.0;
  for i := 1 to phases do
    prod := prod * unifPos(stream);
  result := -(mean / phases) * ln(prod);
end;

{ Marsaglia's polar method; the second value of each pair is dropped so that every draw
  consumes numbers of its own stream only. }
function NORM(mean, sd: real; stream: integer): real;
var
  u, v, s: real;
begin
  repeat
    u := 2.0 * _unif01(stream) - 1.0;
    v := 2.0 * _unif01(stream) - 1.0;
    s := u * u + v * v;
  until (s > 0) and (s < 1);
  result := mean + sd * u * sqrt(-2.0 * ln(s) / s);
end;

function GAUSS(mean, sd: real; stream: integer): real;
begin
  result := NORM(mean, sd, stream);
end;

function UNIF(a, b: real; stream: integer): real;
begin
  result := a + (b - a) * _unif01(stream);
end;

function UNIFI(a, b: real; stream: integer): real;
var
  lo, hi: longint;
begin
  lo := round(a);
  hi := round(b);
  if hi < lo then
    _error('UNIFI: upper bound below lower bound');
  result := lo + trunc(_unif01(stream) * (hi - lo + 1));
end;

{ Marsaglia and Tsang; shapes below 1 are boosted by u^(1/shape). }
function gammaStd(shape: real; stream: integer): real;
var
  d, c, x, v, u: real;
begin
  if shape <= 0 then
    _error('GAMMA: shape must be positive');
  if shape < 1 then
    exit(gammaStd(shape + 1, stream) * exp(ln(unifPos(stream)) / shape));
  d := shape - 1.0 / 3.0;
  c := 1.0 / sqrt(9.0 * d);
  repeat
    repeat
      x := NORM(0, 1, stream);
      v := 1.0 + c * x;
    until v > 0;
    v := v * v * v;
    u := unifPos(stream);
  until (u < 1.0 - 0.0331 * sqr(sqr(x))) or (ln(u) < 0.5 * x * x + d * (1.0 - v + ln(v)));
  result := d * v;
end;

function GAMMA(shape, scale: real; stream: integer): real;
begin
  result := scale * gammaStd(shape, stream);
end;

function BETA(p, q: real; stream: integer): real;
var
  x, y: real;
begin
  if (p <= 0) or (q <= 0) then
    _error('BETA: shapes must be positive');
  x := gammaStd(p, stream);
  y := gammaStd(q, stream);
  result := x / (x + y);
end;

function LOGNORM(mean, sd: real; stream: integer): real;
var
  s2, mu: real;
begin
  if mean <= 0 then
    _error('LOGNORM: mean must be positive');
  s2 := ln(1.0 + sqr(sd / mean));
  mu := ln(mean) - s2 / 2.0;
  result := exp(NORM(mu, sqrt(s2), stream));
end;

function WEIBULL(shape, scale: real; stream: integer): real;
begin
  if shape <= 0 then
    _error('WEIBULL: shape must be positive');
  result := scale * exp(ln(-ln(unifPos(stream))) / shape);
end;

function TRIA(a, m, b: real; stream: integer): real;
var
  u: real;
begin
  if not ((a <= m) and (m <= b)) then
    _error('TRIA: the mode must lie between min and max');
  if b = a then
    exit(a);
  u := _unif01(stream);
  if u < (m - a) / (b - a) then
    result := a + sqrt(u * (b - a) * (m - a))
  else
    result := b - sqrt((1.0 - u) * (b - a) * (b - m));
end;

function RND(x: real): real;
begin
  result := random * x;
end;

function MAX(a, b: real): real;
begin
  if a > b then result := a else result := b;
end;

function MIN(a, b: real): real;
begin
  if a < b then result := a else result := b;
end;

function MODUL(a, b: real): real;
begin
  if b = 0 then
    _error('MODUL: division by zero');
  result := a - b * int(a / b);
end;

function MAXI(a, b: longint): longint;
begin
  if a > b then result := a else result := b;
end;

function MINI(a, b: longint): longint;
begin
  if a < b then result := a else result := b;
end;

procedure checkPoints(n: integer; const who: string);
begin
  if (n < 1) or (n > _maxpts) then
    _error(who + ': number of points out of range');
end;

function _fPOLYGREALREAL(x: real; ax: _tpx; ay: _tpy; n: integer): real;
var
  j: integer;
begin
  checkPoints(n, 'POLYG');
  if x <= ax^[1] then
    exit(ay^[1]);
  if x >= ax^[n] then
    exit(ay^[n]);
  j := 1;
  while ax^[j + 1] < x do
    inc(j);
  if ax^[j + 1] = ax^[j] then
    result := ay^[j + 1]
  else
    result := ay^[j] + (ay^[j + 1] - ay^[j]) * (x - ax^[j]) / (ax^[j + 1] - ax^[j]);
end;

function _fSTAIRREALREAL(x: real; ax: _tpx; ay: _tpy; n: integer): real;
var
  j: integer;
begin
  checkPoints(n, 'STAIR');
  j := 1;
  while (j < n) and (ax^[j + 1] <= x) do
    inc(j);
  result := ay^[j];
end;

function _fDISCREALREAL(x: real; ax: _tpx; ay: _tpy; n: integer): real;
var
  j: integer;
begin
  checkPoints(n, 'DISC');
  j := 1;
  while (j <= n) and (x <> ax^[j]) do
    inc(j);
  if j > n then
    _error('argument out of range');
  result := ay^[j];
end;

procedure _spline(ax: _tpx; ay: _tpy; n, k: integer);
var
  h, alpha, l, mu, z: array of real;
  i: integer;
begin
  checkPoints(n, 'SPLINE');
  if (k < 1) or (k > _maxspl) then
    _error('SPLINE: too many spline functions');
  if (_spb = nil) or (_spc = nil) or (_spd = nil) then
    _error('SPLINE: coefficient tables not allocated');
  SetLength(h, n + 1);
  SetLength(alpha, n + 1);
  SetLength(l, n + 1);
  SetLength(mu, n + 1);
  SetLength(z, n + 1);
  for i := 1 to n - 1 do
    h[i] := ax^[i + 1] - ax^[i];
  for i := 2 to n - 1 do
    alpha[i] := 3.0 / h[i] * (ay^[i + 1] - ay^[i]) - 3.0 / h[i - 1] * (ay^[i] - ay^[i - 1]);
  l[1] := 1;
  mu[1] := 0;
  z[1] := 0;
  for i := 2 to n - 1 do
  begin
    l[i] := 2.0 * (ax^[i + 1] - ax^[i - 1]) - h[i - 1] * mu[i - 1];
    mu[i] := h[i] / l[i];
    z[i] := (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
  end;
  _spc^[k, n] := 0;
  for i := n - 1 downto 1 do
  begin
    _spc^[k, i] := z[i] - mu[i] * _spc^[k, i + 1];
    _spb^[k, i] := (ay^[i + 1] - ay^[i]) / h[i] - h[i] * (_spc^[k, i + 1] + 2.0 * _spc^[k, i]) / 3.0;
    _spd^[k, i] := (_spc^[k, i + 1] - _spc^[k, i]) / (3.0 * h[i]);
  end;
end;

function _fSPLINEREALREAL(x: real; ax: _tpx; ay: _tpy; n, k: integer): real;
var
  j: integer;
  d: real;
begin
  checkPoints(n, 'SPLINE');
  if n = 1 then
    exit(ay^[1]);
  if x <= ax^[1] then
    j := 1
  else if x >= ax^[n] then
    j := n - 1
  else
  begin
    j := 1;
    while ax^[j + 1] < x do
      inc(j);
  end;
  d := x - ax^[j];
  result := ay^[j] + d * (_spb^[k, j] + d * (_spc^[k, j] + d * _spd^[k, j]));
end;

function _fFREQREALREAL(ax: _tpx; ay: _tpy; n, s: integer): real;
var
  r: real;
  j: integer;
begin
  checkPoints(n, 'FREQ');
  r := ay^[n] * _unif01(s);
  j := 1;
  while (j < n) and (r >= ay^[j]) do
    inc(j);
  result := ax^[j];
end;

end.
