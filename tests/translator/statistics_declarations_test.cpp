// TABLES and STATISTICS: the frequency tables, the node and variable marks and counters they
// leave for the network organisation, the types whose values can be observed, and the errors.
#include <gtest/gtest.h>

#include "declarations/declarations.h"
#include "driver/diagnostics.h"
#include "driver/driver.h"
#include "scanner/scanner.h"
#include "translator/decl_run.h"

namespace talc {
namespace {

using testing::DeclRun;

// WORK (A) 1 and MAKER (O) 2: no resource node adds statistics variables of its own.
constexpr const char* kNoResources = "  WORK (A) ::\n  MAKER (O) ::\n";

TEST(StatisticsDeclarations, TablesEntries) {
  const DeclRun run("VAR X, Y: REAL;\nTABLES X: TX, Y: TY;\n", kNoResources);
  // A failed run may leave no tables, so the test stops here and at the size check before it
  // indexes the list.
  ASSERT_EQ(run.Error(), "");
  ASSERT_EQ(run.state->FreqTables.size(), 2u);
  EXPECT_EQ(run.state->FreqTables[0].VarName, "X");
  EXPECT_EQ(run.state->FreqTables[0].TableName, "TX");
  EXPECT_EQ(run.state->FreqTables[1].VarName, "Y");
  EXPECT_EQ(run.state->FreqTables[1].TableName, "TY");
  EXPECT_EQ(run.state->FreqTableCount, 2);
  // The class's lines are not echoed; copying resumes after its ";".
  EXPECT_EQ(run.DeclText(), "\nVAR X, Y: REAL; \n\n \n\n");
}

// A variable counts once in vars, while values counts its elements: REAL H of 10 gives 1 and 10,
// and the scalar N with the array W of 6 gives 2 and 7.
struct StatCase {
  const char* name;
  std::string decl;
  std::vector<std::string> marked;  // the variables marked, in the order of the names
  int vars;
  int values;
  // False for the empty list: the word STATISTICS alone does not set it, but a single node does,
  // even though both counters stay 0.
  bool declared;       // StatisticsDeclared
  bool allNodes;       // every node HasStatistics
  bool makerOnly;      // only MAKER HasStatistics
};

// The network has no resource node, so the counters come from the listed names alone. Listing Q
// twice must leave them at 1 and 1, which shows that a variable already marked is not counted
// again.
TEST(StatisticsDeclarations, MarksAndCounters) {
  const StatCase cases[] = {
      {"ALLNODES and a variable", "VAR Q: REAL;\nSTATISTICS ALLNODES, Q;\n", {"Q"}, 1, 1, true, true, false},
      {"empty list", "VAR Q: REAL;\nSTATISTICS;\n", {}, 0, 0, false, false, false},
      {"a node", "STATISTICS MAKER;\n", {}, 0, 0, true, false, true},
      {"REAL array of 10", "VAR H: ARRAY[1..10] OF REAL;\nSTATISTICS H;\n", {"H"}, 1, 10, true, false, false},
      {"INTEGER, and an array of a declared type",
       "TYPE V = ARRAY[1..6] OF INTEGER;\nVAR N: INTEGER; W: V;\nSTATISTICS N, W;\n", {"N", "W"}, 2, 7, true, false,
       false},
      {"a name listed twice counts once", "VAR Q: REAL;\nSTATISTICS Q, Q;\n", {"Q"}, 1, 1, true, false, false},
      {"a continuous variable", "VAR X: CONT;\nSTATISTICS X;\n", {"X"}, 1, 1, true, false, false},
  };
  for (const StatCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DeclRun run(c.decl, kNoResources);
    ASSERT_EQ(run.Error(), "");
    for (const std::string& name : c.marked) {
      // Entry gives a null pointer for a name it does not find, so this must hold before the mark
      // is read.
      ASSERT_NE(run.Entry(name), nullptr);
      EXPECT_TRUE(run.Entry(name)->IsStatistic);
    }
    EXPECT_EQ(run.state->StatVarCount, c.vars);
    EXPECT_EQ(run.state->StatValueCount, c.values);
    EXPECT_EQ(run.state->StatisticsDeclared, c.declared);
    // WORK is expected to be marked only with ALLNODES. The row that lists MAKER thus also checks
    // that marking one node leaves the other unmarked.
    EXPECT_EQ(run.state->NodeTable[1].HasStatistics, c.allNodes);
    EXPECT_EQ(run.state->NodeTable[2].HasStatistics, c.allNodes || c.makerOnly);
  }
}

struct ErrorCase {
  const char* name;
  std::string decl;
  std::string message;
  int line;
  int col;
};

// The limit on values applies to the sum over the list. In the last row A with 6000 values is
// accepted, and the error comes at B, column 16, where the total would reach 12000. An array can
// be observed only with one numeric subscript that starts at 1 and with numeric elements.
TEST(StatisticsDeclarations, Errors) {
  const ErrorCase cases[] = {
      {"table of an INTEGER", "VAR N: INTEGER;\nTABLES N: T;\n", "incorrect variable N", 10, 9},
      {"table of an undeclared name", "TABLES Z: T;\n", "incorrect variable Z", 9, 9},
      {"table of a record field", "VAR R: RECORD X: REAL END;\nTABLES R.X: T;\n", "incorrect variable R", 10, 11},
      {"table without :", "VAR X: REAL;\nTABLES X T;\n", ": expected", 10, 11},
      {"table entry followed by a word", "VAR X, Y: REAL;\nTABLES X: TX Y: TY;\n", "; or , expected", 10, 15},
      {"TABLES followed by no class", "VAR X: REAL;\nTABLES X: TX;\nBEGIN\n", "declaration or END. expected", 11, 6},
      {"STATISTICS of an undeclared name", "STATISTICS Z;\n", "node or variable expected Z", 9, 13},
      {"STATISTICS of a BOOLEAN", "VAR B: BOOLEAN;\nSTATISTICS B;\n", "estatistics not allowed in this type", 10, 13},
      {"a comma left out", "STATISTICS LEAVE WAIT;\n", "; or , expected", 9, 22},
      {"STATISTICS followed by no class", "STATISTICS LEAVE;\nBEGIN\n", "declaration or END. expected", 10, 6},
      {"a record field", "VAR R: RECORD X: REAL END;\nSTATISTICS R.X;\n", "estatistics not allowed in this type",
       10, 15},
      {"a string", "VAR S: STRING[10];\nSTATISTICS S;\n", "estatistics not allowed in this type", 10, 13},
      {"an array of two subscripts", "VAR A: ARRAY[1..2, 1..3] OF REAL;\nSTATISTICS A;\n",
       "estatistics not allowed in this type", 10, 13},
      {"an array of a declared type of two subscripts",
       "TYPE M = ARRAY[1..2, 1..3] OF REAL;\nVAR A: M;\nSTATISTICS A;\n", "estatistics not allowed in this type", 11, 13},
      {"an array of booleans", "VAR A: ARRAY[1..3] OF BOOLEAN;\nSTATISTICS A;\n",
       "estatistics not allowed in this type", 10, 13},
      {"an array not starting at 1", "VAR A: ARRAY[0..3] OF REAL;\nSTATISTICS A;\n",
       "estatistics not allowed in this type", 10, 13},
      {"an array of character subscripts", "VAR A: ARRAY['A'..'C'] OF REAL;\nSTATISTICS A;\n",
       "estatistics not allowed in this type", 10, 13},
      {"a predefined array", "STATISTICS RN;\n", "estatistics not allowed in this type", 9, 14},
      {"more values than an array of reals holds",
       "VAR A, B: ARRAY[1..6000] OF REAL;\nSTATISTICS A, B;\n", "estatistics not allowed in this type", 10, 16},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs with the default network, which supplies the nodes LEAVE and WAIT named in some rows.
    const DeclRun run(c.decl);
    // Tells a model that was refused from a run that ended in some other way.
    EXPECT_EQ(run.exitCode, kExitModelError);
    EXPECT_EQ(run.Error(), c.message);
    EXPECT_EQ(run.ErrorLine(), c.line);
    EXPECT_EQ(run.ErrorCol(), c.col);
  }
}

// The classes whose marks and lists the network organisation reads, met after PROCEDURES (where
// the network was organised), and a second PROCEDURES.
TEST(StatisticsDeclarations, ClassesAfterProcedures) {
  struct Case {
    const char* name;
    const char* model;
    const char* message;
    int col;
  };
  // Each column is the one just after the class word, 11 for the ten letters of STATISTICS. The
  // class is thus refused before its list is read, so X, T and M need no declaration.
  const Case cases[] = {
      {"STATISTICS", "STATISTICS X;\nEND.\n", "STATISTICS after PROCEDURES", 11},
      {"TABLES", "TABLES X: T;\nEND.\n", "TABLES after PROCEDURES", 7},
      {"MESSAGES", "MESSAGES M;\nEND.\n", "MESSAGES after PROCEDURES", 9},
      {"PROCEDURES", "PROCEDURES\nEND.\n", "more than one PROCEDURES", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScannerFixture f(c.model);
    TranslatorState& s = *f.state;
    // Set by hand, this stands for a PROCEDURES class already read, so the model needs neither a
    // network nor procedures.
    s.ProceduresSeen = true;
    s.DeclMode = 1;
    NextItem(s);
    // ReadDeclarationClasses starts from a class word that has already been read, so the test must
    // read it and store it in FirstWord before the call.
    s.FirstWord = s.ItemText;
    try {
      ReadDeclarationClasses(s);
      ADD_FAILURE() << "no error";
    } catch (const ModelError& e) {
      EXPECT_EQ(e.report().message, c.message);
      EXPECT_EQ(e.report().line, 1);
      EXPECT_EQ(e.report().col, c.col);
    }
  }
}

}  // namespace
}  // namespace talc
