// PRINS: one statement per call. It reads the statement's first item, handles what needs no rule
// (labels, empty statements), completes the variable on the left of an assignment, dispatches on
// the item's class, and at the end of the block checks that every BEGIN, CASE and REPEAT closed.
#include <string>
#include <utility>

#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"
#include "statements/statement_rules.h"
#include "statements/statements.h"

namespace talc {

namespace {

bool IsArrayVariable(const SymbolEntry& e) { return std::string_view(e.TYPTYP) == "ARRAY" || std::string_view(e.TYP) == "ARRAY"; }
bool IsStringVariable(const SymbolEntry& e) { return std::string_view(e.TYPTYP) == "STRING" || std::string_view(e.TYP) == "STRING"; }

// In EXPER an array element is set to a number: A[3] := 1.5; the assigned-variable name becomes
// the element as written, "A[3]", which is how the experiment factor list records it.
void ExperArrayElement(TranslatorState& s) {
  const std::string name(s.ItemText);
  NextItem(s);
  if (s.CurCh != '[') FatalError(s, "[ expected");
  ++s.Col;
  NextItem(s);
  PieceText element;
  element.assign(name);
  element.push_back('[');
  element.append(s.ItemText);
  element.push_back(']');
  s.AssignedName.assign(element.view().substr(0, kAssignedNameCapacity));
  if (s.CurCh != ']') FatalError(s, "] expected");
  ++s.Col;
}

// A[i, j] := e and S[k] := c: the subscripts of the variable on the left are read here. A whole
// array or string assigned at once (A := B) has none, and is left to the assignment rule as is.
void LeftSubscripts(TranslatorState& s) {
  NextItem(s);
  if (s.CurCh == '[') ReadSubscripts(s);
}

// The variable on the left of an assignment (class 2): its subscripts, and the opening of an
// assignment to a variable with statistics.
void CompleteLeftVariable(TranslatorState& s, SymbolEntry& e) {
  s.AssignedName.assign(s.ItemText.view().substr(0, kAssignedNameCapacity));
  if (IsArrayVariable(e) && !e.IsStatistic) {
    if (s.InExper)
      ExperArrayElement(s);
    else
      LeftSubscripts(s);
  } else if (IsStringVariable(e)) {
    LeftSubscripts(s);
  }
  if (e.IsStatistic) StatisticsPrefix(s);
}

// A statement that begins with a delimiter: "#" opens an array or node value list, the at sign
// an input list, "%" an output list.
void ClassifyStatementCharacter(TranslatorState& s) {
  if (s.CurCh == '#') s.ItemClass = kClassHash;
  if (s.CurCh == '@') s.ItemClass = kClassAt;
  if (s.CurCh == '%') s.ItemClass = kClassPercent;
}

// The start-of-statement step: classifies the first item and completes the variable on the left
// of an assignment; returns the entry of a statement that begins with a declared name. Nothing is
// classified on the SectionEnd line. `forControl`: the statement is the v := start of a FOR.
SymbolEntry* StartStatement(TranslatorState& s, bool forControl) {
  if (s.LineNo >= s.SectionEnd) return nullptr;
  SymbolEntry* symbol = nullptr;
  s.AtStatementStart = true;
  s.AssignedName.assign(s.ItemText.view().substr(0, kAssignedNameCapacity));
  ClassifyItem(s);
  if (s.ItemClass == kClassSymbol && s.FoundEntry != nullptr) {
    // The statistics of an assignment enclose it in a compound statement, which cannot stand
    // between FOR and TO; the loop steps the variable without assignments of its own anyway.
    if (forControl && s.FoundEntry->IsStatistic) FatalError(s, "FOR variable with statistics");
    // The subscripts classify items of their own; the statement is dispatched on its first.
    const PieceText classText = s.ClassText;
    symbol = s.FoundEntry;
    CompleteLeftVariable(s, *symbol);
    s.ItemClass = kClassSymbol;
    s.ClassText = classText;
  }
  if (s.ItemClass == kClassDelimiter) ClassifyStatementCharacter(s);
  s.AtStatementStart = false;
  return symbol;
}

// Statements whose rules belong to the instruction and input/output translators, which are not
// part of the translator yet.
[[noreturn]] void NotYetSupported(TranslatorState& s, const std::string& what) {
  FatalError(s, what + " not yet supported");
}

// X' := e  (a derivative equation of a C node)
void DerivativeStatement(TranslatorState& s) {
  if (!s.InCNode) FatalError(s, "derivatives only in C node");
  NotYetSupported(s, "derivative equation");
}

// label ":"  in node code; the labelled statement is the next one.
void LabelStatement(TranslatorState& s) {
  NextItem(s);
  ExpectChar(s, ':');
  ++s.Col;
}

// Any delimiter but ";" translates nothing; met again at the same place, ClassifyItem stops with
// "illegal character", so a stray character cannot hold a block loop.
void DelimiterStatement(TranslatorState& s) {
  if (s.CurCh == ';') ++s.Col;
}

// END where a statement is expected is an empty statement, left as ItemText for the BEGIN or
// CASE it closes ("BEGIN x:=1; END").
void OperatorWordStatement(TranslatorState& s) {
  if (s.ItemText != "END") FatalError(s, "illegal begining of statement");
  s.CurCh = ';';
}

void SymbolStatement(TranslatorState& s, SymbolEntry* symbol) {
  if (std::string_view(s.ClassText) == "PRE")
    PredefinedVariableStatement(s);
  else if (std::string_view(s.ClassText) == "PROCP")
    UserProcedureCall(s, symbol);
  else
    AssignmentStatement(s, symbol);
}

// statement word -> BEGIN | IF | WHILE | FOR | REPEAT | CASE | GOTO | UNTIL | DONODE | DOEVENT
// UNTIL has no rule: it ends the REPEAT that is being translated.
void StatementWordStatement(TranslatorState& s) {
  if (s.InExper) FatalError(s, "not allowed statement in EXPER");
  switch (FindStatementWord(s.ItemText)) {
    case 1: PRCOMP(s); break;
    case 2: PRIF(s); break;
    case 3: PRWHILE(s); break;
    case 4: PRFOR(s); break;
    case 5: PRREPEAT(s); break;
    case 6: PRCASE(s); break;
    case 7: PRGOTO(s); break;
    case 9: DONODE(s); break;
    case 10: DOEVENT(s); break;
    default: break;
  }
}

void InstructionStatement(TranslatorState& s) { DispatchInstruction(s, FindInstruction(s.ItemText)); }

void ReadWriteStatement(TranslatorState& s) {
  if (s.InExper) FatalError(s, "not allowed statement in EXPER");
  NotYetSupported(s, "statement " + std::string(s.ItemText));
}

// The dispatch on the class of the statement's first item. Numbers, logical constants, IT or NT
// written alone and built-in function names translate nothing here; a GFUNCTION call (class 5)
// has been translated by ClassifyItem.
void DispatchStatement(TranslatorState& s, SymbolEntry* symbol) {
  switch (s.ItemClass) {
    case kClassDelimiter: DelimiterStatement(s); break;
    case kClassSymbol: SymbolStatement(s, symbol); break;
    case kClassOperatorWord: OperatorWordStatement(s); break;
    case kClassNode: NodeNameStatement(s); break;
    case kClassTable: NotYetSupported(s, "table parameter statement"); break;
    case kClassTsim: TsimStatement(s); break;
    case kClassStatementWord: StatementWordStatement(s); break;
    case kClassInstruction: InstructionStatement(s); break;
    case kClassReadWrite: ReadWriteStatement(s); break;
    case kClassExper: EXPER(s); break;
    case kClassEndExp: ENDEXP(s); break;
    case kClassHash: NotYetSupported(s, "value list"); break;
    case kClassTargetProc: StandardProcedureCall(s); break;
    case kClassRand: RAND(s); break;
    case kClassAt: NotYetSupported(s, "input list"); break;
    case kClassPercent: NotYetSupported(s, "output list"); break;
    case kClassReport: REPORT(s); break;
    case kClassEndReport: ENDREPORT(s); break;
    case kClassPointTable: TranslatePointTable(s); break;
    default: break;
  }
}

// A block may not end inside a BEGIN, CASE or REPEAT. The line on standard output names the block
// for the modeller: INIT, or the node whose code is left open. The check fires on the line where
// the block has ended, the next node's header, so that node is "the previous node" of the
// message: the one being translated (not the one before it in the node table, which for the
// first node would be no node at all).
void CheckBlockEnd(TranslatorState& s) {
  if (s.LineNo < s.SectionEnd) return;
  if (s.OpenBegins == 0 && s.OpenCases == 0 && s.OpenRepeats == 0) return;
  if (s.InInit) {
    s.platform.Out("En procedimiento INIT");
  } else {
    const bool known = s.CurrentNode >= 1 && s.CurrentNode <= s.NodeCount;
    s.platform.Out("Ver nodo " + (known ? s.NodeTable[s.CurrentNode].Name : NameText()));
  }
  if (s.OpenBegins != 0) FatalError(s, "BEGIN END do not match in INIT or previous node");
  if (s.OpenCases != 0) FatalError(s, "CASE END do not match in INIT or previous node");
  FatalError(s, "REPEAT UNTIL do not match in INIT or previous node");
}

// The statement itself, from its first item on.
void TranslateStatement(TranslatorState& s) {
  const bool forControl = std::exchange(s.ForControlNext, false);
  NextItem(s);
  if (s.CurCh == '\'') {
    DerivativeStatement(s);
  } else if (s.InNodeCode && s.ItemNonEmpty && IsNodeLabel(s, s.ItemText)) {
    LabelStatement(s);
  } else if (!s.ItemNonEmpty && s.CurCh == ';') {
    ++s.Col;
  } else {
    SymbolEntry* const symbol = StartStatement(s, forControl);
    if (s.LineNo < s.SectionEnd) DispatchStatement(s, symbol);
  }
}

}  // namespace

bool IsNodeLabel(const TranslatorState& s, std::string_view name) {
  if (!s.InNodeCode || s.CurrentNode < 1 || s.CurrentNode > s.NodeCount) return false;
  for (const std::string& label : s.NodeTable[s.CurrentNode].Labels)
    if (label == name) return true;
  return false;
}

void PRINS(TranslatorState& s) {
  if (s.TraceMode) Trace(s, "ENTRADA A PRINS LIN " + std::to_string(s.LineNo) + " FIN " + std::to_string(s.SectionEnd));
  if (s.StatementDepth >= kMaxStatementNesting) FatalError(s, "statements nested too deeply");
  ++s.StatementDepth;
  TranslateStatement(s);
  --s.StatementDepth;
  CheckBlockEnd(s);
  s.AtStatementStart = false;
  Trace(s, "SALE DE PRINS");
}

}  // namespace talc
