// The instruction table: one row per slot of the instruction names, with the node types the
// instruction may be used in and the rule that translates it. Also the pieces that the
// instruction rules share: the node type tested, the endings, the attached statement.
#pragma once

#include <string_view>

#include "driver/translator_state.h"

namespace talc {

// The rule of one instruction: entered after the dispatch has cut the copy-through at the name
// (CopyThrough off, the text before the name written, CopyStart at the name) with Col on the
// character after the name; returns with the statement consumed (its ";" consumed, or the END or
// ELSE after it read as ItemText).
using InstructionRule = void (*)(TranslatorState& s);

// The parts of a node procedure that narrow where an instruction is legal.
enum class NodePart : int {
  kAny = 0,                 // no part rule
  kNotInEventPart = 1,      // not in the event part of a G node
  kReleasePartOfR = 2,      // in an R node only in its release part; not in the event part of a G node
};

// Where an instruction may be used, tested against the type letter of the node whose code is
// translated (a blank in INIT and in user routines): when `Only` is not empty the letter must be
// one of it; it must not be one of `Never`.
struct NodeTypes {
  std::string_view Only;   // the only types allowed; empty: every type
  std::string_view Never;  // the types refused
  NodePart Part = NodePart::kAny;
};

struct InstructionRow {
  std::string_view Name;     // the name, as in the instruction table
  NodeTypes Legal;           // where the instruction may be used
  std::string_view Illegal;  // the model error when it is used elsewhere
  InstructionRule Rule;      // the translation
};

// The row of the instruction in slot `index` (1..kInstructionSlots).
const InstructionRow& InstructionRowAt(int index);

// The type letter tested by the node-type rules: the current node's type in node code, else a
// blank.
char CurrentNodeType(const TranslatorState& s);

// StatementEnd without end (or with it, after a text that opened a "begin "), then CopyThrough
// on: the ending of the simple instructions and of those with an argument list.
void InstructionEnd(TranslatorState& s, bool withEnd = false);

// The instructions that take an attached statement, by the contexts that statement gets.
enum class AttachedContext : int {
  kCreate,       // CREATE: in CREATE
  kPreemption,   // PREEMPTION: in CREATE and in PREEMPTION
  kExtr,         // EXTR: in EXTR or REL and in EXTR
  kRel,          // REL: in EXTR or REL
  kSynchronize,  // SYNCHRONIZE and ASSEMBLE: in CREATE and in SYNCHRONIZE
  kCopymess,     // COPYMESS: in CREATE and in COPYMESS
  kDisassemble,  // DISASSEMBLE: in DISASSEMBLE
  kScan,         // SCAN: in SCAN
  kSelect,       // SELECT: in SELECT
};

// NAME(arguments) statement   as if written   begin <setup> begin statement <closing>end;  end  ;
// TranslateAttached writes the inner "begin ", translates the statement with its contexts set and
// writes its text up to the item that follows it; the caller then writes its closing text and
// calls EndAttached, which checks what follows and closes the outer "begin ". The ";" after the
// statement is left to the copy-through.
void TranslateAttached(TranslatorState& s, AttachedContext context);
void EndAttached(TranslatorState& s);

// The rules of the events and run control instructions.
void ACT(TranslatorState& s);       // ACT(X, d) and ACT(X, d, p)
void DEACT(TranslatorState& s);     // DEACT(X)
void EXTFEL(TranslatorState& s);    // EXTFEL(X, e1, e2, e3)
void PUTFEL(TranslatorState& s);    // PUTFEL(A or B, X, e1, e2, e3)
void BLOCK(TranslatorState& s);     // BLOCK(X) and DEBLOCK(X)
void ENDSIMUL(TranslatorState& s);  // ENDSIMUL
void PAUSE(TranslatorState& s);     // PAUSE
void TRACE(TranslatorState& s);     // TRACE
void UNTRACE(TranslatorState& s);   // UNTRACE
void METHOD(TranslatorState& s);    // METHOD(RKF), METHOD(EUL), METHOD(RK4)
void RETARD(TranslatorState& s);    // RETARD(n, V, T, e)
void CopiedInstruction(TranslatorState& s);  // STAT, MENU, CLRSTAT, REPLIC, DISFEL

}  // namespace talc
