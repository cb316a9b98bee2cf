// Assignments: to a model variable (copied through), to TSIM (copied, and marked for the
// assembly), and to the predefined simulation variables IT, NT, STAY and USE, which also schedule
// the next arrival or mark the stay of a resource node.
#include <string>

#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"
#include "statements/statement_rules.h"

namespace talc {

namespace {

bool AtAssignmentSymbol(const TranslatorState& s) {
  return !s.ItemNonEmpty && s.CurCh == ':' && CharAt(s, s.Col + 1) == '=';
}

// P^.F := e after subscripts (A[i]^.F): the field of the pointed record; and A[i]^ := e.
void PointedVariable(TranslatorState& s) {
  if (CharAt(s, s.Col + 1) == '.') {
    s.Col += 2;
    NextItem(s);
    if (!s.ItemNonEmpty) FatalError(s, "field name expected " + std::string(s.ItemText));
  } else {
    ++s.Col;
  }
  NextItem(s);
}

// The statement is a call, not an assignment: a function called for its effect (its call has
// been translated by ClassifyItem) or a variable of a procedure type. It ends like a procedure
// call, so that an ELSE, END or UNTIL after it is left to the enclosing statement.
void CallStatement(TranslatorState& s, SymbolEntry& routine) {
  s.Col = s.ItemStart;  // what follows the name is read again, as the call or as its end
  if (routine.IsProcVar) TranslateUserCall(s, routine.NumParams);
  CopySource(s, s.Col, s.CurrentChannel);
  s.CopyThrough = false;
  StatementEnd(s, false);
  s.CopyThrough = true;
}

// The arrival scheduled by IT and NT, the stay of STAY, the mark of USE.
void PredefinedVariableEffect(TranslatorState& s, const std::string& name) {
  const int ch = s.CurrentChannel;
  if (name == "IT" || name == "NT") {
    EmitFilled(s, ch, false, CodeTemplate(name == "IT" ? 16 : 334), {{'*', "_n"}});
  } else if (name == "STAY") {
    const bool inNode = s.CurrentNode >= 1 && s.CurrentNode <= s.NodeCount;
    if (!inNode || s.NodeTable[s.CurrentNode].Type != 'R') FatalError(s, "STAY in not R type node");
    SetOutText(s, CodeTemplate(41));
    Emit(s, kChUnit, false);
    if (s.NodeTable[s.CurrentNode].Successors.empty()) FatalError(s, "STAY in node without succesor");
    if (s.RemainingTimeSet) {
      SetOutText(s, CodeTemplate(235));
      Emit(s, ch, true);
    }
  } else if (name == "USE") {
    s.UseAssigned = true;
  }
}

}  // namespace

// v := e          copied through
// v[i, j] := e    the subscripts were read by the start of the statement
// Ends as the expression ends: past its ";", or at the END, ELSE or UNTIL after it.
void AssignmentStatement(TranslatorState& s, SymbolEntry* variable) {
  if (CharAt(s, s.Col) == '=' && s.Col > 1) --s.Col;
  NextItem(s);
  if (s.CurCh == '[') {
    ReadSubscripts(s);
    NextItem(s);
  }
  if (s.CurCh == '^' && !s.ItemNonEmpty) PointedVariable(s);
  if (!AtAssignmentSymbol(s)) {
    if (variable != nullptr && (variable->TYP == "FUNP" || variable->IsProcVar)) {
      CallStatement(s, *variable);
      return;
    }
    FatalError(s, ":= expected");
  }
  s.Col += 2;
  AssignmentTail(s, true);
}

// IT := e;   as if written  begin IT := e; _afel(_n,ino,evp,blck[_n],it+time); end;
// NT := e;   as if written  begin NT := e; _afel(_n,ino,evp,blck[_n],nt); end;
// STAY := e; as if written  begin STAY := e; _sta:=true; end;   (only in R nodes)
// USE := e;  as if written  begin USE := e; end;
// Before an END, ELSE or UNTIL the block closes with " end " after a ";" of its own.
// (rows 20, 16, 334, 41, 235, 21 and 30)
void PredefinedVariableStatement(TranslatorState& s) {
  const int ch = s.CurrentChannel;
  const std::string name(s.ItemText);
  CopySource(s, s.ItemStart, ch);
  s.CopyStart = s.ItemStart;
  SetOutText(s, CodeTemplate(20));
  Emit(s, ch, true);
  CheckAssignmentSymbol(s);
  AssignmentTail(s, false);
  const bool semicolon = EndedWithSemicolon(s);
  if (semicolon) {
    CopySource(s, s.Col, ch);
    s.CopyStart = s.Col;
  } else {
    if (!AtClosingWord(s)) FatalError(s, "; or END or ELSE expected");
    CopySource(s, s.ItemStart, ch);
    s.CopyStart = s.ItemStart;
    SetOutText(s, ";");
    Emit(s, ch, false);
  }
  PredefinedVariableEffect(s, name);
  SetOutText(s, CodeTemplate(semicolon ? 21 : 30));
  Emit(s, ch, false);
}

// TSIM := e   copied through; the run has an end time.
void TsimStatement(TranslatorState& s) {
  s.TsimAssigned = true;
  CheckAssignmentSymbol(s);
  AssignmentTail(s, false);
}

}  // namespace talc
