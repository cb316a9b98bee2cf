// The declaration pass: the head of the interface of unit pru written straight into PRU.PAS, the
// names every model has, then the DECL section class by class. While it runs DeclMode is 1 and
// DeclEcho is on, so every finished source line reaches PRU.PAS whole unless a class translator
// copies it through or holds it back. The network is organised inside this pass, at PROCEDURES
// or at the end of the section.
#include <array>

#include "declarations/declarations.h"
#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "driver/passes.h"
#include "network/node_discovery.h"
#include "network/organisation.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

// The head of the interface of unit pru, one line per row. Row 1 is left open: the USES clause or
// a ";" completes it.
constexpr std::array<std::string_view, 13> kUnitHead = {
    "unit pru;interface uses basetys,distlib,optpane,dlgio,flexvec,plotkit,Dialogs",
    "function _fec(time:real;_m:integer):real;",
    "procedure _upvr(_ni:word;_s: pointer);",
    "procedure _uprv(_ni:word;_s: pointer);",
    "procedure _upvro(_ni:word;_s: pointer);",
    "procedure _uprvo(_ni:word;_s: pointer);",
    "procedure _elim(r:word; b:pointer;_pe:_pl);",
    "procedure _newr(r:integer; var b:pointer);",
    "procedure _com; procedure _inieli;  procedure _aesva; procedure _init;",
    "procedure clrstat; procedure _pexp;",
    "function _cl(_NSY:INTEGER):BOOLEAN;",
    "procedure _prsta(I:INTEGER;V:REAL);procedure _prstp(I:INTEGER;V:REAL);",
    " ",
};

// The names every model has, stored in scope MAIN before the section is read. The type PRE marks
// the names the statement translator handles itself. Those from RN on are arrays of one subscript.
struct PredefinedName {
  std::string_view name;
  std::string_view type;
  int dimensions;
};
constexpr PredefinedName kPredefinedNames[] = {
    {"NIL", "POINTER", 0},     {"NT", "PRE", 0},          {"STAY", "PRE", 0},        {"IT", "PRE", 0},
    {"TIME", "REAL", 0},       {"GT", "REAL", 0},         {"ET", "REAL", 0},         {"XT", "REAL", 0},
    {"O_GT", "REAL", 0},       {"O_ET", "REAL", 0},       {"O_XT", "REAL", 0},       {"EABS", "REAL", 0},
    {"EREL", "REAL", 0},       {"USE", "PRE", 0},         {"O_USE", "PRE", 0},       {"NREP", "WORD", 0},
    {"NLIST", "WORD", 0},      {"NUMBER", "WORD", 0},     {"O_NUMBER", "WORD", 0},   {"ICOPY", "WORD", 0},
    {"IEV", "WORD", 0},        {"INO", "WORD", 0},        {"MAXWORD", "WORD", 0},    {"SSEG", "WORD", 0},
    {"SPTR", "WORD", 0},       {"DSEG", "WORD", 0},       {"MAXSEL", "WORD", 0},     {"MAXREAL", "REAL", 0},
    {"PI", "REAL", 0},         {"MAXINTEGER", "INTEGER", 0}, {"WINDOWWIDTH", "WORD", 0}, {"WINDOWHEIGHT", "WORD", 0},
    {"MAXLONGINT", "LONGINT", 0}, {"SYNC", "BOOLEAN", 0}, {"EXTREL", "BOOLEAN", 0},  {"SENT", "BOOLEAN", 0},
    {"RN", "ARRAY", 1},        {"_FL", "ARRAY", 1},       {"_LL", "ARRAY", 1},       {"TITLE", "STRING", 1},
    {"NODE", "STRING", 1},     {"O_NODE", "STRING", 1},   {"NOR", "STRING", 1},      {"OUTF", "FILE", 1},
    {"OUTPUT", "FILE", 1},     {"NSFILE", "BYTE", 1},     {"EVP", "BYTE", 1},        {"LST", "BYTE", 1},
    {"LPT1", "TEXT", 1},       {"_FF", "POINTER", 1},     {"HEAPORG", "POINTER", 1}, {"HEAPPTR", "POINTER", 1},
    {"HEAPEND", "POINTER", 1}, {"PMESS", "GPOINTER", 1},  {"O_PMESS", "GPOINTER", 1},
};

// The class keywords in the order they are searched; the position of a word is its class number.
constexpr std::array<std::string_view, 14> kClassTable = {
    "TYPE",       "VAR",     "CONST",   "GFUNCTIONS", "MESSAGES", "NODES",    "TABLES",
    "STATISTICS", "PROCEDURES", "FACTORS", "RESPONSES", "DBTABLES", "USES", "END.",
};

[[noreturn]] void NotYetSupported(TranslatorState& s, std::string_view word) {
  FatalError(s, std::string(word) + " not yet supported");
}

// TYPE: type declarations, with TypeMode on while they are read.
void TypeClass(TranslatorState& s) {
  s.TypeMode = true;
  PROTYPE(s);
  s.TypeMode = false;
}

// PROCEDURES: the network is organised first, with the scanner column kept across it, and only
// once; the routines are translated by the procedure declarations.
void ProceduresClass(TranslatorState& s) {
  if (s.ProceduresSeen) FatalError(s, "more than one PROCEDURES");
  const int col = s.Col;
  OrganiseNetwork(s);
  s.Col = col;
  s.ProceduresSeen = true;
  NotYetSupported(s, "PROCEDURES");
}

void GfunctionsClass(TranslatorState& s) { NotYetSupported(s, "GFUNCTIONS"); }
void FactorsClass(TranslatorState& s) { NotYetSupported(s, "FACTORS"); }
void ResponsesClass(TranslatorState& s) { NotYetSupported(s, "RESPONSES"); }
void DbtablesClass(TranslatorState& s) { NotYetSupported(s, "DBTABLES"); }

// A USES clause met as a class: the unit list, then the class of the word after it.
void UsesClass(TranslatorState& s) {
  ReadUses(s);
  s.ItemText.assign(s.FirstWord);
  BUCLADE(s);
}

using ClassHandler = void (*)(TranslatorState&);

// The translator of each class, by class number (index 0 and END. have none).
constexpr std::array<ClassHandler, kClassEnd> kClassHandlers = {
    nullptr,        TypeClass,      PROVAR,          PRCONST,        GfunctionsClass,
    PRMESSAGES,     PRMESSAGES,     PRTABLES,        PRSTATISTICS,   ProceduresClass,
    FactorsClass,   ResponsesClass, DbtablesClass,   UsesClass,
};

// The predefined names, typed at once (SpecialMode) and without bounds.
void StorePredefinedNames(TranslatorState& s) {
  s.SpecialMode = true;
  for (const PredefinedName& p : kPredefinedNames) {
    s.FoundType = std::string(p.type);
    s.CurDimensions = p.dimensions;
    STVNAME(s, false, p.name);
    if (s.LastSpecial != nullptr && (p.name == "PMESS" || p.name == "O_PMESS")) s.LastSpecial->TYPTYP = s.SharedTexts.Keep("POINTER");
  }
  s.SpecialMode = false;
  s.CurDimensions = 0;
  s.FoundType = " ";
}

// The word DECL is blanked in the stored line, so that the echo of its line does not copy it. The
// blanks stop at the word's last character: the line's end marker after it stays.
void BlankDeclWord(TranslatorState& s) {
  SourceLine& line = s.Lines[s.CurLine];
  for (int col = s.ItemStart; col < s.Col; ++col) line.Set(col, ' ');
}

// The head of PRU.PAS after its first line: "{$F+}" and rows 2 to 13, each a line of its own.
void WriteUnitHead(TranslatorState& s) {
  DirectLine(s, "{$F+}");
  for (std::size_t row = 1; row < kUnitHead.size(); ++row) DirectLine(s, kUnitHead[row]);
}

// The first line of PRU.PAS without a USES clause: row 1 and ";".
void CloseUnitHeadLine(TranslatorState& s) {
  s.Channels[kChPru].Pending += ";";
  s.UnitHeadOpen = false;
  FlushChannel(s, kChPru);
}

void ResetForSection(TranslatorState& s) {
  s.InFunction = false;
  s.SymbolRoot = nullptr;
  s.DeclMode = 1;
  s.ContCount = 0;
  s.StatVarCount = 0;
  s.StatValueCount = 0;
}

}  // namespace

// The classes of the section, until END. or a word that is no class keyword.
void ReadDeclarationClasses(TranslatorState& s) {
  s.ItemText.assign(s.FirstWord);
  BUCLADE(s);
  if (s.ItemText.empty() || !s.ClassFound) FatalError(s, "missing class of declaration");
  s.DeclNodeCount = s.NodeCount;
  s.MessageTypeCount = s.NodeCount;
  while (s.ClassNo < kClassEnd) kClassHandlers[static_cast<std::size_t>(s.ClassNo)](s);
}

bool IsStringLiteral(const TranslatorState& s) {
  return s.ItemText == "STRING" && CharAt(s, s.ItemStart) == '\'';
}

bool IsCharLiteral(const TranslatorState& s) {
  return IsStringLiteral(s) && s.Col - s.ItemStart == 3;
}

bool IntegerValue(std::string_view text, int& value) {
  long long v = 0;
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    v = v * 10 + (c - '0');
    if (v > 2147483647LL) return false;
  }
  value = static_cast<int>(v);
  return true;
}

TypeEntry* FindTypeNamed(TranslatorState& s, std::string_view name) {
  FindType(s, name);
  return s.NotFound ? nullptr : s.FoundTypeEntry;
}

// decl -> "DECL" [uses] {class} "END."
// PRU.PAS begins with the unit head (row 1 closed by ";" or by the USES list, then "{$F+}" and
// rows 2 to 13); MODPRO receives the head of _upvr (template 6), whose cases the message and node
// records add.
void DeclarationPass(TranslatorState& s) {
  const bool hasDecl = s.ItemText == "DECL" && s.Lines[s.CurLine].At(1) != kTailSentinel;
  s.Channels[kChPru].Pending.assign(kUnitHead[0]);
  s.UnitHeadOpen = true;
  s.PassThroughEnabled = true;
  if (hasDecl) BlankDeclWord(s);
  // Nothing of the DECL line has been copied yet.
  s.CopyStart = 1;
  // Without a DECL line the scanner stands on the tail sentinel: there is no first word to read.
  s.FirstWord.clear();
  if (hasDecl) {
    NextItem(s);
    s.FirstWord = s.ItemText;
  }
  if (s.FirstWord == "USES") {
    ReadUses(s);
  } else {
    s.UsesAllowed = false;
    CloseUnitHeadLine(s);
  }
  WriteUnitHead(s);
  ResetForSection(s);
  StorePredefinedNames(s);
  SetOutText(s, SubstituteTemplate(CodeTemplate(6), '*', "_upvr"));
  Emit(s, kChModpro);
  s.DeclEcho = true;
  s.CurElemType = " ";
  if (hasDecl) ReadDeclarationClasses(s);
  if (!s.ProceduresSeen) OrganiseNetwork(s);
  s.ProceduresSeen = false;
}

void BUCLADE(TranslatorState& s) {
  s.ClassNo = 1;
  s.ClassFound = true;
  while (s.ClassNo <= kClassEnd && s.ItemText != kClassTable[static_cast<std::size_t>(s.ClassNo - 1)]) ++s.ClassNo;
  if (s.ClassNo == kClassNone) s.ClassFound = false;
  if (s.TraceMode) Trace(s, (s.ClassFound ? "CLASE DE DECLARACION " : "NO ES CLASE: ") + std::string(s.ItemText));
}

// uses -> "USES" name {"," name} ";"
// The unit names are not echoed; WriteUsesList completes the first line of PRU.PAS with them.
// Only one clause is read, at the start of the section.
void ReadUses(TranslatorState& s) {
  if (!s.UsesAllowed || s.UsesRead) FatalError(s, "misplaced uses");
  s.UsesRead = true;
  s.CopyThrough = false;
  s.DeclMode = 0;
  // At least one unit: "USES;" would leave the first line of PRU.PAS ending in a comma.
  do {
    NextItem(s);
    if (!s.ItemNonEmpty) FatalError(s, "unit name expected");
    s.UsesList.push_back(Cut23(s.ItemText));
    NextItem(s);
    // A second word instead of the comma would drop it without a word: it is refused too.
    if (s.ItemNonEmpty || (s.CurCh != ';' && s.CurCh != ',')) FatalError(s, "; or , expected");
    StepOver(s);
  } while (s.CurCh != ';');
  NextItem(s);
  s.FirstWord = s.ItemText;
  WriteUsesList(s, kChPru);
  // Copying starts at the word after the clause: the clause itself is never copied.
  s.CopyStart = s.ItemStart;
  s.CopyThrough = true;
}

// ",", then each unit followed by "," and the last by ";" on lines of their own, then a blank
// left pending. On channel 1 the "," completes the open first line of PRU.PAS.
void WriteUsesList(TranslatorState& s, int channel) {
  SetOutText(s, ",");
  if (channel == kChPru && s.UnitHeadOpen) {
    s.Channels[kChPru].Pending += s.OutText;
    s.UnitHeadOpen = false;
  } else {
    Emit(s, channel);
  }
  for (std::size_t i = 0; i < s.UsesList.size(); ++i) {
    SetOutText(s, s.UsesList[i] + (i + 1 < s.UsesList.size() ? "," : ";"));
    Emit(s, channel, true);
  }
  SetOutText(s, " ");
  Emit(s, channel, true);
}

void CheckNewName(TranslatorState& s) {
  FindNode(s);
  if (!s.NotFound) FatalError(s, "node name used as identifier");
  IsReservedWord(s);
}

}  // namespace talc
