{ dlgio: messages, questions and the run-time input and output of model values.

  A simulation program is a console program.  Messages go to standard output; questions
  (the menu, the number of replications, PAUSE, InputBox) are put on standard output and
  answered on standard input.  In the console form (built by dwtpp) a question is only read
  when standard input is a terminal; otherwise its default answer is taken at once, so a
  program run from a script never waits for a person.  The form built by dwtp runs inside
  the editor, whose window feeds standard input: it always reads, and takes the default at
  end of input.  Model data (INTI, @ lists, READ) is read from its file in both forms. }
unit dlgio;

{$mode delphi}

interface

uses basetys;

{ True when questions are read from standard input. }
function _interactive: boolean;
{ Puts a question with its default answer and returns the answer (the default on an empty
  line, at end of input, or when questions are not read). }
function _ask(const prompt, default: string): string;

procedure _WarningDlg(const s: string);
procedure _WinMensaje(const s: string);
procedure _WinPause(const s: string);
procedure _InitMemos;
procedure _Presenta;
procedure _ModoInterrupcion(on: boolean);

{ A fatal error of the running model: message on standard error, exit code 1. }
procedure _error(const s: string);

{ Shows the report file on standard output. }
procedure VerArchivoReporte(const fn: string);

{ Input lists: read one value (from standard input with a prompt when isfile is false). }
procedure _insr(var v: real; var f: text; isfile: boolean; w, d: integer; const s: string);
procedure _insd(var v: double; var f: text; isfile: boolean; w, d: integer; const s: string);
procedure _insi(var v: integer; var f: text; isfile: boolean; w: integer; const s: string);
procedure _insl(var v: longint; var f: text; isfile: boolean; w: integer; const s: string);
procedure _inss(var v: STR80; var f: text; isfile: boolean; w: integer; const s: string);
{ Whole arrays, elements lo..hi of an array whose first subscript is 1. }
procedure _inar(p: pointer; var f: text; isfile: boolean; w, d, lo, hi: integer; const s: string);
procedure _inai(p: pointer; var f: text; isfile: boolean; w, lo, hi: integer; const s: string);
procedure _inad(p: pointer; var f: text; isfile: boolean; w, d, lo, hi: integer; const s: string);
procedure _inal(p: pointer; var f: text; isfile: boolean; w, lo, hi: integer; const s: string);

{ Output lists: the value (width w and d decimals; -1 = free format) followed by the text. }
procedure _resr(v: real; var f: text; isfile: boolean; w, d: integer; const s: string);
procedure _resi(v: longint; var f: text; isfile: boolean; w: integer; const s: string);
procedure _ress(const v: string; w: integer; const s: string);
procedure _rear(p: pointer; var f: text; isfile: boolean; w, d, lo, hi: integer; const s: string);
procedure _reai(p: pointer; var f: text; isfile: boolean; w, lo, hi: integer; const s: string);

{ dBase files: open f (assigned) and leave it after the header, record size 1;
  copy the header of _ardbase to _ardbaseu. }
procedure _leerenc(var f: file);
procedure _copystdb;

implementation

uses SysUtils, termio;

type
  TRealArr = array[1..MaxInt div 16] of real;
  TIntArr = array[1..MaxInt div 16] of integer;

function _interactive: boolean;
begin
{$ifdef TALPEN_EDITOR}
  result := true;
{$else}
  result := IsATTY(0) = 1;
{$endif}
end;

function _ask(const prompt, default: string): string;
var
  line: string;
begin
  write(prompt);
  if default <> '' then
    write(' [', default, ']');
  write(': ');
  if not _interactive or eof(input) then
  begin
    writeln(default);
    exit(default);
  end;
  readln(line);
  line := Trim(line);
  if line = '' then
    result := default
  else
    result := line;
end;

procedure _WarningDlg(const s: string);
begin
  writeln('Warning: ', s);
end;

procedure _WinMensaje(const s: string);
begin
  if s = 'Pause' then
    _WinPause(s)
  else
    writeln('*** ', s, ' ***');
end;

procedure _WinPause(const s: string);
begin
  writeln('*** ', s, ' at time ', basetys.time:0:4, ' ***');
  if _interactive then
    _ask('Press Enter to continue', '');
end;

procedure _InitMemos;
begin
  _writethrough(Output);
end;

procedure _Presenta;
begin
  writeln('TALPEN simulation ', ExtractFileName(ParamStr(0)));
end;

{ The end of a run: what it wrote is on the screen before the statistics or the menu. }
procedure _ModoInterrupcion(on: boolean);
begin
  { The main program calls it with false where its event loop has ended: from here on a report
    is the run's final one. }
  if not on then
  begin
    _runended := true;
    Flush(Output);
  end;
end;

procedure _error(const s: string);
begin
  Flush(Output);
  writeln(ErrOutput, 'run-time error at time ', basetys.time:0:4, ': ', s);
  halt(1);
end;

{ An error the model's own Pascal raises (a division by zero, an invalid floating-point
  operation, a range or input/output error ...) ends the run as _error does, with the place
  where it happened on a second line. }
procedure unhandledError(obj: TObject; addr: CodePointer; frameCount: longint; frame: PCodePointer);
var
  msg, where: string;
begin
  if obj is Exception then
    msg := Exception(obj).Message
  else if obj <> nil then
    msg := obj.ClassName
  else
    msg := 'unknown error';
  if (msg <> '') and (msg[1] in ['A'..'Z']) then
    msg[1] := chr(ord(msg[1]) + ord('a') - ord('A'));
  Flush(Output);
  writeln(ErrOutput, 'run-time error at time ', basetys.time:0:4, ': ', msg);
  { "$<address>  NODE,  line N of model/unid1.pas": the node and the line in its unit (dwtp
    builds in a folder where the model's files are under model/). }
  where := SysUtils.Trim(BackTraceStrFunc(addr));
  if (where <> '') and (where[1] = '$') then
    where := SysUtils.Trim(System.Copy(where, System.Pos(' ', where + ' '), System.Length(where)));
  where := SysUtils.StringReplace(where, ',  ', ', ', [rfReplaceAll]);
  where := SysUtils.StringReplace(where, ' of model/', ' of ', []);
  if where <> '' then
    writeln(ErrOutput, '  at ', where);
  halt(1);
end;

procedure VerArchivoReporte(const fn: string);
var
  t: text;
  line: string;
begin
  Assign(t, fn);
  {$I-} Reset(t); {$I+}
  if IOResult <> 0 then
  begin
    _WarningDlg('report file ' + fn + ' cannot be read');
    exit;
  end;
  while not eof(t) do
  begin
    readln(t, line);
    writeln(line);
  end;
  Close(t);
end;

{ Reads one text value: from the file, or from standard input after the prompt s. }
function readItem(var f: text; isfile: boolean; const s: string): string;
var
  c: char;
begin
  result := '';
  if not isfile then
  begin
    write(s, ' ');
    if eof(input) then
      _error('end of input while reading ' + Trim(s));
    readln(input, result);
    exit(Trim(result));
  end;
  {$I-}
  while not eof(f) do
  begin
    read(f, c);
    if not (c in [' ', #9, #10, #13]) then
    begin
      result := c;
      break;
    end;
  end;
  while not eof(f) and not eoln(f) do
  begin
    read(f, c);
    if c in [' ', #9, #13] then
      break;
    result := result + c;
  end;
  {$I+}
  if IOResult <> 0 then
    _error('file not open for reading ' + Trim(s));
  if result = '' then
    _error('end of file while reading ' + Trim(s));
end;

function readReal(var f: text; isfile: boolean; const s: string): real;
var
  t: string;
  code: integer;
begin
  repeat
    t := readItem(f, isfile, s);
    val(t, result, code);
    if code = 0 then
      exit;
    if isfile or not _interactive then
      _error('number expected for ' + Trim(s) + ', read "' + t + '"');
    writeln('a number is expected');
  until false;
end;

function readInt(var f: text; isfile: boolean; const s: string): longint;
var
  t: string;
  code: integer;
begin
  repeat
    t := readItem(f, isfile, s);
    val(t, result, code);
    if code = 0 then
      exit;
    if isfile or not _interactive then
      _error('integer expected for ' + Trim(s) + ', read "' + t + '"');
    writeln('an integer is expected');
  until false;
end;

procedure _insr(var v: real; var f: text; isfile: boolean; w, d: integer; const s: string);
begin
  v := readReal(f, isfile, s);
end;

procedure _insd(var v: double; var f: text; isfile: boolean; w, d: integer; const s: string);
begin
  v := readReal(f, isfile, s);
end;

procedure _insi(var v: integer; var f: text; isfile: boolean; w: integer; const s: string);
begin
  v := readInt(f, isfile, s);
end;

procedure _insl(var v: longint; var f: text; isfile: boolean; w: integer; const s: string);
begin
  v := readInt(f, isfile, s);
end;

procedure _inss(var v: STR80; var f: text; isfile: boolean; w: integer; const s: string);
var
  line: string;
begin
  if isfile then
  begin
    {$I-} readln(f, line); {$I+}
    if IOResult <> 0 then
      _error('file not open for reading ' + Trim(s));
  end
  else
  begin
    write(s, ' ');
    if eof(input) then
      _error('end of input while reading ' + Trim(s));
    readln(input, line);
  end;
  v := line;
end;

procedure _inar(p: pointer; var f: text; isfile: boolean; w, d, lo, hi: integer; const s: string);
var
  i: integer;
begin
  for i := lo to hi do
    TRealArr(p^)[i] := readReal(f, isfile, Trim(s) + '[' + IntToStr(i) + ']');
end;

procedure _inai(p: pointer; var f: text; isfile: boolean; w, lo, hi: integer; const s: string);
var
  i: integer;
begin
  for i := lo to hi do
    TIntArr(p^)[i] := readInt(f, isfile, Trim(s) + '[' + IntToStr(i) + ']');
end;

procedure _inad(p: pointer; var f: text; isfile: boolean; w, d, lo, hi: integer; const s: string);
begin
  _inar(p, f, isfile, w, d, lo, hi, s);
end;

procedure _inal(p: pointer; var f: text; isfile: boolean; w, lo, hi: integer; const s: string);
begin
  _inai(p, f, isfile, w, lo, hi, s);
end;

function fmtReal(v: real; w, d: integer): string;
begin
  if w < 0 then
    result := FloatToStrF(v, ffGeneral, 12, 0)
  else if d < 0 then
    result := Format('%*s', [w, FloatToStrF(v, ffGeneral, 12, 0)])
  else
    result := Format('%*.*f', [w, d, v]);
end;

function fmtInt(v: longint; w: integer): string;
begin
  if w < 0 then
    result := IntToStr(v)
  else
    result := Format('%*d', [w, v]);
end;

procedure _resr(v: real; var f: text; isfile: boolean; w, d: integer; const s: string);
begin
  writeln(f, fmtReal(v, w, d), s);
end;

procedure _resi(v: longint; var f: text; isfile: boolean; w: integer; const s: string);
begin
  writeln(f, fmtInt(v, w), s);
end;

procedure _ress(const v: string; w: integer; const s: string);
begin
  if w > 0 then
    writeln(v: w, s)
  else
    writeln(v, s);
end;

procedure _rear(p: pointer; var f: text; isfile: boolean; w, d, lo, hi: integer; const s: string);
var
  i: integer;
begin
  for i := lo to hi do
    write(f, fmtReal(TRealArr(p^)[i], w, d), ' ');
  writeln(f, s);
end;

procedure _reai(p: pointer; var f: text; isfile: boolean; w, lo, hi: integer; const s: string);
var
  i: integer;
begin
  for i := lo to hi do
    write(f, fmtInt(TIntArr(p^)[i], w), ' ');
  writeln(f, s);
end;

{ dBase header: byte 0 version, bytes 8-9 header length, bytes 10-11 record length. }
function headerLength(var f: file): longint;
var
  hdr: array[0..31] of byte;
  got: longint;
begin
  Seek(f, 0);
  BlockRead(f, hdr, 32, got);
  if got < 32 then
    _error('dBase file too short');
  result := hdr[8] or (hdr[9] shl 8);
end;

procedure _leerenc(var f: file);
begin
  {$I-} Reset(f, 1); {$I+}
  if IOResult <> 0 then
    _error('dBase file cannot be opened');
  Seek(f, headerLength(f));
end;

procedure _copystdb;
var
  len: longint;
  buf: array of byte;
begin
  len := headerLength(_ardbase);
  SetLength(buf, len);
  Seek(_ardbase, 0);
  BlockRead(_ardbase, buf[0], len);
  Seek(_ardbaseu, 0);
  BlockWrite(_ardbaseu, buf[0], len);
end;

initialization
  ExceptProc := @unhandledError;
end.
