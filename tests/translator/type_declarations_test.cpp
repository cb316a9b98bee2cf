// Type denoters: what the type list and the declared names receive, the text that reaches
// PRU.PAS (CONT, FREQ and RET written as REAL), and the errors of the denoters.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "translator/decl_run.h"

namespace talc {
namespace {

using testing::DeclRun;

// Joins the ranges in list order, so ARRAY[1..3, 1..4] gives "(1,3)(1,4)". A null list and an
// empty list both give the empty string, so a test that compares this text cannot tell one from
// the other.
std::string BoundsText(const BoundList* bounds) {
  std::string text;
  if (bounds == nullptr) return text;
  for (const Bound& b : *bounds) text += "(" + std::to_string(b.Low) + "," + std::to_string(b.High) + ")";
  return text;
}

// One expected entry of the type list. Two fields are conditional: bounds is compared when
// boundCount is above zero, and an empty elemType means that the element type is left unchecked.
struct TypeRow {
  const char* name;
  const char* kind;
  // Counts subscripts, with nested arrays flattened into their outer array: AA, an ARRAY[1..2] OF
  // ARRAY[0..5], has 2. A subrange such as T = 1..10 has 0, its limits not being subscripts.
  int boundCount;
  const char* bounds;
  const char* elemType;
  const char* pointsTo;
  // Counts parameter names, not groups: in P, X is one name and VAR Y, Z two more, which makes 3.
  // ReadNameList raises ParamCount once per name.
  int params;
};

// All the types stand in one source because they refer to each other: R uses S, ST and AC use C,
// and PR names R before R is declared.
TEST(TypeDeclarations, TheTypeListReceivesEveryKind) {
  const DeclRun run(
      "TYPE\n"
      "  T = 1..10;\n"
      "  C = (RED, GREEN);\n"
      "  A = ARRAY[1..3, 1..4] OF REAL;\n"
      "  S = STRING[20];\n"
      "  PR = ^R;\n"
      "  R = RECORD X: REAL; N: S END;\n"
      "  ST = SET OF C;\n"
      "  F = FILE OF INTEGER;\n"
      "  U = FILE;\n"
      "  P = PROCEDURE(X: INTEGER; VAR Y, Z: REAL);\n"
      "  Q = PROCEDURE;\n"
      "  L = 'A'..'Z';\n"
      "  I = INTEGER;\n"
      "  AA = ARRAY[1..2] OF ARRAY[0..5] OF BYTE;\n"
      "  AC = ARRAY[C] OF INTEGER; RS = RECORD RY: REAL; END;\n");
  ASSERT_EQ(run.Error(), "");
  const TypeRow rows[] = {
      {"T", "SUBRA", 0, "", "", "", 0},
      {"C", "ESCAL", 0, "", "", "", 0},
      {"A", "ARRAY", 2, "(1,3)(1,4)", "REAL", "", 0},
      {"S", "STRING", 0, "", "", "", 0},
      {"PR", "POINTER", 0, "", "", "R", 0},
      {"R", "RECORD", 0, "", "", "", 0},
      {"ST", "SET", 0, "", "", "", 0},
      {"F", "FILE", 0, "", "INTEGER", "", 0},
      {"U", "FILE", 0, "", "UNTYPED", "", 0},
      {"P", "PROCEDURE", 0, "", "", "", 3},
      {"Q", "PROCEDURE", 0, "", "", "", 0},
      {"L", "SUBRA", 0, "", "", "", 0},
      {"I", "INTEGER", 0, "", "", "", 0},
      {"AA", "ARRAY", 2, "(1,2)(0,5)", "BYTE", "", 0},
      {"AC", "ARRAY", 1, "", "INTEGER", "", 0},
      {"RS", "RECORD", 0, "", "", "", 0},
  };
  for (const TypeRow& r : rows) {
    SCOPED_TRACE(r.name);
    const TypeEntry* t = run.Type(r.name);
    // A missing entry ends the whole test, not just this row, because the lines below dereference
    // the pointer.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TIPO, r.kind);
    EXPECT_EQ(t->BoundCount, r.boundCount);
    // AC reaches this check with one subscript but an expected text that is empty: its subscript
    // is the enumeration C, and no range is listed for it.
    if (r.boundCount > 0) {
      EXPECT_EQ(BoundsText(t->FirstBound), r.bounds);
    }
    if (*r.elemType != '\0') {
      EXPECT_EQ(t->ElemType, r.elemType);
    }
    // The target is held as a type name, not as a link to an entry, which lets PR = ^R stand
    // before R. Types that are not pointers must have it empty.
    EXPECT_EQ(t->PointsTo, r.pointsTo);
    EXPECT_EQ(t->Params, r.params);
  }
  // 16 is the number of types that the source above declares, one per row. The other 20 entries
  // are not declared by it, so a change to either group has to be carried into this sum.
  EXPECT_EQ(run.state->TypeList.size(), 20u + 16u);
  // The enumeration's constants are names of its type; the record type has its field tree.
  ASSERT_NE(run.Entry("RED"), nullptr);
  EXPECT_EQ(run.Entry("RED")->TYP, "C");
  EXPECT_EQ(run.Entry("GREEN")->TYP, "C");
  ASSERT_NE(run.Type("R")->FieldTree, nullptr);
  // The parameters of procedure types are not names of the model.
  EXPECT_EQ(run.Entry("Y"), nullptr);
}

// One expected symbol entry. The field type is matched with TYP, the name or leading word written
// after the colon, and kind with TYPTYP: VA is declared as A and has the kind ARRAY, while WA,
// written out in place, has ARRAY for both.
struct VarRow {
  const char* name;
  const char* type;
  const char* kind;
  // A single blank and an empty text are different results here. The blank is the value that
  // ResetTypeState starts each list with, and it is expected to remain for strings, records and
  // pointers; simple and procedure types end with an empty text.
  const char* elemType;
  // A STRING variable counts as having one dimension although it has no bounds: ResetTypeState
  // sets 1 for that word and 0 for others.
  int dimensions;
  // The size of the last range alone, not the product of all of them: VA is 3 by 4 and expects 4,
  // and WA with 2..5 expects 5 - 2 + 1 = 4. Variables that are not arrays have 1.
  int elements;
  const char* bounds;
};

// Covers both ways in which GiveType describes an array: VA and VV take subscripts and count from
// the entry of their declared type, whereas WA and H use what was just read from the denoter.
TEST(TypeDeclarations, VariablesGetTheirTypeDescription) {
  const DeclRun run(
      "TYPE A = ARRAY[1..3, 1..4] OF REAL; V = ARRAY[1..6] OF INTEGER;\n"
      "  R = RECORD RX: REAL; RN: STRING[8] END;\n"
      "  PR = ^PREC; PREC = RECORD K: INTEGER END;\n"
      "  P = PROCEDURE(X, Y: INTEGER);\n"
      "VAR X: REAL; N: INTEGER; VA: A; VV: V; WA: ARRAY[2..5] OF BYTE;\n"
      "  S: STRING[12]; S0: STRING; RR: R; PP: PR; PV: P;\n"
      "  IR: RECORD F, G: REAL END;\n"
      "  H: ARRAY[1..10] OF FREQ;\n");
  ASSERT_EQ(run.Error(), "");
  const VarRow rows[] = {
      {"X", "REAL", "REAL", "", 0, 1, ""},
      {"N", "INTEGER", "INTEGER", "", 0, 1, ""},
      {"VA", "A", "ARRAY", "REAL", 2, 4, "(1,3)(1,4)"},
      {"VV", "V", "ARRAY", "INTEGER", 1, 6, "(1,6)"},
      {"WA", "ARRAY", "ARRAY", "BYTE", 1, 4, "(2,5)"},
      {"S", "STRING", "STRING", " ", 1, 1, ""},
      {"S0", "STRING", "STRING", " ", 1, 1, ""},
      {"RR", "R", "RECORD", " ", 0, 1, ""},
      {"PP", "PR", "POINTER", " ", 0, 1, ""},
      {"PV", "P", "PROCEDURE", "", 0, 1, ""},
      {"IR", "RECORD", "RECORD", " ", 0, 1, ""},
      {"H", "ARRAY", "ARRAY", "REAL", 1, 10, "(1,10)"},
  };
  for (const VarRow& r : rows) {
    SCOPED_TRACE(r.name);
    const SymbolEntry* e = run.Entry(r.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TYP, r.type);
    EXPECT_EQ(e->TYPTYP, r.kind);
    EXPECT_EQ(e->TYPEL, r.elemType);
    EXPECT_EQ(e->Dimensions, r.dimensions);
    EXPECT_EQ(e->ElementCount, r.elements);
    EXPECT_EQ(BoundsText(e->Bounds), r.bounds);
  }
  // The size is the declared length itself, 12 for STRING[12], with nothing added.
  EXPECT_EQ(run.Entry("S")->ByteSize, 12);
  // PV has a declared procedure type, so GiveType copies the count from the Params of that type's
  // entry: X and Y make 2.
  EXPECT_EQ(run.Entry("PV")->NumParams, 2);
  EXPECT_TRUE(run.Entry("PV")->IsProcVar);
  // Records and pointers to records carry the tree of the record's fields.
  EXPECT_EQ(run.Entry("RR")->Fields, run.Type("R")->FieldTree);
  // The comparison is of pointers, so the tree must be shared and not copied. PREC is declared
  // after PR, which works because SetPointedFields looks the pointed name up only when the
  // variable's type is read.
  EXPECT_EQ(run.Entry("PP")->Fields, run.Type("PREC")->FieldTree);
  // ReadInlineRecordFields empties SymbolRoot while it reads the fields, so F and G form a tree of
  // their own, whose root is then stored in Fields.
  ASSERT_NE(run.Entry("IR")->Fields, nullptr);
  EXPECT_EQ(run.Entry("IR")->Fields->NOM, "F");
  // GiveType replaces the element type FREQ by REAL, so this list is where the name of H as a
  // frequency array is kept.
  EXPECT_EQ(run.state->FreqList, std::vector<std::string>{"H"});
}

struct TextCase {
  const char* name;
  std::string decl;
  std::string text;  // what reaches PRU.PAS before the network's declarations
};

// The comparison is exact, blanks and empty lines included. In the RET case n is 3, so
// RegisterCont fills its template with n - 1 = 2 and the delayed values become array[1..2].
TEST(TypeDeclarations, TextReachingPru) {
  const TextCase cases[] = {
      {"TYPE lines are echoed whole", "TYPE\n  T = 1..10;\n  C = (RED, GREEN);\n",
       "TYPE\n  T = 1..10;\n  C = (RED, GREEN);\n\n"},
      {"a record type's lines are copied through", "TYPE\n  R = RECORD X: REAL;\n  N: STRING[4] END;\n",
       "TYPE\n\n  R = RECORD X: REAL; \n\n  N: STRING[4] END; \n\n"},
      {"CONT written as REAL", "VAR X, Y: CONT;\n", "VAR X, Y: REAL;\n\n \n\n"},
      {"FREQ written as REAL", "VAR H: ARRAY[1..10] OF FREQ; N: INTEGER;\n",
       "VAR H: ARRAY[1..10] OF REAL;\n\n N: INTEGER; \n\n"},
      // The delayed values follow in the var section that the variable opened.
      {"RET written as REAL with its delayed values", "VAR D: RET:3;\n",
       "VAR D: REAL;\n\n \n\n_D_DEL:array[1..2] of real; \n"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DeclRun run(c.decl, testing::kOneNode);
    // An error does not stop the case here, so the text written up to that point is still compared
    // and shown.
    EXPECT_EQ(run.Error(), "");
    EXPECT_EQ(run.DeclText(), c.text);
  }
}

TEST(TypeDeclarations, ContinuousVariables) {
  const DeclRun run("VAR X, Y: CONT;\n  D: RET:3;\n  V: ARRAY[1..3] OF CONT;\n");
  ASSERT_EQ(run.Error(), "");
  std::string records;
  // Writes each record as name[index]delay. The brackets are empty for a variable that is no
  // array, since AppendRecord fills IndexText for indexed records only.
  for (const auto& r : run.state->ContinuousList) records += r.Name + "[" + r.IndexText + "]" + std::to_string(r.DelayCount) + " ";
  // The order matters as much as the content, being that of the generated program's state vector.
  // D:RET:3 gives its own record with the count 3, followed directly by the n - 1 = 2 records of
  // _D_DEL, whose own counts stay 0.
  EXPECT_EQ(records, "X[]0 Y[]0 D[]3 _D_DEL[1]0 _D_DEL[2]0 V[1]0 V[2]0 V[3]0 ");
  // Counts records, not variables: 2 for X and Y, 3 for D with its delayed values and 3 for the
  // elements of V.
  EXPECT_EQ(run.state->ContCount, 8);
  EXPECT_EQ(run.state->FirstContName, "X");
  EXPECT_EQ(run.Entry("X")->TYP, "REAL");
  // The entry keeps the full n of RET:n, not the n - 1 used for the _D_DEL array.
  EXPECT_EQ(run.Entry("D")->DelayLength, 3);
  EXPECT_EQ(run.Entry("V")->TYPEL, "REAL");
}

struct ErrorCase {
  const char* name;
  std::string decl;
  std::string message;
  int line;
  // The column where the scanner stands when the error is raised, counted from 1, which is often
  // just past the item at fault: in "TYPE T = N;" it is 11, the semicolon after N.
  int col;
};

// Messages are matched character by character, double and trailing blanks included. For the late
// CONT list, EndContGroup first marks the group of X as declared, N: INTEGER then makes
// ContinuousRule set ContClosed, and Y: CONT is refused.
TEST(TypeDeclarations, Errors) {
  const ErrorCase cases[] = {
      {"no = after the name", "TYPE T : INTEGER;\n", "= expected", 9, 8},
      {"denoter starting with another character", "TYPE T = [1..2];\n", "( or ^  or ' expected", 9, 10},
      {"single constant as a type", "CONST N = 5;\nTYPE T = N;\n", "invalid type", 10, 11},
      {"RET without a count", "VAR D: RET:X;\n", "integer constant expected", 9, 13},
      {"simple type followed by another character", "CONST C: INTEGER , 5;\n", "incorrect  character", 9, 18},
      {"character bound of two characters", "TYPE T = 'AB'..'Z';\n", "' not followed of character", 9, 14},
      {"upper bound not a character", "TYPE T = 'A'..5;\n", "character expected.", 9, 16},
      {"undeclared bound", "TYPE T = ARRAY[LOW..5] OF REAL;\n", "incorrect subscript: LOW", 9, 19},
      {"bound with a minus sign", "VAR A: ARRAY[-1..5] OF REAL;\n", "incorrect subscript: ", 9, 14},
      {"type of another kind as a bound", "TYPE T = ARRAY[REAL] OF REAL;\n", "incorrect type", 9, 20},
      {"single full stop", "TYPE T = 1.5;\n", "incorrect subscript: 1.5", 9, 13},
      {"single full stop after an integer", "TYPE T = ARRAY[1. 5] OF REAL;\n", "error in number", 9, 18},
      {"integer range ending in a name", "TYPE T = 1..N;\n", "integer number expected", 9, 14},
      {"constant range ending in a number", "CONST N = 1;\nTYPE T = N..5;\n", "incorrect subscript 5", 10, 14},
      {"subrange followed by a word", "TYPE T = 1..5 X;\n", ", or ; or ] expected", 9, 16},
      {"array without [", "VAR A: ARRAY 1..5 OF REAL;\n", "[ expected", 9, 15},
      {"array without OF", "VAR A: ARRAY[1..5] REAL;\n", "OF expected", 9, 24},
      {"array without element type", "VAR A: ARRAY[1..5] OF ;\n", "identifier expected", 9, 23},
      {"string with another character", "VAR S: STRING(5);\n", "; or [ expected", 9, 14},
      {"string of 300", "VAR S: STRING[300];\n", "string > 255", 9, 18},
      {"string length not a number", "VAR S: STRING[N];\n", "integer number expected", 9, 16},
      {"string without ]", "VAR S: STRING[5;\n", "] expected", 9, 16},
      {"record without fields", "TYPE R = RECORD ; END;\n", "error in field name", 9, 17},
      {"record running into a class", "TYPE R = RECORD X: REAL;\nVAR Y: REAL;\n", "END expected", 10, 4},
      {"record field not closed by END", "TYPE R = RECORD X: REAL Y;\n", "END expected", 9, 26},
      {"set of a denoter", "TYPE S = SET OF [1..2];\n", "type expected", 9, 17},
      {"set without OF", "TYPE S = SET (A, B);\n", "OF expected", 9, 14},
      {"file of nothing", "TYPE F = FILE OF ;\n", "identifier expected", 9, 18},
      {"file followed by a word", "TYPE F = FILE X;\n", "type or ; expected", 9, 16},
      {"enumeration with an empty entry", "TYPE C = (A, , B);\n", "error in type", 9, 14},
      {"enumeration with two words", "TYPE C = (A B);\n", "error in type", 9, 14},
      {"pointer to nothing", "TYPE P = ^;\n", "invalid pointer type", 9, 11},
      {"pointer to a declared type", "TYPE PN = ^INTEGER;\n", "reserved word used as identifier", 9, 19},
      {"pointer to a node", "TYPE PN = ^QUEUE;\n", "node name used as identifier", 9, 17},
      {"procedure type with another character", "TYPE P = PROCEDURE X;\n", "( or ; expected", 9, 21},
      {"procedure type declared twice", "TYPE P = PROCEDURE; P = PROCEDURE;\n", "duplicated type name", 9, 35},
      {"absolute without an expression", "VAR X: INTEGER ABSOLUTE ;\n", "invalid expression after absolute", 9, 25},
      {"declaration ended by another character", "VAR X: INTEGER , Y: REAL;\n",
       "; or = expected after declaration", 9, 16},
      {"RET without colon", "VAR D: RET;\n", ": expected", 9, 11},
      {"CONT field of a record", "TYPE R = RECORD X: CONT END;\n", "invalid type", 9, 24},
      {"FREQ as a declared type", "TYPE F = FREQ;\n", "invalid type", 9, 14},
      {"CONT after another list", "VAR X: CONT; N: INTEGER; Y: CONT;\n", "continuous variables already declared", 9, 33},
            // Raised when the list is typed, after the item that follows it has been read.
      {"CONT array of two subscripts", "VAR V: ARRAY[1..2, 1..3] OF CONT;\n", "more than one subscript", 10, 5},
      {"single constant as a subscript", "CONST N = 5;\nVAR A: ARRAY[N] OF REAL;\n", ". expected", 10, 15},
      {"nesting beyond bound", "VAR A: " + [] {
         std::string t;
         for (int i = 0; i < 70; ++i) t += "ARRAY[1..2] OF\n";
         return t;
       }() + "REAL;\n",
       "invalid type", 72, 6},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DeclRun run(c.decl);
    // The exit code is the same for each case, so it is the message and position below that tell
    // one error from another.
    EXPECT_EQ(run.exitCode, kExitModelError);
    EXPECT_EQ(run.Error(), c.message);
    EXPECT_EQ(run.ErrorLine(), c.line);
    EXPECT_EQ(run.ErrorCol(), c.col);
  }
}

}  // namespace
}  // namespace talc
