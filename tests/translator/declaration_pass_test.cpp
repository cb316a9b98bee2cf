// The declaration pass: the unit head and the USES layout of PRU.PAS, the predefined names, the
// class loop and its errors.
#include <gtest/gtest.h>

#include "declarations/declarations.h"
#include "driver/driver.h"
#include "translator/decl_run.h"

namespace talc {
namespace {

using testing::DeclRun;

// Ends without punctuation because the next character depends on the model: a semicolon when there
// is no USES clause, a comma when units of the model follow.
constexpr const char* kRow1 = "unit pru;interface uses basetys,distlib,optpane,dlgio,flexvec,plotkit,Dialogs";
// These 13 lines and the one from kRow1 make up the 14 lines that DeclText skips. A USES clause
// adds a line for each unit and so lengthens the head.
constexpr const char* kHeadRest =
    "{$F+}\n"
    "function _fec(time:real;_m:integer):real;\n"
    "procedure _upvr(_ni:word;_s: pointer);\n"
    "procedure _uprv(_ni:word;_s: pointer);\n"
    "procedure _upvro(_ni:word;_s: pointer);\n"
    "procedure _uprvo(_ni:word;_s: pointer);\n"
    "procedure _elim(r:word; b:pointer;_pe:_pl);\n"
    "procedure _newr(r:integer; var b:pointer);\n"
    "procedure _com; procedure _inieli;  procedure _aesva; procedure _init;\n"
    "procedure clrstat; procedure _pexp;\n"
    "function _cl(_NSY:INTEGER):BOOLEAN;\n"
    "procedure _prsta(I:INTEGER;V:REAL);procedure _prstp(I:INTEGER;V:REAL);\n"
    " \n";

// A whole model, not just a section, since the layout of the DECL line itself is what varies
// between the cases.
struct HeadCase {
  const char* name;
  std::string model;
  std::string head;  // the beginning of PRU.PAS
};

TEST(DeclarationPass, UnitHeadAndUsesLayout) {
  // Ends before DECL, so that each case can write its own DECL line or leave it out; the DeclRun
  // constructor would put DECL on a line by itself.
  const std::string net = std::string("MODEL M;\nNETWORK\n") + testing::kFourNodes + "INIT TSIM := 1; ACT(ARRIVE, 0);\n";
  // Units from USES go to lines of their own after the predefined ones, and the clause leaves a
  // line with a single blank before the first class. In "DECL VAR X" the word already read is
  // blanked out rather than removed: DECL and its blank become five blanks, so VAR keeps its
  // column.
  const HeadCase cases[] = {
      {"section starting with VAR", net + "DECL\nVAR X: INTEGER;\nEND.\n",
       std::string(kRow1) + ";\n" + kHeadRest + "\nVAR X: INTEGER; \n"},
      {"USES with two units", net + "DECL\nUSES CRT, MYUNIT;\nVAR X: INTEGER;\nEND.\n",
       std::string(kRow1) + ",\nCRT,\nMYUNIT;\n" + kHeadRest + " \nVAR X: INTEGER; \n"},
      {"DECL, USES and the first class on one line", net + "DECL USES CRT; VAR X: INTEGER;\nEND.\n",
       std::string(kRow1) + ",\nCRT;\n" + kHeadRest + " \nVAR X: INTEGER; \n"},
      {"DECL and the first class on one line", net + "DECL VAR X: INTEGER;\nEND.\n",
       std::string(kRow1) + ";\n" + kHeadRest + "\n     VAR X: INTEGER; \n"},
      // DECL ending in column 80: its blanks stop before the line's end marker.
      {"DECL ending in column 80", net + std::string(76, ' ') + "DECL\nVAR X: INTEGER;\nEND.\n",
       std::string(kRow1) + ";\n" + kHeadRest + "\nVAR X: INTEGER; \n"},
      {"model without DECL", net + "END.\n", std::string(kRow1) + ";\n" + kHeadRest},
  };
  for (const HeadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DeclRun run = DeclRun::Whole(c.model);
    EXPECT_EQ(run.Error(), "");
    // Only the beginning is compared, because the declarations of the network follow the head. A
    // file shorter than the expected head simply compares unequal.
    EXPECT_EQ(run.Pru().substr(0, c.head.size()), c.head);
  }
}

TEST(DeclarationPass, WithoutDeclTheNamesAndTheNetworkAreStillDeclared) {
  const DeclRun run = DeclRun::Whole(std::string("MODEL M;\nNETWORK\n") + testing::kFourNodes + "INIT TSIM := 1; ACT(ARRIVE, 0);\nEND.\n");
  // A missing DECL block is reported but does not stop the translation, so the exit code is that
  // of a complete run.
  EXPECT_EQ(run.exitCode, kExitComplete);
  // Guards the index in the next line and also shows that nothing else was reported.
  ASSERT_EQ(run.platform->notices.size(), 1u);
  EXPECT_EQ(run.platform->notices[0].report.message, "no se halla bloque DECL");
  EXPECT_NE(run.Entry("TIME"), nullptr);
  // The leading line end requires the declaration to start a line; a match in the middle of one
  // does not count.
  EXPECT_NE(run.Pru().find("\ntype _pfrg"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this asks whether MODPRO
  // begins with the procedure.
  EXPECT_EQ(run.Modpro().rfind("procedure _upvr(_ni:word;_s:pointer);var _j:integer;begin case _ni of", 0), 0u);
}

TEST(DeclarationPass, PredefinedNames) {
  // The variable X is only there to give the section a valid class; none of the names checked
  // below comes from the source.
  const DeclRun run("VAR X: INTEGER;\n");
  struct Row {
    const char* name;
    const char* type;
    int dimensions;
    const char* kind;
  };
  // Names with one dimension have it without bounds, so RN is an ARRAY of Dimensions 1 whose
  // Bounds is still null, as it is for a simple name such as TIME. The two GPOINTER names have the
  // kind POINTER, unlike a declared GPOINTER variable, whose kind is GPOINTER.
  const Row rows[] = {
      {"NIL", "POINTER", 0, ""},  {"NT", "PRE", 0, ""},          {"TIME", "REAL", 0, ""},
      {"O_USE", "PRE", 0, ""},    {"MAXSEL", "WORD", 0, ""},     {"MAXINTEGER", "INTEGER", 0, ""},
      {"MAXLONGINT", "LONGINT", 0, ""}, {"SENT", "BOOLEAN", 0, ""}, {"RN", "ARRAY", 1, ""},
      {"TITLE", "STRING", 1, ""}, {"OUTPUT", "FILE", 1, ""},     {"LPT1", "TEXT", 1, ""},
      {"HEAPEND", "POINTER", 1, ""}, {"PMESS", "GPOINTER", 1, "POINTER"}, {"O_PMESS", "GPOINTER", 1, "POINTER"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const SymbolEntry* e = run.Entry(r.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->TYP, r.type);
    EXPECT_EQ(e->Dimensions, r.dimensions);
    EXPECT_EQ(e->TYPTYP, r.kind);
    EXPECT_EQ(e->Bounds, nullptr);
  }
}

struct ErrorCase {
  const char* name;
  std::string decl;  // the section, from line 9
  std::string message;
  int line;
  int col;
};

// Runs each case of the half-open range from begin to end as a section of its own, so an error in
// one leaves no trace in the next.
void ExpectErrors(const ErrorCase* begin, const ErrorCase* end) {
  for (const ErrorCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->name);
    const DeclRun run(c->decl);
    EXPECT_EQ(run.exitCode, kExitModelError);
    EXPECT_EQ(run.Error(), c->message);
    EXPECT_EQ(run.ErrorLine(), c->line);
    EXPECT_EQ(run.ErrorCol(), c->col);
  }
}

TEST(DeclarationPass, Errors) {
  // Punctuation in the wrong place is reported where it stands, a word just past its end: the
  // colon in "USES CRT: X;" gives column 9, while MYUNIT, in columns 10 to 15 of its row, gives
  // 16. The name clashes depend on the default network, which has a node QUEUE, and on the
  // predefined names TIME and PMESS. USES is accepted only once and only ahead of the other
  // classes.
  const ErrorCase cases[] = {
      {"first word INIT", "INIT\n", "missing class of declaration", 9, 5},
      {"first word not a word", "; VAR X: INTEGER;\n", "missing class of declaration", 9, 1},
      {"USES after a class", "VAR X: INTEGER;\nUSES CRT;\n", "misplaced uses", 10, 5},
      {"second USES clause", "USES CRT;\nUSES DOS;\n", "misplaced uses", 10, 5},
      {"USES without a unit", "USES ;\n", "unit name expected", 9, 6},
      {"USES entry followed by a word", "USES CRT MYUNIT;\n", "; or , expected", 9, 16},
      {"USES entry followed by a colon", "USES CRT: X;\n", "; or , expected", 9, 9},
      {"variable named like a node", "VAR QUEUE: INTEGER;\n", "node name used as identifier", 9, 10},
      {"variable named like a reserved word", "VAR BEGIN: INTEGER;\n", "reserved word used as identifier", 9, 10},
      {"variable TIME", "VAR TIME: REAL;\n", "duplicated name TIME", 9, 9},
      {"variable PMESS", "VAR PMESS: REAL;\n", "duplicated name PMESS", 9, 10},
      {"GFUNCTIONS", "GFUNCTIONS\n", "GFUNCTIONS not yet supported", 9, 11},
      {"FACTORS", "FACTORS\n", "FACTORS not yet supported", 9, 8},
      {"RESPONSES", "RESPONSES\n", "RESPONSES not yet supported", 9, 10},
      {"DBTABLES", "DBTABLES\n", "DBTABLES not yet supported", 9, 9},
      {"PROCEDURES", "PROCEDURES\n", "PROCEDURES not yet supported", 9, 11},
  };
  ExpectErrors(std::begin(cases), std::end(cases));
}

TEST(DeclarationPass, ProceduresOrganisesTheNetworkFirst) {
  // PROCEDURES ends the run with an error, yet by then the network's declarations must already be
  // in PRU.PAS and the flag must be set. This fixes the order of the steps: first the network,
  // then the refusal.
  const DeclRun run("VAR X: INTEGER;\nPROCEDURES\n");
  EXPECT_EQ(run.Error(), "PROCEDURES not yet supported");
  EXPECT_NE(run.Pru().find("\ntype _pfrg"), std::string::npos);
  EXPECT_TRUE(run.state->ProceduresSeen);
}

}  // namespace
}  // namespace talc
