// In-process harness for the statement translators: a state set up as the INIT pass or the node
// pass leaves it just before a block of statements, with the symbols and nodes that the
// statements name, and the text that the block's translation writes on its channel.
#pragma once

#include <string>
#include <vector>

#include "declarations/symbols.h"
#include "driver/translator_state.h"
#include "translator/harness.h"

namespace talc::testing {

// What a translation left: the channel's text, or the model error with its position.
struct StatementResult {
  std::string text;     // the channel's file, with its pending line when that is not empty
  std::string error;    // the model error's message; empty when there was none
  int line = 0;         // the error's Lin
  int col = 0;          // the error's Col
  std::vector<std::string> out;  // the lines written to standard output
};

// The model is `code` (one or more lines), then a line DECL, which ends the section, and END.
// The scanner stands at line 1, column 1, with copy-through on from there into channel 6, as in
// INIT; InNode switches to the code of a node, written to channel 4. A fixture translates once:
// Block or Once closes the channel's file to read it.
class StatementFixture {
 public:
  explicit StatementFixture(const std::string& code);

  TranslatorState& state() { return s_; }

  // Declares `name` in scope MAIN with type `type`, whose kind (TYPTYP) is `kind` (the type itself
  // when empty), as one plain variable.
  SymbolEntry& Declare(const std::string& name, const std::string& type, const std::string& kind = "");
  SymbolEntry& DeclareArray(const std::string& name, const std::string& elementType, int dimensions = 1);
  SymbolEntry& DeclareProcedure(const std::string& name, int params);
  SymbolEntry& DeclareFunction(const std::string& name, int params);
  SymbolEntry& DeclareStatistic(const std::string& name, int firstNumber, int elements = 1);
  // The predefined names IT, NT, STAY, USE (type PRE), TIME (REAL).
  void DeclarePredefined();

  // Appends a node as node discovery and organisation leave it; returns its index.
  int AddNode(const std::string& name, char type, const std::vector<std::string>& successors = {},
              const std::vector<std::string>& labels = {});
  // The statements are the code of node `index` (on channel 4, outside INIT; a C node allows
  // derivative statements).
  void InNode(int index);

  // PRINS while LineNo is below SectionEnd; with `reread`, as in INIT, each call is followed by
  // NextItem and Col <- ItemStart, so that blank lines and comments are passed before the test.
  StatementResult Block(bool reread = true);
  // PRINS once; the state is left as PRINS left it, and the text is what has been written so far.
  StatementResult Once();

 private:
  StatementResult Finish(const std::string& error, int line, int col);

  ScannerFixture fixture_;
  TranslatorState& s_;
};

// The small model that the statement tests share:
//   X, Y, K, I, B: INTEGER; C: BOOLEAN; S: STRING; FV: TEXT; V: ARRAY OF REAL (one subscript);
//   M: ARRAY OF REAL (two subscripts); RV: ARRAY OF FREQ (two subscripts);
//   A: REAL with statistics in slot 3; AS: ARRAY[1..4] OF REAL with statistics from slot 5;
//   procedures P(a, b) and Q, function F(x), procedure variable PV of one parameter, pointer PR;
//   the predefined IT, NT, STAY, USE (PRE) and TIME;
//   nodes 1 ARRIVE (I) -> SERVER, 2 SERVER (R) -> QUIT with labels 10 and 20,
//   3 GATE (G) -> QUIT, 4 QUIT (E), 5 LONE (R) without successors, 6 FLOW (C).
void DeclareExampleModel(StatementFixture& f);

// `code` translated as a block of the example model: in INIT when `node` is 0, else as the code
// of that node.
StatementResult TranslateExample(const std::string& code, int node = 0);

}  // namespace talc::testing
