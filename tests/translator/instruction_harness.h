// The instruction tests translate on the shared small model with a node of every other type
// added after its six nodes:
//   7 LINE (L), 8 PICK (D), 9 SOLO (A), 10 ODD (O), 11 BANK (G) of 3 elements;
//   and the variables PB: BYTE, RR: REAL, W: WORD.
#pragma once

#include <functional>
#include <string>

#include "translator/statement_harness.h"

namespace talc::testing {

inline void DeclareInstructionModel(StatementFixture& f) {
  DeclareExampleModel(f);
  f.AddNode("LINE", 'L');
  f.AddNode("PICK", 'D');
  f.AddNode("SOLO", 'A');
  f.AddNode("ODD", 'O');
  const int bank = f.AddNode("BANK", 'G');
  f.state().NodeTable[static_cast<std::size_t>(bank)].Size = 3;
  f.Declare("PB", "BYTE");
  f.Declare("RR", "REAL");
  f.Declare("W", "WORD");
}

// `code` as a block of that model: in INIT when `node` is 0, else as the code of that node;
// `prepare` may set node-part flags before the block runs.
inline StatementResult TranslateInstruction(const std::string& code, int node = 0,
                                            const std::function<void(TranslatorState&)>& prepare = {}) {
  StatementFixture f(code);
  DeclareInstructionModel(f);
  if (node != 0) f.InNode(node);
  if (prepare) prepare(f.state());
  return f.Block();
}

}  // namespace talc::testing
