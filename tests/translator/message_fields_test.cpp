// MESSAGES and NODES: the record types and globals written into PRU.PAS, the transfer cases of
// _upvr (MODPRO) and of the case lists of _uprv, _upvro and _uprvo, the node flags, and the errors.
#include <gtest/gtest.h>

#include <sstream>

#include "driver/driver.h"
#include "translator/decl_run.h"

namespace talc {
namespace {

using testing::DeclRun;

// Two nodes that hold no messages of their own, WORK (A) 1 and MAKER (O) 2: the first message
// type is number 3.
constexpr const char* kNoSources = "  WORK (A) ::\n  MAKER (O) ::\n";

// Splits off at most count lines, without their line ends. The size is tested before getline runs,
// so nothing is read past the count. A shorter text gives fewer lines, which a comparison with a
// fixed list then shows.
std::vector<std::string> Lines(const std::string& text, std::size_t count) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; lines.size() < count && std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Copies the last count pieces of a case list as strings. The min keeps the unsigned subtraction
// from wrapping: a list of 2 pieces asked for 3 starts at index 0 and returns both.
std::vector<std::string> Tail(const CaseList& list, std::size_t count) {
  std::vector<std::string> tail;
  for (std::size_t i = list.size() - std::min(count, list.size()); i < list.size(); ++i) tail.emplace_back(list[i]);
  return tail;
}

using Strings = std::vector<std::string>;

// Nodes 1 and 2 take the first numbers, so CUSTOMER becomes type 3, and that number runs through
// _f3, _p3 and the case label. The declared order AGE, SIZE is kept in the record, the globals and
// the transfers.
TEST(MessageFields, MessageTypeRecordGlobalsAndTransfers) {
  const DeclRun run("MESSAGES CUSTOMER(AGE, SIZE: INTEGER);\n", kNoSources);
  ASSERT_EQ(run.Error(), "");
  // A field gets two globals of its type, the name itself and an O_ copy, because the transfers
  // work on two sets: _upvr and _uprv use AGE, _upvro and _uprvo use O_AGE.
  EXPECT_EQ(run.DeclText(),
            "\n"
            "type _pfr3=^_f3;_f3=record gt,use,et,xt:real;AGE,SIZE:INTEGER\n"
            " end; var _p3,_po3:_pfr3;\n"
            "AGE,O_AGE,SIZE,O_SIZE:INTEGER;\n"
            "\n");
  // _upvr copies globals into the record that _s points to, first gt, use, et and xt, then the
  // declared fields. In the last line the first end closes element 3, and the other two close the
  // case and the procedure.
  EXPECT_EQ(Lines(run.Modpro(), 4), (Strings{
                                        "procedure _upvr(_ni:word;_s:pointer);var _j:integer;begin case _ni of",
                                        "  3:begin _p3:=_s; _p3^.gt:=gt; _p3^.use:=use;",
                                        "_p3^.et:=et; _p3^.xt:=xt; _p3^.AGE:=AGE;_p3^.SIZE:=SIZE;",
                                        "end;end end;",
                                    }));
  // Three pieces are the two field transfers and the closing end. The lists differ in direction:
  // _uprv reads the record into the plain globals, _upvro writes the O_ globals into the record,
  // and _uprvo reads the record into the O_ globals.
  EXPECT_EQ(Tail(run.state->UprvCases, 3), (Strings{"AGE:=_p3^.AGE;", "SIZE:=_p3^.SIZE;", "end;"}));
  EXPECT_EQ(Tail(run.state->UpvroCases, 3), (Strings{"_p3^.AGE:=O_AGE;", "_p3^.SIZE:=O_SIZE;", "end;"}));
  EXPECT_EQ(Tail(run.state->UprvoCases, 3), (Strings{"O_AGE:=_p3^.AGE;", "O_SIZE:=_p3^.SIZE;", "end;"}));
  ASSERT_EQ(run.state->MessageTypes.size(), 1u);
  EXPECT_EQ(run.state->MessageTypes[0].NOM, "CUSTOMER");
  EXPECT_EQ(run.state->MessageTypes[0].NumberText, "3");
  // The O_ copies must be symbols of their own, with the field's type and the message field mark,
  // not just names in the generated text.
  for (const char* name : {"AGE", "O_AGE", "SIZE", "O_SIZE"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(run.Entry(name), nullptr);
    EXPECT_EQ(run.Entry(name)->TYP, "INTEGER");
    EXPECT_TRUE(run.Entry(name)->IsMessageField);
  }
}

// The bounds 1..4 of the field become the bounds of a for loop over _j, the integer that the
// procedure headings declare. The array makes a single statement, so in a list it is the piece
// just before the closing end, index 0 of a tail of two.
TEST(MessageFields, ArrayFieldsGetLoopsOverTheirRange) {
  const DeclRun run("MESSAGES M(V: ARRAY[1..4] OF REAL);\n", kNoSources);
  ASSERT_EQ(run.Error(), "");
  EXPECT_EQ(Lines(run.Modpro(), 3)[2], "_p3^.et:=et; _p3^.xt:=xt; for _j:=1 to 4 do _p3^.V[_j]:=V[_j];");
  EXPECT_EQ(Tail(run.state->UprvCases, 2)[0], "for _j:=1 to 4 do V[_j]:=_p3^.V[_j];");
  EXPECT_EQ(Tail(run.state->UpvroCases, 2)[0], "for _j:=1 to 4 do _p3^.V[_j]:=O_V[_j];");
  EXPECT_EQ(Tail(run.state->UprvoCases, 2)[0], "for _j:=1 to 4 do O_V[_j]:=_p3^.V[_j];");
}

// A, B and M get numbers 3, 4 and 5 after the two nodes. AGE stands in the records of both A and
// B, but its globals come once, after A, since a second line would declare the same Pascal
// identifiers again. M has no field list and gets the four fixed reals and no line of globals.
TEST(MessageFields, AFieldOfTwoRecordsIsDeclaredOnceAndTransferredByEach) {
  const DeclRun run("MESSAGES A(AGE: INTEGER);\n  B(AGE: INTEGER; W: REAL);\n  M;\n", kNoSources);
  ASSERT_EQ(run.Error(), "");
  EXPECT_EQ(run.DeclText(),
            "\n"
            "type _pfr3=^_f3;_f3=record gt,use,et,xt:real;AGE:INTEGER\n"
            " end; var _p3,_po3:_pfr3;\n"
            "AGE,O_AGE:INTEGER;\n"
            "\n"
            "type _pfr4=^_f4;_f4=record gt,use,et,xt:real;AGE:INTEGER;W:REAL\n"
            " end; var _p4,_po4:_pfr4;\n"
            "W,O_W:REAL;\n"
            "\n"
            "type _pfr5=^_f5;_f5=record gt,use,et,xt:real;\n"
            " end; var _p5,_po5:_pfr5;\n"
            "\n"
            "\n");
  EXPECT_EQ(run.state->RepeatedFields, Strings{"AGE"});
  // Leaving out the repeated global must not leave out the transfer: record 4 still copies AGE
  // before W.
  EXPECT_NE(run.Modpro().find("_p4^.AGE:=AGE;_p4^.W:=W;"), std::string::npos);
  // The count includes the nodes, 2 of them and 3 message types, and so equals the last number
  // given out.
  EXPECT_EQ(run.state->MessageTypeCount, 5);
}

// Fields under NODES use the number of the node itself, 2 for MAKER, so MessageTypes gets no
// entry. IL is a list mark and not a field: it sets InternalList and stays out of the record and
// the globals.
TEST(MessageFields, NodeRecordsAndListMarks) {
  const DeclRun run("NODES MAKER(AGE: INTEGER; IL);\n", kNoSources);
  ASSERT_EQ(run.Error(), "");
  const NodeRecord& maker = run.state->NodeTable[2];
  EXPECT_TRUE(maker.DeclaredInMessages);
  EXPECT_TRUE(maker.HasMessageType);
  EXPECT_GT(maker.InternalList, 0);  // declared here, numbered by the organisation
  EXPECT_EQ(run.DeclText(),
            "\n"
            "type _pfr2=^_f2;_f2=record gt,use,et,xt:real;AGE:INTEGER;\n"
            " end; var _p2,_po2:_pfr2;\n"
            "AGE,O_AGE:INTEGER;\n"
            "\n");
  EXPECT_TRUE(run.state->MessageTypes.empty());
}

// A node named with ";" alone gets the empty record of its messages, closed at once.
TEST(MessageFields, ANodeWithoutFields) {
  const DeclRun run("NODES ARRIVE;\n");
  ASSERT_EQ(run.Error(), "");
  EXPECT_TRUE(run.state->NodeTable[1].HasMessageType);
  EXPECT_EQ(run.DeclText(),
            "\n"
            "type _pfr1=^_f1;_f1=record gt,use,et,xt:real;\n"
            " end; var _p1,_po1:_pfr1;\n"
            "\n"
            "\n");
  // A backward search from position 0 can match only at the start, so this asks that the fourth
  // line begin with the closing end, whatever follows it.
  EXPECT_EQ(Lines(run.Modpro(), 4)[3].rfind("end;", 0), 0u);
}

// An error in a later class stops the run before the network is organised, so the marks stay.
TEST(MessageFields, ListMarksOfAGateAndAnINode) {
  // Nodes are numbered in network order: SRC 1, GATE 2, OUT 3. IL and EL leave -1, declared but
  // not yet numbered. Marks alone make no record, so HasMessageType is false for GATE and true for
  // SRC, which has a field.
  const DeclRun run("NODES GATE(IL; EL); SRC(AGE: REAL);\nGFUNCTIONS\n",
                    "  SRC (I) GATE ::\n  GATE (G) OUT ::\n  OUT (E) ::\n");
  EXPECT_EQ(run.Error(), "GFUNCTIONS not yet supported");
  const NodeRecord& gate = run.state->NodeTable[2];
  EXPECT_EQ(gate.InternalList, -1);
  EXPECT_EQ(gate.EntryList, -1);
  EXPECT_FALSE(gate.HasMessageType);
  EXPECT_TRUE(run.state->NodeTable[1].HasMessageType);
}

struct ErrorCase {
  const char* name;
  std::string decl;
  std::string message;
  int line;
  int col;
};

TEST(MessageFields, Errors) {
  const ErrorCase cases[] = {
      {"no record name", "MESSAGES ;\n", "missing node or message name", 9, 10},
      {"message type twice", "MESSAGES M;\n  M;\n", "repeated message name", 10, 4},
      {"node twice", "NODES ARRIVE(AGE: INTEGER);\n  ARRIVE(X: REAL);\n", "node already declared", 10, 9},
      {"name followed by a word", "MESSAGES M X;\n", "( or ; expected", 9, 13},
      {"IL for an I node", "NODES ARRIVE(IL);\n", "IL in message or node type I or E", 9, 16},
      {"IL for an E node", "NODES LEAVE(IL);\n", "IL in message or node type I or E", 9, 15},
      {"EL for an I node", "NODES ARRIVE(EL);\n", "EL in node type I or message", 9, 16},
      {"entries without ;", "NODES QUEUE(IL EL);\n", "; is expected", 9, 18},
      {"record not followed by ;", "MESSAGES M(A: INTEGER) X\n", "; expected", 9, 25},
      {"record without fields", "MESSAGES M();\n", "field name expected", 9, 12},
      {"fields for an L node", "NODES QUEUE(AGE: INTEGER);\n", "message declaration illegal in this node", 9, 16},
      {"an L node without fields", "NODES QUEUE;\n", "message declaration illegal in this node", 9, 13},
      {"two names in a row", "MESSAGES M(A B: INTEGER);\n", "incorrect field list", 9, 15},
      {"field of two subscripts", "MESSAGES M(A: ARRAY[1..2, 1..3] OF REAL);\n",
       "more than one subscript in field", 9, 40},
      {"field twice in one record", "MESSAGES M(AGE: INTEGER; AGE: REAL);\n", "duplicated name AGE", 9, 29},
      {"field named like a variable", "VAR AGE: REAL;\nMESSAGES M(AGE: INTEGER);\n", "duplicated name AGE", 10, 15},
      {"continuous field", "MESSAGES M(X: CONT);\n", "incorrect field list", 9, 19},
      {"inline record field", "MESSAGES M(X: RECORD A: REAL END);\n", "incorrect field list", 9, 21},
      {"file field", "TYPE F = FILE OF INTEGER;\nMESSAGES M(X: F);\n", "incorrect field list", 10, 16},
      {"simple type followed by another character", "MESSAGES M(A: INTEGER, B: REAL);\n",
       "incorrect  character", 9, 22},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DeclRun run(c.decl);
    EXPECT_EQ(run.exitCode, kExitModelError);
    EXPECT_EQ(run.Error(), c.message);
    EXPECT_EQ(run.ErrorLine(), c.line);
    EXPECT_EQ(run.ErrorCol(), c.col);
  }
}

}  // namespace
}  // namespace talc
