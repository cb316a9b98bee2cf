// The statement processor: PRINS translates one statement of a block (the INIT section, a node's
// code, a user routine's body) by copy-through, replacing only the constructs that need target
// text of their own. Blocks are translated by calling it while LineNo is below SectionEnd.
#pragma once

#include "driver/translator_state.h"

namespace talc {

// Statements may nest this deep (BEGIN in BEGIN, IF in IF, ...); a deeper model is refused
// rather than let the recursion run the process out of stack.
inline constexpr int kMaxStatementNesting = 200;

// PRINS translates exactly one statement, the one that starts with the next item. On return the
// position is past the statement's terminating ";", or the END, ELSE or UNTIL that closes it has
// been read as ItemText (Col just past the word, the word itself not yet copied), or LineNo has
// reached SectionEnd. A label of the current node (in node code) is one statement of its own: the
// labelled statement is translated by the next call. When the block ends (LineNo at SectionEnd)
// with a BEGIN, CASE or REPEAT still open, it writes "En procedimiento INIT" or "Ver nodo " and
// the name of the node left open on standard output and raises the nesting error of the first of them.
void PRINS(TranslatorState& s);

}  // namespace talc
