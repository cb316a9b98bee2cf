{ The random streams and distributions: a stream repeats itself from the same seed,
  streams differ, and each distribution has the mean (and spread) its parameters give. }
program dist_test;

{$mode delphi}

uses SysUtils, basetys, distlib;

const
  N = 200000;

var
  failures: integer = 0;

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

type
  TDraw = function(s: integer): real;

function dExpo(s: integer): real; begin result := EXPO(10, s); end;
function dUnif(s: integer): real; begin result := UNIF(2, 5, s); end;
function dUnifi(s: integer): real; begin result := UNIFI(1, 6, s); end;
function dNorm(s: integer): real; begin result := NORM(3, 2, s); end;
function dPoisson(s: integer): real; begin result := POISSON(4, s); end;
function dErlg(s: integer): real; begin result := ERLG(6, 3, s); end;
function dGamma(s: integer): real; begin result := GAMMA(0.5, 4, s); end;
function dBeta(s: integer): real; begin result := BETA(2, 6, s); end;
function dLognorm(s: integer): real; begin result := LOGNORM(5, 2, s); end;
function dWeibull(s: integer): real; begin result := WEIBULL(2, 3, s); end;
function dTria(s: integer): real; begin result := TRIA(1, 2, 6, s); end;
function dBin(s: integer): real; begin result := BIN(10, 0.3, s); end;
function dBer(s: integer): real; begin result := BER(0.25, s); end;

{ Mean and standard deviation of N draws; lo/hi the smallest and largest value seen. }
procedure moments(d: TDraw; s: integer; out mean, sd, lo, hi: real);
var
  i: integer;
  x, sum, sum2: real;
begin
  sum := 0;
  sum2 := 0;
  lo := 1e300;
  hi := -1e300;
  for i := 1 to N do
  begin
    x := d(s);
    sum := sum + x;
    sum2 := sum2 + x * x;
    if x < lo then lo := x;
    if x > hi then hi := x;
  end;
  mean := sum / N;
  sd := sqrt(sum2 / N - mean * mean);
end;

{ The mean must lie within 4 standard errors of the expected one. }
procedure checkMean(const name: string; d: TDraw; expMean, expSd: real);
var
  mean, sd, lo, hi: real;
begin
  moments(d, 3, mean, sd, lo, hi);
  check(abs(mean - expMean) <= 4 * expSd / sqrt(N),
    name + ' mean ' + FloatToStrF(mean, ffFixed, 10, 4) + ' expected ' + FloatToStrF(expMean, ffFixed, 10, 4));
  check(abs(sd - expSd) <= 0.03 * expSd,
    name + ' std dev ' + FloatToStrF(sd, ffFixed, 10, 4) + ' expected ' + FloatToStrF(expSd, ffFixed, 10, 4));
end;

procedure determinism;
var
  a, b: array[1..20] of real;
  i: integer;
  same, differ: boolean;
  saved: longint;
begin
  rn[1] := 12345;
  for i := 1 to 20 do a[i] := _unif01(1);
  rn[1] := 12345;
  for i := 1 to 20 do b[i] := _unif01(1);
  same := true;
  for i := 1 to 20 do same := same and (a[i] = b[i]);
  check(same, 'stream 1 repeats from the same seed');

  rn[1] := 12345;
  rn[2] := 12345;
  differ := false;
  for i := 1 to 20 do differ := differ or (_unif01(2) <> a[i]);
  check(differ, 'streams given the same seed differ');
  same := true;
  for i := 1 to 20 do same := same and (_unif01(1) = a[i]);
  check(same and (rn[2] <> 12345), 'drawing from stream 2 leaves stream 1 alone');

  rn[3] := 777;
  saved := rn[3];
  _unif01(3);
  check(rn[3] <> saved, 'a draw leaves a new seed in rn');

  randseed := 29999;
  rn[4] := 99;
  a[1] := EXPO(10, 4);
  randseed := 1;
  rn[4] := 99;
  check(EXPO(10, 4) = a[1], 'System randseed does not affect the streams');
end;

procedure bounds;
var
  mean, sd, lo, hi, u: real;
  narrow: single;
  i: integer;
  fine: boolean;
begin
  { 53 bits per variate: single precision (24 bits) cannot hold most of them. }
  rn[5] := 4242;
  fine := false;
  for i := 1 to 20 do
  begin
    u := _unif01(5);
    narrow := u;
    fine := fine or (narrow <> u);
  end;
  check(fine, '_unif01 gives double-precision variates');
  moments(dUnif, 5, mean, sd, lo, hi);
  check((lo >= 2) and (hi < 5), 'UNIF(2,5) stays in [2,5)');
  moments(dUnifi, 5, mean, sd, lo, hi);
  check((lo = 1) and (hi = 6) and (frac(mean * 0) = 0), 'UNIFI(1,6) takes 1 and 6');
  moments(dTria, 5, mean, sd, lo, hi);
  check((lo >= 1) and (hi <= 6), 'TRIA(1,2,6) stays in [1,6]');
end;

begin
  determinism;
  bounds;
  checkMean('EXPO(10)', dExpo, 10, 10);
  checkMean('UNIF(2,5)', dUnif, 3.5, 3 / sqrt(12));
  checkMean('UNIFI(1,6)', dUnifi, 3.5, sqrt(35 / 12));
  checkMean('NORM(3,2)', dNorm, 3, 2);
  checkMean('POISSON(4)', dPoisson, 4, 2);
  checkMean('ERLG(6,3)', dErlg, 6, 6 / sqrt(3));
  checkMean('GAMMA(0.5,4)', dGamma, 2, sqrt(0.5) * 4);
  checkMean('BETA(2,6)', dBeta, 0.25, sqrt(2 * 6 / (64 * 9)));
  checkMean('LOGNORM(5,2)', dLognorm, 5, 2);
  checkMean('WEIBULL(2,3)', dWeibull, 3 * 0.886226925, 3 * sqrt(1 - 0.785398163));
  checkMean('TRIA(1,2,6)', dTria, 3, sqrt((1 + 4 + 36 - 2 - 6 - 12) / 18));
  checkMean('BIN(10,0.3)', dBin, 3, sqrt(2.1));
  checkMean('BER(0.25)', dBer, 0.25, sqrt(0.1875));
  if failures > 0 then
    halt(1);
end.
