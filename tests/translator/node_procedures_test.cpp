// The node procedures: the skeleton of every node type around its translated code, the heading
// with labels and local declarations, the default routing with copies, the release and entry
// parts of R nodes with the statistics pair, and the calls of continuous predecessors; and the
// errors that the skeletons raise.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::ScratchFolder;
using testing::TranslateText;

// Translates small models from text and compares the Pascal that comes out with the expected
// source, as whole procedures or as fragments. Model wraps network, INIT and DECL texts into a
// complete model, TranslateText runs the translator on it in a scratch folder, and ProcedureText
// cuts one node's procedure out of unid1.pas. Node and list numbers in the expected text follow
// from the order of the nodes in the network, so adding or moving a node shifts them. The last
// test takes models that must fail and looks at the final notice instead of the unit.
std::string Model(const std::string& network, const std::string& init, const std::string& decl = "") {
  return "MODEL T;\nNETWORK\n" + network + "INIT\n" + init + "DECL\n" + decl + "END.\n";
}

// The text of procedure `name` in the implementation of a unit, up to the next procedure or the
// unit's "end.".
std::string ProcedureText(const std::string& unit, const std::string& name) {
  // The local declaration belongs to the search text, so a bare heading of the same name without
  // "var icopy" on its next line is not taken for the procedure.
  const std::string head = "procedure " + name + "(ino:integer);\nvar icopy";
  const std::size_t from = unit.find(head);
  // Without this return, substr would throw on npos; the marker text makes the comparison fail
  // with the name of the procedure instead.
  if (from == std::string::npos) return "<no procedure " + name + ">";
  std::size_t to = unit.find("\nprocedure ", from + 1);
  const std::size_t end = unit.find("\nend.\n", from);
  // The nearer of the two ends wins. The unit's last procedure has no successor and stops at
  // "end.", and the + 1 below keeps the line break that starts the terminator, so every expected
  // text ends in a newline.
  if (to == std::string::npos || (end != std::string::npos && end < to)) to = end;
  return unit.substr(from, to - from + 1);
}

// Every node type in one network: SRC (I, statistics, two successors), Q1 (L), S1 (R with
// RELEASE), Q2 (L fed by the continuous node LEVEL), G2 (G with STATE and labels), OUT (E with
// statistics), NOWHERE (I without successor, local VAR), TICK (A), LEVEL (C).
const char* kNetwork =
    "  SRC (I) Q1, Q2 ::\n"
    "    IT := 4;\n"
    "  Q1 (L) S1 ::\n"
    "  S1 (R) OUT ::\n"
    "    RELEASE X := 1;\n"
    "    STAY := 2;\n"
    "  Q2 (L) G2 ::\n"
    "  G2 (G) OUT LABEL L1, L2; ::\n"
    "    STATE X := 2;\n"
    "  OUT (E) ::\n"
    "  NOWHERE (I) NOSUC ::\n"
    "    VAR Y: REAL; ::\n"
    "    Y := 1;\n"
    "  TICK (A) ::\n"
    "    X := X + 1;\n"
    "  LEVEL (C) Q2 ::\n";

struct ProcedureCase {
  const char* node;
  // Compared exactly, so blanks at line ends and empty lines count as well.
  std::string text;
};

TEST(NodeProcedures, EveryNodeTypeGetsItsSkeleton) {
  ScratchFolder folder;
  // Naming SRC and OUT under STATISTICS brings in the _nulle counter of SRC and the _tmps, _t2ps,
  // _tips and _txps lines of OUT.
  const auto run = TranslateText(folder, Model(kNetwork, "  TSIM := 1; ACT(SRC, 0);\n", "  VAR X: INTEGER;\n  STATISTICS SRC, OUT;\n"));
  ASSERT_EQ(run.exitCode, kExitComplete);
  const std::string unit = folder.Read("unid1.pas");
  // Nodes count in network order, from SRC 1 to LEVEL 9, hence _n=3 in S1 and _p7 in NOWHERE.
  // Internal lists come first (Q1 1, S1 2, Q2 3), then entry lists (Q1 4, Q2 5, OUT 6). S1 and G2
  // read lists 1 and 3, the internal lists of the queues before them. SRC therefore sends the
  // message to 4 with _agr and a copy to 5 with _copy, while NOWHERE, having no successor, passes
  // 00.
  const ProcedureCase cases[] = {
      {"SRC",
       "procedure SRC(ino:integer);\nvar icopy: integer;\n \n\nbegin \n"
       "new(_p1);gt:=time;use:=1;et:=time; new(_px);_px^.r:=1;_px^.pas:=nil;\n"
       "_nume1:=_nume1+1; _px^.number:=_nume1; _px^.nor:=_nno[1];\n"
       "NUMBER:=_nume1; NODE:=_px^.nor;\n"
       "_nulle[1+ino-1]:=_nulle[1+ino-1]+1;\n"
       "_px^.b:=_p1;    \n"
       "begin IT := 4;_afel(_n,ino,evp,blck[_n],it+time);end;\n \n"
       "_upvr(_px^.r,_px^.b);_agr(4,_px,'l');_copy(_px,5,'A',_ll[5]);end;\n"},
      {"Q1",
       "procedure Q1(ino:integer);\nvar icopy: integer;\n \n\nbegin \n_px:=_fl[4];\n"
       " while _px<>nil do begin _extr(_px,4);_uprv(_px^.r,_px^.b);_acc:=true;\n"
       "_upvr(_px^.r,_px^.b);\n"
       "if _acc then _agr(1,_px,'l');_px:=_fl[4] end; end;\n"},
      {"S1",
       "procedure S1(ino:integer);\nvar icopy: integer;\n \n\n"
       "begin if (_n=3) and _ci1 and (ino=iev) then begin _fre:=true;\n"
       "_px:=_fl[2];_exlx(_px,2);_extr(_px,2);\n"
       "_uprv(_px^.r,_px^.b); PMESS:=_px; X := 1;_upvr(_px^.r,_px^.b);\n"
       "_agr(6,_px,'l');\n"
       "if _fre then begin if f_S1<>MAXREAL then f_S1:=f_S1+use;\n"
       "_prsta(1,U_S1);if m_S1<>MAXREAL then u_S1:=u_S1-use;\n"
       "_prstp(1,U_S1);end end;\n"
       "_px:=_fl[1];\n"
       " while _px<>nil do begin \n"
       "_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _acc:=true;_sta:=false;\n \n    \n"
       "begin STAY := 2;_sta:=true; end;\n \n\n"
       "if use>f_S1 then _acc:=false;if _acc then begin _extr(_px,1);\n"
       "if _sta then begin xt:=time+stay;\n"
       "_afel(3,ino,evp,blck[3],time+stay) end else xt:=-1; _upvr(_px^.r,_px^.b);\n"
       "_agr(2,_px,'l');if f_S1<>MAXREAL then f_S1:=f_S1-use;\n"
       "_prsta(1,U_S1);if m_S1<>MAXREAL then u_S1:=u_S1+use;\n"
       "_prstp(1,U_S1);end;if _acc then _px:=_fl[1] else \n"
       " if f_S1<>0.0 then _px:=_px^.p else _px:=nil;\n"
       "end;end;\n"},
      {"Q2",
       "procedure Q2(ino:integer);\nvar icopy: integer;\n \n\nbegin \n_px:=_fl[5];\n"
       " while _px<>nil do begin LEVEL(-1);_extr(_px,5);_uprv(_px^.r,_px^.b);\n"
       "_acc:=true;_upvr(_px^.r,_px^.b);\n"
       "if _acc then _agr(3,_px,'l');_px:=_fl[5] end; end;\n"},
      {"G2",
       "procedure G2(ino:integer);\nvar icopy: integer;\nlabel L1,L2;\n \n\nbegin \n"
       "if (_n=5) and _ci1 and (ino=iev) then begin   X := 2;\nend;\n"
       "_px:=_fl[3];_bs:=true;sync:=false; PMESS:=_px;\n"
       "while(_px<>nil) and _bs and (_l^[3]<>0) do begin \n"
       "_exal(_px);_uprv(_px^.r,_px^.b); PMESS:=_px; _besc:=false; SENT:=false;\n"
       "_acc:=false; \n \n"
       "if SENT and not sync then  _px:=_pxs else if _px<>nil then _px:=_px^.p;\n"
       "if _besc then _px:=_fl[3];end end;\n"},
      {"OUT",
       "procedure OUT(ino:integer);\nvar icopy: integer;\n \n\nbegin \n_px:=_fl[6];\n"
       " while _px<>nil do begin \n"
       "_extr(_px,6);_uprv(_px^.r,_px^.b); PMESS:=_px;\n"
       "_tmps[1+ino-1]:=_tmps[1+ino-1]+time-gt;\n"
       "_t2ps[1+ino-1]:=_t2ps[1+ino-1]+(time-gt)*(time-gt);\n"
       "if time-gt<_tips[1+ino-1] then _tips[1+ino-1]:=time-gt;\n"
       "if time-gt>_txps[1+ino-1] then _txps[1+ino-1]:=time-gt;\n"
       "_elim(_px^.r,_px^.b,_px);_px:=_fl[6] end; end;\n"},
      {"NOWHERE",
       "procedure NOWHERE(ino:integer);\nvar icopy: integer;\n \nVAR Y: REAL; \n\nbegin \n"
       "new(_p7);gt:=time;use:=1;et:=time; new(_px);_px^.r:=7;_px^.pas:=nil;\n"
       "_nume7:=_nume7+1; _px^.number:=_nume7; _px^.nor:=_nno[7];\n"
       "NUMBER:=_nume7; NODE:=_px^.nor;\n"
       "_px^.b:=_p7;\n \n\n    Y := 1; \n"
       "_upvr(_px^.r,_px^.b);_agr(00,_px,'l');end;\n"},
      {"TICK", "procedure TICK(ino:integer);\nvar icopy: integer;\n \n\nbegin \n    X := X + 1; \n\nend;\n"},
      {"LEVEL",
       "procedure LEVEL(ino:integer);\nvar icopy: integer;\n \n\nbegin \n"
       "if ((_n=9) or (ino=0) and _ac_LEVEL) then begin \n"
       "_dt:=time-_tc_LEVEL;\nrepeat _dta:=_dt;\n_dt:=time-_tc_LEVEL;\nif _dt<>0.0 then begin \n"
       "_tc_LEVEL:=_tc_LEVEL+_dt;\n end \nelse _dta:=dt_LEVEL;\nuntil _tc_LEVEL=time;\n"
       "if ino=0 then _bi_LEVEL:=true;\n"
       "if ino=1 then begin _k:=9;_swt:=true;\n"
       "if _bi_LEVEL then begin _dta:=dt_LEVEL;\n_bi_LEVEL:=false end;\n"
       "if _ac_LEVEL then _afel(9,1,evp,blck[9],time+_dta);\n end \nend end;\n"
       "\n"},  // the last procedure of the unit: the assembly's flush of channel 4 adds an empty line
  };
  // Two pairs of cases show a feature present and absent: the loop of Q2 calls LEVEL(-1) and that
  // of Q1 does not, and SRC counts in _nulle while NOWHERE has no such line.
  for (const ProcedureCase& c : cases) {
    SCOPED_TRACE(c.node);
    EXPECT_EQ(ProcedureText(unit, c.node), c.text);
  }
}

// A node array: its lists are the element's (first list - 1 + ino) and the resource variables
// and the statistics slot of U_ are subscripted by ino.
TEST(NodeProcedures, NodeArraysUseTheElementOfTheCall) {
  ScratchFolder folder;
  // With two elements per array the lists are Q internal 1 and 2, W internal 3 and 4, Q entry 5
  // and 6, OUT entry 7.
  const auto run = TranslateText(folder, Model("  SRC (I) Q[2] ::\n  Q (L) [1..2] W[1] ::\n  W (R) [1..2] OUT ::\n  OUT (E) ::\n",
                                               "  TSIM := 1; ACT(SRC, 0);\n"));
  ASSERT_EQ(run.exitCode, kExitComplete);
  const std::string unit = folder.Read("unid1.pas");
  // A constant subscript is folded into the list number: Q[2] is 5 - 1 + 2 = 6.
  EXPECT_NE(ProcedureText(unit, "SRC").find("_agr(6,_px,'l');end;"), std::string::npos);
  EXPECT_NE(ProcedureText(unit, "Q").find("_px:=_fl[4+ino];"), std::string::npos);
  // The queue of element ino is list 0 + ino, although the successor is written W[1]: an L node
  // files into its own internal list.
  EXPECT_NE(ProcedureText(unit, "Q").find("if _acc then _agr(0+ino,_px,'l');"), std::string::npos);
  const std::string w = ProcedureText(unit, "W");
  // This is the release part, which takes the message from the internal list of W: 2 + ino gives 3
  // or 4.
  EXPECT_NE(w.find("_px:=_fl[2+ino];_exlx(_px,2+ino);_extr(_px,2+ino);"), std::string::npos);
  EXPECT_NE(w.find("if f_W[ino]<>MAXREAL then f_W[ino]:=f_W[ino]+use;\n_prsta(0+ino,U_W[ino]);"), std::string::npos);
  EXPECT_NE(w.find("if use>f_W[ino] then _acc:=false;"), std::string::npos);
}

struct ErrorCase {
  const char* name;
  std::string model;
  std::string message;
  int line;
  int col;
};

TEST(NodeProcedures, ErrorsOfTheSkeletons) {
  const std::string act = "  TSIM := 1; ACT(SRC, 0);\n";
  // Three errors stand at the node's name in column 3; the RELEASE error stands at column 12, just
  // behind the keyword in columns 5 to 11. PICK in the last case has no SENDTO either, so its
  // message also shows that the number of entry lists is checked before the missing SENDTO.
  const ErrorCase cases[] = {
      {"I node array without SENDTO", Model("  SRC (I) [1..3] OUT ::\n    IT := 1;\n  OUT (E) ::\n", "  TSIM := 1; ACT(SRC[1], 0);\n"),
       "Node I multiple without SENDTO", 3, 3},
      {"RELEASE without successor", Model("  SRC (I) SERVER ::\n  SERVER (R) NOSUC ::\n    RELEASE X := 1;\n", act, "  VAR X: INTEGER;\n"),
       "RELEASE without succesor node", 5, 12},
      {"D node without SENDTO", Model("  SRC (I) PICK ::\n  PICK (D) OUT ::\n    X := 1;\n  OUT (E) ::\n", act, "  VAR X: INTEGER;\n"),
       "SENDTO not found in type D node", 4, 3},
      {"D node with two entry lists", Model("  SRC (I) PICK ::\n  SRC2 (I) PICK ::\n  PICK (D) OUT ::\n    X := 1;\n  OUT (E) ::\n", act, "  VAR X: INTEGER;\n"),
       "instruction SELECT not yet supported", 5, 3},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto run = TranslateText(folder, c.model);
    EXPECT_EQ(run.exitCode, kExitModelError);
    // back() on an empty vector is undefined, so this has to be an ASSERT; it also ends the test,
    // leaving later cases unrun.
    ASSERT_FALSE(run.notices.empty());
    // Only the last notice is compared, so earlier notices do not disturb the case.
    EXPECT_EQ(run.notices.back().report.message, c.message);
    EXPECT_EQ(run.notices.back().report.line, c.line);
    EXPECT_EQ(run.notices.back().report.col, c.col);
  }
}

}  // namespace
}  // namespace talc
