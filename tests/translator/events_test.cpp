// The events and run control instructions: the text each writes, the flags it leaves for the
// later passes, and every model error at its position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/statements.h"
#include "translator/instruction_harness.h"

namespace talc::testing {
namespace {

// These numbers reappear in the expected texts, for instance GATE as 3 in
// "_afel(3,1,evp,blck[3],...". They must agree with the order in which the instruction model
// declares its nodes. Zero stands for code in INIT, outside any node.
enum Node : int { kInit = 0, kServer = 2, kGate = 3, kFlow = 6, kLine = 7 };

// The node field says whose code the instruction stands in, which is not the node that the
// instruction names.
struct TranslationRow {
  const char* name;
  const char* code;
  int node;
  const char* text;
};

// The text is compared in full, blanks and line ends included, because expressions are copied as
// written: "ACT(GATE, 5)" gives "time+ 5" with its blank. An element passes its index as the
// second argument, so BANK[2] becomes 11,2, while a single node passes 1. A C node is handled
// through its _ac_, _tc_ and _bi_ variables, and its several statements are wrapped in begin and
// end. Before ELSE no semicolon may be written, since Pascal would end the IF there.
TEST(Events, TranslateEachInstruction) {
  const std::vector<TranslationRow> rows = {
      {"ACT of a single node", "ACT(GATE, 5);", kInit, "_afel(3,1,evp,blck[3],time+ 5);\n \n"},
      {"ACT with an expression", "ACT(GATE,X*2+1);", kInit, "_afel(3,1,evp,blck[3],time+X*2+1);\n \n"},
      {"ACT with a number priority", "ACT(GATE, 2.5, 255);", kInit, "_afel(3,1,evp,blck[3],time+ 2.5, 255);\n \n"},
      {"ACT with a BYTE priority", "ACT(GATE,1,PB);", kInit, "_afel(3,1,evp,blck[3],time+1,PB);\n \n"},
      {"ACT with an INTEGER priority", "ACT(GATE,1,K);", kInit, "_afel(3,1,evp,blck[3],time+1,K);\n \n"},
      {"ACT of a node element", "ACT(BANK[2],1);", kInit, "_afel(11,2,evp,blck[11],time+1);\n \n"},
      {"ACT of a node element by variable", "ACT(BANK[K],1);", kInit, "_afel(11,K,evp,blck[11],time+1);\n \n"},
      {"ACT of a C node", "ACT(FLOW, 5);", kInit,
       "\nbegin \n_ac_FLOW:=true; _tc_FLOW:=time+ 5;\n_afel(6,1,evp,blck[6],_tc_FLOW); _bi_FLOW:=false;  end ;\n \n"},
      {"ACT in node code", "ACT(LINE,UNIF(0,1));", kServer, "_afel(7,1,evp,blck[7],time+UNIF(0,1,1));\n \n"},
      {"ACT before ELSE", "IF C THEN ACT(GATE,1) ELSE X:=1;", kInit,
       "IF C THEN _afel(3,1,evp,blck[3],time+1)\n ELSE X:=1; \n"},
      {"DEACT", "DEACT(GATE);", kInit, "\nextfel(3,-1,0,0);\n \n"},
      {"DEACT of an R node", "DEACT(SERVER);", kGate, "\nextfel(2,-1,0,0);\n \n"},
      {"DEACT of a C node", "DEACT(FLOW);", kInit, "\n_ac_FLOW:=false;;\n \n"},
      {"DEACT of a C node before ELSE", "IF C THEN DEACT(FLOW) ELSE DEACT(GATE);", kInit,
       "IF C THEN \n_ac_FLOW:=false ELSE \nextfel(3,-1,0,0);\n \n"},
      {"EXTFEL", "EXTFEL(GATE, 1, 2, 3);", kInit, "EXTFEL(3\n, 1, 2, 3); \n"},
      {"EXTFEL before ELSE", "IF C THEN EXTFEL(GATE,X,-1,0) ELSE X:=1;", kInit,
       "IF C THEN EXTFEL(3\n,X,-1,0) ELSE X:=1; \n"},
      {"PUTFEL after", "PUTFEL(A, GATE, 1, 2, X);", kInit, "PUTFEL('A',3\n, 1, 2, X); \n"},
      {"PUTFEL before", "PUTFEL(B,LINE,TIME,1,0);", kServer, "PUTFEL('B',7\n,TIME,1,0); \n"},
      {"BLOCK", "BLOCK(GATE);", kInit, "BLOCK(3,blck[3]);\n \n"},
      {"DEBLOCK of a node element", "DEBLOCK(BANK[2]);", kServer, "DEBLOCK(11,blck[11]);\n \n"},
      {"ENDSIMUL", "ENDSIMUL;", kServer, "\n_es:=true ;\n \n"},
      {"ENDSIMUL before END", "BEGIN ENDSIMUL END;", kServer, "BEGIN \n_es:=true \n END; \n"},
      {"PAUSE", "PAUSE;", kInit, "\ndlgio._WinMensaje('Pause');;\n \n"},
      {"TRACE", "TRACE;", kInit, "_bt:=true;;\n \n"},
      {"UNTRACE", "UNTRACE;", kServer, "_bt:=false;;\n \n"},
      {"TRACE and PAUSE before ELSE", "IF C THEN TRACE ELSE PAUSE;", kInit,
       "IF C THEN _bt:=true ELSE \ndlgio._WinMensaje('Pause');;\n \n"},
      {"UNTRACE before END", "BEGIN UNTRACE END;", kInit, "BEGIN _bt:=false;\n END; \n"},
      {"METHOD writes nothing", "X:=1; METHOD(EUL); Y:=2;", kFlow, "X:=1; ;\n Y:=2; \n"},
  };
  for (const TranslationRow& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ": " + row.code);
    const StatementResult r = TranslateInstruction(row.code, row.node);
    // The error is checked first, so a row that unexpectedly raises one shows its message beside
    // the difference in text.
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.text, row.text);
  }
}

// A row with an empty message and position 0, 0 expects that no error is raised.
struct ErrorRow {
  const char* name;
  const char* code;
  int node;
  const char* message;
  int line;
  int col;
};

// The column is where the scanner stood when the error was raised, mostly just past the offending
// item: in "ACT(GATE, 2.5, 300);" the number fills columns 16 to 18 and the error is at 19. The
// priority limit goes by value and not by length, so 255 passes in the translation table while 300
// and a zero-padded 1000 fail here. The last row pins a difference between instructions: TRACE may
// stand before UNTIL, EXTFEL may not.
TEST(Events, ReportEachErrorAtItsPosition) {
  const std::vector<ErrorRow> rows = {
      {"ACT of an R node", "ACT(SERVER,1);", kGate, "ACT forbidden in node type R", 1, 11},
      {"ACT of an R node in INIT", "ACT(LONE,1);", kInit, "ACT forbidden in node type R", 1, 9},
      {"priority above 255", "ACT(GATE, 2.5, 300);", kInit, "parameter>255", 1, 19},
      {"priority of many digits", "ACT(GATE,1,00000000000000000000001000);", kInit, "parameter>255", 1, 38},
      {"priority with a fraction", "ACT(GATE, 2.5, 7.5);", kInit, "espera numero entero", 1, 19},
      {"priority of type REAL", "ACT(GATE,1,RR);", kInit, "type BYTE or INTEGER expected", 1, 14},
      {"priority of type WORD", "ACT(GATE,1,W);", kInit, "type BYTE or INTEGER expected", 1, 13},
      {"priority not declared", "ACT(GATE,1,NOPE);", kInit, "type BYTE or INTEGER expected", 1, 16},
      {"priority missing", "ACT(GATE,1,);", kInit, "type BYTE or INTEGER expected", 1, 12},
      {"priority not closed", "ACT(GATE,1,3;", kInit, "ACTIVATE illegaly ended", 1, 14},
      {"delay not closed", "ACT(GATE,1;", kInit, "ACTIVATE illegaly ended", 1, 12},
      {"ACT without parenthesis", "ACT GATE;", kInit, "( expected", 1, 9},
      {"ACT of no node", "ACT(NOPE,1);", kInit, "node expected", 1, 9},
      {"ACT without delay", "ACT(GATE);", kInit, ", expected", 1, 9},
      {"ACT of a C node with a priority", "ACT(FLOW,5,3);", kInit, "illegal  ,  after expression", 1, 12},
      {"ACT of a C node not closed", "ACT(FLOW,5;", kInit, ") expected", 1, 12},
      {"DEACT takes no priority", "DEACT(GATE,1);", kInit, "ACTIVATE illegaly ended", 1, 12},
      {"DEACT not closed", "DEACT(GATE;", kInit, "ACTIVATE illegaly ended", 1, 12},
      {"EXTFEL of no node", "EXTFEL(NOPE,1,2,3);", kInit, "node name expected", 1, 12},
      {"EXTFEL with two expressions", "EXTFEL(GATE,1,2);", kInit, ", expected", 1, 17},
      {"EXTFEL with four expressions", "EXTFEL(GATE,1,2,3,4);", kInit, ") expected", 1, 19},
      {"EXTFEL before a statement", "EXTFEL(GATE,1,2,3) X:=1;", kInit, " ; END or ELSE expected", 1, 21},
      {"EXTFEL before UNTIL", "REPEAT EXTFEL(GATE,1,2,3) UNTIL C;", kInit, " ; END or ELSE expected", 1, 32},
      {"EXTFEL without parenthesis", "EXTFEL GATE;", kInit, "( expected", 1, 12},
      {"PUTFEL on neither side", "PUTFEL(C,GATE,1,2,3);", kInit, "A or B expected", 1, 9},
      {"PUTFEL without its side", "PUTFEL(GATE,1,2,3);", kInit, "A or B expected", 1, 12},
      {"BLOCK not closed", "BLOCK(GATE;", kInit, ") expected", 1, 11},
      {"BLOCK of no node", "BLOCK(X);", kInit, "node expected", 1, 8},
      {"METHOD of no method", "METHOD(RK2);", kFlow, "error in METHOD", 1, 11},
      {"METHOD not closed", "METHOD(EUL;", kFlow, ") expected", 1, 11},
      {"ENDSIMUL before a statement", "ENDSIMUL X:=1;", kServer, "; or END or ELSE expected", 1, 11},
      {"PAUSE with an argument", "PAUSE(1);", kInit, "; or END or ELSE expected", 1, 6},
      {"TRACE before UNTIL", "REPEAT TRACE UNTIL C;", kInit, "", 0, 0},
  };
  for (const ErrorRow& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ": " + row.code);
    const StatementResult r = TranslateInstruction(row.code, row.node);
    EXPECT_EQ(r.error, row.message);
    EXPECT_EQ(r.line, row.line);
    EXPECT_EQ(r.col, row.col);
  }
}

// DEACT writes the whole node number, also from the thousandth node on.
TEST(Events, DeactWritesNodeNumbersOfFourDigits) {
  StatementFixture f("DEACT(N1000);");
  // The model's own nodes are declared first and keep their low numbers. The loop then names each
  // filler after the number it is about to receive, so the last one added, N1000, is node 1000.
  DeclareInstructionModel(f);
  while (f.state().NodeCount < 1000) f.AddNode("N" + std::to_string(f.state().NodeCount + 1), 'O');
  const StatementResult r = f.Block();
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.text, "\nextfel(1000,-1,0,0);\n \n");
}

// Every instruction cut short at every column ends with a model error or a translation, never
// with a crash or a hang.
TEST(Events, SurviveEveryCutOfTheirText) {
  // The samples cover the different argument shapes: subscripts, nested parentheses, word endings
  // and instructions without arguments.
  const char* const samples[] = {
      "ACT(BANK[2], X+1, PB);", "ACT(FLOW, (X+1)*2);", "DEACT(BANK[K]);", "EXTFEL(GATE, 1, X, 3) ELSE",
      "PUTFEL(B, GATE, 1, 2, 3);", "BLOCK(BANK[2]) END", "METHOD(RK4);", "ENDSIMUL END", "PAUSE;",
      "TRACE ELSE", "STAT;", "RETARD(2,X,1,X);", "FIFO;",
  };
  for (const char* sample : samples) {
    const std::string text = sample;
    // The bound includes the full length, so the run goes from the empty text up to the uncut
    // sample.
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      SCOPED_TRACE(text.substr(0, cut));
      // The result is dropped on purpose, as both an error and a translation are acceptable. Each
      // cut is tried in INIT and in the code of four nodes, because the instructions take
      // different branches there.
      for (int node : {kInit, kServer, kGate, kFlow, kLine}) TranslateInstruction(text.substr(0, cut), node);
    }
  }
}

// The flags the instructions leave for the generation pass and the assembly.
struct FlagRow {
  const char* code;
  int node;
  bool actInInit;
  bool endsimulUsed;
  // The value left in IntegrationMethod: 1 when nothing is chosen or RKF is named, 2 for EUL and 3
  // for RK4.
  int method;
};

// ACT and DEACT set their flag only from INIT, as the kServer row shows, while ENDSIMUL sets its
// own from either place. With several METHOD instructions the last one wins: rk4 followed by RKF
// ends at 1. That row also shows that the method's name is accepted in lower case.
TEST(Events, LeaveTheirFlagsForLaterPasses) {
  const FlagRow rows[] = {
      {"X:=1;", kInit, false, false, 1},
      {"ACT(GATE,1);", kInit, true, false, 1},
      {"DEACT(GATE);", kInit, true, false, 1},
      {"ACT(GATE,1);", kServer, false, false, 1},
      {"ENDSIMUL;", kServer, false, true, 1},
      {"IF C THEN ENDSIMUL;", kInit, false, true, 1},
      {"METHOD(EUL);", kFlow, false, false, 2},
      {"METHOD(RK4);", kFlow, false, false, 3},
      {"METHOD(rk4); METHOD(RKF);", kFlow, false, false, 1},
  };
  for (const FlagRow& row : rows) {
    SCOPED_TRACE(row.code);
    // The fixture is used directly, since the flags have to be read from the state after the block
    // has been translated.
    StatementFixture f(row.code);
    DeclareInstructionModel(f);
    // A kInit row leaves the fixture in the place where it starts. Any other row moves it into the
    // node's code before the block is read.
    if (row.node != kInit) f.InNode(row.node);
    EXPECT_EQ(f.Block().error, "");
    EXPECT_EQ(f.state().ActInInit, row.actInInit);
    EXPECT_EQ(f.state().EndsimulUsed, row.endsimulUsed);
    EXPECT_EQ(f.state().IntegrationMethod, row.method);
  }
}

}  // namespace
}  // namespace talc::testing
