// The rules PRINS dispatches to, one per statement kind, shared by the files of the statement
// processor. Each is entered with the statement's first item just read (Col on the character
// after it) and leaves the position as PRINS promises.
#pragma once

#include <string_view>

#include "driver/translator_state.h"

namespace talc {

struct SymbolEntry;

// True when the item last read is the word `word` (not a delimiter, not a string literal).
inline bool AtWord(const TranslatorState& s, std::string_view word) { return s.ItemNonEmpty && s.ItemText == word; }

// True when the item last read is one of the words that close a statement from outside it:
// END, ELSE or UNTIL. Such a word is left unconsumed for the statement that encloses this one.
inline bool AtClosingWord(const TranslatorState& s) {
  return AtWord(s, "END") || AtWord(s, "ELSE") || AtWord(s, "UNTIL");
}

// True when the expression just read ended with its ";" (consumed), not at a word.
inline bool EndedWithSemicolon(const TranslatorState& s) { return !s.ItemNonEmpty && s.CurCh == ';'; }

// True when `name` is a label of the node whose code is being translated.
bool IsNodeLabel(const TranslatorState& s, std::string_view name);

// Statements that begin with a declared name (class 2).
void AssignmentStatement(TranslatorState& s, SymbolEntry* variable);  // v := e
void PredefinedVariableStatement(TranslatorState& s);                  // IT, NT, STAY, USE := e
void UserProcedureCall(TranslatorState& s, SymbolEntry* routine);      // P(a, b)

void StandardProcedureCall(TranslatorState& s);  // SEEK(f, 1), CLRSCR, ... (class 21)
void TsimStatement(TranslatorState& s);          // TSIM := e (class 8)

// The brackets of INIT and RAND.
void EXPER(TranslatorState& s);
void ENDEXP(TranslatorState& s);
void REPORT(TranslatorState& s);
void ENDREPORT(TranslatorState& s);
void RAND(TranslatorState& s);

// The control statements, by their statement word.
void PRCOMP(TranslatorState& s);    // BEGIN
void PRIF(TranslatorState& s);      // IF
void PRWHILE(TranslatorState& s);   // WHILE
void PRFOR(TranslatorState& s);     // FOR
void PRREPEAT(TranslatorState& s);  // REPEAT
void PRCASE(TranslatorState& s);    // CASE
void PRGOTO(TranslatorState& s);    // GOTO
void DONODE(TranslatorState& s);    // DONODE
void DOEVENT(TranslatorState& s);   // DOEVENT

// A simulation instruction, by its slot in the instruction table (class 15).
void DispatchInstruction(TranslatorState& s, int index);

}  // namespace talc
