// The control statements. BEGIN, IF, WHILE, FOR, REPEAT, CASE and GOTO are those of the target
// language: their text is copied through, and only their structure is checked, their nesting
// counted and their inner statements translated by PRINS. DONODE and DOEVENT are guards of the
// model language and become an "if" of the target.
#include <string>

#include "driver/code_templates.h"
#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "expressions/expressions.h"
#include "scanner/scanner.h"
#include "statements/statement_rules.h"
#include "statements/statements.h"

namespace talc {

namespace {

bool AtEndOrElse(const TranslatorState& s) { return AtWord(s, "END") || AtWord(s, "ELSE"); }

// A CASE label written as a quoted character: 'a'.
void QuotedCaseLabel(TranslatorState& s) {
  ++s.Col;
  NextItem(s);
  if (s.CurCh != '\'' && s.ItemText.size() != 1) FatalError(s, "illegal CASE list");
  ++s.Col;
  NextItem(s);
}

// labels -> label {"," label} ":"   entered with the first label as the item; Col past the ":".
// Ranges (1..5) are not accepted.
void CaseLabelList(TranslatorState& s) {
  while (s.CurCh != ':') {
    if (s.CurCh == '\'') {
      QuotedCaseLabel(s);
    } else {
      if (!s.ItemNonEmpty) FatalError(s, "identifier expected");
      NextItem(s);
    }
    if (s.CurCh != ':' && s.CurCh != ',') FatalError(s, "illegal CASE list");
    if (s.CurCh == ',') {
      ++s.Col;
      NextItem(s);
    }
  }
  ++s.Col;
}

// The alternatives of a CASE, up to its ELSE or END. An alternative's statement ends past its ";"
// (the next label follows) or at the END or ELSE of the CASE, which is then the current item.
void CaseAlternatives(TranslatorState& s) {
  NextItem(s);
  while (!AtEndOrElse(s)) {
    CaseLabelList(s);
    PRINS(s);
    if (!AtEndOrElse(s)) NextItem(s);
  }
}

// ELSE statement END
void CaseElse(TranslatorState& s) {
  PRINS(s);
  if (AtWord(s, "END")) return;
  NextItem(s);
  if (!AtWord(s, "END")) FatalError(s, "END expected");
}

// What follows the END of a CASE: its ";", consumed; or the END, ELSE or UNTIL of the statement
// around it, left for that statement.
void CaseEnd(TranslatorState& s) {
  NextItem(s);
  if (AtClosingWord(s)) return;
  if (s.CurCh != ';') FatalError(s, "; or END or ELSE expected");
  ++s.Col;
  CopySource(s, s.Col, s.CurrentChannel);
  s.CopyStart = s.Col;
}

// DONODE and DOEVENT: the word is replaced by the guard, the statement follows it on its line.
void GuardedStatement(TranslatorState& s, const std::string& guard) {
  const int ch = s.CurrentChannel;
  CopySource(s, s.ItemStart, ch);
  s.CopyStart = s.Col;
  SetOutText(s, guard);
  Emit(s, ch, true);
  PRINS(s);
  CopySource(s, s.Col, s.CurrentChannel);
  s.CopyStart = s.Col;
  FlushChannel(s, s.CurrentChannel);
}

}  // namespace

// compound -> BEGIN {statement} END [";"]
// An END where a statement is expected ends the loop (PRINS leaves it as ItemText), so
// "BEGIN x:=1; END" and "BEGIN x:=1 END" both close. After END only ";", ELSE, END or a
// character that is not a word may follow.
void PRCOMP(TranslatorState& s) {
  Trace(s, "PRCOMP");
  ++s.OpenBegins;
  while (!AtWord(s, "END")) PRINS(s);
  NextItem(s);
  if (!s.ItemNonEmpty && s.CurCh == ';') ++s.Col;
  if (s.ItemNonEmpty && !AtEndOrElse(s)) FatalError(s, "incorrect compound statement");
  --s.OpenBegins;
  Trace(s, "SALE DE PRCOMP");
}

// if -> IF expression THEN statement [ELSE statement]
void PRIF(TranslatorState& s) {
  Trace(s, "PRIF");
  TranslateExpression(s);
  if (!AtWord(s, "THEN")) FatalError(s, "THEN missing or misplaced");
  PRINS(s);
  if (AtWord(s, "ELSE")) PRINS(s);
  Trace(s, "SALE DE PRIF");
}

// while -> WHILE expression DO statement
void PRWHILE(TranslatorState& s) {
  Trace(s, "PRWHILE");
  TranslateExpression(s);
  if (!AtWord(s, "DO")) FatalError(s, "DO missing or misplaced");
  PRINS(s);
  Trace(s, "SALE DE PRWHILE");
}

// for -> FOR v := expression (TO | DOWNTO) expression DO statement
// The control variable's assignment is an ordinary assignment whose expression stops at TO.
void PRFOR(TranslatorState& s) {
  Trace(s, "PRFOR");
  s.ForControlNext = true;
  PRINS(s);
  if (!AtWord(s, "TO") && !AtWord(s, "DOWNTO")) FatalError(s, "TO or DOWNTO expected");
  TranslateExpression(s);
  if (!AtWord(s, "DO")) FatalError(s, "DO expected");
  PRINS(s);
  Trace(s, "SALE DE PRFOR");
}

// repeat -> REPEAT {statement} UNTIL expression
// The last statement may end directly at UNTIL (REPEAT x:=x+1 UNTIL x>5;), or with a ";", after
// which UNTIL begins a statement that translates nothing and ends the loop.
void PRREPEAT(TranslatorState& s) {
  Trace(s, "PRREPEAT");
  ++s.OpenRepeats;
  while (!AtWord(s, "UNTIL")) PRINS(s);
  TranslateExpression(s);
  --s.OpenRepeats;
  Trace(s, "SALE DE PRREPEAT");
}

// case -> CASE expression OF {labels ":" statement [";"]} [ELSE statement [";"]] END [";"]
// The alternatives end past their ";" or directly at the END or ELSE of the CASE, so that
// "1: x:=1 ELSE x:=0 END" and "2: y:=6 END;" close as they do in the target language.
void PRCASE(TranslatorState& s) {
  Trace(s, "PRCASE");
  ++s.OpenCases;
  TranslateExpression(s);
  if (!AtWord(s, "OF")) FatalError(s, "OF expected");
  CaseAlternatives(s);
  if (AtWord(s, "ELSE")) CaseElse(s);
  CaseEnd(s);
  --s.OpenCases;
  Trace(s, "SALE DE PRCASE");
}

// goto -> GOTO label   copied through; the label must be one of the current node's.
void PRGOTO(TranslatorState& s) {
  Trace(s, "PRGOTO");
  NextItem(s);
  if (!IsNodeLabel(s, s.ItemText)) FatalError(s, "label not declared");
  // The copy start follows the copied text, so that a ";" written on a later line does not copy
  // the GOTO a second time at this line's end.
  CopySource(s, s.Col, s.CurrentChannel);
  s.CopyStart = s.Col;
  StatementEnd(s, false);
  Trace(s, "SALE DE PRGOTO");
}

// DONODE statement   as if written  if (_n=k) and _ci1 or (ino<0) then statement   (row 184)
// with k the current node's number: the statement runs in the call for this node's own event.
void DONODE(TranslatorState& s) {
  GuardedStatement(s, SubstituteTemplate(CodeTemplate(184), '*', std::to_string(s.CurrentNode)));
}

// DOEVENT statement  as if written  if _ci1 then statement   (row 185)
void DOEVENT(TranslatorState& s) { GuardedStatement(s, std::string(CodeTemplate(185))); }

}  // namespace talc
