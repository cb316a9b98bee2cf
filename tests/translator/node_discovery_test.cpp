// Node discovery: node headers and the node table they make, MODULE lines, the INIT and DECL
// lines, the warnings and errors of the network section, and the reserved words.
#include <gtest/gtest.h>

#include <optional>

#include "declarations/symbols.h"
#include "driver/diagnostics.h"
#include "driver/driver.h"
#include "driver/passes.h"
#include "network/node_discovery.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::ScannerFixture;
using testing::ScratchFolder;
using testing::TranslateText;

// Line 1 is the heading, line 2 NETWORK, so the network's first line is line 3.
std::string Model(const std::string& network, const std::string& tail = "INIT\nDECL\nEND.\n") {
  return "MODEL M;\nNETWORK\n" + network + "\n" + tail;
}

// Runs the passes up to node discovery; the report of the error that stopped them, if any.
std::optional<Report> Discover(ScannerFixture& f) {
  // The type list is seeded first because a node named like a type, such as REAL, must be refused
  // during discovery. Only a ModelError is turned into a report. Warnings do not stop the passes
  // and stay in the platform's notices, so nullopt does not mean that nothing was reported.
  TranslatorState& s = *f.state;
  SeedTypeList(s);
  try {
    OpenTargetUnit(s);
    DiscoverNodes(s);
  } catch (const ModelError& e) {
    return e.report();
  }
  return std::nullopt;
}

// A node as one line: name, type, [size], successors with subscripts, labels, where its code
// begins (line:column) and the module it opens.
std::string Describe(const NodeRecord& n) {
  // Parts with their usual value are left out, so a size of 1 and a ModuleStart of 0 do not show.
  // A subscript is written even when the header has none, because discovery stores 1 for it: a
  // plain successor B reads B[1]. A full example is "SERV R[3] -> EXIT[1] @3:24 M1".
  std::string d = n.Name + " " + n.Type;
  if (n.Size != 1) d += "[" + std::to_string(n.Size) + "]";
  for (std::size_t i = 0; i < n.Successors.size(); ++i)
    d += (i == 0 ? " -> " : ",") + n.Successors[i].Name + "[" + n.Successors[i].Subscript + "]";
  for (std::size_t i = 0; i < n.Labels.size(); ++i) d += (i == 0 ? " LABEL " : ",") + n.Labels[i];
  d += " @" + std::to_string(n.HeaderEndLine) + ":" + std::to_string(n.BodyColumn);
  if (n.ModuleStart != 0) d += " M" + std::to_string(n.ModuleStart);
  return d;
}

// Nodes are numbered from 1 to NodeCount, so the loop leaves index 0 of the table out. An empty
// table gives an empty text.
std::string DescribeTable(const TranslatorState& s) {
  std::string d;
  for (int k = 1; k <= s.NodeCount; ++k) d += (k == 1 ? "" : "; ") + Describe(s.NodeTable[k]);
  return d;
}

struct HeaderCase {
  const char* name;
  std::string network;
  std::string nodes;  // DescribeTable
};

// In " CLIENTS (I) QUEUE ::" the first colon is at column 20, so the code begins at 22; a header
// ended by VAR begins its code at VAR itself. Headers that must be refused follow a valid "Z ::",
// because before the first node they would draw the warning "Not a Node", and this test allows no
// notices.
TEST(DiscoverNodes, ReadsNodeHeaders) {
  const HeaderCase cases[] = {
      {"type letter and one successor; the code starts two columns after the first colon",
       " CLIENTS (I) QUEUE ::", "CLIENTS I -> QUEUE[1] @3:22 M1"},
      {"types from the first letter of the name", "GATE1 ::\nQUEUE ::\nLINE::", "GATE1 G @3:9 M1; QUEUE O @4:9; LINE L @5:7"},
      {"an unknown letter in parentheses makes an O node", "N (X) ::", "N O @3:9 M1"},
      {"letters are upper-cased", "serv (r) [1..3] exit ::", "SERV R[3] -> EXIT[1] @3:24 M1"},
      {"successors with subscripts", "SPLIT (D) X[2], Y[J] ::", "SPLIT D -> X[2],Y[J] @3:24 M1"},
      {"blanks inside the parentheses", "A ( I ) B ::", "A I -> B[1] @3:13 M1"},
      {"a list of successors", "A (I) B, C,D ::", "A I -> B[1],C[1],D[1] @3:16 M1"},
      {"labels", "N (G) M LABEL L1, L2; ::", "N G -> M[1] LABEL L1,L2 @3:25 M1"},
      {"a label word without a comma is passed over", "N (G) M LABEL L1 L2; ::", "N G -> M[1] LABEL L1 @3:24 M1"},
      {"empty places between commas", "N LABEL ,L1,,L2; ::", "N O LABEL L1,L2 @3:20 M1"},
      {"an empty label part", "N LABEL; ::", "N O @3:12 M1"},
      {"labels before successors", "N LABEL L1; M ::", "N O -> M[1] LABEL L1 @3:17 M1"},
      {"the code begins at VAR", "N (O) VAR K: INTEGER;", "N O @3:7 M1"},
      {"VAR after a successor", "N (G) M VAR K: INTEGER;", "N G -> M[1] @3:9 M1"},
      {"a header over two lines", "A (I)\n   B ::", "A I -> B[1] @4:8 M1"},
      {"names are cut to 23 characters", "ABCDEFGHIJKLMNOPQRSTUVWXYZ (I) ABCDEFGHIJKLMNOPQRSTUVWXYZ1 ::",
       "ABCDEFGHIJKLMNOPQRSTUVW I -> ABCDEFGHIJKLMNOPQRSTUVW[1] @3:62 M1"},
      {"a subscript item is cut to 23 characters", "A X[ABCDEFGHIJKLMNOPQRSTUVWXYZ] ::",
       "A A -> X[ABCDEFGHIJKLMNOPQRSTUVW] @3:35 M1"},
      {"node code is passed over", "A (I) B ::\n  X := 3;\n  IF X > 2 THEN Y := 1;\nB (E) ::",
       "A I -> B[1] @3:11 M1; B E @6:9"},
      {"two successors without a comma are no header", "Z ::\nA B C ::", "Z O @3:5 M1"},
      {"a comma not followed by a name", "Z ::\nA B, ::", "Z O @3:5 M1"},
      {"a word after a subscript is the next successor", "A X[2] Y, Z ::", "A A -> X[2],Y[1],Z[1] @3:15 M1"},
      {"a second letter in the parentheses", "Z ::\nA (R X) ::", "Z O @3:5 M1"},
      {"a type that is no letter", "Z ::\nA (5) ::\nB (RR) ::", "Z O @3:5 M1"},
      {"a size whose lower bound is not 1", "Z ::\nA [0..3] ::\nB [2..3] ::", "Z O @3:5 M1"},
      {"a blank before the range symbol", "Z ::\nA [1 ..3] ::", "Z O @3:5 M1"},
      {"a size that is no integer", "Z ::\nA [1..3.5] ::\nB [1..N] ::\nC [1..99999999999] ::", "Z O @3:5 M1"},
      {"a second item in the size brackets", "Z ::\nA [1..3 4] ::", "Z O @3:5 M1"},
      {"a subscript with two items or none", "Z ::\nA X[2 3] ::\nB X[] ::\nC X[-1] ::", "Z O @3:5 M1"},
      {"a subscript bracket not closed", "Z ::\nA X[2; ::", "Z O @3:5 M1"},
      {"a single colon", "Z ::\nA : ::", "Z O @3:5 M1"},
      {"assignments, with blanks before := or none, and the header after them", "Z ::\nX:=1;\nY   := 2;\nB ::",
       "Z O @3:5 M1; B O @6:5"},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f(Model(c.network));
    const auto error = Discover(f);
    // The error's text is read only when the assertion fails, which is just when there is an error
    // to read.
    ASSERT_FALSE(error.has_value()) << error->text;
    EXPECT_EQ(DescribeTable(*f.state), c.nodes);
    // A refused header after the first node must pass silently, as ordinary node code does.
    EXPECT_TRUE(f.platform.notices.empty());
  }
}

// Modules are counted by MODULE lines and start at 1. The next real header takes the number, even
// with code in between, so a MODULE line before the first node gives it M2. Two lines in a row
// give the node after them M3, and no node opens module 2.
TEST(DiscoverNodes, ModuleLinesStartModulesAndDisappear) {
  const HeaderCase cases[] = {
      {"a MODULE line between two nodes", "A (I) B ::\nMODULE\nB (E) ::", "A I -> B[1] @3:11 M1; B E @5:9 M2"},
      {"the first node opens the module it stands in", "module\nA (I) B ::\nB (E) ::", "A I -> B[1] @4:11 M2; B E @5:9"},
      {"two MODULE lines in a row", "A ::\nMODULE\n MODULE extra text\nB ::", "A A @3:5 M1; B O @6:5 M3"},
      {"a line of code after MODULE does not take the module", "A (I) B ::\nMODULE\n IF X THEN Y;\nB (E) ::",
       "A I -> B[1] @3:11 M1; B E @6:9 M2"},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f(Model(c.network));
    ASSERT_FALSE(Discover(f).has_value());
    EXPECT_EQ(DescribeTable(*f.state), c.nodes);
  }
  ScannerFixture f(Model("A ::\nMODULE\nB ::"));
  ASSERT_FALSE(Discover(f).has_value());
  EXPECT_EQ(f.state->ModuleNumber, 2);
  // Only one character of the line is replaced. At counts columns from 1, so the marker takes the
  // place of the M, and the check below shows that the other letters stay.
  EXPECT_EQ(f.state->Lines[3].At(1), kEndMarker);  // line 4, the MODULE line
  EXPECT_EQ(f.state->Lines[3].Text().substr(1), "ODULE");
}

TEST(DiscoverNodes, LocatesInitAndDecl) {
  ScannerFixture f("MODEL M;\n\nNETWORK\nA (I) B ::\n  X := 1;\nB (E) ::\n\nINIT\n  TSIM := 1;\n\nDECL\n VAR X: INTEGER;\nEND.\n");
  ASSERT_FALSE(Discover(f).has_value());
  const TranslatorState& s = *f.state;
  EXPECT_EQ(s.SectionLines, (std::array<int, 3>{4, 8, 11}));
  // Discovery stops at the DECL line. LineNo counts from 1 and CurLine from 0, so both values mean
  // the same line.
  EXPECT_EQ(s.LineNo, 11);
  EXPECT_EQ(s.CurLine, 10);
  EXPECT_EQ(s.NodeCount, 2);
  EXPECT_EQ(s.NodeTable[1].EndLine, 4);
  EXPECT_EQ(s.NodeTable[1].HeaderEndLineRef, 3);
  EXPECT_EQ(s.NodeTable[2].EndLine, 6);
  // The index gives the node's number in the table, so 2 leads to NodeTable[2]. The fixture's name
  // index uses 0 for a name it does not hold.
  EXPECT_EQ(s.NodeIndexByName.Find("B"), 2);
  EXPECT_TRUE(f.platform.notices.empty());
}

// The defaulted comparison lets two vectors of notices be compared whole, so an additional,
// missing or reordered warning fails the test as well as a wrong position.
struct Notice {
  std::string message;
  int line;
  int col;
  bool operator==(const Notice&) const = default;
};

// Keeps the warnings in the order they were reported and passes over notices of other kinds.
std::vector<Notice> Warnings(const ScannerFixture& f) {
  std::vector<Notice> shown;
  for (const auto& n : f.platform.notices)
    if (n.kind == NoticeKind::Warning) shown.push_back({n.report.message, n.report.line, n.report.col});
  return shown;
}

struct WarningCase {
  const char* name;
  std::string model;
  std::vector<Notice> warnings;
  std::string nodes;
};

// A misplaced type part warns at its opening parenthesis, column 13 in "SERV [1..3] (R) EXIT ::".
// Before the first node the line draws "Not a Node" as well, at the same place; after a node it
// draws the first warning only. A plain statement follows the same rule and is silent once a node
// exists.
TEST(DiscoverNodes, Warnings) {
  const WarningCase cases[] = {
      {"a type part after the size", Model("SERV [1..3] (R) EXIT ::\nA ::"),
       {{"possible error en node definition", 3, 13}, {"Not a Node", 3, 13}}, "A A @4:5 M1"},
      {"a type part after a subscript", Model("A ::\nB X[2] (R) ::"), {{"possible error en node definition", 4, 8}},
       "A A @3:5 M1"},
      {"a statement before the first node", Model("X := 3;\nA ::"), {{"Not a Node", 3, 3}}, "A A @4:5 M1"},
      {"the same statement after a node", Model("A ::\nX := 3;"), {}, "A A @3:5 M1"},
      {"no DECL after INIT", Model("A ::", "INIT\nEND.\n"), {{"no se halla bloque DECL", 6, 5}}, "A A @3:5 M1"},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f(c.model);
    ASSERT_FALSE(Discover(f).has_value());
    EXPECT_EQ(Warnings(f), c.warnings);
    EXPECT_EQ(DescribeTable(*f.state), c.nodes);
  }
  ScannerFixture f(Model("A ::", "INIT\nEND.\n"));
  ASSERT_FALSE(Discover(f).has_value());
  EXPECT_EQ(f.state->SectionLines[2], 6);  // the end-of-source line
}

// The report's text is the source line, a colon and a blank, the message and the position. A
// header that ends in :: therefore shows three colons in a row, as in "MIN ::: reserved word used
// as identifier".
struct ErrorCase {
  const char* name;
  std::string model;
  std::string report;  // the report's text: the line, the message, Lin and Col
};

// Reserved and duplicate names are refused when the header is complete, not when the name is read:
// "q1 (E) ::" reports column 8, its first colon, and "REAL VAR X" reports column 6, where VAR
// begins. Names are compared after upper-casing and cutting to 23 characters. When scanning has
// run past the source, the text of the line is "$".
TEST(DiscoverNodes, Errors) {
  const ErrorCase cases[] = {
      {"no nodes before INIT", Model("X := 3;"), "INIT: no nodes found Lin: 4 Col: 5"},
      {"no nodes and no INIT", "M\nNETWORK\nEND.\n", "END.: no nodes found Lin: 3 Col: 1"},
      {"INIT missing", Model("A ::", "DECL\nEND.\n"), "END.: INIT missing or misplaced Lin: 5 Col: 1"},
      {"a label not followed by a comma or semicolon", Model("N (G) M LABEL L1) ::"),
       "N (G) M LABEL L1) ::: ; or , expected Lin: 3 Col: 17"},
      {"an instruction name", Model("SENDTO (I) ::"),
       "SENDTO (I) ::: reserved word used as identifier Lin: 3 Col: 12"},
      {"a type name", Model("A ::\nREAL VAR X: INTEGER;"),
       "REAL VAR X: INTEGER;: reserved word used as identifier Lin: 4 Col: 6"},
      {"a built-in function name", Model("MIN ::"), "MIN ::: reserved word used as identifier Lin: 3 Col: 5"},
      {"a statement word", Model("DOEVENT ::"), "DOEVENT ::: reserved word used as identifier Lin: 3 Col: 9"},
      {"Q1 and q1 are the same name", Model("Q1 (I) ::\nq1 (E) ::"), "q1 (E) ::: duplicated node name Lin: 4 Col: 8"},
      {"names that agree in their first 23 characters", Model("ABCDEFGHIJKLMNOPQRSTUVWXYZ ::\nABCDEFGHIJKLMNOPQRSTUVW123 ::"),
       "ABCDEFGHIJKLMNOPQRSTUVW123 ::: duplicated node name Lin: 4 Col: 28"},
      {"a header without :: swallows the INIT line", "M\nNETWORK\nA ::\nB (I)\nINIT\nDECL\nEND.\n",
       "END.: INIT missing or misplaced Lin: 7 Col: 1"},
      {"a header that runs into the end of the source", "M\nNETWORK\nA ::\nB (I) LABEL\nEND. ,\n",
       "$: unexpected end of program Lin: 6 Col: 8"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f(c.model);
    const auto error = Discover(f);
    // A model that translates without an error must stop the case here, since the next line reads
    // the report.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, c.report);
  }
}

// The check knows fixed words and the type list, so MYTYPE is refused only because AddType entered
// it. Whole words are compared: WHEREX is reserved and WHEREXY is not. The empty word, a blank and
// the section words MODULE and INIT pass.
TEST(IsReservedWord, ReservedWordsAndTypeNames) {
  const struct {
    const char* word;
    bool reserved;
  } cases[] = {
      {"END", true},     {"IN", true},        {"DONODE", true},   {"__STOP", true},   {"DBUPDATE", true},
      {"ACT", true},     {"WEIBULL", true},   {"COPY", true},     {"WHEREX", true},   {"STR80", true},
      {"RET", true},     {"END.", true},      {"DBTABLES", true}, {"PROGRAM", true},  {"FUNCTION", true},
      {"MYTYPE", true},  {"STOP", false},     {"WHEREXY", false}, {"MODULE", false},  {"INIT", false},
      {"", false},       {" ", false},        {"Q1", false},
  };
  ScannerFixture f("A\nEND.\n");
  TranslatorState& s = *f.state;
  SeedTypeList(s);
  AddType(s, "MYTYPE", "RECORD");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // IsReservedWord takes its word from ItemText, as the scanner would leave it, and has two ways
    // to answer: it raises the error for a reserved word and sets NotFound for a free one.
    s.ItemText.assign(c.word);
    bool raised = false;
    try {
      IsReservedWord(s);
    } catch (const ModelError& e) {
      raised = true;
      EXPECT_EQ(e.report().message, "reserved word used as identifier");
    }
    EXPECT_EQ(raised, c.reserved);
    // NotFound is checked after the raise too, so it must be false by the time the error leaves
    // the function.
    EXPECT_EQ(s.NotFound, !c.reserved);
  }
}

// The smallest complete model, one source leading to one exit, must pass through the whole
// translation without a single notice.
TEST(Translate, NetworkInitAndDecl) {
  ScratchFolder folder;
  const auto run = TranslateText(folder, "MODEL M;\nNETWORK\n  A (I) B ::\n  B (E) ::\nINIT\n  TSIM := 1; ACT(A, 0);\nDECL\nEND.\n");
  EXPECT_EQ(run.exitCode, kExitComplete);
  EXPECT_TRUE(run.notices.empty());
}

// The generated program is Free Pascal in Delphi mode: a node or a variable may not be spelt like
// one of its reserved words, like a unit the generated program uses or like the writeln it calls.
// The refusal stands at the "::" of the node's header or at the ":" after the variable; the
// words fpc lets a program redefine stay free.
TEST(Translate, NamesTheGeneratedProgramCannotUse) {
  const struct {
    const char* node;      // the second node, the successor of A
    const char* variable;  // the variable DECL declares
    int line;              // where the refusal is reported, 0 when the model translates
    int col;
  } cases[] = {
      {"WITH", "X", 4, 12},        {"CLASS", "X", 4, 13},     {"SHL", "X", 4, 11},
      {"INHERITED", "X", 4, 17},   {"SYSTEM", "X", 4, 14},    {"PRU", "X", 4, 11},
      {"FORMS", "X", 4, 13},       {"UNID1", "X", 4, 13},     {"UNID12", "X", 4, 14},
      {"WRITELN", "X", 4, 15},     {"B", "WITH", 8, 11},      {"B", "PACKED", 8, 13},
      {"B", "NIL", 8, 10},         {"B", "LABEL", 8, 12},     {"B", "SYSTEM", 8, 13},
      {"B", "DLGIO", 8, 12},       {"B", "GRAPHICS", 8, 15},  {"B", "UNID1", 8, 12},
      {"NEW", "X", 4, 11},         {"B", "TRUE", 8, 11},      {"B", "INT64", 8, 12},
      {"B", "STR", 8, 10},         {"CLOSE", "FLUSH", 0, 0},  {"PARAMSTR", "CLOSE", 0, 0},
      {"OPERATOR", "INLINE", 0, 0}, {"INLINE", "RESULT", 0, 0}, {"RESULT", "OPERATOR", 0, 0},
      {"OUT", "HALT", 0, 0},       {"EXIT", "SELF", 0, 0},    {"HALT", "ON", 0, 0},
      {"SELF", "ABSOLUTE", 0, 0},  {"INC", "UNID0", 0, 0},    {"READ", "SYSUTILS", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.node) + " / " + c.variable);
    ScratchFolder folder;
    const auto run = TranslateText(folder, "MODEL M;\nNETWORK\n  A (I) " + std::string(c.node) + " ::\n  " + c.node +
                                               " (E) ::\nINIT\n  TSIM := 1; ACT(A, 0);\nDECL\n  VAR " + c.variable +
                                               ": INTEGER;\nEND.\n");
    // An accepted pair ends its case here, because the checks below read the first notice and
    // there must be none.
    if (c.line == 0) {
      EXPECT_EQ(run.exitCode, kExitComplete);
      EXPECT_TRUE(run.notices.empty());
      continue;
    }
    EXPECT_EQ(run.exitCode, kExitModelError);
    // One notice only: the refusal ends the run, and no later complaint about the same name may
    // follow. The ASSERT also guards the index used below.
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].report.message, "reserved word used as identifier");
    EXPECT_EQ(run.notices[0].report.line, c.line);
    EXPECT_EQ(run.notices[0].report.col, c.col);
  }
}

TEST(Translate, AModelWithoutDeclTranslatesAfterTheWarning) {
  ScratchFolder folder;
  const auto run = TranslateText(folder, "MODEL M;\nNETWORK\n  A (I) B ::\n  B (E) ::\nINIT\n  TSIM := 1; ACT(A, 0);\nEND.\n");
  EXPECT_EQ(run.exitCode, kExitComplete);
  ASSERT_EQ(run.notices.size(), 1u);
  EXPECT_EQ(run.notices[0].kind, NoticeKind::Warning);
  EXPECT_EQ(run.notices[0].report.text, "$: no se halla bloque DECL Lin: 8 Col: 5");
}

// The errors of discovery must reach the user with the same text as when the pass runs alone, as a
// single notice and with the exit code of a model error.
TEST(Translate, NetworkErrorsOfAWholeRun) {
  const ErrorCase cases[] = {
      {"no nodes found", "MODEL M;\nNETWORK\nEND.\n", "END.: no nodes found Lin: 3 Col: 1"},
      {"INIT missing", "MODEL M;\nNETWORK\n  A (I) ::\nDECL\nEND.\n", "END.: INIT missing or misplaced Lin: 5 Col: 1"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto run = TranslateText(folder, c.model);
    EXPECT_EQ(run.exitCode, kExitModelError);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].report.text, c.report);
  }
}

}  // namespace
}  // namespace talc
