// The target program assembly: PRU.PAS completed from the work files in a fixed order (MODEDI in
// _fec, MODPRP, MODPRO, MODLOG or an empty _cl, MODINI, "end."), the last node unit closed, and
// the main program <model>.DPR written with the replication loop. DirPrefix becomes the model's
// folder, so that the marker file lands next to the model.
#include <cctype>
#include <string>

#include "declarations/declarations.h"
#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "driver/passes.h"
#include "nodes/nodes.h"

namespace talc {

namespace {

void Line(TranslatorState& s, int channel, std::string_view text) { Put(s, channel, true, text); }
void RowLine(TranslatorState& s, int channel, int row, std::initializer_list<std::pair<char, std::string_view>> fills = {}) {
  PutRow(s, channel, true, row, fills);
}

// Closes the work file of `channel` and appends its lines to PRU.PAS, past the pending line.
void CopyWorkFile(TranslatorState& s, int channel) {
  OutputFile& file = s.Channels[channel].File;
  file.Close();
  s.Channels[kChPru].File.AppendLinesOf(file.Path());
}

// function _fec(..); begin <equations> end end;  or  ... begin end;
void DifferentialEquations(TranslatorState& s) {
  RowLine(s, kChPru, 269);
  RowLine(s, kChPru, 20);
  FlushChannel(s, kChPru);
  if (s.EquationsPresent) {
    FlushChannel(s, kChModedi);
    CopyWorkFile(s, kChModedi);
    RowLine(s, kChPru, 44);
  } else {
    RowLine(s, kChPru, 21);
  }
  Line(s, kChPru, " ");
  FlushChannel(s, kChPru);
}

// function _cl; begin end;  or the conditions of SYNCHRONIZE and ASSEMBLE from MODLOG.
void ConditionFunction(TranslatorState& s) {
  if (s.ClConditionCount == 0) {
    DirectLine(s, CodeTemplate(223));
    return;
  }
  RowLine(s, kChModlog, 44);
  FlushChannel(s, kChModlog);
  CopyWorkFile(s, kChModlog);
}

// uses kernsim;  or, when INIT calls a node procedure, uses kernsim,unid1,...,unidN; so that the
// call finds the procedure (a unit's implementation may use units that use it in turn).
void ImplementationUses(TranslatorState& s) {
  if (!s.NodeCalledFromPru) {
    Line(s, kChPru, "uses kernsim;");
    return;
  }
  SetOutText(s, "uses kernsim");
  Emit(s, kChPru, true);
  for (int unit = 1; unit <= s.UnitCount; ++unit) {
    SetOutText(s, ",unid" + std::to_string(unit));
    Emit(s, kChPru, false);
  }
  SetOutText(s, ";");
  Emit(s, kChPru, false);
}

void CompletePru(TranslatorState& s) {
  FlushChannel(s, kChModpro);
  FlushChannel(s, kChUnit);
  FlushChannel(s, kChPru);
  RowLine(s, kChPru, 333);
  ImplementationUses(s);
  Trace(s, "COMPLETANDO PRU.PAS");
  DifferentialEquations(s);
  if (s.UserProceduresPresent) {
    FlushChannel(s, kChModprp);
    CopyWorkFile(s, kChModprp);
  }
  s.Channels[kChModpro].File.WriteLine(" ");
  CopyWorkFile(s, kChModpro);
  ConditionFunction(s);
  CopyWorkFile(s, kChModini);
  DirectLine(s, "end.");
  s.Channels[kChPru].File.Close();
}

void CloseLastUnit(TranslatorState& s) {
  if (!s.Channels[kChUnit].File.IsOpen()) return;
  Line(s, s.CurrentChannel, "end.");
  FlushChannel(s, kChUnit);
  s.Channels[kChUnit].File.Close();
}

// The fixed texts of the main program: the program name must differ from every identifier in them.
constexpr int kProgramRows[] = {496, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 133, 529,
                                470, 477, 76,  77,  78,  79,  514, 234, 177, 83,  84,  85,  461, 462, 468, 463,
                                472, 473, 436, 162};
constexpr const char* kProgramLines[] = {
    "{$WARNINGS OFF}", "uses basetys,pru,kernsim,distlib,optpane,plotkit,dlgio,flexvec,chartwin,forms,",
    "var _jk, _kk:integer; label 1,2,3,4;", "_maxGraphics:=", "if _bt then disfel;", "_exfel;", "goto 4 end;",
    "_ci1:=true;", "1: CerrarGraficos;", "reset(_arf);", " (time<tsim) ", " and not _es ",
    "system objpas sysutils program begin end var const type label uses unit interface implementation "
    "procedure function and or not div mod if then else while do repeat until for to downto case of with "
    "goto nil in array record set file string packed absolute inline asm object class"};

std::string Upper(std::string_view text) {
  std::string u(text);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// `text` upper-cased is `upper`.
bool UpperEquals(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(upper[i])) return false;
  return true;
}

// Whether `upper` is, upper-cased, an identifier of the piece of Pascal text `text`; quoted
// literals hold none.
bool HasIdentifier(std::string_view text, std::string_view upper) {
  const auto word = [&](std::size_t k) {
    if (k >= text.size()) return false;
    const char c = text[k];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\'') {
      const std::size_t close = text.find('\'', i + 1);
      i = close == std::string_view::npos ? text.size() : close + 1;
      continue;
    }
    if (!word(i)) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (word(j)) ++j;
    if (UpperEquals(text.substr(i, j - i), upper)) return true;
    i = j;
  }
  return false;
}

// Whether `upper` is an identifier of the program's fixed text.
bool IsFixedTextName(std::string_view upper) {
  for (int row : kProgramRows)
    if (HasIdentifier(CodeTemplate(row), upper)) return true;
  for (const char* line : kProgramLines)
    if (HasIdentifier(line, upper)) return true;
  return false;
}

// `upper` is UNID<k> for a node unit k written.
bool IsUnitName(const TranslatorState& s, std::string_view upper) {
  if (upper.size() < 5 || upper.substr(0, 4) != "UNID" || upper[4] == '0') return false;
  long long k = 0;
  for (char c : upper.substr(4)) {
    if (c < '0' || c > '9') return false;
    k = k * 10 + (c - '0');
    if (k > s.UnitCount) return false;
  }
  return k >= 1;
}

// The upper-case name `upper` is one the program sees: a unit, a node, a name declared in unit
// pru, or an identifier of the program's fixed text. Node names are held in upper case.
bool NameIsUsed(const TranslatorState& s, const std::string& upper) {
  if (IsFixedTextName(upper) || IsUnitName(s, upper) || s.NodeIndexByName.Contains(upper)) return true;
  for (const std::string& unit : s.UsesList)
    if (UpperEquals(unit, upper)) return true;
  for (const SymbolEntry& e : s.SymbolPool)
    if (UpperEquals(e.NOM, upper)) return true;
  return false;
}

// The program name: the model file's name without its extension, made a Pascal identifier (every
// other character becomes "_", a leading digit or an empty name gets a "_" in front) and, when it
// would clash with a name the program sees (a unit, a node, a name declared in unit pru, a
// runtime name of its fixed text, a reserved word), followed by "_MODEL".
std::string ProgramName(const TranslatorState& s, std::string_view stem) {
  std::string name;
  for (char c : stem) name += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '_';
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name = "_" + name;
  while (NameIsUsed(s, Upper(name))) name += "_MODEL";
  return name;
}

// p: the "." of the extension (after the last "/"), q: the last "/" before it; the program file
// is the path up to p followed by DPR, DirPrefix the path up to q.
void NameTheProgram(TranslatorState& s, std::string& programFile, std::string& programName) {
  const std::string& path = s.ModelPath;
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::size_t p = hasDot ? dot : path.size();
  const std::size_t q = slash == std::string::npos ? 0 : slash + 1;
  programFile = path.substr(0, p) + ".DPR";
  s.DirPrefix = path.substr(0, q);
  programName = ProgramName(s, std::string_view(path).substr(q, p - q));
}

// program M; uses ...,unid1,...; var _jk,_kk; label 1,2,3,4; const _prnod=(..); _REVRED
void ProgramHead(TranslatorState& s, const std::string& name) {
  Line(s, kChUnit, "program " + name + ";");
  Line(s, kChUnit, "{$WARNINGS OFF}");
  Line(s, kChUnit, "{$HINTS OFF}");
  Line(s, kChUnit, "uses basetys,pru,kernsim,distlib,optpane,plotkit,dlgio,flexvec,chartwin,forms,");
  for (int k = 1; k <= s.UnitCount; ++k) Line(s, kChUnit, "unid" + std::to_string(k) + (k < s.UnitCount ? "," : " "));
  if (!s.UsesList.empty()) {
    WriteUsesList(s, kChUnit);
  } else {
    Line(s, kChUnit, ";");
  }
  Line(s, kChUnit, "var _jk, _kk:integer; label 1,2,3,4;");
  RowLine(s, kChUnit, 496, {{'*', std::to_string(s.NodeCount)}});
  for (int k = 1; k <= s.NodeCount; ++k) {
    SetOutParts(s, {s.NodeTable[static_cast<std::size_t>(k)].Name, k < s.NodeCount ? "," : ");"});
    Emit(s, kChUnit, false);
  }
  for (int row = 501; row <= 513; ++row) PutRow(s, kChUnit, false, row);
}

// while <condition> do begin ... end ; 4: the replication loop over the node procedures.
void EventLoop(TranslatorState& s) {
  std::string condition;
  if (s.TsimAssigned) {
    condition = s.EndsimulUsed ? " (time<tsim)  and not _es " : " (time<tsim) ";
  } else if (s.EndsimulUsed) {
    condition = " not _es ";
  } else {
    FatalError(s, "missing terminating condition: TSIM or ENDSIMUL");
  }
  RowLine(s, kChUnit, 76, {{'*', condition}});
  Line(s, kChUnit, "if _bt then disfel;");
  Line(s, kChUnit, "_exfel;");
  // An event list with nothing left to take sets _es: the run is over, and no pass over the
  // nodes may follow, since no event happened (node 1 would run as if it had one).
  Line(s, kChUnit, "if _es then goto 4;");
  if (s.TsimAssigned) {
    RowLine(s, kChUnit, 77);
    Line(s, kChUnit, "goto 4 end;");
  }
  Line(s, kChUnit, "_ci1:=true;");
  for (int row : {78, 79, 514, 234, 177}) RowLine(s, kChUnit, row);
  RowLine(s, kChUnit, 83, {{'*', std::to_string(s.NodeCount)}});
  RowLine(s, kChUnit, 84, {{'*', std::to_string(s.NodeCount + 1)}});
  RowLine(s, kChUnit, 85);
}

// The responses go back to the experiment data file when the program runs an experiment.
void ExperimentResponses(TranslatorState& s) {
  if (!s.FactorsDeclared) return;
  RowLine(s, kChUnit, 461);
  for (std::size_t i = 0; i < s.ResponseNames.size(); ++i)
    PutRow(s, kChUnit, false, 462, {{'/', std::to_string(i + 1)}, {'*', s.ResponseNames[i]}});
  RowLine(s, kChUnit, 21);
  Line(s, kChUnit, "reset(_arf);");
  RowLine(s, kChUnit, 468);
  RowLine(s, kChUnit, 463);
  Line(s, kChUnit, "end else ");
}

void WriteMainProgram(TranslatorState& s) {
  std::string programFile, programName;
  NameTheProgram(s, programFile, programName);
  BindChannel(s, kChUnit, programFile);
  CreateChannelFile(s, kChUnit);
  ProgramHead(s, programName);
  Line(s, kChUnit, "begin ");
  Line(s, kChUnit, "_maxGraphics:=" + std::to_string(s.GraphCount) + ";");
  for (int row : {133, 529, 470, 477}) RowLine(s, kChUnit, row);
  EventLoop(s);
  ExperimentResponses(s);
  for (int row : {472, 473, 436, 162}) RowLine(s, kChUnit, row);
  Line(s, kChUnit, "1: CerrarGraficos;");
  Line(s, kChUnit, "end.");
  FlushChannel(s, kChUnit);
  s.Channels[kChUnit].File.Close();
}

}  // namespace

void AssembleTargetProgram(TranslatorState& s) {
  CompletePru(s);
  CloseLastUnit(s);
  WriteMainProgram(s);
}

}  // namespace talc
