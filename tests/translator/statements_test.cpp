// The statement processor: what each statement kind writes on its channel, the flags it raises
// for later passes, and every model error it reports with its position.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "translator/statement_harness.h"

namespace talc::testing {
namespace {

// One statement or short block that must translate without an error. The code goes through
// TranslateExample, so it can use the names and nodes of the example model and no others that need
// a declaration.
struct TranslationRow {
  const char* name;
  const char* code;
  int node;  // 0: INIT; else the node whose code it is
  // The whole text of the channel, compared exactly, blanks and empty lines included. In node code
  // AS[2]:=1 must carry the number +6: the statistics of AS begin at slot 5 and the second element
  // takes the next one. The same assignment to A gives different texts by place: in node code a
  // _prsta line comes before it, in INIT only the _prstp line after it.
  const char* text;
};

// Copy-through writes each source line at its end as a forced piece: an empty line first when
// the channel's pending line is empty, then the line's rest from the copy start, with the blank
// that replaced its end marker.
const std::vector<TranslationRow> kTranslations = {
    {"assignment is copied", "X:=1;", 0, "\nX:=1; \n"},
    {"subscripted assignment", "V[1]:=2;", 0, "\nV[1]:=2; \n"},
    {"two subscripts", "M[1,2]:=X;", 0, "\nM[1,2]:=X; \n"},
    {"whole array assigned at once", "V:=V;", 0, "\nV:=V; \n"},
    {"string character assigned", "S[1]:='a';", 0, "\nS[1]:='a'; \n"},
    {"element of an array of pointers", "V[1]^:=1;", 0, "\nV[1]^:=1; \n"},
    {"empty statements add nothing", "X:=1;;Y:=2;\n;", 0, "\nX:=1;;Y:=2; \n\n; \n"},
    {"IT before a semicolon", "IT:=5;", 0, "\nbegin IT:=5;_afel(_n,ino,evp,blck[_n],it+time);end;\n \n"},
    {"IT directly before END", "BEGIN IT:=5 END;", 0,
     "BEGIN \nbegin IT:=5 ;_afel(_n,ino,evp,blck[_n],it+time); end \nEND; \n"},
    {"NT schedules at its time", "NT:=TIME+2;", 0, "\nbegin NT:=TIME+2;_afel(_n,ino,evp,blck[_n],nt);end;\n \n"},
    {"STAY in an R node", "STAY:=5;", 2, "\nbegin STAY:=5;_sta:=true; end;\n \n"},
    {"USE is copied in its block", "USE:=2;", 0, "\nbegin USE:=2;end;\n \n"},
    {"TSIM is copied", "TSIM:=100;", 0, "\nTSIM:=100; \n"},
    {"statistics in INIT: no _prsta", "A:=1;B:=2;", 0, "\nbegin \nA:=1;\n_prstp(3,A);\nend;\n\nB:=2; \n"},
    {"statement before statistics keeps its semicolon", "X:=1;A:=2;", 0,
     "X:=1;\nbegin \nA:=2;\n_prstp(3,A);\nend;\n\n \n"},
    {"statistics in node code", "A:=1;", 2, "\nbegin \n_prsta(3,A); \nA:=1;\n_prstp(3,A);\nend;\n\n \n"},
    {"statistics of an array element", "AS[2]:=1;", 2,
     "\nbegin \n_prsta(+6,AS[2]); \nAS[2]:=1;\n_prstp(+6,AS[2]);\nend;\n\n \n"},
    {"statistics before ELSE", "IF C THEN A:=1 ELSE X:=2;", 2,
     "IF C THEN \nbegin \n_prsta(3,A); \nA:=1 ;\n_prstp(3,A);\n end \n\nELSE X:=2; \n"},
    {"node capacity in INIT", "SERVER := 2;", 0,
     "\nbegin m_SERVER := 2; f_SERVER:=m_SERVER; u_SERVER:=0.0; end ;\n \n"},
    {"node capacity written without blanks", "SERVER:=2;", 0,
     "\nbegin m_SERVER:=2; f_SERVER:=m_SERVER; u_SERVER:=0.0; end ;\n \n"},
    {"node capacity in node code", "SERVER:=2;", 3, "\nbegin m_SERVER:=2; f_SERVER:=m_SERVER-u_SERVER; end ;\n \n"},
    {"node procedure call", "X:=1; SERVER(1); Y:=2;", 0,
     "X:=1; \n begin _pxx:=_px; _nn:=_n; _n:=2;_ievv:=iev; iev:=1;\n\nSERVER(1);; _px:=_pxx; _n:=_nn; "
     "iev:=_ievv end;\n\n; Y:=2; \n"},
    {"user procedure", "P(X,Y);", 0, "P(X,Y);\n \n"},
    {"user procedure without parameters", "Q;", 0, "Q;\n \n"},
    {"user procedure before ELSE", "IF C THEN P(X,Y) ELSE Q;", 0, "IF C THEN P(X,Y) ELSE Q;\n \n"},
    {"function called as a statement", "IF C THEN F(X) ELSE X:=1;", 0, "IF C THEN F(X) \n ELSE X:=1; \n"},
    {"procedure variable called", "IF C THEN PV(X) ELSE X:=1;", 0, "IF C THEN PV(X)\n ELSE X:=1; \n"},
    {"standard procedure", "SEEK(FV,1);", 0, "\nSEEK(FV,1); \n"},
    {"RESET with a record size", "RESET(FV,128);", 0, "\nRESET(FV,128); \n"},
    {"standard procedure without arguments", "BEGIN CLRSCR END;", 0, "\nBEGIN CLRSCR END; \n"},
    {"EXPER and ENDEXP are not copied", "X:=0; EXPER\nX:=5;\nENDEXP;", 0, "X:=0; \n \n\nX:=5; \n\n; \n"},
    {"text before ENDEXP is kept", "EXPER\nX:=5; ENDEXP;", 0, "\n \nX:=5; \n; \n"},
    {"REPORT block", "REPORT;\nX:=1;\nENDREPORT;", 0,
     "\n \ndlgio._WinMensaje('Report'); _bf:=true;\nassign(outf,_outf); rewrite(outf);\n; \n\nX:=1; \n"
     "\ndlgio._WinMensaje('End Report');\ncloseFile(outf); VerArchivoReporte(_outf);\n; \n"},
    {"RAND once", "RAND(RV);", 0,
     "begin \n_seledistriconj(_din_RV,1,_i_RV);\nfor _i:=1 to 2 do RANDV_RV[_i]:=VAL_RV[_i,_i_RV^[_i]]; end ;\n \n"},
    {"RAND n times", "RAND(RV, 3);", 0,
     "begin \n_seledistriconj(_din_RV,3,_i_RV);\nfor _i:=1 to 2 do RANDV_RV[_i]:=VAL_RV[_i,_i_RV^[_i]]; end ;\n \n"},
    {"RAND under IF with ELSE", "IF C THEN RAND(RV) ELSE X:=1;", 0,
     "IF C THEN begin \n_seledistriconj(_din_RV,1,_i_RV);\nfor _i:=1 to 2 do RANDV_RV[_i]:=VAL_RV[_i,_i_RV^[_i]]; "
     "end \n ELSE X:=1; \n"},
    {"label of the node", "10: X:=1;", 2, "\n10: X:=1; \n"},
    // A literal with a doubled apostrophe that runs to its line end ends there; the item read
    // again after it starts at column 1 of the next line, not at a column of the line before.
    {"literal run to its line end", "S := 1 )'b''c\nX := 2;", 0, "\nS := 1 )'b''c \n\nX := 2; \n"},
};

TEST(StatementProcessor, TranslatesEachStatementKind) {
  for (const TranslationRow& row : kTranslations) {
    SCOPED_TRACE(row.name);
    // Builds a new fixture for each row, so a flag, an open bracket or channel text left by one
    // row cannot reach the next.
    const StatementResult r = TranslateExample(row.code, row.node);
    // Checked apart from the text, so that a row that stops on a model error shows its message and
    // not just a shorter text.
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.text, row.text);
  }
}

// One block that must stop with a model error. Line and column are those of the scanner when the
// error is raised, which is often just past the last item read: in "X 5;" the 5 is in column 3 and
// the error is at 4. In "CLRSCR)" it is at 7, the column of the parenthesis itself, which has not
// been passed.
struct ErrorRow {
  const char* name;
  const char* code;
  int node;
  // Compared character by character, so spelling and blanks count: one message ends in a blank and
  // another has two blanks between its words.
  const char* message;
  int line;
  int col;
};

const std::vector<ErrorRow> kErrors = {
    {"no assignment symbol", "X 5;", 0, ":= expected", 1, 4},
    {"ELSE begins no statement", "ELSE X:=1;", 0, "illegal begining of statement", 1, 5},
    {"THEN begins no statement", "THEN X:=1;", 0, "illegal begining of statement", 1, 5},
    {"label outside node code", "10: X:=1;", 0, "illegal character", 1, 3},
    {"label of another node", "10: X:=1;", 3, "illegal character", 1, 3},
    {"field name missing", "V[1]^.:=1;", 0, "field name expected ", 1, 7},
    {"procedure without its parenthesis", "P X;", 0, "( expected", 1, 4},
    {"procedure with one argument too many", "P(X,Y,K);", 0, ") missing or incorrect parameter number", 1, 7},
    {"standard procedure without parenthesis", "CLOSE FV;", 0, "( expected", 1, 9},
    {"standard procedure with one argument too many", "CLOSE(FV,1);", 0,
     ") missing or number of parameters incorrect", 1, 10},
    {"standard procedure followed by a name", "CLRSCR X", 0, "END o ELSE expected", 1, 9},
    {"standard procedure followed by a character", "CLRSCR)", 0, "; expected", 1, 7},
    {"IT not ended", "IT:=5)", 0, "; or END or ELSE expected", 1, 7},
    {"STAY in INIT", "STAY:=5;", 0, "STAY in not R type node", 1, 9},
    {"STAY in a G node", "STAY:=5;", 3, "STAY in not R type node", 1, 9},
    {"STAY in an R node without successor", "STAY:=5;", 5, "STAY in node without succesor", 1, 9},
    {"EXPER in node code", "EXPER", 2, "no EXPER in INIT", 1, 6},
    {"statement word in EXPER", "EXPER\nBEGIN X:=1 END;", 0, "not allowed statement in EXPER", 2, 6},
    {"write statement in EXPER", "EXPER\nWRITELN(X);", 0, "not allowed statement in EXPER", 2, 8},
    {"instruction in EXPER", "EXPER\nSENDTO(X);", 0, "illegal procedure in EXPER", 2, 7},
    {"EXPER array element without subscript", "EXPER\nV:=1;", 0, "[ expected", 2, 2},
    {"EXPER array element not closed", "EXPER\nV[3:=1;", 0, "] expected", 2, 4},
    {"EXPER value not a number", "EXPER\nX:=Y;", 0, "number expected", 2, 5},
    {"ENDEXP alone", "ENDEXP;", 0, "ENDEXP without EXPER", 1, 7},
    {"ENDREPORT without its semicolon", "ENDREPORT X", 0, "; expected", 1, 12},
    {"RAND without parenthesis", "RAND RV;", 0, "( expected", 1, 8},
    {"RAND of an undeclared name", "RAND(ZZ);", 0, "unknown  identifier ZZ", 1, 8},
    {"RAND count not an integer", "RAND(RV,X);", 0, "integer expected", 1, 10},
    {"RAND count not after a comma", "RAND(RV;", 0, ", expected", 1, 8},
    {"RAND not closed", "RAND(RV,2;", 0, ") expected", 1, 10},
    {"derivative outside a C node", "X' := 1;", 2, "derivatives only in C node", 1, 2},
    {"derivative in a C node, not translated yet", "X' := 1;", 6, "derivative equation not yet supported", 1, 2},
    {"instruction not yet translated", "SENDTO(X);", 2, "instruction SENDTO not yet supported", 1, 7},
};

TEST(StatementProcessor, ReportsEachErrorAtItsPosition) {
  for (const ErrorRow& row : kErrors) {
    SCOPED_TRACE(row.name);
    // The text written before the error is not compared; only the message and its position are
    // fixed by these rows.
    const StatementResult r = TranslateExample(row.code, row.node);
    EXPECT_EQ(r.error, row.message);
    EXPECT_EQ(r.line, row.line);
    EXPECT_EQ(r.col, row.col);
  }
}

// A block that reaches the end of its section with a bracket still open. It leaves two traces: a
// line on standard output that tells where the block is, and the model error.
struct BlockEndRow {
  const char* name;
  const char* code;
  int node;
  const char* out;
  const char* message;
};

// Where two kinds of bracket are open, the rows fix which one is reported: BEGIN before CASE, and
// CASE before REPEAT, even though the inner one was opened last. In INIT the output line names the
// procedure, in node code it names the node whose code was being read.
const std::vector<BlockEndRow> kBlockEnds = {
    {"BEGIN open in INIT", "BEGIN X:=1;", 0, "En procedimiento INIT", "BEGIN END do not match in INIT or previous node"},
    {"BEGIN reported before CASE", "BEGIN CASE K OF 1:", 0, "En procedimiento INIT",
     "BEGIN END do not match in INIT or previous node"},
    {"CASE open", "CASE K OF 1: REPEAT X:=1;", 0, "En procedimiento INIT",
     "CASE END do not match in INIT or previous node"},
    {"REPEAT open", "REPEAT X:=1;", 0, "En procedimiento INIT", "REPEAT UNTIL do not match in INIT or previous node"},
    {"node code names the node left open", "BEGIN X:=1;", 3, "Ver nodo GATE",
     "BEGIN END do not match in INIT or previous node"},
    {"the first node too", "BEGIN X:=1;", 1, "Ver nodo ARRIVE", "BEGIN END do not match in INIT or previous node"},
};

TEST(StatementProcessor, BlockEndsWithEveryBracketClosed) {
  for (const BlockEndRow& row : kBlockEnds) {
    SCOPED_TRACE(row.name);
    const StatementResult r = TranslateExample(row.code, row.node);
    // The whole vector is compared, so a second line of output would fail the test too.
    EXPECT_EQ(r.out, std::vector<std::string>{row.out});
    EXPECT_EQ(r.error, row.message);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.col, 5);
  }
}

// Fixes where one call of PRINS leaves the scanner, which its callers depend on. A semicolon is
// consumed: in "X:=1; Y:=2;" it is in column 5 and Col becomes 6. A word that closes an enclosing
// statement is read but left in ItemText for the caller: END fills columns 6 to 8 and Col is 9. A
// label counts as a call of its own and ends after its colon, before the statement it marks.
TEST(StatementProcessor, PrinsStopsAfterOneStatement) {
  struct Row {
    const char* name;
    const char* code;
    const char* item;  // ItemText after PRINS
    int col;           // Col after PRINS
  };
  const std::vector<Row> rows = {
      {"past the semicolon", "X:=1; Y:=2;", "", 6},
      {"at END, not consumed", "X:=1 END;", "END", 9},
      {"at ELSE", "X:=1 ELSE", "ELSE", 10},
      {"at UNTIL", "X:=1 UNTIL", "UNTIL", 11},
      {"a label alone", "10: X:=1;", "", 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StatementFixture f(row.code);
    DeclareExampleModel(f);
    // Node 2 is SERVER, the node that has label 10; in INIT or in node 3 the last row would end in
    // an error.
    f.InNode(2);
    // Block would not do here: it goes on to the next item after each call and changes ItemText
    // and Col.
    const StatementResult r = f.Once();
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(f.state().ItemText, row.item);
    EXPECT_EQ(f.state().Col, row.col);
  }
}

TEST(StatementProcessor, StayAfterPreemptionWithRemainingTime) {
  StatementFixture f("STAY:=5;");
  DeclareExampleModel(f);
  f.InNode(2);
  // Must be set before the block is translated. The text then has one more line than the STAY row
  // of kTranslations, the one that takes rema when it is not zero.
  f.state().RemainingTimeSet = true;
  EXPECT_EQ(f.Block().text, "\nbegin STAY:=5;_sta:=true; \nif rema<>0 then stay:=rema;end;\n \n");
}

// The flags are read from the state after the block, since they do not show in the channel's text.
// No ENDREPORT follows, so ReportOpen is seen while the report is still open. ExperimentsPresent
// has to stay false, as the block has no EXPER.
TEST(StatementProcessor, RaisesTheFlagsOfLaterPasses) {
  StatementFixture f("TSIM:=100;\nUSE:=1;\nREPORT;");
  DeclareExampleModel(f);
  f.Block();
  EXPECT_TRUE(f.state().TsimAssigned);
  EXPECT_TRUE(f.state().UseAssigned);
  EXPECT_TRUE(f.state().ReportOpen);
  EXPECT_FALSE(f.state().ExperimentsPresent);
}

// A factor is noted for each assignment between EXPER and ENDEXP, in source order. A variable and
// an array element get kind V, the element with its subscript in the name, and a node's capacity
// gets kind N. Y:=1 comes after ENDEXP and must not be added. InExper is down again by then, while
// ExperimentsPresent stays up.
TEST(StatementProcessor, ExperCollectsItsFactorsInOrder) {
  StatementFixture f("EXPER\nX:=5;\nV[3]:=2.5;\nSERVER:=2;\nENDEXP;\nY:=1;");
  DeclareExampleModel(f);
  const StatementResult r = f.Block();
  // Stops the test here on a model error, because the list of factors would then be incomplete.
  ASSERT_EQ(r.error, "");
  const TranslatorState& s = f.state();
  EXPECT_TRUE(s.ExperimentsPresent);
  EXPECT_FALSE(s.InExper);
  std::vector<std::string> factors;
  for (const ExperimentFactor& e : s.ExperimentFactors) factors.push_back(e.Name + " " + e.Kind);
  EXPECT_EQ(factors, (std::vector<std::string>{"X V", "V[3] V", "SERVER N"}));
}

// Each standard procedure takes the arguments of its table row; one more is an error, except the
// record size of RESET and REWRITE. LENGTH and FILESIZE are read as functions before they are
// looked for as procedures.
TEST(StatementProcessor, StandardProceduresTakeTheirArgumentCounts) {
  // The number is the count of arguments that the procedure must accept. A procedure new to the
  // translator needs its row here to be covered.
  const std::vector<std::pair<std::string, int>> table = {
      {"APPEND", 1}, {"ASSIGN", 2}, {"CLOSE", 1}, {"DELAY", 1}, {"FILEPOS", 1}, {"OPEN", 1}, {"RESET", 1},
      {"REWRITE", 1}, {"SEEK", 2}, {"GOTOXY", 2}, {"GETTIME", 4}, {"GETDATE", 4}, {"SOUND", 1}, {"NEW", 1},
      {"DISPOSE", 1}, {"BLOCKWRITE", 3}, {"BLOCKREAD", 3}, {"RELEASE", 1}, {"CLRSCR", 0}, {"STR", 2},
      {"VAL", 3}, {"TRUNCATE", 1}, {"CLOSEGRAPH", 0}, {"OUTTEXTXY", 3}, {"UPCASE", 1}};
  // Writes a call with the given number of arguments: SEEK with 2 gives "SEEK(X,X);", CLRSCR with
  // 0 gives "CLRSCR;" without parentheses.
  const auto call = [](const std::string& name, int args) {
    std::string text = name;
    for (int i = 0; i < args; ++i) text += (i == 0 ? "(X" : ",X");
    return text + (args > 0 ? ");" : ";");
  };
  for (const auto& [name, args] : table) {
    SCOPED_TRACE(name);
    // X is an INTEGER and stands for files and strings as well, so these calls pass only because
    // the translator counts the arguments and does not check their types.
    EXPECT_EQ(TranslateExample(call(name, args)).error, "");
    const bool recordSize = name == "RESET" || name == "REWRITE";
    // For CLRSCR one argument too many gives "CLRSCR(X);". It takes no list at all, so the
    // complaint is about the missing semicolon and not about the number of parameters.
    const std::string extra = TranslateExample(call(name, args + 1)).error;
    if (recordSize)
      EXPECT_EQ(extra, "");
    else if (args == 0)
      EXPECT_EQ(extra, "; expected");
    else
      EXPECT_EQ(extra, ") missing or number of parameters incorrect");
  }
}

// A model that nests statements deeper than anyone writes is refused, not left to run out of stack.
TEST(StatementProcessor, RefusesNestingBeyondItsLimit) {
  // None of the 5000 BEGINs is closed, so the nesting error has to come before DECL is reached, or
  // the message would be the one for an unmatched BEGIN. The exact limit is not fixed here, only
  // that it lies below this depth.
  std::string code;
  for (int i = 0; i < 5000; ++i) code += "BEGIN\n";
  const StatementResult r = TranslateExample(code);
  EXPECT_EQ(r.error, "statements nested too deeply");
}

}  // namespace
}  // namespace talc::testing
