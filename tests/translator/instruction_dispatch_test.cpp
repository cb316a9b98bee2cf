// Instruction dispatch: where each instruction may be used, the instructions copied as calls,
// the attached statement and its endings, and the instructions that stop the translation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "scanner/scanner.h"
#include "statements/instruction_names.h"
#include "statements/instruction_table.h"
#include "translator/instruction_harness.h"

namespace talc::testing {
namespace {

// Node numbers in the shared model, which the rows pass to TranslateInstruction. From kLine on
// they follow the order of the AddNode calls in DeclareInstructionModel, so a node added earlier
// there shifts them. kInit is no node: with 0 the block is translated without InNode, as INIT
// code.
enum Node : int {
  kInit = 0, kArrive = 1, kServer = 2, kGate = 3, kQuit = 4, kFlow = 6, kLine = 7, kPick = 8, kSolo = 9, kOdd = 10
};

// These two are passed as `prepare`. They run after the node is entered and before the block is
// translated, so the flag is already up when the instruction is met.
void EventPart(TranslatorState& s) { s.EventPart = true; }
void ReleasePart(TranslatorState& s) { s.ReleasePart = true; }

// `line` and `col` are the position the error must report. Rows that need no flag leave `prepare`
// empty, and TranslateInstruction then skips it.
struct ErrorRow {
  const char* name;
  const char* code;
  int node;
  const char* message;
  int line;
  int col;
  std::function<void(TranslatorState&)> prepare = {};
};

// Each row is translated on a fixture of its own, so an error in one row leaves nothing behind for
// the next.
void CheckErrors(const std::vector<ErrorRow>& rows) {
  for (const ErrorRow& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ": " + row.code);
    const StatementResult r = TranslateInstruction(row.code, row.node, row.prepare);
    EXPECT_EQ(r.error, row.message);
    EXPECT_EQ(r.line, row.line);
    EXPECT_EQ(r.col, row.col);
  }
}

// An error about a word is reported at the column just after it: "FIFO;" gives 5, "__GOALL;" gives
// 8 because the underscores count, and in "X:=1; FIFO;" the name fills columns 7 to 10, which
// gives 11. Node type alone does not decide every row: SYNCHRONIZE in a G node is refused here
// because the event part is set, and DISASSEMBLE in an R node because the release part is not.
TEST(InstructionDispatch, RefusesInstructionsOutsideTheirNodeTypes) {
  CheckErrors({
      {"FIFO in a G node", "FIFO;", kGate, "LIFO or FIFO illegal in this node", 1, 5},
      {"LIFO in INIT", "LIFO;", kInit, "LIFO or FIFO illegal in this node", 1, 5},
      {"GO in an R node", "__GO;", kServer, "GO illegal in this node", 1, 5},
      {"GOALL in an L node", "__GOALL;", kLine, "GOALL illegal in this node", 1, 8},
      {"ORDER in an R node", "ORDER(X);", kServer, "ORDER illegal in this node", 1, 6},
      {"PREEMPTION in a G node", "PREEMPTION(1) X:=1;", kGate, "PREEMPTION illegal in this node", 1, 11},
      {"SELECT in an L node", "SELECT(X) X:=1;", kLine, "SELECT in node not D", 1, 7},
      {"STOP in an L node", "__STOP;", kLine, "STOP illegal in this node", 1, 7},
      {"STOPALL in an I node", "__STOPALL;", kArrive, "STOPALL illegal in this node", 1, 10},
      {"FREE in an I node", "FREE(SERVER);", kArrive, "FREE illegal in this node", 1, 5},
      {"NOTFREE in a G node", "NOTFREE;", kGate, "NOTFREE illegal in this node", 1, 8},
      {"RETARD in an R node", "RETARD(1,X,1,X);", kServer, "RETARD in node not C", 1, 7},
      {"RETARD in INIT", "RETARD(1,X,1,X);", kInit, "RETARD in node not C", 1, 7},
      {"SYNCHRONIZE in a D node", "SYNCHRONIZE(X) X:=1;", kPick, "SYNCHRONIZE o ASSEMBLE illegal in this node", 1, 12},
      {"ASSEMBLE in an E node", "ASSEMBLE(X) X:=1;", kQuit, "SYNCHRONIZE o ASSEMBLE illegal in this node", 1, 9},
      {"ASSEMBLE in an L node", "ASSEMBLE(X) X:=1;", kLine, "SYNCHRONIZE o ASSEMBLE illegal in this node", 1, 9},
      {"SYNCHRONIZE in the event part of a G node", "SYNCHRONIZE(X) X:=1;", kGate,
       "SYNCHRONIZE o ASSEMBLE illegal in this node", 1, 12, EventPart},
      {"DISASSEMBLE in an L node", "DISASSEMBLE(X) X:=1;", kLine, "DEASSEMBLE illegal in this node", 1, 12},
      {"DISASSEMBLE in an I node", "DISASSEMBLE(X) X:=1;", kArrive, "DEASSEMBLE illegal in this node", 1, 12},
      {"DISASSEMBLE outside the release part", "DISASSEMBLE(X) X:=1;", kServer, "DEASSEMBLE illegal in this node", 1,
       12},
      {"DISASSEMBLE in the event part of a G node", "DISASSEMBLE(X) X:=1;", kGate, "DEASSEMBLE illegal in this node",
       1, 12, EventPart},
      {"instruction after other text", "X:=1; FIFO;", kServer, "LIFO or FIFO illegal in this node", 1, 11},
  });
}

// That the node check was passed shows only through the next error: "not yet supported" comes from
// a later step than "illegal in this node". A row has to leave this table once its instruction is
// translated. The lower-case row expects SENDTO in capitals, so the message does not repeat the
// source spelling.
TEST(InstructionDispatch, PassesInstructionsInTheirNodeTypes) {
  CheckErrors({
      {"FIFO in an L node", "FIFO;", kLine, "instruction FIFO not yet supported", 1, 5},
      {"STOP in an R node", "__STOP;", kServer, "instruction STOP not yet supported", 1, 7},
      {"STOPALL in a G node", "__STOPALL;", kGate, "instruction STOPALL not yet supported", 1, 10},
      {"GO in a G node", "__GO;", kGate, "instruction GO not yet supported", 1, 5},
      {"SELECT in a D node", "SELECT(X) X:=1;", kPick, "instruction SELECT not yet supported", 1, 7},
      {"PREEMPTION in an R node", "PREEMPTION(1) X:=1;", kServer, "instruction PREEMPTION not yet supported", 1, 11},
      {"FREE in a G node", "FREE(SERVER);", kGate, "instruction FREE not yet supported", 1, 5},
      {"FREE in INIT", "FREE(SERVER);", kInit, "instruction FREE not yet supported", 1, 5},
      {"SYNCHRONIZE in an A node", "SYNCHRONIZE(X) X:=1;", kSolo, "instruction SYNCHRONIZE not yet supported", 1, 12},
      {"ASSEMBLE in a G node outside its event part", "ASSEMBLE(X) X:=1;", kGate,
       "instruction ASSEMBLE not yet supported", 1, 9},
      {"DISASSEMBLE in the release part", "DISASSEMBLE(X) X:=1;", kServer,
       "instruction DISASSEMBLE not yet supported", 1, 12, ReleasePart},
      {"DISASSEMBLE in an O node", "DISASSEMBLE(X) X:=1;", kOdd, "instruction DISASSEMBLE not yet supported", 1, 12},
      {"RETARD in a C node", "RETARD(1,X,1,X);", kFlow, "RETARD not yet supported", 1, 7},
      {"SENDTO", "SENDTO(X);", kServer, "instruction SENDTO not yet supported", 1, 7},
      {"lower-case name", "sendto(X);", kServer, "instruction SENDTO not yet supported", 1, 7},
  });
}

// The EXPER check comes first: FIFO in INIT has a node error of its own, yet after EXPER the
// message is about EXPER. A copied instruction must be followed by its ending at once. "STAT(1);"
// is reported at column 5, the parenthesis itself, and "MENU X:=1;" at column 7, just after the X.
TEST(InstructionDispatch, StopsWhereNoInstructionMayBe) {
  CheckErrors({
      {"ACT in EXPER", "EXPER\nACT(SERVER,1);", kInit, "illegal procedure in EXPER", 2, 4},
      {"STAT in EXPER", "EXPER\nSTAT;", kInit, "illegal procedure in EXPER", 2, 5},
      {"FIFO in EXPER comes before the node type", "EXPER\nFIFO;", kInit, "illegal procedure in EXPER", 2, 5},
      {"STOP without underscores is no instruction", "STOP;", kGate, "unknown  identifier STOP", 1, 5},
      {"COUNT", "COUNT(X);", kServer, "instruction COUNT has no translation", 1, 6},
      {"EXAM", "EXAM;", kInit, "instruction EXAM has no translation", 1, 5},
      {"MOVE", "MOVE(X);", kInit, "instruction MOVE has no translation", 1, 5},
      {"SENDTOF", "SENDTOF(X);", kServer, "instruction SENDTOF has no translation", 1, 8},
      {"copied instruction takes no arguments", "STAT(1);", kInit, "; or END or ELSE expected", 1, 5},
      {"copied instruction before another statement", "MENU X:=1;", kInit, "; or END or ELSE expected", 1, 7},
  });
}

struct TranslationRow {
  const char* name;
  const char* code;
  int node;
  const char* text;
};

// The error is compared before the text, so a row that stops in translation shows its message and
// not just a missing text.
void CheckTranslations(const std::vector<TranslationRow>& rows) {
  for (const TranslationRow& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ": " + row.code);
    const StatementResult r = TranslateInstruction(row.code, row.node);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.text, row.text);
  }
}

// The line break falls after the call and its semicolon, so "X:=1; DISFEL; Y:=2;" breaks before Y.
// ELSE and END belong to the enclosing statement and are not taken with the call: the break then
// comes straight after the name. The name keeps the case it has in the source.
TEST(InstructionDispatch, CopiesTheCalledInstructions) {
  CheckTranslations({
      {"STAT", "STAT;", kInit, "STAT;\n \n"},
      {"MENU", "MENU;", kInit, "MENU;\n \n"},
      {"CLRSTAT", "CLRSTAT;", kServer, "CLRSTAT;\n \n"},
      {"REPLIC", "REPLIC;", kInit, "REPLIC;\n \n"},
      {"DISFEL", "DISFEL;", kGate, "DISFEL;\n \n"},
      {"written in lower case", "stat;", kInit, "stat;\n \n"},
      {"after another statement", "X:=1; DISFEL; Y:=2;", kInit, "X:=1; DISFEL;\n Y:=2; \n"},
      {"before ELSE", "IF C THEN MENU ELSE X:=1;", kInit, "IF C THEN MENU\n ELSE X:=1; \n"},
      {"before END", "BEGIN STAT END;", kInit, "BEGIN STAT\n END; \n"},
  });
}

// The attached statement of an instruction, translated for a stand-in instruction whose setup
// and closing texts are "<setup>" and "<close>end;": the position is that after "NAME(X)".
StatementResult Attached(const std::string& code, AttachedContext context) {
  StatementFixture f(code);
  DeclareInstructionModel(f);
  f.InNode(kServer);
  TranslatorState& s = f.state();
  try {
    NextItem(s);
    s.CopyThrough = false;
    CopySource(s, s.ItemStart, s.CurrentChannel);
    // find counts from 0 and Col from 1. In "NAME(X) X:=1;" the parenthesis has index 6 and column
    // 7, so adding 2 gives column 8, the first one after it.
    s.Col = static_cast<int>(code.find(')')) + 2;
    SetOutText(s, "begin <setup>");
    Emit(s, s.CurrentChannel, true);
    // The order of these calls gives the nesting: the attached statement opens a second "begin"
    // inside the setup's one, "<close>end;" closes that inner block, and EndAttached writes the "
    // end" of the outer one.
    TranslateAttached(s, context);
    SetOutText(s, "<close>end;");
    Emit(s, s.CurrentChannel, true);
    EndAttached(s);
  } catch (const ModelError& e) {
    return {"", e.report().message, e.report().line, e.report().col, {}};
  }
  // Whatever the context, its flag must be down again here, or the statements translated next by
  // Block would still count as attached.
  EXPECT_FALSE(s.InCreate || s.InExtrOrRel || s.InExtr || s.InScan);
  return f.Block();
}

// The item that ends the statement is not part of it. In "NAME(X) X:=1; Y:=2;" the semicolon comes
// out only after both blocks are closed, in front of " Y:=2;", and ELSE is held back in the same
// way.
TEST(InstructionDispatch, ClosesTheAttachedStatement) {
  const struct {
    const char* name;
    const char* code;
    const char* text;
  } rows[] = {
      {"ended by its semicolon", "NAME(X) X:=1; Y:=2;",
       "\nbegin <setup>\nbegin  X:=1\n<close>end;\n end \n \n; Y:=2; \n"},
      {"word right after the statement: its character before is not copied twice", "NAME(X) X:=(1)ELSE Y:=2;",
       "\nbegin <setup>\nbegin  X:=(1)\n<close>end;\n end \n \nELSE Y:=2; \n"},
      {"ended by ELSE", "NAME(X) X:=1 ELSE Y:=2;",
       "\nbegin <setup>\nbegin  X:=1 \n<close>end;\n end \n \n ELSE Y:=2; \n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Attached(row.code, AttachedContext::kCreate).text, row.text);
  }
}

// UNTIL fills columns 14 to 18, so the error stands at 19, just after the word that may not end
// the statement.
TEST(InstructionDispatch, RefusesAnAttachedStatementEndedOtherwise) {
  const StatementResult r = Attached("NAME(X) X:=1 UNTIL C;", AttachedContext::kExtr);
  EXPECT_EQ(r.error, "illegaly ended TALPEN statement");
  EXPECT_EQ(r.line, 1);
  EXPECT_EQ(r.col, 19);
}

TEST(InstructionDispatch, FollowsTheInstructionNamesInItsTable) {
  // Table rows count from 1 and the name array from 0. Both must keep the same order, and the
  // streamed `i` tells which slot differs.
  for (int i = 1; i <= kInstructionSlots; ++i) EXPECT_EQ(InstructionRowAt(i).Name, kInstructionNames[i - 1]) << i;
}

}  // namespace
}  // namespace talc::testing
