// The control statements: their text is copied through unchanged (the guards DONODE and DOEVENT
// get their "if"), their structure is checked and their nesting counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statements/statements.h"
#include "translator/statement_harness.h"

namespace talc::testing {
namespace {

// One statement text with the output expected for it. The node number matters because labels,
// guards and the prefix of the output differ between INIT and node code.
struct TranslationRow {
  const char* name;
  std::string code;
  int node;  // 0: INIT; else the node whose code it is
  std::string text;
};

// A line of 80 characters that ends with `head`, then the line `next`.
std::string LineEndingWith(const std::string& head, const std::string& next) {
  // Blanks on the left push the end of head to column 80: "IF C THEN" has 9 characters and gets 71
  // blanks. The head must not be longer than 80 characters, since the subtraction is unsigned and
  // would wrap round to a huge count.
  return std::string(80 - head.size(), ' ') + head + "\n" + next;
}

// Each text is compared to the last blank and line break. A copied source line ends in a blank and
// a line break, and a CASE that ends with its own semicolon gets an extra break after it, but not
// when END, UNTIL or ELSE follows. Assigning A in node 2 wraps the loop body in begin and end with
// _prsta(3,A) before and _prstp(3,A) after, so the FOR still governs one statement. DONODE in node
// 3 tests _n=3, while DOEVENT keeps only _ci1.
const std::vector<TranslationRow> kTranslations = {
    {"empty compound", "BEGIN END;", 0, "\nBEGIN END; \n"},
    {"END after a semicolon", "BEGIN X:=1; END;", 0, "\nBEGIN X:=1; END; \n"},
    {"END directly after a statement", "BEGIN X := 1 END; Y := 2;", 0, "\nBEGIN X := 1 END; Y := 2; \n"},
    {"nested compounds", "BEGIN BEGIN X:=1 END END;", 0, "\nBEGIN BEGIN X:=1 END END; \n"},
    {"IF with ELSE", "IF C THEN X:=1 ELSE X:=2;", 0, "\nIF C THEN X:=1 ELSE X:=2; \n"},
    {"IF over lines", "IF C THEN\n  X:=1\nELSE\n  X:=2;", 0, "\nIF C THEN \n\n  X:=1 \n\nELSE \n\n  X:=2; \n"},
    {"compound before ELSE", "IF C THEN BEGIN X:=1 END ELSE X:=2;", 0, "\nIF C THEN BEGIN X:=1 END ELSE X:=2; \n"},
    {"WHILE", "WHILE X<5 DO\n  X:=X+1;", 0, "\nWHILE X<5 DO \n\n  X:=X+1; \n"},
    {"FOR TO", "FOR I:=1 TO 10 DO K:=K+I;", 0, "\nFOR I:=1 TO 10 DO K:=K+I; \n"},
    {"FOR DOWNTO", "FOR I:=10 DOWNTO 1 DO K:=K+I;", 0, "\nFOR I:=10 DOWNTO 1 DO K:=K+I; \n"},
    {"FOR whose body assigns a variable with statistics", "FOR I:=1 TO 3 DO A:=A+I;", 2,
     "FOR I:=1 TO 3 DO \nbegin \n_prsta(3,A); \nA:=A+I;\n_prstp(3,A);\nend;\n\n \n"},
    {"REPEAT ended at UNTIL", "REPEAT X := X + 1 UNTIL X > 5;", 0, "\nREPEAT X := X + 1 UNTIL X > 5; \n"},
    {"REPEAT with UNTIL after a semicolon", "REPEAT X:=X+1;\nUNTIL\n X>5;", 0,
     "\nREPEAT X:=X+1; \n\nUNTIL \n\n X>5; \n"},
    {"CASE with lists and ELSE", "CASE K OF 1,2: X:=1; 3: X:=2; ELSE X:=0 END;", 0,
     "CASE K OF 1,2: X:=1; 3: X:=2; ELSE X:=0 END;\n \n"},
    {"CASE alternative ended by ELSE", "CASE K OF 1: X := 1 ELSE X := 0 END;", 0,
     "CASE K OF 1: X := 1 ELSE X := 0 END;\n \n"},
    {"CASE alternative ended by END", "CASE K OF 2: Y:=6 END;", 0, "CASE K OF 2: Y:=6 END;\n \n"},
    {"CASE ELSE ended by a semicolon", "CASE K OF 1: X:=1; ELSE X:=0; END;", 0,
     "CASE K OF 1: X:=1; ELSE X:=0; END;\n \n"},
    {"CASE before ELSE of an IF", "IF C THEN CASE K OF 1: X:=1 END ELSE X:=2;", 0,
     "\nIF C THEN CASE K OF 1: X:=1 END ELSE X:=2; \n"},
    {"CASE label right after a semicolon", "CASE K OF 12: X:=1;13: X:=2; END;", 0,
     "CASE K OF 12: X:=1;13: X:=2; END;\n \n"},
    {"CASE over lines", "CASE K OF\n  1: X:=1;\n  2: X:=2\nEND;", 0, "\nCASE K OF \n\n  1: X:=1; \n\n  2: X:=2 \nEND;\n \n"},
    {"CASE of characters", "CASE K OF 'a','b': X:=1 END;", 0, "CASE K OF 'a','b': X:=1 END;\n \n"},
    {"CASE closed before END", "BEGIN CASE K OF 1: X:=1 END END;", 0, "\nBEGIN CASE K OF 1: X:=1 END END; \n"},
    {"CASE closed before UNTIL", "REPEAT CASE K OF 1: X:=1 END UNTIL C;", 0,
     "\nREPEAT CASE K OF 1: X:=1 END UNTIL C; \n"},
    {"THEN ends an 80-character line", LineEndingWith("IF C THEN", "X:=1;"), 0,
     "\n" + std::string(71, ' ') + "IF C THEN \n\nX:=1; \n"},
    {"OF ends an 80-character line", LineEndingWith("CASE K OF", "1: X:=1 END;"), 0,
     "\n" + std::string(71, ' ') + "CASE K OF \n1: X:=1 END;\n \n"},
    {"DO ends an 80-character line", LineEndingWith("WHILE C DO", "X:=2;"), 0,
     "\n" + std::string(70, ' ') + "WHILE C DO \n\nX:=2; \n"},
    {"GOTO a label of the node", "GOTO 10;", 2, "GOTO 10;\n \n"},
    {"GOTO with its semicolon on the next line", "GOTO 10\n;", 2, "GOTO 10\n \n;\n \n"},
    {"GOTO before END", "BEGIN GOTO 10 END;", 2, "BEGIN GOTO 10\n END; \n"},
    {"DONODE in node 3", "DONODE X:=1;", 3, "\nif (_n=3) and _ci1 or (ino<0) then  X:=1;\n\n \n"},
    {"DONODE of a compound", "DONODE BEGIN X:=1; Y:=2 END;", 2,
     "\nif (_n=2) and _ci1 or (ino<0) then  BEGIN X:=1; Y:=2 END;\n\n \n"},
    {"DOEVENT", "DOEVENT X:=1;", 3, "\nif _ci1 then  X:=1;\n\n \n"},
};

TEST(ControlStatements, AreCopiedThrough) {
  for (const TranslationRow& row : kTranslations) {
    SCOPED_TRACE(row.name);
    // Each row gets a fresh translation, so a row can be added, moved or removed without changing
    // the result of another.
    const StatementResult r = TranslateExample(row.code, row.node);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.text, row.text);
    // None of the expected texts holds an ampersand. The check still runs after a failed
    // comparison above, and then tells whether a stray one is part of the difference.
    EXPECT_EQ(r.text.find('&'), std::string::npos);
  }
}

struct ErrorRow {
  const char* name;
  const char* code;
  int node;
  const char* message;
  int line;
  int col;
};

// Most columns lie just past the item that was refused: in "IF C DO X:=1;" the word DO fills
// columns 6 and 7 and the report says 8. The GOTO rows pair with the table above: label 10 is
// accepted in node 2 but refused in INIT and in node 3. The ELSE part of a CASE takes one
// statement, so "ELSE X:=0; Y:=1 END" fails after Y, at column 31, although a semicolon directly
// before END is accepted.
const std::vector<ErrorRow> kErrors = {
    {"END UNTIL", "BEGIN X:=1 END UNTIL", 0, "incorrect compound statement", 1, 21},
    {"a name after END", "BEGIN X:=1 END X", 0, "incorrect compound statement", 1, 17},
    {"ELSE after a semicolon", "IF C THEN X:=1; ELSE X:=2;", 0, "illegal begining of statement", 1, 21},
    {"IF without THEN", "IF C DO X:=1;", 0, "THEN missing or misplaced", 1, 8},
    {"WHILE without DO", "WHILE C THEN X:=1;", 0, "DO missing or misplaced", 1, 13},
    {"FOR without TO", "FOR I:=1 DO X:=I;", 0, "TO or DOWNTO expected", 1, 12},
    {"FOR without DO", "FOR I:=1 TO 10 THEN X:=I;", 0, "DO expected", 1, 20},
    {"FOR over a variable with statistics", "FOR A:=1 TO 3 DO X:=A;", 0, "FOR variable with statistics", 1, 6},
    {"FOR over a variable with statistics in node code", "X:=0;\nFOR  A :=3 DOWNTO 1 DO X:=A;", 2,
     "FOR variable with statistics", 2, 7},
    {"CASE without OF", "CASE K DO 1: X:=1 END;", 0, "OF expected", 1, 10},
    {"CASE range", "CASE K OF 1..5: X:=1; END;", 0, "illegal CASE list", 1, 12},
    {"CASE quoted label of two characters", "CASE K OF A'bc: X:=1 END;", 0, "illegal CASE list", 1, 15},
    {"CASE label missing", "CASE K OF 1,,2: X:=1 END;", 0, "identifier expected", 1, 13},
    {"CASE ELSE of two statements", "CASE K OF 1: X:=1 ELSE X:=0; Y:=1 END;", 0, "END expected", 1, 31},
    {"CASE END followed by a name", "CASE K OF 1: X:=1 END X", 0, "; or END or ELSE expected", 1, 24},
    {"GOTO in INIT", "GOTO 10;", 0, "label not declared", 1, 8},
    {"GOTO a label of no node", "GOTO 30;", 2, "label not declared", 1, 8},
    {"GOTO a label of another node", "GOTO 10;", 3, "label not declared", 1, 8},
};

TEST(ControlStatements, ReportEachErrorAtItsPosition) {
  for (const ErrorRow& row : kErrors) {
    SCOPED_TRACE(row.name);
    const StatementResult r = TranslateExample(row.code, row.node);
    EXPECT_EQ(r.error, row.message);
    EXPECT_EQ(r.line, row.line);
    EXPECT_EQ(r.col, row.col);
  }
}

// Every BEGIN, CASE and REPEAT counts while its statements are translated and is closed after.
TEST(ControlStatements, CountTheirNesting) {
  // All three kinds are open at once around X:=1, and each has a counter of its own, so a missing
  // or doubled close shows in the counter of the kind that caused it.
  StatementFixture f("BEGIN CASE K OF 1: REPEAT X:=1 UNTIL C END END;");
  DeclareExampleModel(f);
  const StatementResult r = f.Block();
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(f.state().OpenBegins, 0);
  EXPECT_EQ(f.state().OpenCases, 0);
  EXPECT_EQ(f.state().OpenRepeats, 0);
}

// Each statement kind nests as deep as the limit allows, one statement inside the other.
TEST(ControlStatements, NestDownToTheLimit) {
  // A nested statement is built from text pieces, so the same two loops serve kinds with a closing
  // word and kinds without one.
  struct Row {
    const char* name;
    const char* open;   // written once per level, before the innermost statement
    const char* close;  // written once per level, after it
    const char* last;   // after the last close
  };
  // IF and DONODE end with their inner statement and so have an empty close. The CASE opening
  // carries its label "1:", which makes each inner CASE the alternative of the one around it.
  const std::vector<Row> rows = {
      {"IF", "IF C THEN\n", "", ";"},
      {"BEGIN", "BEGIN\n", "END\n", ";"},
      {"REPEAT", "REPEAT\n", "UNTIL C\n", ";"},
      {"CASE", "CASE K OF 1:\n", "END\n", ";"},
      {"DONODE", "DONODE\n", "", ";"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string code;
    // Starting at 1 leaves one level for the innermost assignment: with a limit of 4 this would
    // write three openings and X:=1 would be the fourth level. Each piece ends its line, so no
    // line of the code grows with the depth.
    for (int i = 1; i < kMaxStatementNesting; ++i) code += row.open;
    code += "X:=1\n";
    // All levels are of one kind, so the closing words need no reversed order; their number must
    // equal that of the openings.
    for (int i = 1; i < kMaxStatementNesting; ++i) code += row.close;
    code += row.last;
    // Node 2 is used for all kinds because the guard of DONODE carries the number of the node it
    // stands in.
    EXPECT_EQ(TranslateExample(code, 2).error, "");
  }
}

}  // namespace
}  // namespace talc::testing
