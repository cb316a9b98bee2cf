// The expression translator. Model expressions are Pascal-like, so they are not rebuilt: each
// expression is read to check its structure and to classify every operand, and its source text
// flows through to the output (copy-through). Only where a construct has no Pascal counterpart
// is the flow cut, a replacement written and the flow resumed after the construct:
//
//   CopySource(s, start, CurrentChannel);  // the pending text before the construct
//   CopyThrough = false;  ... Emit the replacement ...
//   CopyStart = column after the construct;  CopyThrough = true;
//
// This header also holds the function-call translators (built-in, list, user and GFUNCTION
// calls) and the two statements that begin with a node name, and the small word lookups that
// the statement translators share.
#pragma once

#include <string>
#include <string_view>

#include "driver/translator_state.h"

namespace talc {

// The classes ClassifyItem gives, tried in this order (20, 22, 24, 25 and 28 are given by the
// statement processor and by ClassifyItem's GFUNCTION rule in INIT).
enum ItemClassNo : int {
  kClassDelimiter = 1,     // "CAR.": the item is empty; CurCh is a delimiter
  kClassSymbol = 2,        // a declared name; ClassText is its type
  kClassOperatorWord = 3,  // "SEP": END OR AND THEN ELSE DO TO DOWNTO OF MOD NOT DIV XOR IN
  kClassNode = 4,          // "NODO": a node name
  kClassGFunction = 5,     // "FUNV": a declared GFUNCTION
  kClassTable = 6,         // "TABLA": a declared frequency table
  kClassEmptyText = 7,     // empty ClassText: an item that counts as not empty but has no text
  kClassTsim = 8,          // "REAL": TSIM
  kClassStatementWord = 9, // "INS.ESTR.": BEGIN IF WHILE FOR REPEAT CASE GOTO UNTIL DONODE DOEVENT
  kClassEnd = 10,          // "END"
  kClassNumber = 11,       // "NUMERO"
  kClassLogical = 12,      // "CONST.LOG": TRUE or FALSE
  kClassUntil = 13,        // "UNTIL"
  kClassItNt = 14,         // IT or NT, ClassText the word itself
  kClassInstruction = 15,  // "PROCG"
  kClassBuiltin = 16,      // "FUNPG": a built-in function (its call has been translated)
  kClassReadWrite = 17,    // "PRWR": WRITELN WRITE READLN READ FILE
  kClassExper = 18,        // "EXP."
  kClassEndExp = 19,       // "ENDEXP."
  kClassHash = 20,         // "#" at the start of a statement (statement processor)
  kClassTargetProc = 21,   // "PROPA": a target-language procedure
  kClassRand = 23,         // RAND; ClassText unchanged
  kClassAt = 24,           // the at sign at the start of a statement (statement processor)
  kClassPercent = 25,      // "%" at the start of a statement (statement processor)
  kClassReport = 26,       // "REPORT"
  kClassEndReport = 27,    // "ENDREPORT"
  kClassPointTable = 28,   // a GFUNCTION met in INIT: its table of points
};

// ClassifyItem classifies the item last read by NextItem: ItemClass, ClassText and, for a
// declared name, FoundEntry and the other results of LookupName (which may have read a record
// field or a pointer dereference: ItemText is then the qualified name and Col stands after it).
// Some classes are translated on the spot: a built-in function call (class 16), a user function
// call (class 2 with type FUNP), a database-table field (class 2), a GFUNCTION call (class 5
// outside INIT). After such a translation CurCh and Col stand after the call, and ItemClass,
// ClassText and FoundEntry still describe the function, not the last name of its arguments.
// A number that no declaration stored as a name leaves SymbolFound false and FoundType a blank,
// as a missed lookup does, and FoundEntry as it was.
// A delimiter met twice at the same position raises "illegal character"; a word of no class
// raises "unknown  identifier " + the word.
void ClassifyItem(TranslatorState& s);

// TranslateExpression reads one expression starting with the next item and writes nothing
// itself: the text flows through by copy-through, changed only where ClassifyItem translated an
// operand. Operands are names, calls, numbers, TRUE and FALSE, string literals, parenthesised
// expressions and sets ([1, 3..5]), each after any number of signs and NOTs. Operator precedence
// is not tracked; a relational operator takes all that follows as its right operand. On return
// either
//  - a delimiter ended it (";", ")", "]", ":", or "," under ListContext, WriteMark or DelayMark):
//    CurCh is that delimiter and Col is just past it; or
//  - a word ended it (END THEN ELSE DO TO DOWNTO OF NOT UNTIL): ItemText is that word, CurCh
//    reads as ";" and Col is just past the word, so nothing after the word has been passed.
// Nothing is read when LineNo has reached SectionEnd.
void TranslateExpression(TranslatorState& s);

// True when the item last read is a string literal (ItemText "STRING" read from an apostrophe).
bool ItemIsStringLiteral(const TranslatorState& s);

// subscripts -> "[" expression {"," expression} "]" {"." field ["[" ... "]"]}
// Entered with an empty item and CurCh "[" (else "[ expected"). On return Col is past the "]"
// (or past the field name), the item counts as not empty and ListContext is as it was.
void ReadSubscripts(TranslatorState& s);

// StatisticsPrefix opens an assignment to a variable with statistics (the current item, class 2):
//   X := e;      as if written  begin _prsta(S,X); X := e; _prstp(S,X); end;
//   X[2] := e;   with S the slot of element 2
// It writes "begin ", "_prsta(S,N); " (not in INIT) and N, each on a new line, and leaves Col
// and CopyStart at the ":=", which is copied through. AssignmentTail closes it.
void StatisticsPrefix(TranslatorState& s);

// StatisticsSuffix closes what StatisticsPrefix opened: "_prstp(S,N);" and "end;" (or " end "
// and a ";" before an END, ELSE or UNTIL that ended the assignment). Run by AssignmentTail.
void StatisticsSuffix(TranslatorState& s);

// The assignment symbol check: NextItem; ":=" must follow (":= expected"); Col past it.
void CheckAssignmentSymbol(TranslatorState& s);

// AssignmentTail reads the right-hand side of an assignment to AssignedName. In EXPER it must be
// a number followed by ";" ("number expected", "; expected"), and the variable joins the
// experiment factor list unless `addFactor` is off. Elsewhere it is an expression; WINDOWWIDTH
// and WINDOWHEIGHT set their window-size marks. Then StatisticsSuffix when the prefix ran, and,
// with `delayCopy`, for a delayed (RET) variable the copy into its delay stages:
//   D := e;   as if written  D := e; for _i:=1 to L-1 do _D_DEL[_i]:=D;
// On return the position is as TranslateExpression leaves it.
void AssignmentTail(TranslatorState& s, bool delayCopy, bool addFactor = true);

// StatementEnd ends a statement whose text the caller has written: NextItem; a ";" is consumed
// and written (after " end " when `withEnd`); an END, ELSE or UNTIL is left unconsumed as
// ItemText (Col just past it) and copied later from its start; anything else raises
// "; or END or ELSE expected".
void StatementEnd(TranslatorState& s, bool withEnd);

// The colour check: the current item must be one of the 16 colour names ("erroneous color
// name"); returns its position, 1 to 16. The caller writes the name itself.
int CheckColour(TranslatorState& s);

// The positions of a word in each of the word tables of the lookups below, 1-based, 0 where the
// word is not in the table; found with one look-up for all of them.
struct WordPositions {
  int OperatorWord = 0;
  int StatementWord = 0;
  int ReadWriteWord = 0;
  int Colour = 0;
  int Instruction = 0;
  int TargetProcedure = 0;
  int BuiltinFunction = 0;
};
const WordPositions& FindWordPositions(std::string_view word);
const WordPositions& NoWordPositions();  // what FindWordPositions gives for a word of no table

// The word lookups, by exact text: the position found, or 0 when not found.
int FindOperatorWord(std::string_view word);    // 1..14 in the table END OR AND THEN ...
int FindStatementWord(std::string_view word);   // 1 BEGIN ... 8 UNTIL, 9 DONODE, 10 DOEVENT
int FindReadWriteWord(std::string_view word);   // 1 WRITELN, 2 WRITE, 3 READLN, 4 READ, 5 FILE
int FindColour(std::string_view word);          // 1 BLACK ... 16 WHITE
int FindInstruction(std::string_view word);     // slot in kInstructionNames, 1..57
int FindTargetProcedure(std::string_view word); // position in kTargetProcedures, 1..27
int FindBuiltinFunction(std::string_view word); // position in kBuiltinFunctions, 1..55

// The target-language (standard) procedures and their argument counts, in table order.
struct TargetProcedure {
  std::string_view Name;
  int Args;
};
inline constexpr int kTargetProcedureCount = 27;
extern const TargetProcedure kTargetProcedures[kTargetProcedureCount];

// Built-in call of the function at `position` (1..55), entered from ClassifyItem with the
// function name as the item:
//   UNIF(0,10)      as if written  UNIF(0,10,1)   (a distribution gets its random stream, 1..10)
//   MAXL(EL_Q)      becomes        _lm^[4]        (list functions: the list's array element)
void TranslateBuiltinCall(TranslatorState& s, int position);

// User call with `params` formal parameters, copied through after its arguments are checked;
// entered with the routine name as the item (also by the statement processor for a variable of a
// procedure type called as a statement). ListContext is as it was on return.
void TranslateUserCall(TranslatorState& s, int params);

// GFUNCTION call of entry `index` (1-based in GFunctions); not yet supported.
void TranslateGFunctionCall(TranslatorState& s, int index);

// The table of points of a GFUNCTION in INIT (class 28); not yet supported.
void TranslatePointTable(TranslatorState& s);

// A statement that begins with a node name (class 4), the name being the current item: looks at
// what follows the name, puts the whole item back and runs NodeProcedureCall when "(" follows,
// else NodeCapacityAssignment.
void NodeNameStatement(TranslatorState& s);

// N := e;   as if written  begin m_N:=e; f_N:=m_N-u_N; end ;   (row 520; row 11 in INIT)
// Entered with the node name as the whole current item (ItemText, ItemStart, Col past it).
void NodeCapacityAssignment(TranslatorState& s);

// N(a);     as if written  begin _pxx:=_px; _nn:=_n; _n:=k;_ievv:=iev; iev:=a; N(a);
//                          ; _px:=_pxx; _n:=_nn; iev:=_ievv end;
// Entered with the node name as the whole current item.
void NodeProcedureCall(TranslatorState& s);

// Appends an entry to the experiment factor list (the name cut to 30 characters).
void AddExperimentFactor(TranslatorState& s, std::string_view name, char kind, std::string_view table = {});

}  // namespace talc
