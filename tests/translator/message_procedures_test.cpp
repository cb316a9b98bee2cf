// The message procedures _upvr, _uprv, _upvro, _uprvo, _elim and _newr, and the storage of R and
// C nodes in _com, as network organisation writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declarations/symbols.h"
#include "translator/network_fixture.h"

namespace talc {
namespace {

using testing::NetworkFixture;
using testing::NodeRow;

// MODPRO from the end of _upvr up to _inieli.
std::string MessageProcedures(const NetworkFixture& net) { return NetworkFixture::Between(net.modpro, "", "procedure _inieli"); }

// Standard Pascal wants at least one element in a case statement, so a network whose only node is
// an A node still writes 1:; in the six procedures. The text begins inside _upvr because the
// fixture runs organisation alone, and the heading of _upvr is not on the channel.
TEST(MessageProcedures, WithoutAnyMessageTypeEveryProcedureHasTheDummyCase) {
  NetworkFixture net({{"A1", 'A'}});
  net.Organise();
  EXPECT_EQ(MessageProcedures(net),
            " 1:;end end;\n"
            "procedure _uprv(_ni:word;_s:pointer);var _j:integer;begin case _ni of 1:;\n"
            "end end;\n"
            "procedure _upvro(_ni:word;_s:pointer);var _j:integer;begin case _ni of 1:;\n"
            "end end;\n"
            "procedure _uprvo(_ni:word;_s:pointer);var _j:integer;begin case _ni of 1:;\n"
            "end end;\n"
            "procedure _elim(r:word;b:pointer;_pe:_pl); begin \n"
            "if _bt then begin writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,\n"
            "'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3); if _bftr \n"
            " then writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,\n"
            "'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3) end;\n"
            "case r of  1:;\n"
            "end;\n"
            "end;\n"
            "procedure _newr(r:integer; var b:pointer); begin case r of  1:;\n"
            "end; _upvr(r,b) end;\n"
            "\n");
}

TEST(MessageProcedures, TwoUndeclaredINodesGetCasesOneAndFour) {
  NetworkFixture net({{"S1", 'I', 1, "X"}, {"X", 'E'}, {"A1", 'A'}, {"S4", 'I', 1, "X"}});
  net.Organise();
  const std::string text = MessageProcedures(net);
  EXPECT_EQ(NetworkFixture::Between(text, "  1:begin", "procedure _uprv"),
            "  1:begin _p1:=_s; _p1^.gt:=gt; _p1^.use:=use;\n"
            "_p1^.et:=et; _p1^.xt:=xt;end;\n"
            "  4:begin _p4:=_s; _p4^.gt:=gt; _p4^.use:=use;\n"
            "_p4^.et:=et; _p4^.xt:=xt;end;end end;\n");
  // Between matches at the start of a line, so this finds the case of _elim and not the one inside
  // the heading line of _newr. The element copies gt out of the record before dispose frees it,
  // then frees _pe as well.
  EXPECT_EQ(NetworkFixture::Between(text, "case r of", "procedure _newr"),
            "case r of \n"
            "1:begin _p1:=b; _gt:=_p1^.gt; dispose(_p1); dispose(_pe) end;\n"
            "4:begin _p4:=b; _gt:=_p4^.gt; dispose(_p4); dispose(_pe) end;\n"
            "end;\n"
            "end;\n");
  // _newr only allocates in its elements. The call of _upvr after the case fills the new record
  // from the globals, so a type needs an element in both procedures under the same number.
  EXPECT_EQ(NetworkFixture::Between(text, "procedure _newr"),
            "procedure _newr(r:integer; var b:pointer); begin case r of \n"
            "1:begin new(_p1); b:=_p1;  end;\n"
            "4:begin new(_p4); b:=_p4;  end;\n"
            "end; _upvr(r,b) end;\n"
            "\n");
  EXPECT_EQ(NetworkFixture::Between(net.pru, "type _pfr1", "type _pfrg"),
            "type _pfr1=^_f1;_f1=record gt,use,et,xt:real;\n"
            " end; var _p1,_po1:_pfr1;\n"
            "type _pfr4=^_f4;_f4=record gt,use,et,xt:real;\n"
            " end; var _p4,_po4:_pfr4;\n");
  EXPECT_EQ(net.s.LastSourceNode, 4);
}

// A declared message type (number 6) and a node record declared in NODES: the declaration pass
// added their open elements and closed them; _elim and _newr take nodes first, then the types.
TEST(MessageProcedures, DeclaredTypesFollowTheNodes) {
  // The marks of the rows set DeclaredInMessages or a list, never HasMessageType, so that flag is
  // set by hand for both nodes. Number 6 need not follow the two nodes directly: the generators
  // take it from NumberText.
  NetworkFixture net({{"S1", 'I', 1, "O2", "m"}, {"O2", 'O', 1, "", "e"}});
  net.s.NodeTable[1].HasMessageType = true;
  net.s.NodeTable[2].HasMessageType = true;
  net.s.MessageTypes = {{"CUSTOMER", "6"}};
  // Does by hand what the declaration pass leaves behind. AddMessageTypeCases opens the elements
  // of 1, 2 and 6, and the pushed end closes each in the three lists. This has to happen before
  // Organise, which writes the lists out.
  for (const char* t : {"1", "2", "6"}) {
    AddMessageTypeCases(net.s, t, false);
    for (auto* list : {&net.s.UprvCases, &net.s.UpvroCases, &net.s.UprvoCases}) list->push_back("end;");
  }
  net.Organise();
  const std::string text = MessageProcedures(net);
  // The elements come out in the order they were added, and the end of the case and of the
  // procedure joins the last element's line. No dummy element appears once a list has content.
  EXPECT_EQ(NetworkFixture::Between(text, "procedure _uprvo", "procedure _elim"),
            "procedure _uprvo(_ni:word;_s:pointer);var _j:integer;begin case _ni of\n"
            "1:begin _p1:=_s; o_gt:=_p1^.gt; o_use:=_p1^.use;\n"
            "o_et:=_p1^.et; o_xt:=_p1^.xt; end;\n"
            "2:begin _p2:=_s; o_gt:=_p2^.gt; o_use:=_p2^.use;\n"
            "o_et:=_p2^.et; o_xt:=_p2^.xt; end;\n"
            "6:begin _p6:=_s; o_gt:=_p6^.gt; o_use:=_p6^.use;\n"
            "o_et:=_p6^.et; o_xt:=_p6^.xt; end;end end;\n");
  // Nodes 1 and 2 come from the node table and 6 from MessageTypes, so the order shows that the
  // table is walked first.
  EXPECT_EQ(NetworkFixture::Between(text, "procedure _newr"),
            "procedure _newr(r:integer; var b:pointer); begin case r of \n"
            "1:begin new(_p1); b:=_p1;  end;\n"
            "2:begin new(_p2); b:=_p2;  end;\n"
            "6:begin new(_p6); b:=_p6;  end;\n"
            "end; _upvr(r,b) end;\n"
            "\n");
  EXPECT_EQ(net.pru.find("type _pfr1"), std::string::npos);  // S1's record was declared in NODES
}

struct StorageCase {
  const char* name;
  NodeRow node;
  std::string declarations;  // channel 1: the storage lines, up to _ou
  std::string com;           // channel 3: the body of _com
};

// An R node starts with m_ at 1, f_ equal to m_ and u_ at 0.0, and a size above 1 turns these into
// arrays set in a loop over ino. The long names show where the text breaks into further lines. A C
// node declares storage but adds no start values.
TEST(MessageProcedures, ResourceAndCNodeStorage) {
  const StorageCase cases[] = {
      {"R node", {"SERV", 'R', 1, "X"}, "var m_SERV,f_SERV,u_SERV:real;\n", "m_SERV:=1;f_SERV:=m_SERV; u_SERV:=0.0;\nend;\n"},
      {"R node array of 3", {"SERV", 'R', 3, "X"}, "var m_SERV,f_SERV,u_SERV:array[1..3] of real;\n",
       "for ino:=1 to 3 do begin \n"
       "m_SERV[ino]:=1;f_SERV[ino]:=m_SERV[ino]; u_SERV[ino]:=0.0;end;\n"
       "end;\n"},
      {"R node array with a long name: the start values go as separate pieces",
       {"SERVERSTATION01", 'R', 2, "X"},
       "var m_SERVERSTATION01,f_SERVERSTATION01,u_SERVERSTATION01:array[1..2] of real;\n",
       "for ino:=1 to 2 do begin \n"
       "m_SERVERSTATION01[ino]:=1;f_SERVERSTATION01[ino]:=m_SERVERSTATION01[ino];\n"
       " u_SERVERSTATION01[ino]:=0.0;end;\n"
       "end;\n"},
      {"R node with a 23-character name: the declaration goes as separate pieces too",
       {"RABCDEFGHIJKLMNOPQRSTUV", 'R', 1, "X"},
       "var m_RABCDEFGHIJKLMNOPQRSTUV,f_RABCDEFGHIJKLMNOPQRSTUV,\n"
       "u_RABCDEFGHIJKLMNOPQRSTUV:real;\n",
       "m_RABCDEFGHIJKLMNOPQRSTUV:=1;\n"
       "f_RABCDEFGHIJKLMNOPQRSTUV:=m_RABCDEFGHIJKLMNOPQRSTUV;\n"
       " u_RABCDEFGHIJKLMNOPQRSTUV:=0.0;\n"
       "end;\n"},
      {"C node", {"CTRL", 'C'}, "var dt_CTRL,_tc_CTRL:real;\n_ac_CTRL,_bi_CTRL:boolean;\n", "end;\n"},
  };
  for (const StorageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An R node needs a source that leads to it and a successor, and the three rows share its
    // size, so an array of 3 is fed and left by arrays of 3. For the C node S names NOSUC, which
    // is no row, and X becomes an A node.
    const bool resource = c.node.type == 'R';
    NetworkFixture net({{"S", 'I', c.node.size, resource ? c.node.name : "NOSUC"}, c.node,
                        resource ? NodeRow{"X", 'E', c.node.size} : NodeRow{"X", 'A'}});
    net.Organise();
    // Eight characters, such as "var m_SE" or "var dt_C", are enough to find the first storage
    // line. If it is absent, Between returns a text ending in "missing>", and the comparison shows
    // that.
    EXPECT_EQ(NetworkFixture::Between(net.pru, c.declarations.substr(0, 8), "const _ou"), c.declarations);
    const std::string com = NetworkFixture::Between(net.modpro, "procedure _com", "procedure");
    // Drops the heading line of _com. Without any line end, find gives npos, npos + 1 wraps to 0,
    // and the whole text is compared.
    EXPECT_EQ(com.substr(com.find('\n') + 1), c.com);
  }
}

// The symbols of the storage: F_, U_ and M_ (U_ a statistics variable, with the full name even
// when the node name fills 23 characters) and DT_.
TEST(MessageProcedures, StorageSymbols) {
  // The long name is R followed by A to V, 23 characters, so its U_ symbol has 25. The lookup
  // would fail if the symbol were cut to the length of a node name.
  NetworkFixture net({{"S", 'I', 3, "SERV"}, {"SERV", 'R', 3, "X"}, {"X", 'E', 3},
                      {"C1", 'C'}, {"S2", 'I', 1, "RABCDEFGHIJKLMNOPQRSTUV"}, {"RABCDEFGHIJKLMNOPQRSTUV", 'R', 1, "Y"}, {"Y", 'E'}});
  net.Organise();
  TranslatorState& s = net.s;
  struct Expected {
    const char* name;
    const char* type;
    int elements;
    bool statistic;
  };
  const Expected symbols[] = {
      {"F_SERV", "ARRAY", 3, false}, {"U_SERV", "ARRAY", 3, true}, {"M_SERV", "ARRAY", 3, false},
      {"DT_C1", "REAL", 1, false},   {"U_RABCDEFGHIJKLMNOPQRSTUV", "REAL", 1, true},
  };
  for (const Expected& e : symbols) {
    SCOPED_TRACE(e.name);
    // BUSIDAR takes the name from ItemText and leaves its result in SymbolFound and FoundEntry.
    // The ASSERT stands before the entry is read, since the entry counts only when the name was
    // found.
    s.ItemText.assign(e.name);
    BUSIDAR(s);
    ASSERT_TRUE(s.SymbolFound);
    EXPECT_EQ(s.FoundEntry->TYP, e.type);
    EXPECT_EQ(s.FoundEntry->ElementCount, e.elements);
    EXPECT_EQ(s.FoundEntry->IsStatistic, e.statistic);
  }
  // The two U_ variables are the statistics variables. Their values count by element: 3 for the
  // array U_SERV and 1 for the single U_ of the long name, 4 in all.
  EXPECT_EQ(s.StatVarCount, 2);
  EXPECT_EQ(s.StatValueCount, 4);
  EXPECT_TRUE(s.StatisticsDeclared);
  EXPECT_EQ(net.modpro.find("procedure stat;"), std::string::npos);
  // The single variable takes value 1 although its node comes after SERV in the table.
  EXPECT_NE(net.modpro.find("begin \n_vas[1]:=U_RABCDEFGHIJKLMNOPQRSTUV ;\n"), std::string::npos);
}

}  // namespace
}  // namespace talc
