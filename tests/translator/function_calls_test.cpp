// Function calls in expressions (built-in, list, user and GFUNCTION calls) and the statements
// that begin with a node name: what each writes, and every model error at its position.
#include <gtest/gtest.h>

#include "expressions/builtin_names.h"
#include "translator/expression_harness.h"

namespace talc {
namespace {

using testing::ErrorOf;
using testing::ExpressionFixture;
using testing::ReadStatement;

// Nodes as network organisation numbers them: Q single with entry list 4 and internal list 7,
// M an array of 3 with first lists 10 and 20, SRV an R node.
void DeclareModel(ExpressionFixture& f) {
  f.Declare("A", "REAL");
  f.Declare("B", "REAL");
  f.Declare("I", "INTEGER");
  f.Declare("F", "FUNP").NumParams = 2;
  f.Declare("G", "FUNP").NumParams = 1;
  // H is given no parameter count here, so a bare H in an expression is a complete call. A bare G,
  // which takes one parameter, is an error outside its own body.
  f.Declare("H", "FUNP");
  f.AddNode("Q", 'L', 4, 7);
  // A subscript is added to the first list minus one: EL_M[2] becomes index 9+2, which is list 11,
  // the second of the three entry lists that begin at 10.
  f.AddNode("M", 'L', 10, 20, 3);
  f.AddNode("SRV", 'R', 12, 13);
  // GF is entered only in this list, not declared as a symbol; the GFUNCTION error case and the
  // point table test depend on the entry.
  f.S().GFunctions.push_back({"GF", "POLYG", "REAL", "REAL", 3});
}

struct CallCase {
  const char* name;
  std::string text;    // one assignment
  std::string output;  // what the channel received
  int channel = kChModin1;
};

// The line breaks in the expected text matter. A statement that needs no change comes out whole
// after a line break, while one with generated text breaks after that text. In EXPO(UNIF(1, B))
// both levels need a stream, so the inner call becomes UNIF(1, B,1) and the outer one closes with
// its own ,1.
TEST(FunctionCall, TranslatesCalls) {
  const CallCase cases[] = {
      {"a distribution gets the stream 1", "A := UNIF(0,10);", "A := UNIF(0,10,1)\n; \n"},
      {"a distribution with its stream is copied", "A := UNIF(0,10,3);", "\nA := UNIF(0,10,3); \n"},
      {"TRIA gets the stream 1", "A := TRIA(1,2,3);", "A := TRIA(1,2,3,1)\n; \n"},
      {"TRIA with its stream is copied", "A := TRIA(1,2,3,2);", "\nA := TRIA(1,2,3,2); \n"},
      {"RANDOM takes no arguments and no stream", "A := RANDOM * 2;", "\nA := RANDOM * 2; \n"},
      {"a distribution inside a distribution", "A := EXPO(UNIF(1, B));", "A := EXPO(UNIF(1, B,1),1)\n; \n"},
      {"a function that is no distribution", "A := MAX(A, ABS(B));", "\nA := MAX(A, ABS(B)); \n"},
      {"MAXL of a single node", "A := MAXL(EL_Q);", "A := _lm^[4]\n; \n"},
      {"LL of an internal list", "A := LL(IL_Q) + 1;", "A := _l^[7]\n + 1; \n"},
      {"MEDL of a node element", "A := MEDL(EL_M[2]);", "A := _lp^[9+2]\n; \n"},
      {"MSTL of a node element given by a variable", "A := MSTL(EL_M[I]);", "A := _tpp^[9+I]\n; \n"},
      {"every list function has its array", "A := PFIRST(EL_Q)+PLAST(EL_Q)+MINL(EL_Q)+DMEDL(EL_Q)\n+ENTR(EL_Q)+TFREE(EL_Q)+DMSTL(EL_Q);",
       "A := _fl[4]+_ll[4]+_[4]+_de^[4]\n \n+_en^[4]+_tl^[4]+_dp^[4]\n; \n"},
      {"a user function call is copied", "A := F(A, G(B)) + H;", "\nA := F(A, G(B)) + H; \n"},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps output, symbols and nodes of one case out of the next.
    ExpressionFixture f(c.text, c.channel);
    DeclareModel(f);
    ReadStatement(f.S());
    EXPECT_EQ(f.Output(), c.output);
  }
}

TEST(FunctionCall, TheTableHoldsTheParameterCounts) {
  // FindBuiltinFunction counts from 1 and the table from 0, hence the - 1 at each lookup.
  EXPECT_EQ(kBuiltinFunctions[FindBuiltinFunction("RANDOM") - 1].Params, 0);
  EXPECT_EQ(kBuiltinFunctions[FindBuiltinFunction("POISSON") - 1].Params, 1);
  EXPECT_EQ(kBuiltinFunctions[FindBuiltinFunction("WEIBULL") - 1].Params, 2);
  EXPECT_EQ(kBuiltinFunctions[FindBuiltinFunction("COPY") - 1].Params, 3);
  // For a list function Params holds the marker kListFunction and not a count, since its argument
  // must be an EL_ or IL_ name.
  EXPECT_EQ(kBuiltinFunctions[FindBuiltinFunction("DMSTL") - 1].Params, kListFunction);
  // The constant is a position counted from 1, compared without the - 1. Moving WEIBULL in the
  // table, or adding a function before it, requires kLastDistribution to change too.
  EXPECT_EQ(FindBuiltinFunction("WEIBULL"), kLastDistribution);
}

// In the body of a user function its own name stands for the result; with an argument list it
// is a call, there as anywhere.
TEST(FunctionCall, InAFunctionBodyTheNameIsTheResult) {
  ExpressionFixture f("G := G * 2 + G(A);", kChModprp);
  DeclareModel(f);
  TranslatorState& s = f.S();
  // Without this flag the first G would be taken for a call and stop at the := for want of a
  // parenthesis, as the next test shows.
  s.InFunction = true;
  ReadStatement(s);
  EXPECT_EQ(f.Output(), "\nG := G * 2 + G(A); \n");
}

TEST(FunctionCall, InAProcedureBodyTheNameIsACall) {
  ExpressionFixture f("G := 1;", kChModprp);
  DeclareModel(f);
  const Report r = ErrorOf(f.S(), ReadStatement);
  EXPECT_EQ(r.message, "( missing in function");
  // Column 3 is where := begins, the place where the parenthesis was looked for.
  EXPECT_EQ(r.col, 3);
}

struct ErrorCase {
  const char* name;
  std::string text;
  std::string message;
  int line;
  int col;
  int channel = kChUnit;
};

TEST(FunctionCall, ReportsModelErrors) {
  // A rejected name or number is reported at the column after its last character: in UNIF(0,10,B)
  // the B stands at 16 and the report says 17. Streams run from 1 to 10, so 0 and 11 both fail.
  // The stream of twenty nines exceeds 64 bits and must still give the seed message.
  const ErrorCase cases[] = {
      {"a built-in call without its parenthesis", "A := UNIF;", "( missing in function", 1, 10},
      {"a list function without its parenthesis", "A := LL EL_Q;", "( missing in function", 1, 13},
      {"a list function not closed", "A := MAXL(EL_Q;", ") expected in function", 1, 15},
      {"a list function of no list", "A := MAXL(Q);", "EL_ or IL_ expected", 1, 12},
      {"a stream that is no integer", "A := UNIF(0,10,B);", "integer or ) expected", 1, 17},
      {"a stream that is a fraction", "A := UNIF(0,10,1.5);", "integer or ) expected", 1, 19},
      {"a stream above 10", "A := UNIF(0,10,11);", "invalid seed number", 1, 18},
      {"the stream 0", "A := UNIF(0,10,0);", "invalid seed number", 1, 17},
      {"a very long stream number", "A := UNIF(0,10,99999999999999999999);", "invalid seed number", 1, 36},
      {"a second stream", "A := UNIF(0,10,1,2);", "missing ) or erroneous number of parameters", 1, 18},
      {"too many arguments", "A := ABS(1,2);", "missing ) or erroneous number of parameters", 1, 12},
      {"too few arguments", "A := TRIA(1,2);", "erroneous number of parameters", 1, 15},
      {"a user call with too many arguments", "A := F(1,2,3);", ") missing or erroneous number of parameters", 1, 12},
      {"a user call without its parenthesis", "A := G;", "( missing in function", 1, 7},
      {"a GFUNCTION call", "A := GF(B);", "GFUNCTION calls not yet supported", 1, 8},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionFixture f(c.text, c.channel);
    DeclareModel(f);
    const Report r = ErrorOf(f.S(), ReadStatement);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(r.col, c.col);
  }
}

TEST(PointTable, IsAllowedOnlyInInit) {
  ExpressionFixture f("GF := 1,2 / 3,4;", kChUnit);
  DeclareModel(f);
  // TranslatePointTable is called directly here and not through ReadStatement, so the test itself
  // has to read the first item, GF.
  NextItem(f.S());
  const Report r = ErrorOf(f.S(), TranslatePointTable);
  EXPECT_EQ(r.message, "illegal use of function");
}

// The statements that begin with a node name.
struct NodeCase {
  const char* name;
  std::string text;
  std::string output;
  // In the table below the channel is what marks a statement as part of INIT: with kChModin1 the
  // free units become m_SRV and u_SRV is set to zero, elsewhere they become m_SRV-u_SRV.
  int channel = kChUnit;
  bool exper = false;
};

// The begin and end around the generated assignments keep them one Pascal statement, so they can
// stand after THEN or before ELSE. A procedure call saves _px, _n and iev, sets _n to the node's
// number and iev to the argument, and restores them afterwards. SRV is the third node added, hence
// _n:=3 even when the argument is I.
TEST(NodeStatement, TranslatesCapacityAndProcedureCall) {
  const NodeCase cases[] = {
      {"a capacity assignment", "SRV := 2;", "\nbegin m_SRV := 2; f_SRV:=m_SRV-u_SRV; end ;\n \n"},
      {"without blanks the name is not written twice", "SRV:=2;", "\nbegin m_SRV:=2; f_SRV:=m_SRV-u_SRV; end ;\n \n"},
      {"in INIT the free units start at the capacity", "SRV := A + 1;",
       "\nbegin m_SRV := A + 1; f_SRV:=m_SRV; u_SRV:=0.0; end ;\n \n", kChModin1},
      {"a node array: its storage element is written", "M[2] := 3;", "\nbegin m_M[2] := 3; f_M[2]:=m_M[2]-u_M[2]; end ;\n \n"},
      {"a capacity assignment before END", "SRV := 2 END", "\nbegin m_SRV := 2 ; f_SRV:=m_SRV-u_SRV; end \n END \n"},
      {"the name at the end of its line", "X:=1; SRV\n := 2;", "X:=1; \nbegin m_SRV\n  \n := 2; f_SRV:=m_SRV-u_SRV; end ;\n \n"},
      {"a procedure call", "SRV(3);",
       "\n begin _pxx:=_px; _nn:=_n; _n:=3;_ievv:=iev; iev:=3;\n\nSRV(3);; _px:=_pxx; _n:=_nn; iev:=_ievv end;\n\n; \n"},
      {"a procedure call before ELSE", "SRV (I) ELSE",
       "\n begin _pxx:=_px; _nn:=_n; _n:=3;_ievv:=iev; iev:=I;\n\nSRV(I);; _px:=_pxx; _n:=_nn; iev:=_ievv end;\n\n ELSE \n"},
  };
  for (const NodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionFixture f(c.text, c.channel);
    DeclareModel(f);
    TranslatorState& s = f.S();
    // The case that begins with X holds two statements. The first must be declared and read
    // beforehand, so that SRV starts in the middle of a line.
    if (c.text[0] == 'X') {
      f.Declare("X", "REAL");
      ReadStatement(s);
    }
    ReadStatement(s);
    EXPECT_EQ(f.Output(), c.output);
  }
}

TEST(NodeStatement, InExperTheCapacityIsAFactor) {
  ExpressionFixture f("SRV := 2;");
  DeclareModel(f);
  TranslatorState& s = f.S();
  s.InExper = true;
  ReadStatement(s);
  // The size is asserted first, because indexing an empty list would be undefined.
  ASSERT_EQ(s.ExperimentFactors.size(), 1u);
  EXPECT_EQ(s.ExperimentFactors[0].Name, "SRV");
  EXPECT_EQ(s.ExperimentFactors[0].Kind, 'N');
}

TEST(NodeStatement, ReportsModelErrors) {
  // After a closed call, a name that follows is reported past its end and a separator at its own
  // column: the X of SRV(3) X stands at 8 and gives 9, the second parenthesis of SRV(3) ) stands
  // at 8 and gives 8.
  const ErrorCase cases[] = {
      {"a capacity without assignment symbol", "SRV = 2;", ":= expected", 1, 5},
      {"a node array without subscript", "M := 2;", "[ missing in node", 1, 3},
      {"a capacity not ended", "SRV := 2 X", "invalid character following factor or missing separator", 1, 11},
      {"a procedure call not closed", "SRV(3;", ") expected", 1, 6},
      {"a procedure call followed by a name", "SRV(3) X", "END o ELSE expected", 1, 9},
      {"a procedure call followed by another character", "SRV(3) )", "; expected", 1, 8},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionFixture f(c.text, c.channel);
    DeclareModel(f);
    const Report r = ErrorOf(f.S(), ReadStatement);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.line, c.line);
    EXPECT_EQ(r.col, c.col);
  }
}

}  // namespace
}  // namespace talc
