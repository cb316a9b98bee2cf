// The VAR and CONST classes: the names they store with their types, the text that reaches
// PRU.PAS (GPOINTER variables as two _pl variables), and their errors.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "translator/decl_run.h"

namespace talc {
namespace {

using testing::DeclRun;

// One expected symbol entry: type is compared with TYP and kind with TYPTYP. An empty kind is
// itself an expectation, met by the companion entries B_P and B_Q.
struct NameRow {
  const char* name;
  const char* type;
  const char* kind;
};

TEST(ConstantsVariables, NamesAndTheirTypes) {
  // One run covers both sections, so variables and constants share scope MAIN and their names must
  // differ from one another. CH, TI and NM are typed constants, while N, X, NEG and S take their
  // type from the value.
  const DeclRun run(
      "VAR A, B, C: INTEGER;\n"
      "  P, Q: GPOINTER;\n"
      "CONST N = 5; X = 2.5; NEG = -3; S = 'ABC';\n"
      "  K: ARRAY[1..3] OF INTEGER = (1, 2, 3); W: ARRAY[1..2] OF STRING = ('a', 'b');\n"
      "  M: ARRAY[1..2, 1..2] OF REAL = ((1, 2.5), (-3, 4));\n"
      "  CH: CHAR = 'x'; TI: INTEGER = -7; NM: STRING[5] = 'abc';\n");
  ASSERT_EQ(run.Error(), "");
  // B_P and B_Q appear nowhere in the declarations: each GPOINTER variable brings in a second
  // entry with the prefix B_, typed GPOINTER but with no kind. NM is declared STRING[5] and is
  // still stored as plain STRING, and X becomes REAL because its value is 2.5.
  const NameRow rows[] = {
      {"A", "INTEGER", "INTEGER"}, {"B", "INTEGER", "INTEGER"}, {"C", "INTEGER", "INTEGER"},
      {"P", "GPOINTER", "GPOINTER"}, {"Q", "GPOINTER", "GPOINTER"}, {"B_P", "GPOINTER", ""},
      {"B_Q", "GPOINTER", ""},     {"N", "INTEGER", "INTEGER"}, {"X", "REAL", "REAL"},
      {"NEG", "INTEGER", "INTEGER"}, {"S", "STRING", "STRING"}, {"K", "ARRAY", "ARRAY"},
      {"M", "ARRAY", "ARRAY"},     {"CH", "CHAR", "CHAR"},     {"TI", "INTEGER", "INTEGER"},
      {"NM", "STRING", "STRING"},
  };
  for (const NameRow& r : rows) {
    SCOPED_TRACE(r.name);
    const SymbolEntry* e = run.Entry(r.name);
    // Entry returns nullptr for a name that is not in scope MAIN, so the test has to stop here
    // before the entry is read.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TYP, r.type);
    EXPECT_EQ(e->TYPTYP, r.kind);
  }
  EXPECT_EQ(run.Entry("K")->TYPEL, "INTEGER");
  // Dimensions counts subscript ranges, not elements: K holds three integers under one range and
  // gives 1, M has two ranges and gives 2.
  EXPECT_EQ(run.Entry("K")->Dimensions, 1);
  EXPECT_EQ(run.Entry("M")->Dimensions, 2);
}

struct TextCase {
  const char* name;
  std::string decl;
  std::string text;
};

TEST(ConstantsVariables, TextReachingPru) {
  // An ordinary list keeps its source line, followed by a blank and line ends. A GPOINTER list is
  // rewritten: "P, Q: GPOINTER;" becomes "P, Q: _pl;" and at once "B_P,B_Q:_pl;" with a line break
  // of its own, so the rest of the source line, such as " R: REAL;", continues on the next output
  // line.
  const TextCase cases[] = {
      {"a variable list is copied through", "VAR X: INTEGER;\n  Y, Z: REAL;\n",
       "\nVAR X: INTEGER; \n\n  Y, Z: REAL; \n\n"},
      {"GPOINTER variables and their companions", "VAR P, Q: GPOINTER;\n",
       "VAR P, Q: _pl;B_P,B_Q:_pl;\n \n\n"},
      {"GPOINTER among other lists", "VAR N: INTEGER; P: GPOINTER; R: REAL;\n",
       "VAR N: INTEGER; P: _pl;B_P:_pl;\n R: REAL; \n\n"},
      {"constants are echoed", "CONST N = 5;\n  K: ARRAY[1..3] OF INTEGER = (1, 2, 3);\n",
       "CONST N = 5;\n  K: ARRAY[1..3] OF INTEGER = (1, 2, 3);\n\n"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With the one-node network the declarations of the network start directly at "type _pfrg",
    // the line where DeclText stops, so nothing but the DECL section's own text is compared.
    const DeclRun run(c.decl, testing::kOneNode);
    EXPECT_EQ(run.Error(), "");
    EXPECT_EQ(run.DeclText(), c.text);
  }
}

struct ErrorCase {
  const char* name;
  std::string decl;
  std::string message;
  int line;
  int col;
};

TEST(ConstantsVariables, Errors) {
  // The column is where the scanner stood when the error was found, often just past the item at
  // fault: in "VAR READ: INTEGER;" the name fills columns 5 to 8 and the report says 9. Messages
  // are compared in full, double blanks included.
  const ErrorCase cases[] = {
      {"name declared twice", "VAR A, B, C: INTEGER;\nVAR B: REAL;\n", "duplicated name B", 10, 6},
      {"no variable name", "VAR : INTEGER;\n", "variable name  expected", 9, 5},
      {"name beginning with _", "VAR _X: INTEGER;\n", "invalid variable name", 9, 7},
      {"variable READ", "VAR READ: INTEGER;\n", "reserved word used as a variable", 9, 9},
      {"variable FILE", "VAR FILE: INTEGER;\n", "reserved word used as a variable", 9, 9},
      {"two names in a row", "VAR X Y: INTEGER;\n", ": or , expected", 9, 8},
      {"empty name after a comma", "VAR X, : INTEGER;\n", "error in variable name", 9, 8},
      {"two names in a row after a comma", "VAR X, Y Z: INTEGER;\n", ", expected", 9, 11},
      {"type missing", "VAR X: ;\n", "type of variable missing", 9, 8},
      {"GPOINTER not followed by ;", "VAR P: GPOINTER X;\n", "; expected", 9, 18},
      {"two inline record variables", "VAR R1, R2: RECORD X: REAL END;\n", "lista de variables RECORD >1", 9, 21},
      {"procedure type parameter missing", "TYPE P = PROCEDURE(X: INTEGER; );\n", "variable or VAR expected", 9, 32},
      {"no constant name", "CONST = 5;\n", "constant name expected", 9, 7},
      {"constant spelt like a reserved word", "CONST WITH = 5;\n", "reserved word used as identifier", 9, 11},
      {"constant spelt like a node", "CONST QUEUE = 5;\n", "node name used as identifier", 9, 12},
      {"constant of a name", "CONST N = M;\n", "error in constant", 9, 12},
      {"character after the constant name", "CONST N ; \n", "error after constant name", 9, 10},
      {"inline record constant", "CONST R: RECORD X: REAL END = (X: 1);\n", "const. RECORD and SET not implemented", 9, 16},
      {"set constant", "CONST S: SET OF CHAR = [];\n", "const. RECORD and SET not implemented", 9, 13},
      {"array constant without (", "CONST A: ARRAY[1..3] OF INTEGER = 1;\n", "( expected", 9, 36},
      {"array constant not closed", "CONST A: ARRAY[1..2] OF INTEGER = (1, 2;\n", ") expected", 9, 40},
      {"empty value", "CONST A: ARRAY[1..3] OF INTEGER = (1, , 2);\n", "constant expected", 9, 39},
      {"string in an integer array", "CONST A: ARRAY[1..2] OF INTEGER = ('A', 1);\n", "number expected", 9, 39},
      {"number in a string array", "CONST A: ARRAY[1..2] OF STRING = (1, 2);\n", "string  expected", 9, 36},
      {"number in a character array", "CONST A: ARRAY[1..2] OF CHAR = (1, 2);\n", "character expected", 9, 34},
      {"boolean array", "CONST A: ARRAY[1..2] OF BOOLEAN = (TRUE, FALSE);\n",
       "type REAL or INTEGER or CHAR or STRING expected", 9, 40},
      {"rows deeper than the subscripts", "CONST A: ARRAY[1..2] OF REAL = ((1, 2));\n", "constant expected", 9, 33},
      {"typed real constant of a string", "CONST X: REAL = 'A';\n", "number expected", 9, 20},
      {"character constant of a number", "CONST C: CHAR = 5;\n", "constant CHAR expected", 9, 18},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The default four-node network matters here, because the row with the constant QUEUE fails
    // only if a node of that name exists.
    const DeclRun run(c.decl);
    EXPECT_EQ(run.exitCode, kExitModelError);
    EXPECT_EQ(run.Error(), c.message);
    EXPECT_EQ(run.ErrorLine(), c.line);
    EXPECT_EQ(run.ErrorCol(), c.col);
  }
}

}  // namespace
}  // namespace talc
