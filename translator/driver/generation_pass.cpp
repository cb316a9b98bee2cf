// The main generation pass: the INIT section becomes the body of procedure _init (channel 6,
// MODIN1), the run-wide counters, tables and random-variate arrays are declared in the interface
// of PRU.PAS (channel 1), and the node pass writes the node units. At the end the body of _init is
// moved behind the other generated procedures in MODPRO, and the _ore table is declared. MODINI
// and MODIN1 are closed; the last node unit is left open on channel 4 for the assembly.
#include <string>

#include "declarations/symbols.h"
#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "driver/passes.h"
#include "nodes/nodes.h"
#include "scanner/scanner.h"
#include "statements/statements.h"

namespace talc {

namespace {

void Line(TranslatorState& s, int channel, std::string_view text) { Put(s, channel, true, text); }
void Piece(TranslatorState& s, int channel, std::string_view text) { Put(s, channel, false, text); }
void RowLine(TranslatorState& s, int channel, int row, std::initializer_list<std::pair<char, std::string_view>> fills = {}) {
  PutRow(s, channel, true, row, fills);
}

bool HasDeclSection(const TranslatorState& s) {
  const int index = s.SectionLines[2] - 1;
  return index >= 0 && index + 1 < static_cast<int>(s.Lines.size());
}

// The scanner at the word INIT, copy-through into channel 6 from the item after it. Without a
// DECL section the statements run up to, and not including, the END. line.
void PositionAtInit(TranslatorState& s) {
  s.InInit = true;
  s.DeclEcho = false;
  s.CopyThrough = true;
  s.LineNo = s.SectionLines[1];
  s.CurLine = s.LineNo - 1;
  s.Col = 1;
  s.DeclMode = 2;
  s.CurrentChannel = kChModin1;
  NextItem(s);
  s.CopyStart = s.Col;
  s.SectionEnd = HasDeclSection(s) ? s.SectionLines[2] : s.SectionLines[2] - 1;
}

// procedure _prsta(I:INTEGER;V:REAL); ... procedure _prstp(I:INTEGER;V:REAL); ...
void StatisticsProcedures(TranslatorState& s) {
  for (const char* text : {"procedure _prsta(I:INTEGER;V:REAL);begin _sv[I]:=_sv[I]+V*(time-_hcv[I]);",
                           "_s2v[I]:=_s2v[I]+V*V*(time-_hcv[I]);end;",
                           "procedure _prstp(I:INTEGER;V:REAL); begin if V > _hv[I] then _hv[I]:=V;",
                           "if V < _lv[I] then _lv[I]:=V; _hcv[I]:=time; _svv[I]:=_svv[I]+V;_sva[I]:=V;",
                           "_s2vv[I]:=_s2vv[I]+V*V;_nvv[I]:=_nvv[I]+1;end;", " "})
    Line(s, kChModpro, text);
}

// procedure _init; var _i,_j:integer; begin gettime(..); for _j:=1 to <lists> do begin ...
void InitHead(TranslatorState& s) {
  RowLine(s, kChModin1, 91);
  RowLine(s, kChModin1, 20);
  RowLine(s, kChModin1, 81);
  RowLine(s, kChModin1, 115, {{'*', s.ListCountText}});
  for (int row : {74, 528, 400, 308, 325, 471}) RowLine(s, kChModin1, row);
}

// The user's statements, each followed by a look at the item that starts the next one. The first
// look comes before the first statement, so that an empty INIT section translates nothing: the
// statement processor would otherwise read the END. of a model without DECL as a statement.
void InitStatements(TranslatorState& s) {
  NextItem(s);
  s.Col = s.ItemStart;
  while (s.LineNo < s.SectionEnd) {
    PRINS(s);
    NextItem(s);
    s.Col = s.ItemStart;
  }
  s.InInit = false;
  if (!s.ActInInit) FatalError(s, "no ACT procedure in INIT");
  if (s.WindowWidthSet && s.WindowHeightSet) Line(s, kChModin1, "_windowsize:=true;");
}

// var _k1,_k2,...,_k20:integer;  [var _k<name>:<type>; ...]
void AuxiliaryCounters(TranslatorState& s) {
  Line(s, kChPru, "var");
  for (int k = 1; k <= 20; ++k) Piece(s, kChPru, (k == 1 ? " _k" : ",_k") + std::to_string(k));
  Piece(s, kChPru, ":integer;");
  if (s.AuxKVariables.empty()) return;
  Line(s, kChPru, "var ");
  for (const AuxKVariable& k : s.AuxKVariables) Piece(s, kChPru, "_k" + k.Name + ":" + k.TypeName + "; ");
}

// const _itmx=<intervals>;_n_tab=<tables>;  var _fr:...; _df:...;  (rows 289 to 291)
// Written after the node pass, so that _itmx also covers the table parameter statements of node
// code: the tables clrstat clears must be as wide as the widest table any statement sets.
void FrequencyTables(TranslatorState& s) {
  const std::string itmx = std::to_string(s.ItmxMax < 0 ? 1 : s.ItmxMax);
  RowLine(s, kChPru, 289, {{'*', itmx}, {'#', s.TableCountText}});
  RowLine(s, kChPru, 290);
  RowLine(s, kChPru, 291);
}

// var RANDV_V:array[1..n] of real; const _d_V:array[1..n] of integer=(..); var _din_V:...
// and in _init the joint distribution of V (rows 402 to 407).
void RandomVariateArrays(TranslatorState& s) {
  for (const RandomVariateArray& v : s.RandomVariateArrays) {
    const std::string n = std::to_string(v.Subscripts.size());
    RowLine(s, kChPru, 402, {{'*', v.Name}, {'/', n}});
    std::string values = Fill(403, {{'*', v.Name}, {'/', n}});
    for (std::size_t i = 0; i < v.Subscripts.size(); ++i) values += (i > 0 ? "," : "") + v.Subscripts[i];
    Line(s, kChPru, values + ");");
    RowLine(s, kChPru, 404, {{'*', v.Name}});
    RowLine(s, kChModin1, 405, {{'*', v.Name}, {'/', n}});
    RowLine(s, kChModin1, 406, {{'*', v.Name}, {'/', n}});
    RowLine(s, kChModin1, 407, {{'*', v.Name}});
    const PieceText saved = s.ItemText;
    s.ItemText.assign("RANDV_");
    s.ItemText += v.Name;
    s.DeclTypeName = "ARRAY";
    STVNAME(s, true, s.ItemText);
    if (s.NewEntry != nullptr) s.NewEntry->TYP = s.NewEntry->TYPTYP = s.SharedTexts.Keep("ARRAY");
    s.ItemText = saved;
  }
}

std::string Padded8(const std::string& name) { return name.size() >= 8 ? name : name + std::string(8 - name.size(), ' '); }

// The experiment data file <model>D01: written with the factor and response names when the
// program is started with I, read with D (rows 438 to 469).
void ExperimentDataFile(TranslatorState& s) {
  if (!s.FactorsDeclared) return;
  for (int row : {452, 453, 454, 455, 456, 457, 458, 459, 466, 460}) RowLine(s, kChPru, row);
  s.ModelPath = s.ModelPath.size() >= 3 ? s.ModelPath.substr(0, s.ModelPath.size() - 3) : std::string();
  RowLine(s, kChModin1, 438, {{'*', s.ModelPath + "D01"}});
  RowLine(s, kChModin1, 439, {{'/', std::to_string(s.FactorNames.size())}, {'%', std::to_string(s.ResponseNames.size())}});
  for (std::size_t i = 0; i < s.FactorNames.size(); ++i)
    PutRow(s, kChModin1, false, 440, {{'/', std::to_string(i + 1)}, {'*', Padded8(s.FactorNames[i])}});
  if (s.ResponseNames.empty()) FatalError(s, "RESPONSES not declared");
  for (std::size_t i = 0; i < s.ResponseNames.size(); ++i)
    PutRow(s, kChModin1, false, 441, {{'/', std::to_string(i + 1)}, {'*', Padded8(s.ResponseNames[i])}});
  for (int row : {442, 443, 468, 469, 444, 465, 445, 446, 447, 448, 449, 450}) RowLine(s, kChModin1, row);
  for (std::size_t i = 0; i < s.FactorNames.size(); ++i)
    PutRow(s, kChModin1, false, 451, {{'/', std::to_string(i + 1)}, {'*', s.FactorNames[i]}});
  for (int row : {21, 467, 44}) RowLine(s, kChModin1, row);
}

// _NUME<i>:=0; for the I nodes and the CREATE counters, then the end of _init.
void InitTail(TranslatorState& s) {
  for (int i = 1; i <= s.NodeCount; ++i)
    if (s.NodeTable[static_cast<std::size_t>(i)].Type == 'I') Piece(s, kChModin1, " _NUME" + std::to_string(i) + ":=0; ");
  for (int j = 1; j <= s.CreateCounterCount; ++j)
    Piece(s, kChModin1, " _NUME" + std::to_string(s.LastSourceNode + j) + ":=0; ");
  Line(s, kChModin1, "end;");
  FlushChannel(s, kChModin1);
  s.Channels[kChModin1].File.Close();
  FlushChannel(s, kChModini);
  s.Channels[kChModini].File.Close();
  FlushChannel(s, kChModpro);
}

// MODIN1 behind the procedures of MODPRO, line by line.
void MoveInitBehindProcedures(TranslatorState& s) {
  Trace(s, "COPIANDO MODIN1");
  s.Channels[kChModpro].File.AppendLinesOf(s.Channels[kChModin1].File.Path());
}

// const _ore:array[1..<size>] of integer=(v1,v2,...);  (row 272)
void OreTable(TranslatorState& s) {
  if (s.OreTableSize == 0) s.OreTableSize = 1;
  RowLine(s, kChPru, 272, {{'*', std::to_string(s.OreTableSize)}});
  s.EquationsPresent = s.DifferentialEquationCount > 0;
  if (s.OreList.empty()) Piece(s, kChPru, "1);");
  for (std::size_t i = 0; i < s.OreList.size(); ++i) Piece(s, kChPru, s.OreList[i] + (i + 1 < s.OreList.size() ? "," : ");"));
}

}  // namespace

void MainGenerationPass(TranslatorState& s) {
  Trace(s, "PROCESANDO INIT");
  PositionAtInit(s);
  StatisticsProcedures(s);
  InitHead(s);
  InitStatements(s);
  Trace(s, "GENERANDO CLRSTAT");
  GFunctionInitialisationCheck(s);
  WriteClrstat(s);
  if (s.ExperimentsPresent) FatalError(s, "EXPER section not yet supported");
  RowLine(s, kChModpro, 172);
  AuxiliaryCounters(s);
  RandomVariateArrays(s);
  ExperimentDataFile(s);
  NodePass(s);
  FrequencyTables(s);
  if (s.LastSourceNode != 0 || s.CreateCounterCount > 0) CounterDeclarations(s);
  InitTail(s);
  MoveInitBehindProcedures(s);
  OreTable(s);
}

}  // namespace talc
