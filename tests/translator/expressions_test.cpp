// The expression translator: classification, the expression reader and where it leaves the
// scanner, subscripts, variables with statistics, database fields, the right-hand side and the
// end of statements, and every model error of the reader at its position.
#include <gtest/gtest.h>

#include "translator/expression_harness.h"

namespace talc {
namespace {

using testing::ErrorOf;
using testing::ExpressionFixture;
using testing::ReadStatement;

// The symbols and nodes the tables below use.
void DeclareModel(ExpressionFixture& f) {
  // A to D are plain operands, K serves as an integer index, and S is a string that can also be
  // subscripted, as in S[K]. Changing a type here can change the expected class text or error of
  // rows in several tables.
  f.Declare("A", "REAL");
  f.Declare("B", "REAL");
  f.Declare("C", "REAL");
  f.Declare("D", "REAL");
  f.Declare("K", "INTEGER");
  f.Declare("S", "STRING");
  // V takes one subscript and W two, so that the tables can use both V[K + 1] and W[1, K].
  f.Declare("V", "ARRAY").Dimensions = 1;
  f.Declare("W", "ARRAY").Dimensions = 2;
  f.Declare("PMAX", "REAL");
  // P is called with its one argument, as in P(A), while G0 keeps the default parameter count and
  // stands alone, as in G0 + 1.
  f.Declare("P", "FUNP").NumParams = 1;
  f.Declare("G0", "FUNP");
  f.Declare("WINDOWWIDTH", "INTEGER");
  // PR: a pointer to a record with the one field X.
  TranslatorState& s = f.S();
  // Declare enters names under SymbolRoot, so the root is set aside and emptied to collect X on
  // its own; the result becomes the field list of PR. The root must be restored before PR is
  // declared, or PR would join X and the names above would be out of reach. X is no plain name of
  // the model until DeclareStatistics adds another X.
  SymbolEntry* const root = s.SymbolRoot;
  s.SymbolRoot = nullptr;
  f.Declare("X", "REAL");
  SymbolEntry* const fields = s.SymbolRoot;
  s.SymbolRoot = root;
  f.Declare("PR", "PREC", "POINTER").Fields = fields;
  f.AddNode("SRV", 'R', 4, 5);
  // HIST and GF go into the state's own lists and are not declared as symbols. A declared name is
  // classed as a symbol, as TSIM is once it has been entered, and the rows for tables would then
  // fail.
  f.S().FreqTables.push_back({"A", "HIST"});
  f.S().GFunctions.push_back({"GF", "POLYG", "REAL", "REAL"});
}

// One row of the classification table: text is what the scanner reads, itemClass and classText are
// what ClassifyItem must leave in the state, and channel is handed to the fixture.
struct ClassCase {
  const char* name;
  std::string text;
  int itemClass;
  std::string classText;
  int channel = kChModin1;
};

// The order of the checks is part of what is tested. LENGTH is both a built-in function and a
// target-language procedure, and its row expects the built-in class. The row with a lower-case a
// shows that names are matched without regard to case.
TEST(ClassifyItem, GivesTheFirstClassThatFits) {
  const ClassCase cases[] = {
      {"a delimiter", ";", kClassDelimiter, "CAR."},
      {"a declared name has its type", "a", kClassSymbol, "REAL"},
      {"END is an operator word", "END", kClassOperatorWord, "SEP"},
      {"an operator word", "DIV", kClassOperatorWord, "SEP"},
      {"a node", "SRV", kClassNode, "NODO"},
      {"a GFUNCTION in INIT starts its table", "GF", kClassPointTable, "FUNV"},
      {"a table", "HIST", kClassTable, "TABLA"},
      {"TSIM", "TSIM", kClassTsim, "REAL"},
      {"a statement word", "REPEAT", kClassStatementWord, "INS.ESTR."},
      {"UNTIL is a statement word", "UNTIL", kClassStatementWord, "INS.ESTR."},
      {"a number", "3.5", kClassNumber, "NUMERO"},
      {"a logical constant", "FALSE", kClassLogical, "CONST.LOG"},
      {"IT", "IT", kClassItNt, "IT"},
      {"NT", "NT", kClassItNt, "NT"},
      {"an instruction", "SENDTO", kClassInstruction, "PROCG"},
      {"a built-in function", "RANDOM", kClassBuiltin, "FUNPG"},
      {"a read or write procedure", "WRITELN", kClassReadWrite, "PRWR"},
      {"EXPER", "EXPER", kClassExper, "EXP."},
      {"ENDEXP", "ENDEXP", kClassEndExp, "ENDEXP."},
      {"a target-language procedure", "RESET", kClassTargetProc, "PROPA"},
      {"a built-in function before a procedure of the same name", "LENGTH(S)", kClassBuiltin, "FUNPG"},
      {"RAND keeps the class text", "RAND", kClassRand, "before"},
      {"REPORT", "REPORT", kClassReport, "REPORT"},
      {"ENDREPORT", "ENDREPORT", kClassEndReport, "ENDREPORT"},
  };
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh fixture for each row keeps the effects of one row out of the next: classifying TSIM,
    // for instance, enters it as a symbol.
    ExpressionFixture f(c.text, c.channel);
    DeclareModel(f);
    TranslatorState& s = f.S();
    // The preset text makes an untouched ClassText visible. The RAND row expects it to be still
    // there; the other rows expect it to be overwritten.
    s.ClassText.assign("before");
    NextItem(s);
    ClassifyItem(s);
    EXPECT_EQ(s.ItemClass, c.itemClass);
    EXPECT_EQ(s.ClassText, c.classText);
  }
}

TEST(ClassifyItem, EntersTsimOnceAsAGlobalReal) {
  ExpressionFixture f("TSIM TSIM");
  TranslatorState& s = f.S();
  // With a procedure as the current scope, an entry made in the wrong scope would show P. TSIM
  // must go into MAIN, and ScopeName must still read P after the call.
  s.ScopeName = "P";
  NextItem(s);
  ClassifyItem(s);
  EXPECT_EQ(s.ItemClass, kClassTsim);
  EXPECT_EQ(s.AssignedName, "TSIM");
  EXPECT_EQ(s.ScopeName, "P");
  NextItem(s);
  ClassifyItem(s);  // now a declared name, seen from the procedure
  EXPECT_EQ(s.ItemClass, kClassSymbol);
  EXPECT_EQ(s.ClassText, "REAL");
  EXPECT_EQ(s.FoundEntry->Scope, "MAIN");
}

// Classifying a delayed name leaves its length and name in DelayLength and DelayName, apart from
// the results of the lookup itself, which a later item can replace.
TEST(ClassifyItem, RemembersTheDelayLength) {
  ExpressionFixture f("X");
  f.Declare("X", "CONT").DelayLength = 3;
  TranslatorState& s = f.S();
  NextItem(s);
  ClassifyItem(s);
  EXPECT_EQ(s.DelayLength, 3);
  EXPECT_EQ(s.DelayName, "X");
}


// A number is a declared name when a declaration stored it as one (the enumeration constants of
// (1, 2) are); otherwise it leaves the results of a missed lookup, also after a name was found.
TEST(ClassifyItem, TakesANumberForANameOnlyWhenItWasDeclared) {
  // The row with 70 guards against a prefix match: 7 must not be found just because a declared
  // name begins with that digit.
  const struct {
    const char* name;
    const char* declared;  // a name declared besides A, or none
    int itemClass;
    const char* foundType;
  } cases[] = {
      {"no name begins with a digit", nullptr, kClassNumber, " "},
      {"the number is declared", "7", kClassSymbol, "INTEGER"},
      {"another name begins with a digit", "70", kClassNumber, " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionFixture f("A 7");
    f.Declare("A", "REAL");
    if (c.declared != nullptr) f.Declare(c.declared, "INTEGER");
    TranslatorState& s = f.S();
    NextItem(s);
    ClassifyItem(s);
    // A is looked up first so that SymbolFound is true and FoundType is REAL when the number
    // arrives. A number that is no declared name must then reset them to false and a single blank;
    // skipping the lookup without clearing them would leave A's results behind.
    ASSERT_TRUE(s.SymbolFound);
    NextItem(s);
    ClassifyItem(s);
    EXPECT_EQ(s.ItemClass, c.itemClass);
    EXPECT_EQ(s.SymbolFound, c.itemClass == kClassSymbol);
    EXPECT_EQ(s.FoundType, c.foundType);
  }
}
// Where the reader leaves the scanner: the delimiter that ended the expression with Col past it,
// or the word that ended it with Col just past the word.
struct EndCase {
  // Columns count from 1. In A+B*C-D; the semicolon is at column 8, so Col is 9. In A > 5 THEN X
  // the word fills columns 7 to 10, so Col is 11. CurCh is expected to be a semicolon there
  // although the text has none: it stands for the end when a word ended the expression.
  const char* name;
  std::string text;
  char curCh;
  int col;
  // Left empty when a delimiter ends the expression; the test then does not look at ItemText.
  std::string item = "";
  bool listContext = false;
};

// In A END; the expected column 6 is that of the semicolon itself, which is therefore still
// unread. For an expression over two lines the column belongs to the line reached: the semicolon
// after B is at 4 there, so Col is 5. The rows with MAX check that an inner call or subscript
// leaves the following comma to the outer list.
TEST(TranslateExpression, StopsAfterWhatEndedIt) {
  const EndCase cases[] = {
      {"four factors and three operators", "A+B*C-D;", ';', 9},
      {"less or equal", "A<=B;", ';', 6},
      {"not equal", "A<>B;", ';', 6},
      {"greater or equal", "A>=B;", ';', 6},
      {"a relational operator takes the rest", "A = B + C) X", ')', 11},
      {"operator words", "A OR B AND NOT C DIV K MOD 2;", ';', 30},
      {"THEN ends it", "A > 5 THEN X", ';', 11, "THEN"},
      {"END directly before the semicolon", "A END;", ';', 6, "END"},
      {"UNTIL ends it", "K + 1 UNTIL K > 5;", ';', 12, "UNTIL"},
      {"OF at the end of a line", "K OF\n1: A := 2;", ';', 5, "OF"},
      {"a comma ends it inside an argument list", "A, B", ',', 3, "", true},
      {"a subscript", "V[K + 1] * 2;", ';', 14},
      {"two subscripts and a field", "W[1, K].F + 1;", ';', 15},
      {"a string variable indexed", "S[K] = 'x';", ';', 12},
      {"a string variable before the word that ends it", "S THEN", ';', 7, "THEN"},
      {"fields and subscripts after a subscript", "V[1].F.G[K] + 1;", ';', 17},
      {"NOT before a factor", "NOT A;", ';', 7},
      {"NOT before a parenthesis", "NOT (A OR B) AND C;", ';', 20},
      {"signs", "-A * -(B) + +V[2];", ';', 19},
      {"a string literal", "'it''s' + S;", ';', 13},
      {"a set with a range", "K IN [1, 3..5];", ';', 16},
      {"an empty set", "K IN [];", ';', 9},
      {"a parameterless user function", "G0 + 1;", ';', 8},
      {"a user function call", "P(A) * 2;", ';', 10},
      {"a user call inside a call keeps the comma", "MAX(P(A), 1);", ';', 14},
      {"a subscript inside a call keeps the comma", "MAX(V[1], 1);", ';', 14},
      {"an expression over two lines", "A +\n  B;", ';', 5},
      {"a field of a pointed record", "PR^.X + 1;", ';', 11},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionFixture f(c.text);
    DeclareModel(f);
    TranslatorState& s = f.S();
    // ListContext tells the reader that a comma may end the expression. Without it the same A, B
    // is a model error, as ReportsModelErrors expects.
    s.ListContext = c.listContext;
    TranslateExpression(s);
    EXPECT_EQ(s.CurCh, c.curCh);
    EXPECT_EQ(s.Col, c.col);
    if (!c.item.empty()) {
      EXPECT_EQ(s.ItemText, c.item);
    }
    // Calls and subscripts inside the expression have lists of their own. The caller's flag must
    // come back unchanged, or the next comma would be judged by the wrong rule.
    EXPECT_EQ(s.ListContext, c.listContext);
  }
}

// SectionEnd is the starting line, so the reader has to return before it takes an item. No name is
// declared here, so reading even A would raise the error for an unknown identifier.
TEST(TranslateExpression, ReadsNothingOnTheSectionEndLine) {
  ExpressionFixture f("A B C");
  TranslatorState& s = f.S();
  s.SectionEnd = 1;
  TranslateExpression(s);
  EXPECT_EQ(s.Col, 1);
  EXPECT_EQ(s.LineNo, 1);
}

TEST(TranslateExpression, StopsWhenTheSectionEndsInside) {
  ExpressionFixture f("A +\nB;");
  f.Declare("A", "REAL");
  TranslatorState& s = f.S();
  s.SectionEnd = 2;
  TranslateExpression(s);
  EXPECT_EQ(s.LineNo, 2);
}

// The text copied through: an operator word or an ending word at the end of a line is not
// stepped past, so the line end is copied as a blank and never as the end marker.
struct CopyCase {
  const char* name;
  std::string text;
  std::string output;
};

TEST(TranslateExpression, CopiesTheExpressionThrough) {
  const CopyCase cases[] = {
      {"an operator word at the end of a line", "A OR\nB;", "\nA OR \n\nB; \n"},
      {"an ending word at the end of a line", "A THEN\n", "\nA THEN \n"},
      {"a string literal", "'abc' + S;", "\n'abc' + S; \n"},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionFixture f(c.text);
    DeclareModel(f);
    TranslatorState& s = f.S();
    TranslateExpression(s);
    EXPECT_EQ(f.Output(), c.output);
  }
}

// X owns statistics slot 3. The four elements of Y begin at slot 5, so Y[2] has slot 5 + 2 - 1 =
// 6. R has a delay length of 3, for which the expected copy loop fills two stages. This X is
// separate from the field X of PR.
void DeclareStatistics(ExpressionFixture& f) {
  SymbolEntry& x = f.Declare("X", "REAL");
  x.IsStatistic = true;
  x.FirstNumber = 3;
  SymbolEntry& y = f.Declare("Y", "ARRAY");
  y.IsStatistic = true;
  y.Dimensions = 1;
  y.ElementCount = 4;
  y.FirstNumber = 5;
  f.Declare("R", "CONT").DelayLength = 3;
  // The first two names are one field in both spellings, and each must come out as STOCK.QTY^.
  // MY_QTY has an underscore inside the field name, so a split at the underscore must not be
  // applied to the spelling with a full stop.
  f.Declare("QTY_STOCK", "ARRAY").IsDbField = true;
  f.Declare("STOCK.QTY", "ARRAY").IsDbField = true;
  f.Declare("STOCK.MY_QTY", "ARRAY").IsDbField = true;
}

// For a name, col is the column just past it: FOO in A + FOO; ends at column 7 and is reported at
// 8. A delimiter found where an operand was needed is reported at its own column, as the semicolon
// of A + ; is at 5.
struct ErrorCase {
  const char* name;
  std::string text;
  std::string message;
  int line;
  int col;
};

// Runs body on each row in a fresh state and compares the report that ErrorOf returns. The pointer
// range lets tables of different lengths share this function. A body can do its own setup before
// the call under test, such as setting InExper or taking a first item.
void ExpectErrors(const ErrorCase* begin, const ErrorCase* end, const std::function<void(TranslatorState&)>& body,
                  int channel = kChModin1) {
  for (const ErrorCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    ExpressionFixture f(c->text, channel);
    DeclareModel(f);
    DeclareStatistics(f);
    f.Declare("QTY", "ARRAY").IsDbField = true;
    const Report r = ErrorOf(f.S(), body);
    EXPECT_EQ(r.message, c->message);
    EXPECT_EQ(r.line, c->line);
    EXPECT_EQ(r.col, c->col);
  }
}

TEST(TranslateExpression, ReportsModelErrors) {
  // The last row pins the nesting limit. Seven lines of 70 parentheses and ten on the eighth make
  // 500 read when the error is raised, at column 11, just past the tenth. A changed limit moves
  // this position.
  const ErrorCase cases[] = {
      {"an undeclared name", "A + FOO;", "unknown  identifier FOO", 1, 8},
      {"a database field without table", "QTY + 1;", "invalid dbase variable", 1, 4},
      {"a word that is no operand", "A + SENDTO;", "variable, function or constant expected", 1, 11},
      {"an unclosed parenthesis", "(A + B;", ") expected", 1, 8},
      {"a missing operand", "A + ;", "illegal term", 1, 5},
      {"two operands in a row", "A B;", "invalid character following factor or missing separator", 1, 4},
      {"a comma outside a list", "A, B;", "illegal  ,  after expression", 1, 3},
      {"a character that ends no expression", "A # B;", "in expression", 1, 4},
      {"an unclosed subscript", "V[1;", "] or , expected", 1, 5},
      {"a word that ends the expression inside a subscript", "V[1 THEN", "] or , expected", 1, 9},
      {"a full stop after a plain name", "A.B;", "in expression", 1, 3},
      {"a field the pointed record does not have", "PR^.Z + 1;", "invalid field name", 1, 6},
      {"nesting without end", std::string(70, '(') + "\n" + std::string(70, '(') + "\n" + std::string(70, '(') + "\n" +
                                   std::string(70, '(') + "\n" + std::string(70, '(') + "\n" + std::string(70, '(') + "\n" +
                                   std::string(70, '(') + "\n" + std::string(70, '('),
       "in expression", 8, 11},
  };
  ExpectErrors(std::begin(cases), std::end(cases), [](TranslatorState& s) { TranslateExpression(s); });
}

// The error is expected at column 1, so the delimiter has not been stepped past between the two
// calls. Reporting the second meeting ends a caller's loop that would otherwise stay on the same
// character for ever.
TEST(ClassifyItem, ReportsTheSameDelimiterMetTwice) {
  ExpressionFixture f(")");
  TranslatorState& s = f.S();
  NextItem(s);
  ClassifyItem(s);
  NextItem(s);
  const Report r = ErrorOf(s, [](TranslatorState& st) { ClassifyItem(st); });
  EXPECT_EQ(r.message, "illegal character");
  EXPECT_EQ(r.col, 1);
}

TEST(ReadSubscripts, NeedsTheOpeningBracket) {
  const ErrorCase cases[] = {
      {"an item before the bracket", "V[1]", "[ expected", 1, 3},
  };
  ExpectErrors(std::begin(cases), std::end(cases), [](TranslatorState& s) {
    NextItem(s);
    ReadSubscripts(s);
  });
}

// Whole statements: the output channel after the statement and the rest of its line.
struct StatementCase {
  const char* name;
  std::string text;
  std::string output;
  // The number of ReadStatement calls made on the text, each going on where the one before
  // stopped.
  int statements = 1;
};


// An assignment to a variable with statistics becomes a block, with _prsta before it and _prstp
// after it. Before END the source has no semicolon, so one is written ahead of _prstp or the delay
// loop, and none follows the block or loop. The slot of Y[2] is worked out as +6, while that of
// Y[K] stays the text K+4.
TEST(Assignment, TranslatesStatementsThatNeedGeneratedText) {
  const StatementCase cases[] = {
      {"a plain assignment is copied", "A := B * 2;", "\nA := B * 2; \n"},
      {"a variable with statistics", "X := A + 1;", "\nbegin \n_prsta(3,X); \nX:= A + 1;\n_prstp(3,X);\nend;\n\n \n"},
      {"an array element with statistics gets the slot of its element", "Y[2] := 1;",
       "\nbegin \n_prsta(+6,Y[2]); \nY[2]:= 1;\n_prstp(+6,Y[2]);\nend;\n\n \n"},
      {"an element given by a name", "Y[K] := 1;", "\nbegin \n_prsta(K+4,Y[K]); \nY[K]:= 1;\n_prstp(K+4,Y[K]);\nend;\n\n \n"},
      {"the statement after a variable with statistics keeps its first letter", "X:=1;A:=2;",
       "\nbegin \n_prsta(3,X); \nX:=1;\n_prstp(3,X);\nend;\n\nA:=2; \n", 2},
      {"the semicolon before a variable with statistics stays", "A:=1;X:=2;",
       "A:=1;\nbegin \n_prsta(3,X); \nX:=2;\n_prstp(3,X);\nend;\n\n \n", 2},
      {"a variable with statistics before END", "X := 1 END",
       "\nbegin \n_prsta(3,X); \nX:= 1 ;\n_prstp(3,X);\n end \n\nEND \n"},
      {"a delayed variable is copied into its stages", "R := A;",
       "R := A;\nfor _i:=1 to 2 do _R_DEL[_i]:=R;\n\n \n"},
      {"a delayed variable before END", "R := A END",
       "R := A \n;for _i:=1 to 2 do _R_DEL[_i]:=R\n\nEND \n"},
      {"a database field written as field and table", "A := QTY_STOCK[K] + 1;", "A := STOCK.QTY^\n\n[K] + 1; \n"},
      {"a database field written as table and field", "A := STOCK.QTY[K];", "A := STOCK.QTY^\n\n[K]; \n"},
      {"a database field whose name holds an underscore", "A := STOCK.MY_QTY[1];", "A := STOCK.MY_QTY^\n\n[1]; \n"},
      {"NOT before a factor is copied", "A := NOT B;", "\nA := NOT B; \n"},
  };
  for (const StatementCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionFixture f(c.text);
    DeclareModel(f);
    DeclareStatistics(f);
    TranslatorState& s = f.S();
    // The fixture starts in INIT, where _prsta is left out; these rows need the form with both
    // calls.
    s.InInit = false;
    for (int k = 0; k < c.statements; ++k) ReadStatement(s);
    EXPECT_EQ(f.Output(), c.output);
  }
}

// The block and the closing _prstp are still written in INIT; the opening call alone is missing.
TEST(Assignment, InInitTheStatisticsStartIsNotWritten) {
  ExpressionFixture f("X := 1;");
  DeclareStatistics(f);
  ReadStatement(f.S());
  EXPECT_EQ(f.Output(), "\nbegin \nX:= 1;\n_prstp(3,X);\nend;\n\n \n");
}

// WINDOWWIDTH is declared like other integers, and assigning it must set its own mark and leave
// the one for the height alone.
TEST(Assignment, SetsTheWindowSizeMarks) {
  ExpressionFixture f("WINDOWWIDTH := 640;");
  DeclareModel(f);
  ReadStatement(f.S());
  EXPECT_TRUE(f.S().WindowWidthSet);
  EXPECT_FALSE(f.S().WindowHeightSet);
}

TEST(Assignment, InExperAddsTheFactor) {
  ExpressionFixture f("A := 5 ; K := 2;");
  DeclareModel(f);
  TranslatorState& s = f.S();
  // Under InExper an assignment also records its variable as a factor. The flag stays set for both
  // statements, so A and K must be appended in the order of the source.
  s.InExper = true;
  ReadStatement(s);
  ReadStatement(s);
  ASSERT_EQ(s.ExperimentFactors.size(), 2u);
  EXPECT_EQ(s.ExperimentFactors[0].Name, "A");
  EXPECT_EQ(s.ExperimentFactors[0].Kind, 'V');
  EXPECT_EQ(s.ExperimentFactors[1].Name, "K");
}

// The slot of an element is built from the index as one item, a number or a name. An expression
// such as K+1 is therefore refused, at the plus sign in column 4, and an empty index at the
// closing bracket in column 3.
TEST(Assignment, ReportsModelErrors) {
  const ErrorCase cases[] = {
      {"no assignment symbol", "A = 1;", ":= expected", 1, 3},
      {"a statistics index that is no item", "Y[] := 1;", "error in subscripted variable with statistics", 1, 3},
      {"a statistics index that is an expression", "Y[K+1] := 1;", "error in subscripted variable with statistics", 1, 4},
  };
  ExpectErrors(std::begin(cases), std::end(cases), ReadStatement);
}

// A factor takes a single number followed by a semicolon, so B is refused although it is a
// declared real that an ordinary assignment would accept.
TEST(Assignment, InExperReportsModelErrors) {
  const ErrorCase cases[] = {
      {"an expression for a factor", "A := B;", "number expected", 1, 7},
      {"two numbers", "A := 5 6;", "; expected", 1, 9},
  };
  ExpectErrors(std::begin(cases), std::end(cases), [](TranslatorState& s) {
    s.InExper = true;
    ReadStatement(s);
  });
}

// StatementEnd after a translator that has copied its statement up to `copied` (the column after
// the last character it wrote) and turned the copy-through off.
struct EndStatementCase {
  const char* name;
  std::string text;
  int copied;
  bool withEnd;
  std::string output;
};

TEST(StatementEnd, WritesTheSemicolonOrLeavesTheWord) {
  const EndStatementCase cases[] = {
      {"a semicolon", "STOP ;", 5, false, "STOP;\n \n"},
      {"a semicolon with end", "STOP ;", 5, true, "STOP end ;\n \n"},
      {"END after a blank: the copy takes the blank", "STOP END", 5, false, "STOP\n END \n"},
      {"END directly after the text: a blank is written", "STOP)END", 6, true, "STOP) end \nEND \n"},
      {"UNTIL", "STOP UNTIL", 5, false, "STOP\n UNTIL \n"},
  };
  for (const EndStatementCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionFixture f(c.text);
    TranslatorState& s = f.S();
    // This imitates the caller. For STOP ; the value 5 is the column after the P, so the copy
    // writes STOP and the blank is left to StatementEnd, which drops it before a semicolon.
    s.Col = c.copied;
    CopySource(s, s.Col, s.CurrentChannel);
    s.CopyThrough = false;
    StatementEnd(s, c.withEnd);
    // Copying is on again before the output is read, because the expected texts also hold what
    // follows on the line, such as the word END that StatementEnd leaves unread.
    s.CopyThrough = true;
    EXPECT_EQ(f.Output(), c.output);
  }
}

// X is neither a semicolon nor a word that ends a statement. It is taken as an item before it is
// refused, hence column 2.
TEST(StatementEnd, ReportsAnythingElse) {
  const ErrorCase cases[] = {
      {"a name", "X", "; or END or ELSE expected", 1, 2},
  };
  ExpectErrors(std::begin(cases), std::end(cases), [](TranslatorState& s) { StatementEnd(s, false); });
}

// The result counts from 1, so it is one more than the colour constant of Pascal's Crt unit:
// LIGHTMAGENTA is 13 there and 14 here. PINK fills columns 26 to 29 and is reported at 30.
TEST(CheckColour, AcceptsTheSixteenColours) {
  ExpressionFixture f("BLACK LIGHTMAGENTA WHITE PINK");
  TranslatorState& s = f.S();
  NextItem(s);
  EXPECT_EQ(CheckColour(s), 1);
  NextItem(s);
  EXPECT_EQ(CheckColour(s), 14);
  NextItem(s);
  EXPECT_EQ(CheckColour(s), 16);
  NextItem(s);
  const Report r = ErrorOf(s, [](TranslatorState& st) { CheckColour(st); });
  EXPECT_EQ(r.message, "erroneous color name");
  EXPECT_EQ(r.col, 30);
}

// Positions count from 1 and 0 means that the word is not in the table, as for UNTIL among the
// operator words. Inserting or moving a word ahead of one checked here shifts its number and fails
// the test.
TEST(WordLookups, GiveThePositionInTheirTables) {
  EXPECT_EQ(FindOperatorWord("END"), 1);
  EXPECT_EQ(FindOperatorWord("IN"), 14);
  EXPECT_EQ(FindOperatorWord("UNTIL"), 0);
  EXPECT_EQ(FindOperatorWord(""), 0);
  EXPECT_EQ(FindStatementWord("UNTIL"), 8);
  EXPECT_EQ(FindStatementWord("DOEVENT"), 10);
  EXPECT_EQ(FindReadWriteWord("FILE"), 5);
  EXPECT_EQ(FindInstruction("SENDTO"), 20);
  EXPECT_EQ(FindInstruction("DBUPDATE"), 57);
  EXPECT_EQ(FindTargetProcedure("APPEND"), 1);
  EXPECT_EQ(FindTargetProcedure("LENGTH"), kTargetProcedureCount);
  // The position has to be lowered by one to index the array, which is valid only after a
  // successful lookup: a result of 0 would index before the first entry.
  EXPECT_EQ(kTargetProcedures[FindTargetProcedure("GETTIME") - 1].Args, 4);
  EXPECT_EQ(FindBuiltinFunction("COPY"), 55);
  EXPECT_EQ(FindBuiltinFunction("WHEREX"), 51);
}

}  // namespace
}  // namespace talc
