// Network organisation on node tables built in the test: successors, predecessors, list
// numbers, the type rules with their errors, and the declarations written on channels 1 and 3.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "translator/network_fixture.h"

namespace talc {
namespace {

using testing::NetworkFixture;
using testing::NodeRow;

// Runs network organisation on small node tables and checks what it leaves behind: the filled node
// table, the list names and the Pascal text on two channels. A NetworkFixture is built from
// NodeRow entries; Organise then fills its state s and the texts pru and modpro, while
// OrganiseError returns the error as text. Links and Summary flatten node records into strings so
// that a whole network compares at once. One test goes through the complete translator instead, to
// check where errors are reported, and the last one feeds in pseudo-random networks and checks
// only their list numbers.
std::vector<std::string> Texts(const TextList& list) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < list.size(); ++i) texts.emplace_back(list[i]);
  return texts;
}

// Links come out in table order, so a comparison also fixes their order, and an empty vector gives
// an empty string. Subscript is text already and is added as it stands.
std::string Links(const std::vector<NodeLink>& links) {
  std::string out;
  for (const NodeLink& l : links)
    out += (out.empty() ? "" : ",") + l.Name + ":" + std::to_string(l.Node) + ":" + l.Subscript + ":" +
           std::to_string(l.ListNo);
  return out;
}

// A node after organisation: its lists, where its text ends, successor and predecessor links
// as name:index:subscript:list.
std::string Summary(const NodeRecord& n) {
  // The labels matter when reading a failure: el and il are the first entry and internal list, 0
  // where the node has none, and elc exceeds 1 for a D node fed through several lists. The word
  // cpred appears only when the flag is set.
  return n.Name + " el=" + std::to_string(n.EntryList) + " il=" + std::to_string(n.InternalList) +
         " elc=" + std::to_string(n.EntryListCount) + " end=" + std::to_string(n.EndLine) + " succ=" +
         Links(n.Successors) + " pred=" + Links(n.Predecessors) + (n.HasCPredecessor ? " cpred" : "");
}

struct NumberingCase {
  const char* name;
  std::vector<NodeRow> nodes;
  // Entry i is the name of list i + 1. The internal lists of all nodes come first, then the entry
  // lists, both in node order, with one name for each array element.
  std::vector<std::string> listNames;
  std::vector<std::string> summaries;
};

TEST(OrganiseNetwork, ResolvesSuccessorsAndNumbersLists) {
  // In the first case Q and S get internal lists 1 and 2, and Q and X get entry lists 3 and 4; S
  // gets no entry list of its own but reads list 1 of Q. A link to an array holds the array's
  // first list beside the subscript: SERV:2:3:4 means node 2, element 3, first list 4. D1, fed by
  // sizes 2 and 3 and by a queue, has 2 + 3 + 1 = 6 entry lists. The long name keeps 21 characters
  // between its two quotes, which drops the element number too.
  const NumberingCase cases[] = {
      {"I-L-R-E without successors written: default successors, the resource takes the queue",
       {{"I1", 'I'}, {"Q", 'L'}, {"S", 'R'}, {"X", 'E'}},
       {"'IL_Q 1 '", "'IL_S 1 '", "'EL_Q 1 '", "'EL_X 1 '"},
       {"I1 el=0 il=0 elc=1 end=11 succ=Q:2:1:3 pred=",
        "Q el=3 il=1 elc=1 end=12 succ=S:3:1:1 pred=I1:1:1:3",
        "S el=1 il=2 elc=1 end=13 succ=X:4:1:4 pred=Q:2:1:1",
        "X el=4 il=0 elc=1 end=40 succ= pred=S:3:1:4"}},
      {"no default successor before an I node, after NOSUC, for E and for the last node",
       {{"S1", 'I'}, {"G1", 'G'}, {"S2", 'I', 1, "R1"}, {"R1", 'R', 1, "NOSUC"}, {"S3", 'I', 1, "X"},
        {"X", 'E'}, {"S4", 'I', 1, "G2"}, {"G2", 'G'}},
       {"'IL_R1 1 '", "'EL_G1 1 '", "'EL_R1 1 '", "'EL_X 1 '", "'EL_G2 1 '"},
       {"S1 el=0 il=0 elc=1 end=11 succ=G1:2:1:2 pred=", "G1 el=2 il=0 elc=1 end=12 succ= pred=S1:1:1:2",
        "S2 el=0 il=0 elc=1 end=13 succ=R1:4:1:3 pred=", "R1 el=3 il=1 elc=1 end=14 succ= pred=S2:3:1:3",
        "S3 el=0 il=0 elc=1 end=15 succ=X:6:1:4 pred=", "X el=4 il=0 elc=1 end=16 succ= pred=S3:5:1:4",
        "S4 el=0 il=0 elc=1 end=17 succ=G2:8:1:5 pred=", "G2 el=5 il=0 elc=1 end=40 succ= pred=S4:7:1:5"}},
      {"a default successor that is an array of 3 gets the subscript 3",
       {{"S", 'I'}, {"SERV", 'R', 3}, {"X", 'E', 3}},
       {"'IL_SERV 1 '", "'IL_SERV 2 '", "'IL_SERV 3 '", "'EL_SERV 1 '", "'EL_SERV 2 '", "'EL_SERV 3 '",
        "'EL_X 1 '", "'EL_X 2 '", "'EL_X 3 '"},
       {"S el=0 il=0 elc=1 end=11 succ=SERV:2:3:4 pred=", "SERV el=4 il=1 elc=1 end=12 succ=X:3:3:7 pred=S:1:1:4",
        "X el=7 il=0 elc=1 end=40 succ= pred=SERV:2:3:7"}},
      {"a D node fed by nodes of sizes 2 and 3 and by an L node",
       {{"S1", 'I', 2, "D1"}, {"S2", 'I', 3, "D1"}, {"S3", 'I', 1, "Q"}, {"Q", 'L', 1, "D1"}, {"D1", 'D', 1, "X"},
        {"X", 'E'}},
       {"'IL_Q 1 '", "'EL_Q 1 '", "'EL_D1 1 '", "'EL_D1 2 '", "'EL_D1 1 '", "'EL_D1 2 '", "'EL_D1 3 '",
        "'EL_X 1 '"},
       {"S1 el=0 il=0 elc=1 end=11 succ=D1:5:1:3 pred=", "S2 el=0 il=0 elc=1 end=12 succ=D1:5:1:5 pred=",
        "S3 el=0 il=0 elc=1 end=13 succ=Q:4:1:2 pred=", "Q el=2 il=1 elc=1 end=14 succ=D1:5:1:1 pred=S3:3:1:2",
        "D1 el=0 il=0 elc=6 end=15 succ=X:6:1:8 pred=S1:1:2:3,S2:2:3:5,Q:4:1:1",
        "X el=8 il=0 elc=1 end=40 succ= pred=D1:5:1:8"}},
      {"O nodes get lists only where MESSAGES/NODES declared them",
       {{"S", 'I', 1, "O1"}, {"O1", 'O', 2, "", "e"}, {"O2", 'O', 1, "", "i"}, {"O3", 'O'}},
       {"'IL_O2 1 '", "'EL_O1 1 '", "'EL_O1 2 '"},
       {"S el=0 il=0 elc=1 end=11 succ=O1:2:1:2 pred=", "O1 el=2 il=0 elc=1 end=12 succ= pred=S:1:1:2",
        "O2 el=0 il=1 elc=1 end=13 succ= pred=", "O3 el=0 il=0 elc=1 end=40 succ= pred="}},
      {"a gate behind a queue that leads first to another node gets no entry list",
       {{"S", 'I', 1, "Q"}, {"Q", 'L', 1, "R1 G1"}, {"R1", 'R', 1, "X"}, {"G1", 'G', 1, "X"}, {"X", 'E'}},
       {"'IL_Q 1 '", "'IL_R1 1 '", "'EL_Q 1 '", "'EL_X 1 '"},
       {"S el=0 il=0 elc=1 end=11 succ=Q:2:1:3 pred=", "Q el=3 il=1 elc=1 end=12 succ=R1:3:1:1,G1:4:1:0 pred=S:1:1:3",
        "R1 el=1 il=2 elc=1 end=13 succ=X:5:1:4 pred=Q:2:1:1", "G1 el=0 il=0 elc=1 end=14 succ=X:5:1:4 pred=Q:2:1:0",
        "X el=4 il=0 elc=1 end=40 succ= pred=R1:3:1:4,G1:4:1:4"}},
      {"a successor named twice: two predecessor links, the first successor link gets the list",
       {{"S", 'I', 1, "X X"}, {"X", 'E'}},
       {"'EL_X 1 '"},
       {"S el=0 il=0 elc=1 end=11 succ=X:2:1:1,X:2:1:0 pred=", "X el=1 il=0 elc=1 end=40 succ= pred=S:1:1:1,S:1:1:1"}},
      {"C nodes: only C nodes feed them, no default successor",
       {{"C1", 'C', 1, "C2"}, {"C2", 'C'}, {"A1", 'A'}},
       {},
       {"C1 el=0 il=0 elc=1 end=11 succ=C2:2:1:0 pred=", "C2 el=0 il=0 elc=1 end=12 succ= pred=C1:1:1:0 cpred",
        "A1 el=0 il=0 elc=1 end=40 succ= pred="}},
      {"list names are cut to 23 characters and keep their closing quote",
       {{"S", 'I', 1, "EXITFORTHEVERYLONGNAME"}, {"EXITFORTHEVERYLONGNAME", 'E'}},
       {"'EL_EXITFORTHEVERYLONG'"},
       {"S el=0 il=0 elc=1 end=11 succ=EXITFORTHEVERYLONGNAME:2:1:1 pred=",
        "EXITFORTHEVERYLONGNAME el=1 il=0 elc=1 end=40 succ= pred=S:1:1:1"}},
  };
  for (const NumberingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Organise changes the state of the fixture, so each case builds a new one.
    NetworkFixture net(c.nodes);
    net.Organise();
    EXPECT_EQ(Texts(net.s.ListNameTable), c.listNames);
    // NextListNumber is the next free number, one past the last list: four names give 5, and a
    // network without lists leaves it at 1.
    EXPECT_EQ(net.s.NextListNumber, static_cast<int>(c.listNames.size()) + 1);
    std::vector<std::string> summaries;
    // NodeTable is read from index 1 up to and including NodeCount, as node numbers in links and
    // in the Pascal text start at 1 too.
    for (int k = 1; k <= net.s.NodeCount; ++k) summaries.push_back(Summary(net.s.NodeTable[k]));
    EXPECT_EQ(summaries, c.summaries);
  }
}

struct ErrorCase {
  const char* name;
  std::vector<NodeRow> nodes;
  std::string error;  // message @ line:column
};

TEST(OrganiseNetwork, ReportsTheFirstErrorAtTheHeaderOfItsNode) {
  const ErrorCase cases[] = {
      {"negative size", {{"S", 'I', 1, "Q"}, {"Q", 'L', -1, "X"}, {"X", 'E'}}, "node with illegal subscript Q @11:3"},
      {"size 0", {{"S", 'I', 1, "Q"}, {"Q", 'E', 0}}, "node with illegal subscript Q @11:3"},
      {"an array of C nodes", {{"F", 'C', 1, "P"}, {"P", 'C', 3}}, "node with illegal subscript P @11:3"},
      {"size above 32767", {{"S", 'I', 32768, "Q"}, {"Q", 'E', 32768}}, "node with illegal subscript S @10:3"},
      {"more lists than the list table holds",
       {{"S", 'I', 1, "Q"}, {"Q", 'L', 32767, "G"}, {"G", 'G', 32767, "X"}, {"X", 'E', 32767}},
       "node with illegal subscript X @13:3"},
      {"successor not defined", {{"S", 'I', 1, "NOWHERE"}, {"X", 'E'}}, "not defined succesor NOWHERE @10:3"},
      {"pass 1 errors come before pass 2 errors",
       {{"Q", 'L', 1, "SRC"}, {"SRC", 'I'}, {"X", 'E', 1, "NOPE"}}, "not defined succesor NOPE @12:3"},
      {"I node as successor", {{"Q", 'L', 1, "SRC"}, {"SRC", 'I'}}, "I type node succesor of Q @10:3"},
      {"C node after another type", {{"S", 'I', 1, "CTRL"}, {"CTRL", 'C'}}, "C type node succesor of S @10:3"},
      {"L node after an L node", {{"S", 'I'}, {"Q1", 'L', 1, "Q2"}, {"Q2", 'L', 1, "G"}, {"G", 'G'}},
       "L type node succesor of L type node Q1 @11:3"},
      {"A node with a predecessor", {{"S", 'I', 1, "A1"}, {"A1", 'A'}}, "Node A1 with predecessor @11:3"},
      {"O node with a predecessor and no EL", {{"S", 'I', 1, "O1"}, {"O1", 'O'}}, "Node O1 without EL @11:3"},
      {"E node without predecessor", {{"A1", 'A'}, {"X", 'E'}}, "Node X without predecessor @11:3"},
      {"G node without predecessor", {{"G1", 'G', 1, "X"}, {"X", 'E'}}, "Node G1 without predecessor @10:3"},
      {"R node without predecessor", {{"A1", 'A'}, {"R1", 'R', 1, "X"}, {"X", 'E'}},
       "Node R1 without predecessor @11:3"},
      {"resource behind a queue of another size", {{"S", 'I', 2}, {"Q", 'L', 2}, {"SV", 'R', 3}, {"X", 'E', 3}},
       "mismatch dimension nodes SV Q @12:3"},
      {"L node without predecessor", {{"Q", 'L', 1, "G"}, {"G", 'G'}}, "L type node without predecessor Q @10:3"},
      {"E node as the first successor of an L node", {{"S", 'I', 1, "Q"}, {"Q", 'L', 1, "X G"}, {"X", 'E'}, {"G", 'G'}},
       "node E first succesor of Q @11:3"},
      {"D node without predecessor", {{"D1", 'D', 1, "X"}, {"X", 'E'}}, "D type node without predecessor D1 @10:3"},
      {"D node array", {{"S", 'I', 1, "D1"}, {"D1", 'D', 2, "X"}, {"X", 'E', 2}}, "subscripted node D  @11:3"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkFixture net(c.nodes);
    // OrganiseError gives "no error" when organisation succeeds, so a network accepted by mistake
    // fails here as well.
    EXPECT_EQ(net.OrganiseError(), c.error);
  }
}

// The single-server queue ARRIVE (I) -> QUEUE (L) -> SERVER (R) -> LEAVE (E): every line that
// organisation writes on both channels. The first line of each channel is the pending line
// that the declaration pass left (empty here).
TEST(OrganiseNetwork, SingleServerQueue) {
  NetworkFixture net({{"ARRIVE", 'I', 1, "QUEUE"}, {"QUEUE", 'L', 1, "SERVER"}, {"SERVER", 'R', 1, "LEAVE"}, {"LEAVE", 'E'}});
  net.Organise();
  // The tables can be checked against the numbering: lists 1 to 4 are IL_QUEUE, IL_SERVER,
  // EL_QUEUE and EL_LEAVE, so _numel, the entry list of each node, reads 0, 3, 1, 4. The 0 belongs
  // to ARRIVE, which has no entry list, and the 1 is the queue that SERVER reads. Without a D node
  // _meld shrinks to a single 0, and without frequency tables or continuous variables the names
  // _VFA, _TFA and IT fill the places.
  EXPECT_EQ(net.pru,
            "\n"
            "type _pfr1=^_f1;_f1=record gt,use,et,xt:real;\n"
            " end; var _p1,_po1:_pfr1;\n"
            "type _pfrg=^_fg;_fg=record gt,use,et,xt:real;end;\n"
            "var _fl,_ll:array[1..4] of _pl; \n"
            "type _lsr=array[1..4] of real; _lsi=array[1..4] of longint;\n"
            "_plsr=^_lsr; _plsi=^_lsi; var _l,_lm,_en:_plsi;\n"
            "_la,_lp,_l2,_hc,_tl,_tp,_tw,_tp2,_tw2,_tpp,_mtp,_de,_dp:_plsr;\n"
            "const nlist:integer=4;\n"
            "\n"
            "type _arrv=array[1..1] of real; _arrm=array[1..6,1..1] of real;\n"
            "var _y:_arrv absolute IT;\n"
            "var m_SERVER,f_SERVER,u_SERVER:real;\n"
            "const _ou:array[1..1] of record nom:_st80;ind,el,il:integer end=(\n"
            "(nom:'H';ind:1;el:1;il:1));\n"
            "_n_es:integer=0;\n"
            "var _nulle:array[1..1] of integer;\n"
            "var _tmps:array[1..1] of real;_t2ps:array[1..1] of real;\n"
            "_txps:array[1..1] of real;_tips:array[1..1] of real;\n"
            "const _n_list:integer=4;\n"
            "const _ov:array[1..1] of record nom:_st80;ind:integer end=(\n"
            "(nom:'U_SERVER';ind:1));\n"
            "_n_ves:integer=1; _n_vest:integer=1;\n"
            "\n"
            "var _sv,_s2v,_hv,_lv,_hcv,_svv,_s2vv,_sva:array[1..1] of real;\n"
            "_nvv:array[1..1] of integer;\n"
            "var _vas,_t2:array[1..1] of real;\n"
            "\n"
            "var blck:array[1..4] of boolean;\n"
            "const _tnl: array[1..4] of string[15] =('IL_QUEUE 1 ','IL_SERVER 1 '\n"
            ",'EL_QUEUE 1 ','EL_LEAVE 1 ');\n"
            "const _nno:array[1..4] of string[12]=('ARRIVE','QUEUE','SERVER','LEAVE');\n"
            "const _tipnod:array[1..4] of char=('I','L','R','E');\n"
            "const _numel:array[1..4] of integer=(0,3,1,4);\n"
            "const _mulno:array[1..4] of integer=(1,1,1,1);\n"
            "const _meld:array[1..1,1..1] of integer=((0));\n"
            "const _n_fv:array[1..1] of _st80=('_VFA');\n"
            "const _n_ft:array[1..1] of _st80=('_TFA');\n");
  EXPECT_EQ(net.modpro,
            "  1:begin _p1:=_s; _p1^.gt:=gt; _p1^.use:=use;\n"
            "_p1^.et:=et; _p1^.xt:=xt;end;end end;\n"
            "procedure _uprv(_ni:word;_s:pointer);var _j:integer;begin case _ni of\n"
            "  1:begin _p1:=_s; gt:=_p1^.gt; use:=_p1^.use;\n"
            "et:=_p1^.et; xt:=_p1^.xt;end;end end;\n"
            "procedure _upvro(_ni:word;_s:pointer);var _j:integer;begin case _ni of\n"
            "1:begin _p1:=_s; _p1^.gt:=o_gt; _p1^.use:=o_use;\n"
            "_p1^.et:=o_et; _p1^.xt:=o_xt;end;end end;\n"
            "procedure _uprvo(_ni:word;_s:pointer);var _j:integer;begin case _ni of\n"
            "1:begin _p1:=_s; o_gt:=_p1^.gt; o_use:=_p1^.use;\n"
            "o_et:=_p1^.et; o_xt:=_p1^.xt;end;end end;\n"
            "procedure _elim(r:word;b:pointer;_pe:_pl); begin \n"
            "if _bt then begin writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,\n"
            "'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3); if _bftr \n"
            " then writeln(_ftra,'DELETED MESS# ',_PX^.NUMBER:5,\n"
            "'  GENERATED IN ',_PX^.NOR:12,' AT ',GT:9:3) end;\n"
            "case r of \n"
            "1:begin _p1:=b; _gt:=_p1^.gt; dispose(_p1); dispose(_pe) end;\n"
            "end;\n"
            "end;\n"
            "procedure _newr(r:integer; var b:pointer); begin case r of \n"
            "1:begin new(_p1); b:=_p1;  end;\n"
            "end; _upvr(r,b) end;\n"
            "\n"
            "procedure _inieli; begin  \n"
            "new(_l);new(_lm);new(_en);new(_la);new(_lp);new(_l2);new(_hc);\n"
            "new(_tl);new(_tp);new(_tw);new(_tp2);new(_tw2);new(_tpp);\n"
            "new(_mtp);new(_de);new(_dp);\n"
            "end;\n"
            "procedure _com; var ino:integer;begin time:=0;_es:=false;_ff:=nil;evp:=0;\n"
            "m_SERVER:=1;f_SERVER:=m_SERVER; u_SERVER:=0.0;\n"
            "end;\n"
            "procedure _aesva; var _ki:integer;  begin _vas[1]:=U_SERVER ;\n"
            "end;\n");
  EXPECT_EQ(net.s.LastSourceNode, 1);
  EXPECT_TRUE(net.s.NodeTable[1].HasMessageType);
  EXPECT_EQ(net.s.StatisticsRecordCount, 0);
}

// Pascal does not allow array[1..0], so a network without lists still declares one element
// everywhere and names it EL_V. Both nlist and ListCountText then say 1, although no list was
// numbered.
TEST(OrganiseNetwork, WithoutListsEveryListTableHasOneElement) {
  NetworkFixture net({{"A1", 'A'}});
  net.Organise();
  EXPECT_EQ(NetworkFixture::Between(net.pru, "var _fl", "type _arrv"),
            "var _fl,_ll:array[1..1] of _pl; \n"
            "type _lsr=array[1..1] of real; _lsi=array[1..1] of longint;\n"
            "_plsr=^_lsr; _plsi=^_lsi; var _l,_lm,_en:_plsi;\n"
            "_la,_lp,_l2,_hc,_tl,_tp,_tw,_tp2,_tw2,_tpp,_mtp,_de,_dp:_plsr;\n"
            "const nlist:integer=1;\n"
            "\n");
  EXPECT_EQ(NetworkFixture::Between(net.pru, "const _tnl", "const _nno"),
            "const _tnl: array[1..1] of string[15] =('EL_V');\n");
  // The procedure stat is still written, with an empty body.
  EXPECT_NE(net.modpro.find("\nprocedure stat; begin end;\n"), std::string::npos);
  EXPECT_EQ(net.s.ListCountText, "1");
}

// Node arrays with subscripted successors and two D nodes: the node tables and the D-node
// entry matrix.
TEST(OrganiseNetwork, NodeTablesAndTheDNodeMatrix) {
  struct Case {
    const char* name;
    std::vector<NodeRow> nodes;
    // In _numel a D node holds its row in _meld instead of a list number. A row of _meld starts
    // with the number of entry lists, followed by the first list of each predecessor, and is
    // filled with 0 up to the width of the longest row.
    std::string tables;  // from _nno to the frequency-table names
  };
  // First case: D1 has list 1 from S1 and list 2 from S2, which gives the row 2, 1, 2; D2 has only
  // list 3 and gets 1, 3, 0. Second case: the row starts with 6 lists, then 3 for S1, 5 for S2 and
  // 1 for the queue of Q; its width is 1 + 6 = 7, so three zeros follow. The third network has no
  // D node and keeps the single 0.
  const Case cases[] = {
      {"two D nodes, the second with fewer lists than the first",
       {{"S1", 'I', 1, "D1 D2"}, {"S2", 'I', 1, "D1"}, {"D1", 'D', 1, "X"}, {"D2", 'D', 1, "X"}, {"X", 'E'}},
       "const _nno:array[1..5] of string[12]=('S1','S2','D1','D2','X');\n"
       "const _tipnod:array[1..5] of char=('I','I','D','D','E');\n"
       "const _numel:array[1..5] of integer=(0,0,1,2,4);\n"
       "const _mulno:array[1..5] of integer=(1,1,1,1,1);\n"
       "const _meld:array[1..2,1..3] of integer=\n"
       "( (2, 1, 2 ),(1, 3, 0 ));\n"},
      {"a D node fed by nodes of several sizes, one of them an L node",
       {{"S1", 'I', 2, "D1"}, {"S2", 'I', 3, "D1"}, {"S3", 'I', 1, "Q"}, {"Q", 'L', 1, "D1"}, {"D1", 'D', 1, "X"},
        {"X", 'E'}},
       "const _nno:array[1..6] of string[12]=('S1','S2','S3','Q','D1','X');\n"
       "const _tipnod:array[1..6] of char=('I','I','I','L','D','E');\n"
       "const _numel:array[1..6] of integer=(0,0,0,2,1,8);\n"
       "const _mulno:array[1..6] of integer=(2,3,1,1,1,1);\n"
       "const _meld:array[1..1,1..7] of integer=\n"
       "( (6, 3, 5, 1, 0, 0, 0 ));\n"},
      {"node arrays with subscripted successors",
       {{"SRC", 'I', 2, "LINE[2]"}, {"LINE", 'L', 2, "MACH[2]"}, {"MACH", 'R', 2, "OUT[1]"}, {"OUT", 'E', 2}},
       "const _nno:array[1..4] of string[12]=('SRC','LINE','MACH','OUT');\n"
       "const _tipnod:array[1..4] of char=('I','L','R','E');\n"
       "const _numel:array[1..4] of integer=(0,5,1,7);\n"
       "const _mulno:array[1..4] of integer=(2,2,2,2);\n"
       "const _meld:array[1..1,1..1] of integer=((0));\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkFixture net(c.nodes);
    net.Organise();
    EXPECT_EQ(NetworkFixture::Between(net.pru, "const _nno", "const _n_fv"), c.tables);
  }
}

TEST(OrganiseNetwork, NodeArraysKeepTheirSubscriptsAndShareTheQueue) {
  NetworkFixture net({{"SRC", 'I', 2, "LINE[2]"}, {"LINE", 'L', 2, "MACH[2]"}, {"MACH", 'R', 2, "OUT[1]"}, {"OUT", 'E', 2}});
  net.Organise();
  // The predecessor link carries the subscript written in SRC, LINE[2], next to the first entry
  // list 5; element 2 is list 5 - 1 + 2 = 6.
  EXPECT_EQ(Summary(net.s.NodeTable[2]), "LINE el=5 il=1 elc=1 end=12 succ=MACH:3:2:1 pred=SRC:1:2:5");
  // Entry list 1 of MACH is the internal list of LINE: both arrays have two elements, so they
  // share lists 1 and 2, and the internal lists of MACH begin at 3.
  EXPECT_EQ(Summary(net.s.NodeTable[3]), "MACH el=1 il=3 elc=2 end=13 succ=OUT:4:1:7 pred=LINE:2:2:1");
  // Four pairs make eight lists. There is no EL_MACH, because MACH reads the lists of LINE.
  EXPECT_EQ(NetworkFixture::Between(net.pru, "const _tnl", "const _nno"),
            "const _tnl: array[1..8] of string[15] =('IL_LINE 1 ','IL_LINE 2 '\n"
            ",'IL_MACH 1 ','IL_MACH 2 ','EL_LINE 1 ','EL_LINE 2 ','EL_OUT 1 '\n"
            ",'EL_OUT 2 ');\n");
  // For a node array the resource variables become arrays over its size, where a single node gets
  // plain reals.
  EXPECT_EQ(NetworkFixture::Between(net.pru, "var m_MACH", "const _ou"), "var m_MACH,f_MACH,u_MACH:array[1..2] of real;\n");
}

TEST(OrganiseNetwork, FrequencyTableNamesAndTheContinuousStateVector) {
  NetworkFixture net({{"A1", 'A'}});
  // These fields are set by hand before Organise, which reads them while writing the declarations;
  // setting them afterwards would leave the default names in the text.
  net.s.FreqTables = {{"WAIT", "TWAIT"}, {"LEN", "TLEN"}};
  net.s.FreqTableCount = 2;
  net.s.ContDeclared = true;
  net.s.ContCount = 3;
  net.s.FirstContName = "LEVEL";
  net.Organise();
  EXPECT_EQ(NetworkFixture::Between(net.pru, "const _n_fv"),
            "const _n_fv:array[1..2] of _st80=('WAIT','LEN');\n"
            "const _n_ft:array[1..2] of _st80=('TWAIT','TLEN');\n");
  EXPECT_EQ(net.s.TableCountText, "2");
  // Three continuous variables give the vector its size 3, and _y is laid over the first of them,
  // LEVEL, in place of IT.
  EXPECT_EQ(NetworkFixture::Between(net.pru, "type _arrv", "(nom:'H'"),
            "type _arrv=array[1..3] of real; _arrm=array[1..6,1..3] of real;\n"
            "var _y:_arrv absolute LEVEL;\n"
            "const _ou:array[1..1] of record nom:_st80;ind,el,il:integer end=(\n");
}

TEST(OrganiseNetwork, TraceListsTheNetwork) {
  NetworkFixture net({{"S", 'I', 1, "Q"}, {"Q", 'L'}, {"G1", 'G'}});
  // The listing is written during Organise, so the switch has to be set first.
  net.s.TraceMode = true;
  net.Organise();
  const std::vector<std::string>& out = net.f.platform.out;
  // Each node gives a header line, its successors, an empty line, its predecessors and another
  // empty line; a node without links keeps the headings. ELSUC 1 under Q is its own internal list,
  // which G1 reads.
  const std::vector<std::string> listing = {
      "1 S I 1 EL 0 IL 0  SUBEL 0 L 11 C 0", "SUCESORES", "Q  SUB 1 ELSUC 2", "", "ANTECESORES", "",
      "2 Q L 1 EL 2 IL 1  SUBEL 0 L 12 C 0", "SUCESORES", "G1  SUB 1 ELSUC 1", "", "ANTECESORES", "S EL 2", "",
      "3 G1 G 1 EL 1 IL 0  SUBEL 0 L 40 C 0", "SUCESORES", "", "ANTECESORES", "Q EL 1", "",
  };
  // The iterator arithmetic below would step before the beginning of a shorter vector, so this
  // check must stop the test.
  ASSERT_GE(out.size(), listing.size());
  // Only the tail is compared, so output written before the listing does not matter.
  EXPECT_EQ(std::vector<std::string>(out.end() - static_cast<long>(listing.size()), out.end()), listing);
}


// In a whole run an organisation error stands at the header of its node, on the line that ends
// the header, wherever the declaration pass called organisation: after the word PROCEDURES, or
// after END. when the section has no PROCEDURES class.
TEST(OrganiseNetwork, ErrorsOfAWholeRunStandAtTheNodeHeader) {
  struct Case {
    const char* name;
    std::string network;
    std::string decl;
    std::string report;
  };
  const std::string oneLine = "  A1 (A) ::\n  X (E) ::\n";
  const Case cases[] = {
      {"at the end of the section", oneLine, "  VAR K: INTEGER;\nEND.\n",
       "  X (E) ::: Node X without predecessor Lin: 4 Col: 3"},
      {"at PROCEDURES", oneLine, "  VAR K: INTEGER;\n  PROCEDURES\nEND.\n",
       "  X (E) ::: Node X without predecessor Lin: 4 Col: 3"},
      {"a header over two lines", "  A1 (A) ::\n  X (E)\n      NOSUC ::\n", "END.\n",
       "      NOSUC ::: Node X without predecessor Lin: 5 Col: 7"},
      {"an undefined successor", "  A1 (A) NOWHERE ::\n  X (E) ::\n", "END.\n",
       "  A1 (A) NOWHERE ::: not defined succesor NOWHERE Lin: 3 Col: 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScratchFolder folder;
    // END. comes from decl and not from here, because the cases differ in what stands before it.
    const auto run = testing::TranslateText(folder, "MODEL X;\nNETWORK\n" + c.network + "INIT\nDECL\n" + c.decl);
    EXPECT_EQ(run.exitCode, kExitModelError);
    // Exactly one notice is expected, and the check also guards the access to notices[0].
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].report.text, c.report);
  }
}

// Random networks of every node type, size and successor kind: organisation either stops with a
// model error or numbers every list once, and every link names a list that exists.
TEST(OrganiseNetwork, RandomNetworksEndInAnErrorOrInConsistentLists) {
  // The seed is fixed and the numbers are reduced with %, not with a library distribution whose
  // results may differ between implementations, so a failing run can be repeated by its number.
  std::mt19937 random(20261221);
  // Repeated letters are weights: I, L and E have three chances in 18, while O, C and A have one.
  const std::string types = "IIILLLRRGGEEEDDOCA";
  const int sizes[] = {1, 1, 1, 1, 1, 1, 2, 2, 3, 0, -1};
  const std::vector<std::string> marks = {"", "", "", "i", "e", "e", "s", "ie", "m", "s"};
  int organised = 0;
  for (int run = 0; run < 200; ++run) {
    const int count = 1 + static_cast<int>(random() % 10);
    std::vector<std::string> names, successors;
    std::vector<NodeRow> rows;
    // All names exist before any successor is chosen, since a link may name any node, earlier ones
    // and the node itself included.
    for (int k = 0; k < count; ++k) names.push_back("N" + std::to_string(k));
    for (int k = 0; k < count; ++k) {
      std::string written;
      const int links = static_cast<int>(random() % 3);
      for (int l = 0; l < links; ++l) {
        // Of twelve picks one gives NOSUC, one the undefined ZZ and one any node at all. The other
        // nine go one to three nodes ahead, or give NOSUC when that passes the end: with 5 nodes,
        // k = 3 and later = 5 gives NOSUC.
        const int pick = static_cast<int>(random() % 12);
        const int later = k + 1 + static_cast<int>(random() % 3);
        written += l ? " " : "";
        written += pick == 0 ? "NOSUC" : pick == 1 ? "ZZ" : pick == 2 ? names[random() % names.size()]
                                                                        : later < count ? names[later] : "NOSUC";
      }
      successors.push_back(written);
    }
    // The rows need a second loop: growing the vector successors can move its strings and
    // invalidate pointers from c_str(), so these are taken only when both vectors are complete.
    for (int k = 0; k < count; ++k) {
      const char type = types[random() % types.size()];
      const int size = sizes[random() % std::size(sizes)];
      // C nodes cannot be arrays: an array of them only ever gives the size error.
      rows.push_back({names[static_cast<std::size_t>(k)].c_str(), type, type == 'C' && size > 1 ? 1 : size,
                      successors[static_cast<std::size_t>(k)].c_str(), marks[random() % marks.size()].c_str()});
    }
    SCOPED_TRACE("run " + std::to_string(run));
    NetworkFixture net(rows);
    // A model error is a valid end of a run; the checks below apply only to networks that
    // organisation accepted.
    if (net.OrganiseError() != "no error") continue;
    ++organised;
    const TranslatorState& s = net.s;
    const int lists = s.NextListNumber - 1;
    // Every number handed out must have one name, so a list numbered without a name, or named
    // twice, shows up here.
    EXPECT_EQ(static_cast<int>(s.ListNameTable.size()), lists);
    for (int k = 1; k <= s.NodeCount; ++k) {
      // List 0 is allowed because some links carry none, such as the second link to the same node
      // or a link between C nodes.
      for (const NodeLink& l : s.NodeTable[k].Successors) EXPECT_TRUE(l.ListNo >= 0 && l.ListNo <= lists);
      for (const NodeLink& l : s.NodeTable[k].Predecessors) EXPECT_TRUE(l.ListNo >= -1 && l.ListNo <= lists);
    }
  }
  // Without this lower bound the test would pass even if all 200 networks ended in an error and no
  // list was ever checked.
  EXPECT_GE(organised, 5);
}

}  // namespace
}  // namespace talc
