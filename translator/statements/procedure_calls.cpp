// Calls of procedures as statements: the user's own procedures, whose arguments are counted
// against the declaration, and the target language's standard procedures, counted against the
// procedure table. Both are copied through unchanged.
#include <string>

#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"
#include "statements/statement_rules.h"

namespace talc {

namespace {

// Reads arguments as expressions, with a comma ending each, while no ")" has ended one and fewer
// than `count` have been read. Entered with Col past the "(".
void ReadArguments(TranslatorState& s, int count) {
  const bool listContext = s.ListContext;
  s.ListContext = true;
  for (int read = 0; s.CurCh != ')' && read < count; ++read) TranslateExpression(s);
  s.ListContext = listContext;
}

// RESET(f, n) and REWRITE(f, n) open an untyped file with a record size: one argument more.
bool TakesRecordSize(const std::string& name) { return name == "RESET" || name == "REWRITE"; }

void ReadStandardArguments(TranslatorState& s, const std::string& name, int count) {
  NextItem(s);
  ExpectChar(s, '(');
  ++s.Col;
  ReadArguments(s, count);
  if (s.CurCh == ')') return;
  if (!TakesRecordSize(name) || s.CurCh != ',') FatalError(s, ") missing or number of parameters incorrect");
  const bool listContext = s.ListContext;
  s.ListContext = true;
  TranslateExpression(s);
  s.ListContext = listContext;
}

}  // namespace

// P(a, b);   copied through; a procedure of n parameters takes exactly n arguments
void UserProcedureCall(TranslatorState& s, SymbolEntry* routine) {
  const int params = routine != nullptr ? routine->NumParams : 0;
  if (params > 0) {
    NextItem(s);
    if (s.CurCh != '(') FatalError(s, "( expected");
    ++s.Col;
    ReadArguments(s, params);
    if (s.CurCh != ')') FatalError(s, ") missing or incorrect parameter number");
  }
  CopySource(s, s.Col, s.CurrentChannel);
  s.CopyThrough = false;
  StatementEnd(s, false);
  s.CopyThrough = true;
}

// SEEK(f, 1);  CLRSCR;  RESET(f, 128);   copied through
// A ";" after the call is consumed; an END, ELSE or UNTIL is left to the enclosing statement.
void StandardProcedureCall(TranslatorState& s) {
  const std::string name(s.ItemText);
  const int position = FindTargetProcedure(name);
  const int count = position >= 1 && position <= kTargetProcedureCount ? kTargetProcedures[position - 1].Args : 0;
  if (count > 0) ReadStandardArguments(s, name, count);
  NextItem(s);
  if (!s.ItemNonEmpty && s.CurCh == ';') {
    ++s.Col;
  } else if (s.ItemNonEmpty) {
    if (!AtClosingWord(s)) FatalError(s, "END o ELSE expected");
  } else {
    FatalError(s, "; expected");
  }
}

}  // namespace talc
