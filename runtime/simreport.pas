{ simreport: the statistics report of a simulation program, its CSV twin and the summary
  across replications.

  A report is a set of rows gathered from the tables of unit pru: one row per list, per
  resource, source and exit node element, and per observed variable value.  Each kind has
  its columns; a value may be missing (a transit time nobody measured, the utilisation of
  an unlimited resource).  The same rows are printed as tables, written as CSV lines
  "replication,kind,name,statistic,value" and, at the end of every replication, kept, so
  that the end of a series can give the mean of each statistic over the replications with
  its 95 % confidence half-width (Student's t).

  The end of a series is where the main program calls stat after its event loop (the run is
  over: _es is set or time reached tsim); the report then also goes to <program>.rep and the
  CSV to <program>.csv.  A STAT instruction during the run only prints the state so far. }
unit simreport;

{$mode delphi}

interface

uses basetys;

{ The STAT instruction and the main program's report. }
procedure _statistics;
{ The report again, from the menu after a run: the summary of the series or the last run. }
procedure _showstatistics;
{ A run of the model has ended (the graph windows close): keeps its rows as a replication. }
procedure _replicationended;
{ A new series of replications begins: the kept replications go. }
procedure _newseries;
{ Counts an arrival at element e of source node n. }
procedure _arrival(n, e: integer);

implementation

{ pru comes last: its names win.  No SysUtils: it would bring names such as Time. }
uses kernsim, pru;

type
  TKind = (kList, kResource, kSource, kExit, kVariable);

  TColumn = record
    key: string;       { the statistic's name in the CSV }
    caption: string;   { its column heading }
    whole: boolean;    { a count: printed without decimals in a replication's report }
  end;

  TRow = record
    kind: TKind;
    name: string;
    value: array of real;
    has: array of boolean;
  end;
  TRows = array of TRow;

  TLines = array of string;

const
  KindKey: array[TKind] of string = ('list', 'resource', 'source', 'exit', 'variable');
  KindTitle: array[TKind] of string = ('LISTS', 'RESOURCES', 'SOURCES', 'EXITS', 'VARIABLES');
  { The order of the sections in the report. }
  Sections: array[0..4] of TKind = (kSource, kExit, kResource, kList, kVariable);

  ListCols: array[0..8] of TColumn = (
    (key: 'entries'; caption: 'entries'; whole: true),
    (key: 'current_length'; caption: 'current'; whole: true),
    (key: 'max_length'; caption: 'max'; whole: true),
    (key: 'mean_length'; caption: 'mean length'; whole: false),
    (key: 'sd_length'; caption: 'std dev'; whole: false),
    (key: 'time_empty'; caption: 'time empty'; whole: false),
    (key: 'mean_stay'; caption: 'mean stay'; whole: false),
    (key: 'sd_stay'; caption: 'std dev'; whole: false),
    (key: 'max_stay'; caption: 'max stay'; whole: false));
  ResourceCols: array[0..4] of TColumn = (
    (key: 'capacity'; caption: 'capacity'; whole: true),
    (key: 'mean_in_use'; caption: 'mean in use'; whole: false),
    (key: 'sd_in_use'; caption: 'std dev'; whole: false),
    (key: 'max_in_use'; caption: 'max in use'; whole: true),
    (key: 'utilisation'; caption: 'utilisation'; whole: false));
  SourceCols: array[0..0] of TColumn = (
    (key: 'arrivals'; caption: 'arrivals'; whole: true));
  ExitCols: array[0..4] of TColumn = (
    (key: 'departures'; caption: 'departures'; whole: true),
    (key: 'mean_transit'; caption: 'mean transit'; whole: false),
    (key: 'sd_transit'; caption: 'std dev'; whole: false),
    (key: 'min_transit'; caption: 'min transit'; whole: false),
    (key: 'max_transit'; caption: 'max transit'; whole: false));
  VariableCols: array[0..6] of TColumn = (
    (key: 'time_average'; caption: 'time average'; whole: false),
    (key: 'sd'; caption: 'std dev'; whole: false),
    (key: 'minimum'; caption: 'minimum'; whole: false),
    (key: 'maximum'; caption: 'maximum'; whole: false),
    (key: 'current'; caption: 'current'; whole: false),
    (key: 'observations'; caption: 'observations'; whole: true),
    (key: 'observation_mean'; caption: 'obs. mean'; whole: false));

  { Student's t for a two-sided 95 % interval, 1 to 30 degrees of freedom. }
  TQuantile: array[1..30] of real = (
    12.7062, 4.3027, 3.1824, 2.7764, 2.5706, 2.4469, 2.3646, 2.3060, 2.2622, 2.2281,
    2.2010, 2.1788, 2.1604, 2.1448, 2.1314, 2.1199, 2.1098, 2.1009, 2.0930, 2.0860,
    2.0796, 2.0739, 2.0687, 2.0639, 2.0595, 2.0555, 2.0518, 2.0484, 2.0452, 2.0423);

var
  Kept: array of TRows;        { the rows of each replication of the series }
  KeptRep: array of integer;   { their replication numbers }
  KeptAt: integer;             { the replication last kept (its nrep), -1: none }
  ReportedAt: integer;         { the replication the series was last reported at, -1: not yet }
  Arrivals: array of array of int64;
  ArrivalsTces: real;          { the _tces and the run the counts belong to }
  ArrivalsRun: integer;

{ The resource capacities m_<node>: the build script writes a function that reads them
  from unit pru; without it they are unknown. }
function capacityOf(const m: real; e: integer): real; overload;
begin
  result := m;
end;

function capacityOf(const m: array of real; e: integer): real; overload;
begin
  if (e >= 1) and (e <= System.Length(m)) then
    result := m[e - 1]
  else
    result := -1;
end;

{$ifdef TALPEN_GLUE}
{$I talpen_glue.inc}
{$else}
const
  _glueresources = -1;

function gluecapacity(r, e: integer): real;
begin
  result := -1;
end;

function glueresource(r: integer): string;
begin
  result := '';
end;
{$endif}

{ Text helpers. }

function fixed(x: real; decimals: integer): string;
begin
  System.Str(x: 0: decimals, result);
end;

function spaces(n: integer): string;
begin
  result := '';
  while n > 0 do
  begin
    result := result + ' ';
    n := n - 1;
  end;
end;

function padLeft(const s: string; w: integer): string;
begin
  result := spaces(w - System.Length(s)) + s;
end;

function padRight(const s: string; w: integer): string;
begin
  result := s + spaces(w - System.Length(s));
end;

function isWhole(x: real): boolean;
begin
  result := (abs(x) < 1e15) and (x = System.Int(x));
end;

{ Only a resource's capacity has a value that stands for "without limit", MAXREAL or more;
  every other figure, however large, is a number. }
function unlimited(const col: TColumn; x: real): boolean;
begin
  result := (col.key = 'capacity') and (x >= MAXREAL);
end;

{ A value for the CSV: counts as integers, other values with ten decimals and no trailing
  zeros; an unlimited capacity is inf. }
function csvNumber(const col: TColumn; x: real): string;
var
  n: integer;
begin
  if unlimited(col, x) then
    System.Exit('inf');
  if isWhole(x) then
    System.Exit(_istr(System.Round(x)));
  System.Str(x: 0: 10, result);
  n := System.Length(result);
  while (n > 1) and (result[n] = '0') do
    n := n - 1;
  if result[n] = '.' then
    n := n - 1;
  System.SetLength(result, n);
end;

procedure copyColumns(const src: array of TColumn; out cols: array of TColumn; out n: integer);
var
  j: integer;
begin
  n := System.Length(src);
  for j := 0 to n - 1 do
    cols[j] := src[j];
end;

procedure columnsOf(k: TKind; out cols: array of TColumn; out n: integer);
begin
  case k of
    kList: copyColumns(ListCols, cols, n);
    kResource: copyColumns(ResourceCols, cols, n);
    kSource: copyColumns(SourceCols, cols, n);
    kExit: copyColumns(ExitCols, cols, n);
  else
    copyColumns(VariableCols, cols, n);
  end;
end;

function columnCount(k: TKind): integer;
var
  cols: array[0..15] of TColumn;
begin
  columnsOf(k, cols, result);
end;

{ Arrivals at the sources, counted since statistics were last cleared. }

procedure arrivalCheck;
var
  n, e: integer;
begin
  if (System.Length(Arrivals) = _nuno + 1) and (ArrivalsTces = _tces) and (ArrivalsRun = _runs) then
    System.Exit;
  System.SetLength(Arrivals, _nuno + 1);
  for n := 1 to _nuno do
  begin
    System.SetLength(Arrivals[n], _mulno[n] + 1);
    for e := 0 to _mulno[n] do
      Arrivals[n][e] := 0;
  end;
  ArrivalsTces := _tces;
  ArrivalsRun := _runs;
end;

procedure _arrival(n, e: integer);
begin
  arrivalCheck;
  if (n >= 1) and (n <= _nuno) and (e >= 1) and (e <= _mulno[n]) then
    Arrivals[n][e] := Arrivals[n][e] + 1;
end;

{ Gathering the rows. }

procedure addRow(var rows: TRows; k: TKind; const name: string);
var
  r, j: integer;
begin
  r := System.Length(rows);
  System.SetLength(rows, r + 1);
  rows[r].kind := k;
  rows[r].name := name;
  System.SetLength(rows[r].value, columnCount(k));
  System.SetLength(rows[r].has, columnCount(k));
  for j := 0 to columnCount(k) - 1 do
  begin
    rows[r].value[j] := 0;
    rows[r].has[j] := false;
  end;
end;

procedure put(var rows: TRows; col: integer; x: real);
begin
  rows[System.Length(rows) - 1].value[col] := x;
  rows[System.Length(rows) - 1].has[col] := true;
end;

function nodeName(n, e: integer): string;
begin
  result := _trimmed(_nno[n]);
  if _mulno[n] > 1 then
    result := result + '[' + _istr(e) + ']';
end;

procedure gatherLists(var rows: TRows; span: real);
var
  k: integer;
  dt, len, la, l2, tl, mean: real;
begin
  for k := 1 to _n_list do
  begin
    if k > nlist then
      System.Break;
    dt := basetys.time - _hc^[k];
    len := _l^[k];
    la := _la^[k] + len * dt;
    l2 := _l2^[k] + len * len * dt;
    tl := _tl^[k];
    if len = 0 then
      tl := tl + dt;
    addRow(rows, kList, _trimmed(_tnl[k]));
    put(rows, 0, _en^[k]);
    put(rows, 1, _l^[k]);
    put(rows, 2, _lm^[k]);
    if span > 0 then
    begin
      mean := la / span;
      put(rows, 3, mean);
      put(rows, 4, System.Sqrt(_fmax(0.0, l2 / span - mean * mean)));
    end
    else
    begin
      put(rows, 3, len);
      put(rows, 4, 0);
    end;
    put(rows, 5, tl);
    put(rows, 6, _tpp^[k]);
    put(rows, 7, _dp^[k]);
    put(rows, 8, _mtp^[k]);
  end;
end;

{ The time statistics of variable value s (its slot), closed at the present time. }
procedure variableStats(s: integer; span: real; out mean, sd, lo, hi, cur: real);
var
  m2: real;
begin
  cur := _vas[s];
  if span > 0 then
  begin
    mean := (_sv[s] + cur * (basetys.time - _hcv[s])) / span;
    m2 := (_s2v[s] + cur * cur * (basetys.time - _hcv[s])) / span;
    sd := System.Sqrt(_fmax(0.0, m2 - mean * mean));
  end
  else
  begin
    mean := cur;
    sd := 0;
  end;
  hi := _hv[s];
  lo := _lv[s];
  if cur > hi then hi := cur;
  if cur < lo then lo := cur;
end;

{ The first value slot of the statistics variable called name, 0 when there is none. }
function slotOf(const name: string): integer;
var
  v, s: integer;
begin
  s := 1;
  for v := 1 to _n_ves do
  begin
    if System.UpCase(_trimmed(_ov[v].nom)) = System.UpCase(name) then
      System.Exit(s);
    s := s + _ov[v].ind;
  end;
  result := 0;
end;

procedure gatherVariables(var rows: TRows; span: real);
var
  v, j, s: integer;
  mean, sd, lo, hi, cur: real;
  name: string;
begin
  s := 1;
  for v := 1 to _n_ves do
    for j := 1 to _ov[v].ind do
    begin
      variableStats(s, span, mean, sd, lo, hi, cur);
      name := _trimmed(_ov[v].nom);
      if _ov[v].ind > 1 then
        name := name + '[' + _istr(j) + ']';
      addRow(rows, kVariable, name);
      put(rows, 0, mean);
      put(rows, 1, sd);
      put(rows, 2, lo);
      put(rows, 3, hi);
      put(rows, 4, cur);
      put(rows, 5, _nvv[s]);
      if _nvv[s] > 0 then
        put(rows, 6, _svv[s] / _nvv[s]);
      s := s + 1;
    end;
end;

procedure gatherSources(var rows: TRows);
var
  n, e: integer;
begin
  arrivalCheck;
  for n := 1 to _nuno do
    if _tipnod[n] = 'I' then
      for e := 1 to _mulno[n] do
      begin
        addRow(rows, kSource, nodeName(n, e));
        put(rows, 0, Arrivals[n][e]);
      end;
end;

{ The _ou entry that measures the transit times of exit node n, 0 when none does. }
function transitEntry(n: integer): integer;
var
  u: integer;
begin
  for u := 1 to _n_es do
    if (_ou[u].el = _numel[n]) and (_ou[u].il < 0) then
      System.Exit(u);
  result := 0;
end;

procedure gatherExits(var rows: TRows);
var
  n, e, u, s, list: integer;
  cnt: longint;
  mean: real;
begin
  for n := 1 to _nuno do
    if _tipnod[n] = 'E' then
    begin
      u := transitEntry(n);
      for e := 1 to _mulno[n] do
      begin
        list := _numel[n] + e - 1;
        addRow(rows, kExit, nodeName(n, e));
        if (list < 1) or (list > nlist) then
          System.Continue;
        { The messages the exit has taken out of its list: one that reached it in the event
          that ended the run (ENDSIMUL) is still there, neither departed nor measured. }
        cnt := _departures(list);
        put(rows, 0, cnt);
        if (u > 0) and (cnt > 0) then
        begin
          s := -_ou[u].il + e - 1;
          mean := _tmps[s] / cnt;
          put(rows, 1, mean);
          put(rows, 2, System.Sqrt(_fmax(0.0, _t2ps[s] / cnt - mean * mean)));
          put(rows, 3, _tips[s]);
          put(rows, 4, _txps[s]);
        end;
      end;
    end;
end;

procedure gatherResources(var rows: TRows; span: real);
var
  n, e, r, s, resources: integer;
  cap, mean, sd, lo, hi, cur: real;
  name: string;
begin
  resources := 0;
  for n := 1 to _nuno do
    if _tipnod[n] = 'R' then
      resources := resources + 1;
  r := 0;
  for n := 1 to _nuno do
    if _tipnod[n] = 'R' then
    begin
      r := r + 1;
      { The node table holds names cut to 12 characters; U_<node> has the whole name. }
      name := '';
      if _glueresources = resources then
        name := glueresource(r);
      if name = '' then
        name := _trimmed(_nno[n]);
      s := slotOf('U_' + name);
      for e := 1 to _mulno[n] do
      begin
        addRow(rows, kResource, nodeName(n, e));
        cap := -1;
        if _glueresources = resources then
          cap := gluecapacity(r, e);
        if cap >= 0 then
          put(rows, 0, cap);
        { An unlimited resource keeps no count of its units in use (its messages in
          service are in its internal list). }
        if (s > 0) and (cap < MAXREAL) then
        begin
          variableStats(s + e - 1, span, mean, sd, lo, hi, cur);
          put(rows, 1, mean);
          put(rows, 2, sd);
          put(rows, 3, hi);
          if (cap > 0) and (cap < MAXREAL) then
            put(rows, 4, mean / cap);
        end;
      end;
    end;
end;

function gather: TRows;
var
  span: real;
begin
  result := nil;
  span := basetys.time - _tces;
  _derivedstats;
  if _n_ves > 0 then
    _aesva;
  gatherSources(result);
  gatherExits(result);
  gatherResources(result, span);
  gatherLists(result, span);
  gatherVariables(result, span);
end;

{ Printing. }

procedure say(var lines: TLines; const s: string);
begin
  System.SetLength(lines, System.Length(lines) + 1);
  lines[System.High(lines)] := s;
end;

function cell(const col: TColumn; x: real; has, summary: boolean): string;
begin
  if not has then
    result := '-'
  else if unlimited(col, x) then
    result := 'unlimited'
  else if col.whole and not summary and isWhole(x) then
    result := _istr(System.Round(x))
  else if col.whole then
    result := fixed(x, 2)
  else
    result := fixed(x, 4);
end;

{ One section: a table with a column per statistic.  In a summary each row has a second
  line with the half-widths. }
procedure section(var lines: TLines; k: TKind; const rows: TRows; const hw: TRows;
  summary: boolean);
var
  cols: array[0..15] of TColumn;
  n, j, r, nameW: integer;
  w: array[0..15] of integer;
  s: string;
  any: boolean;
begin
  columnsOf(k, cols, n);
  any := false;
  nameW := 4;
  for j := 0 to n - 1 do
    w[j] := System.Length(cols[j].caption);
  for r := 0 to System.High(rows) do
    if rows[r].kind = k then
    begin
      any := true;
      if System.Length(rows[r].name) > nameW then
        nameW := System.Length(rows[r].name);
      for j := 0 to n - 1 do
      begin
        s := cell(cols[j], rows[r].value[j], rows[r].has[j], summary);
        if System.Length(s) > w[j] then w[j] := System.Length(s);
        if summary then
        begin
          s := cell(cols[j], hw[r].value[j], hw[r].has[j], summary);
          if System.Length(s) > w[j] then w[j] := System.Length(s);
        end;
      end;
    end;
  if not any then
    System.Exit;
  say(lines, KindTitle[k]);
  s := '  ' + padRight('name', nameW);
  for j := 0 to n - 1 do
    s := s + '  ' + padLeft(cols[j].caption, w[j]);
  say(lines, s);
  for r := 0 to System.High(rows) do
    if rows[r].kind = k then
    begin
      s := '  ' + padRight(rows[r].name, nameW);
      for j := 0 to n - 1 do
        s := s + '  ' + padLeft(cell(cols[j], rows[r].value[j], rows[r].has[j], summary), w[j]);
      say(lines, s);
      if summary then
      begin
        s := '  ' + padLeft('+/-', nameW);
        for j := 0 to n - 1 do
          s := s + '  ' + padLeft(cell(cols[j], hw[r].value[j], hw[r].has[j], summary), w[j]);
        say(lines, s);
      end;
    end;
end;

procedure tables(var lines: TLines);
var
  t, j, n, total: integer;
  lo, w: real;
  s: string;
begin
  for t := 1 to _n_tab do
  begin
    n := System.Round(_df[t, 2]);
    if (n < 3) or (n > 50) then
      System.Continue;
    lo := _df[t, 1];
    w := _df[t, 3];
    total := 0;
    for j := 1 to n do
      total := total + _fr[t, j];
    say(lines, 'TABLE ' + _trimmed(_n_ft[t]) + ' of ' + _trimmed(_n_fv[t]) + ', ' + _istr(total)
      + ' values');
    for j := 1 to n do
    begin
      if j = 1 then
        s := '  ' + padLeft('', 12) + ' < ' + padLeft(fixed(lo, 4), 12)
      else if j = n then
        s := '  ' + padLeft(fixed(lo + (n - 2) * w, 4), 12) + ' <=' + padLeft('', 13)
      else
        s := '  ' + padLeft(fixed(lo + (j - 2) * w, 4), 12) + ' - '
          + padLeft(fixed(lo + (j - 1) * w, 4), 12);
      s := s + padLeft(_istr(_fr[t, j]), 10);
      if total > 0 then
        s := s + padLeft(fixed(100.0 * _fr[t, j] / total, 2), 9) + ' %';
      say(lines, s);
    end;
  end;
end;

function programName: string;
var
  i: integer;
begin
  result := System.ParamStr(0);
  for i := System.Length(result) downto 1 do
    if result[i] = '/' then
      System.Exit(System.Copy(result, i + 1, System.Length(result)));
end;

procedure heading(var lines: TLines; const what: string);
begin
  say(lines, '');
  say(lines, '==== ' + programName + ': ' + what);
  if title <> '' then
    say(lines, '     ' + title);
end;

procedure replicationReport(var lines: TLines; const rows: TRows);
var
  i: integer;
  what: string;
begin
  what := 'replication ' + _istr(nrep);
  if _rep or (ntrep > 1) then
    what := what + ' of ' + _istr(ntrep);
  what := what + ', time ' + fixed(basetys.time, 4);
  if _tces <> 0 then
    what := what + ' (statistics since ' + fixed(_tces, 4) + ')';
  heading(lines, what);
  for i := 0 to System.High(Sections) do
    section(lines, Sections[i], rows, nil, false);
  tables(lines);
  say(lines, 'Events executed: ' + _istr(_nevents - _runevents));
end;

function studentT(df: integer): real;
const
  z = 1.959964;
begin
  if df <= 30 then
    result := TQuantile[df]
  else
    { Cornish-Fisher expansion of t around the normal quantile. }
    result := z + (z * z * z + z) / (4 * df)
      + (5 * z * z * z * z * z + 16 * z * z * z + 3 * z) / (96.0 * df * df);
end;

{ Mean and half-width of every statistic over the kept replications; a statistic missing
  in a replication is averaged over the others, the half-width needs two values. }
procedure summarise(out mean, hw: TRows);
var
  r, j, i, n: integer;
  sum, sum2, m, x: real;
begin
  mean := System.Copy(Kept[System.High(Kept)]);
  hw := System.Copy(Kept[System.High(Kept)]);
  for r := 0 to System.High(mean) do
  begin
    mean[r].value := System.Copy(mean[r].value);
    mean[r].has := System.Copy(mean[r].has);
    hw[r].value := System.Copy(hw[r].value);
    hw[r].has := System.Copy(hw[r].has);
    for j := 0 to System.High(mean[r].value) do
    begin
      n := 0;
      sum := 0;
      sum2 := 0;
      for i := 0 to System.High(Kept) do
        if (r <= System.High(Kept[i])) and Kept[i][r].has[j] then
        begin
          x := Kept[i][r].value[j];
          n := n + 1;
          sum := sum + x;
          sum2 := sum2 + x * x;
        end;
      mean[r].has[j] := n > 0;
      hw[r].has[j] := n > 1;
      if n > 0 then
      begin
        m := sum / n;
        mean[r].value[j] := m;
        if n > 1 then
          hw[r].value[j] := studentT(n - 1)
            * System.Sqrt(_fmax(0.0, (sum2 - n * m * m) / (n - 1)) / n);
      end;
    end;
  end;
end;

procedure summaryReport(var lines: TLines);
var
  mean, hw: TRows;
  i: integer;
begin
  summarise(mean, hw);
  heading(lines, 'summary of ' + _istr(System.Length(Kept)) + ' replications, time '
    + fixed(basetys.time, 4));
  say(lines, '     each statistic: the mean over the replications, below it (+/-) the half-width');
  say(lines, '     of its 95 % confidence interval');
  for i := 0 to System.High(Sections) do
    section(lines, Sections[i], mean, hw, true);
end;

procedure emit(var f: text; const lines: TLines);
var
  i: integer;
begin
  for i := 0 to System.High(lines) do
    writeln(f, lines[i]);
end;

{ Files beside the program. }

procedure writeReportFile(const lines: TLines);
var
  f: text;
  name: string;
begin
  name := System.ParamStr(0) + '.rep';
  System.Assign(f, name);
  {$I-}
  { The model's own REPORT text may be in the same file: the statistics follow it. }
  if _bf and (_outf = name) then
    System.Append(f)
  else
    System.Rewrite(f);
  {$I+}
  if System.IOResult <> 0 then
  begin
    writeln(ErrOutput, 'cannot write ', name);
    System.Exit;
  end;
  emit(f, lines);
  System.Close(f);
end;

procedure csvRows(var f: text; rep: integer; const rows: TRows; const hw: TRows; summary: boolean);
var
  cols: array[0..15] of TColumn;
  r, j, n: integer;
  head: string;
begin
  for r := 0 to System.High(rows) do
  begin
    columnsOf(rows[r].kind, cols, n);
    head := _istr(rep) + ',' + KindKey[rows[r].kind] + ',' + rows[r].name + ',';
    for j := 0 to n - 1 do
      if rows[r].has[j] then
      begin
        writeln(f, head, cols[j].key, ',', csvNumber(cols[j], rows[r].value[j]));
        if summary then
          if hw[r].has[j] then
            writeln(f, head, cols[j].key, '_halfwidth,', csvNumber(cols[j], hw[r].value[j]))
          else
            writeln(f, head, cols[j].key, '_halfwidth,nan');
      end;
  end;
end;

procedure writeCsvFile;
var
  f: text;
  name: string;
  i: integer;
  mean, hw: TRows;
begin
  name := System.ParamStr(0) + '.csv';
  System.Assign(f, name);
  {$I-} System.Rewrite(f); {$I+}
  if System.IOResult <> 0 then
  begin
    writeln(ErrOutput, 'cannot write ', name);
    System.Exit;
  end;
  writeln(f, 'replication,kind,name,statistic,value');
  for i := 0 to System.High(Kept) do
    csvRows(f, KeptRep[i], Kept[i], nil, false);
  summarise(mean, hw);
  csvRows(f, 0, mean, hw, true);
  System.Close(f);
end;

{ The run is over when the main program's event loop has ended (ENDSIMUL, an empty event list
  or the run length). A STAT of model code, even at the run's last moment, runs inside the loop
  and reports the run as it stands. }
function runOver: boolean;
begin
  result := _runended;
end;

procedure _replicationended;
var
  i: integer;
begin
  if not runOver or (KeptAt = nrep) then
    System.Exit;
  KeptAt := nrep;
  i := System.Length(Kept);
  System.SetLength(Kept, i + 1);
  System.SetLength(KeptRep, i + 1);
  Kept[i] := gather;
  KeptRep[i] := nrep;
end;

procedure _newseries;
begin
  Kept := nil;
  KeptRep := nil;
  KeptAt := -1;
  ReportedAt := -1;
end;

procedure finalReport(var lines: TLines);
begin
  if System.Length(Kept) > 1 then
  begin
    if _est then
      replicationReport(lines, Kept[System.High(Kept)]);
    summaryReport(lines);
  end
  else
    replicationReport(lines, Kept[System.High(Kept)]);
end;

procedure _statistics;
var
  lines: TLines;
begin
  lines := nil;
  if not runOver or (_rep and (nrep < ntrep)) then
  begin
    { During a run, or after a replication that is not the last one. }
    replicationReport(lines, gather);
    emit(Output, lines);
    System.Exit;
  end;
  if ReportedAt = nrep then
    System.Exit;
  _replicationended;
  ReportedAt := nrep;
  finalReport(lines);
  emit(Output, lines);
  writeReportFile(lines);
  writeCsvFile;
end;

procedure _showstatistics;
var
  lines: TLines;
begin
  lines := nil;
  if (System.Length(Kept) > 0) and (KeptAt = nrep) then
    finalReport(lines)
  else
    replicationReport(lines, gather);
  emit(Output, lines);
end;

initialization
  KeptAt := -1;
  ReportedAt := -1;
  ArrivalsTces := -1;
end.
