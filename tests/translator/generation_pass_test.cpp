// The main generation pass and the node pass: the body of _init with its fixed lines, the INIT
// statements and the counter resets; the run-wide declarations; the node units with their
// headings and the MODULE lines; clrstat; the counter declarations; the GFUNCTION check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/diagnostics.h"
#include "driver/driver.h"
#include "driver/output_channels.h"
#include "nodes/nodes.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::ScannerFixture;
using testing::ScratchFolder;
using testing::TranslateText;

std::string Model(const std::string& network, const std::string& init, const std::string& decl = "DECL\n") {
  return "MODEL T;\nNETWORK\n" + network + "INIT\n" + init + decl + "END.\n";
}

// The text from the line that begins with `head` up to and including the first line `last` after it.
std::string Section(const std::string& text, const std::string& head, const std::string& last) {
  // The search includes the line break before head, so a head on the very first line of the text
  // is not found. When head or last is missing, the result is a marker text, which then shows up
  // in the failed comparison.
  const std::size_t from = text.find("\n" + head);
  if (from == std::string::npos) return "<no " + head + ">";
  const std::size_t to = text.find("\n" + last + "\n", from + 1);
  // The length counts from the character after the first break through the break that ends the
  // last line. For a text of break, ab, break, end; and break, from is 0 and to is 3, which gives
  // 3+4+1-0 = 8 characters.
  return to == std::string::npos ? "<unended " + head + ">" : text.substr(from + 1, to + last.size() + 1 - from);
}

// This text is compared as a whole, loop bound 1 included, so it fits the network that all the
// cases of the next test share and not any network.
constexpr const char* kInitHead =
    "procedure _init; var _i,_j:integer; \nbegin \ngettime(_hoi,_mii,_sei,_dei); \n"
    "for _j:=1 to 1 do begin \n_l^[_j]:=0;_fl[_j]:=nil;_ll[_j]:=nil end;\nCreaGraficos;\n"
    "randseed:=29999; \n _bt:=false; \neabs:=0.00001; erel:=0.0001;\nif _rep then nrep:=nrep+1;\n";

struct InitCase {
  const char* name;
  std::string model;
  std::string body;  // _init after its fixed lines
};

TEST(GenerationPass, InitBodyFollowsTheOtherProcedures) {
  const std::string net = "  A (I) B ::\n  B (E) ::\n";
  const InitCase cases[] = {
      {"statements, then the counter of the I node", Model(net, "  ACT(A, 0); TSIM := 5;\n"),
       " \n  _afel(1,1,evp,blck[1],time+ 0);\n TSIM := 5; \n\n      \n _NUME1:=0; \nend;\n"},
      {"without DECL the statements end before END.", Model(net, "  ACT(A, 0);\n  TSIM := 5;\n", ""),
       " \n  _afel(1,1,evp,blck[1],time+ 0);\n \n\n  TSIM := 5; \n _NUME1:=0; \nend;\n"},
      {"WINDOWWIDTH alone sets no window size", Model(net, "  WINDOWWIDTH := 3; ACT(A, 0); TSIM := 5;\n"),
       " \n  WINDOWWIDTH := 3; _afel(1,1,evp,blck[1],time+ 0);\n TSIM := 5; \n\n      \n _NUME1:=0; \nend;\n"},
      {"WINDOWWIDTH and WINDOWHEIGHT", Model(net, "  WINDOWWIDTH := 3; WINDOWHEIGHT := 4;\n  ACT(A, 0); TSIM := 5;\n"),
       " \n\n  WINDOWWIDTH := 3; WINDOWHEIGHT := 4; \n  _afel(1,1,evp,blck[1],time+ 0);\n TSIM := 5; \n\n      \n\n"
       "_windowsize:=true; _NUME1:=0; \nend;\n"},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto run = TranslateText(folder, c.model);
    // A failed ASSERT leaves the whole test function, so the cases after it do not run; without a
    // complete run there would be no output worth comparing.
    ASSERT_EQ(run.exitCode, kExitComplete);
    const std::string pru = folder.Read("PRU.PAS");
    // The search begins at the implementation part, so a heading in the interface cannot be taken
    // for the body. The section ends at the first line that is exactly end; which means the inner
    // end; texts have to share their lines with other code.
    const std::string init = Section(pru.substr(pru.find("\nimplementation\n")), "procedure _init;", "end;");
    EXPECT_EQ(init, kInitHead + c.body);
    // _init is the last procedure of MODPRO: the empty _cl follows it.
    EXPECT_NE(pru.find("\nend;\n\n \nfunction _cl; begin end;\n"), std::string::npos);
  }
}

TEST(GenerationPass, RunWideDeclarations) {
  ScratchFolder folder;
  const auto run = TranslateText(folder, Model("  A (I) B ::\n  B (E) ::\n  C (I) B ::\n", "  ACT(A, 0); TSIM := 5;\n"));
  ASSERT_EQ(run.exitCode, kExitComplete);
  const std::string pru = folder.Read("PRU.PAS");
  EXPECT_NE(pru.find("\nvar _k1,_k2,_k3,_k4,_k5,_k6,_k7,_k8,_k9,_k10,_k11,_k12,_k13,_k14,_k15,_k16\n"
                     ",_k17,_k18,_k19,_k20:integer;\n"
                     "const _itmx=1;_n_tab=1;\nvar _fr:array[1..20,1..50] of integer;\n_df:array[1..20,1..3] of real;\n"
                     "var _NUME1,_NUME3:integer;\nconst _ore:array[1..1] of integer=(1);\n\nimplementation\n"),
            std::string::npos);
  // The same two counters must be reset in _init, so declaration and reset have to pick the same
  // nodes.
  EXPECT_NE(pru.find(" _NUME1:=0;  _NUME3:=0; \nend;\n"), std::string::npos);
  // A model without experiments still gets a _pexp procedure, whose body only shows a warning.
  EXPECT_NE(pru.find("procedure _pexp; begin dlgio._WarningDlg('No experiments defined') end;\n"), std::string::npos);
}

TEST(GenerationPass, ClrstatClearsWhatTheModelObserves) {
  ScratchFolder folder;
  const auto run = TranslateText(folder, Model("  A (I) Q ::\n  Q (L) S ::\n  S (R) B ::\n  B (E) ::\n",
                                               "  ACT(A, 0); TSIM := 5;\n", "DECL\n  VAR W: REAL;\n  STATISTICS A, B, W;\n"));
  ASSERT_EQ(run.exitCode, kExitComplete);
  const std::string pru = folder.Read("PRU.PAS");
  // Searching with the word var finds the body, which has local variables, and passes over a bare
  // heading. The + 1 skips the line break; if the text is missing, npos + 1 wraps to 0 and the
  // comparison fails on the start of the file.
  const std::size_t from = pru.find("\nprocedure clrstat; var") + 1;
  // The cut runs up to the _pexp heading, so the test also requires that nothing stands between
  // the two procedures. The network has four nodes, which shows in the loop over blck and in
  // _nuno:=4.
  EXPECT_EQ(pru.substr(from, pru.find("\nprocedure _pexp;") + 1 - from),
            "procedure clrstat; var _i,_j,_ino: integer; begin _tces:=time;\n"
            "for _j:=1 to 4 do begin \n_lm^[_j]:=0;_en^[_j]:=0;\n"
            "_la^[_j]:=0;_lp^[_j]:=0;_l2^[_j]:=0;_hc^[_j]:=_tces;_tl^[_j]:=0.0;\n"
            "_tp^[_j]:=0.0;_tpp^[_j]:=0.0;_tp2^[_j]:=0.0;_mtp^[_j]:=0.0;\nend;\n"
            "for _ino:=1 to 4 do blck[_ino]:=false; \n"
            "for _ino:=1 to 1 do _nulle[_ino]:=0;\n"
            "for _ino:=1 to 1 do begin _tmps[_ino]:=0.0;_t2ps[_ino]:=0.0;\n_tips[_ino]:=1.7e37;_txps[_ino]:=0.0;\nend;\n"
            "for _ino:=1 to 2 do begin _sv[_ino]:=0.;_s2v[_ino]:=0;_nvv[_ino]:=0;\n"
            "_svv[_ino]:=0.0;_s2vv[_ino]:=0.0;_sva[_ino]:=0.0;\n"
            "_hv[_ino]:=-1.7e37;_lv[_ino]:=1.7e37;_hcv[_ino]:=_tces end;\n"
            "for _i:=1 to _n_tab do for _j:=1 to _itmx do _fr[_i,_j]:=0;\n_nuno:=4;\nend;\n");
}

// The clause is left open here, because a model's own USES names may follow; UnitHead adds the
// rest with its semicolon.
constexpr const char* kUnitUses =
    "uses basetys,PRU,KERNSIM,DISTLIB,optpane,DLGIO,FLEXVEC,plotkit,chartwin,graphics,\nmemoview,Dialogs";

// Builds the expected start of node unit n up to its implementation line. The uses argument is
// whatever closes the clause: a lone semicolon by default, or the units the model asks for.
std::string UnitHead(int n, const std::vector<std::string>& nodes, const std::string& uses = "\n;\n") {
  std::string text = "\nunit unid" + std::to_string(n) + ";\ninterface \n" + kUnitUses + uses + "var _i,_j: integer;\n";
  // Each node of the module needs its heading in the interface, in network order.
  for (const std::string& node : nodes) text += "procedure " + node + "(ino:integer);\n";
  return text + "implementation\n";
}

struct UnitCase {
  const char* name;
  std::string network;
  std::string decl;
  // The number of entries is also the number of units expected; the test checks that no further
  // one was written.
  std::vector<std::string> heads;  // the beginning of unid1.pas, unid2.pas, ...
  std::string dprUnits;            // the unit lines of the program's uses clause
};

// A MODULE line starts a new unit only where it separates nodes. In the third case four MODULE
// lines, at the start, twice in a row and at the end, still give just two units, since no unit is
// left without nodes.
TEST(NodePass, OneUnitPerModule) {
  const std::string five = "  A (I) B ::\n  B (L) C ::\nMODULE\n  C (R) D ::\n  D (E) ::\n  T (A) ::\n";
  const UnitCase cases[] = {
      {"no MODULE line", "  A (I) B ::\n  B (L) C ::\n  C (R) D ::\n  D (E) ::\n  T (A) ::\n", "DECL\n",
       {UnitHead(1, {"A", "B", "C", "D", "T"})}, "unid1 \n;\n"},
      {"MODULE before the third of five nodes", five, "DECL\n",
       {UnitHead(1, {"A", "B"}), UnitHead(2, {"C", "D", "T"})}, "unid1,\nunid2 \n;\n"},
      {"MODULE before the first node, two in a row and one after the last",
       "MODULE\n  A (I) B ::\n  B (E) ::\nMODULE\nMODULE\n  C (I) D ::\n  D (E) ::\nMODULE\n", "DECL\n",
       {UnitHead(1, {"A", "B"}), UnitHead(2, {"C", "D"})}, "unid1,\nunid2 \n;\n"},
      {"USES A, B", "  A (I) B ::\n  B (E) ::\n", "DECL\n  USES CRT, MYUNIT;\n",
       {UnitHead(1, {"A", "B"}, ",\nCRT,\nMYUNIT;\n \n")}, "unid1 ,\nCRT,\nMYUNIT;\n \n"},
      {"a first class other than USES", "  A (I) B ::\n  B (E) ::\n", "DECL\n  VAR X: INTEGER;\n",
       {UnitHead(1, {"A", "B"})}, "unid1 \n;\n"},
  };
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto run = TranslateText(folder, Model(c.network, "  ACT(A, 0); TSIM := 5;\n", c.decl));
    ASSERT_EQ(run.exitCode, kExitComplete);
    for (std::size_t k = 0; k < c.heads.size(); ++k) {
      const std::string unit = folder.Read("unid" + std::to_string(k + 1) + ".pas");
      // Only the beginning is compared, cut to the length of the expected head; the node bodies
      // that follow are not looked at here.
      EXPECT_EQ(unit.substr(0, c.heads[k].size()), c.heads[k]);
      // The closing text is six characters long with its two line breaks.
      EXPECT_EQ(unit.substr(unit.size() - 6), "\nend.\n");
    }
    // With two expected heads this asks for unid3.pas, so a unit too many is noticed as well.
    EXPECT_FALSE(folder.Has("unid" + std::to_string(c.heads.size() + 1) + ".pas"));
    const std::string dpr = folder.Read("model.DPR");
    // The text is tied at both ends, to the last fixed units before it and to the variable section
    // after it, so an additional unit name on either side breaks the match.
    const std::string clause = "chartwin,forms,\n" + c.dprUnits + "var _jk";
    EXPECT_NE(dpr.find(clause), std::string::npos) << dpr.substr(0, 300);
  }
}

// A unit sees the procedures of the units it uses only: the unit of a queue whose continuous
// predecessor stands in another module names that unit after "implementation".
TEST(NodePass, ContinuousPredecessorInAnotherModule) {
  ScratchFolder folder;
  const auto run = TranslateText(folder, Model("  FLOW (C) Q ::\n  A (I) Q ::\nMODULE\n  Q (L) S ::\n  S (R) E ::\n  E (E) ::\n",
                                               "  ACT(A, 0); TSIM := 5;\n"));
  ASSERT_EQ(run.exitCode, kExitComplete);
  // The first unit calls into no other module, so its implementation line is followed directly by
  // a procedure, with no uses clause between.
  EXPECT_NE(folder.Read("unid1.pas").find("implementation\nprocedure FLOW(ino:integer);"), std::string::npos);
  EXPECT_NE(folder.Read("unid2.pas").find("implementation\nuses unid1;\nprocedure Q(ino:integer);"), std::string::npos);
  // This call is the reason for the uses clause: the unit of Q runs the procedure of FLOW, which
  // stands in unid1.
  EXPECT_NE(folder.Read("unid2.pas").find("FLOW(-1);"), std::string::npos);
}

TEST(NodePass, TraceModeMarksTheSteps) {
  ScratchFolder folder;
  testing::RecordingPlatform platform;
  // The state is built by hand because TraceMode has to be set before Translate runs.
  TranslatorState s(platform);
  folder.Write("model.tpn", testing::kMinimalModel);
  s.WorkDir = folder.path();
  s.ModelPath = "model.tpn";
  s.TraceMode = true;
  ASSERT_EQ(Translate(s), kExitComplete);
  int steps = 0;
  // rfind with position 0 tests whether the line begins with the text, and the resulting true or
  // false is added as 1 or 0.
  for (const std::string& line : platform.out) steps += line.rfind("PROCESAR NODOS ", 0) == 0;
  EXPECT_EQ(steps, 6);  // three per node
}

// The lists and counts that the statement translators and the declarations fill, given to the
// run before it starts: the generation pass and the assembly write what they hold.
TEST(GenerationPass, WhatTheTranslatorsCollectedIsDeclared) {
  ScratchFolder folder;
  folder.Write("model.tpn", Model("  A (I) B ::\n  B (E) ::\n  C (I) B ::\n", "  ACT(A, 0); TSIM := 5;\n"));
  testing::RecordingPlatform platform;
  TranslatorState s(platform);
  s.WorkDir = folder.path();
  s.ModelPath = "model.tpn";
  // _itmx is taken from this value; in the run-wide declarations test, where nothing sets it, the
  // constant comes out as 1.
  s.ItmxMax = 12;
  s.AuxKVariables = {{"X", "INTEGER"}, {"COLOR", "COLORS"}};
  // The strings are the dimensions, copied into _d_RV as (3,4). Their number, 2, sets the bounds
  // of RANDV_RV and _d_RV and is passed to _hazindice and _definir.
  s.RandomVariateArrays = {{"RV", {"3", "4"}}};
  s.CreateCounterCount = 2;
  s.GraphCount = 3;
  // The list supplies the values of _ore and OreTableSize its upper bound, so the two must agree:
  // three entries and the size 3.
  s.OreList = {"2", "1", "3"};
  s.OreTableSize = 3;
  s.FactorsDeclared = true;
  // The order matters, since the position of a name becomes its case label: RATE is 1 and SERVERS
  // is 2. The list's size becomes _a6.nft.
  s.FactorNames = {"RATE", "SERVERS"};
  s.ResponseNames = {"WAIT"};
  ASSERT_EQ(Translate(s), kExitComplete);
  const std::string pru = folder.Read("PRU.PAS");
  EXPECT_NE(pru.find(",_k17,_k18,_k19,_k20:integer;\nvar _kX:INTEGER; _kCOLOR:COLORS; \n"
                     " var RANDV_RV:array[1..2] of real;\n"
                     "const _d_RV:array[1..2] of integer=(3,4);\n"
                     "var _din_RV:_arreglo;_r_RV,_i_RV:_indice;\n"
                     "var _arf:file;_disf,_disr:array[1..10] of integer;\n"),
            std::string::npos);
  EXPECT_NE(pru.find("var _a1:_ar1;_a2:_ar2;_a3:_ar3;_a4:_ar4;_a6:_ar6;_a7:_ar7;_a9:_ar9;\n"
                     "const _itmx=12;_n_tab=1;\n"),
            std::string::npos);
  EXPECT_NE(pru.find("var _NUME1,_NUME3,_NUME4,_NUME5:integer;\nconst _ore:array[1..3] of integer=(2,1,3);\n"),
            std::string::npos);
  EXPECT_NE(pru.find("_r_RV:=addr(_d_RV);_hazindice(2,_i_RV);\n _definir(_din_RV,addr(RV),2,_r_RV);\n_districonj(_din_RV);\n"),
            std::string::npos);
  // The file name comes from the model's name, with D01 in place of tpn. Names are filled with
  // blanks to eight characters, so RATE gets four and SERVERS one.
  EXPECT_NE(pru.find("if paramcount>=1 then begin assign(_arf,'model.D01');\n"
                     " if paramstr(1)='I' then begin _a6.nft:=2;_a7.nrt:=1;\n"
                     "_a6.noft[1]:='RATE    ';_a6.noft[2]:='SERVERS ';_a7.nort[1]:='WAIT    ';\n"),
            std::string::npos);
  // _init reads _a9 at position 12 into rn, and the main program checked below writes rn back to
  // the same position, so the random number state passes from one run to the next. Both texts must
  // keep the same position.
  EXPECT_NE(pru.find("for _i:=1 to _a1.nf do case _disf[_i] of 1:RATE:=_a3.cni[_i];\n2:SERVERS:=_a3.cni[_i];\nend;\n"
                     "seek(_arf,12);blockread(_arf,_a9,1);for _i:=1 to 10 do rn[_i]:=_a9.al[_i]\n"
                     "end end; _NUME1:=0;  _NUME3:=0;  _NUME4:=0;  _NUME5:=0; \nend;\n"),
            std::string::npos);
  bool randv = false;  // model code can name the array
  for (const SymbolEntry& e : s.SymbolPool) randv = randv || (e.NOM == "RANDV_RV" && e.TYPTYP == "ARRAY");
  EXPECT_TRUE(randv);
  const std::string dpr = folder.Read("model.DPR");
  EXPECT_NE(dpr.find("begin \n_maxGraphics:=3;\n"), std::string::npos);
  // The responses are stored by the same scheme as the factors, with the position in ResponseNames
  // as case label, and halt ends the program before the interactive part after else.
  EXPECT_NE(dpr.find("until _swt or _es end ; 4:dlgio._ModoInterrupcion(false); \n"
                     "if paramcount>=1 then begin for _i:=1 to _a2.nr do case _disr[_i] of \n"
                     "1:_a4.res[_i]:=WAIT;\nend;\nreset(_arf);\n"
                     "for _i:=1 to 10 do _a9.al[_i]:=rn[_i];seek(_arf,12);blockwrite(_arf,_a9,1);\n"
                     "seek(_arf,3);blockwrite(_arf,_a4,1); closeFile(_arf);halt;\nend else \n"
                     "begin if _rep then"),
            std::string::npos);
}

TEST(GenerationPass, FactorsWithoutResponses) {
  ScratchFolder folder;
  folder.Write("model.tpn", Model("  A (I) B ::\n  B (E) ::\n", "  ACT(A, 0); TSIM := 5;\n"));
  testing::RecordingPlatform platform;
  TranslatorState s(platform);
  s.WorkDir = folder.path();
  s.ModelPath = "model.tpn";
  // The factors are declared and named while ResponseNames stays empty, which must stop the
  // translation with a model error instead of leaving a half-made experiment.
  s.FactorsDeclared = true;
  s.FactorNames = {"RATE"};
  EXPECT_EQ(Translate(s), kExitModelError);
  // Calling back on an empty list is undefined, so the test has to stop here if there was no
  // notice.
  ASSERT_FALSE(platform.notices.empty());
  EXPECT_EQ(platform.notices.back().report.message, "RESPONSES not declared");
}

struct ErrorCase {
  const char* name;
  std::string model;
  std::string message;
  int line;
  int col;
};

TEST(GenerationPass, Errors) {
  const std::string net = "  A (I) B ::\n  B (E) ::\n";
  const ErrorCase cases[] = {
      {"INIT without ACT", Model(net, "  TSIM := 5;\n"), "no ACT procedure in INIT", 8, 1},
      {"an empty INIT without DECL", Model(net, "", ""), "no ACT procedure in INIT", 6, 1},
      {"an EXPER block", Model(net, "  EXPER TSIM := 5; ENDEXP\n  ACT(A, 0);\n"), "EXPER section not yet supported", 9, 1},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto run = TranslateText(folder, c.model);
    EXPECT_EQ(run.exitCode, kExitModelError);
    ASSERT_FALSE(run.notices.empty());
    EXPECT_EQ(run.notices.back().report.message, c.message);
    EXPECT_EQ(run.notices.back().report.line, c.line);
    EXPECT_EQ(run.notices.back().report.col, c.col);
  }
}

struct GFunctionCase {
  const char* name;
  // The last two flags steer the check. If the first is false, the points were never given and an
  // error follows; if it is true and the second is false, nothing is written; if both are true,
  // the initialising call is written.
  GFunctionEntry function;
  std::string text;   // written on channel 6
  std::string error;  // or the error
};

TEST(GenerationPass, GFunctionInitialisationCheck) {
  // The type of the argument picks the routine: REAL gives _bnoreal:=false and _intigraf with
  // _xGF, any other type shown gives _bnoreal:=true and _intigrafa with _xaSP.
  const GFunctionCase cases[] = {
      {"points never given", {"GF", "POLYG", "REAL", "REAL", 3, 0, false, false}, "", "function not initialized"},
      {"given, not in a list", {"GF", "POLYG", "REAL", "REAL", 3, 0, true, false}, "", ""},
      {"REAL argument in a list", {"GF", "STAIR", "REAL", "REAL", 3, 0, true, true},
       "\n _bnoreal:=false;\n _intigraf(_xGF,_yGF,_nGF,1,3,'GF'); ", ""},
      {"other argument, SPLINE", {"SP", "SPLINE", "INTEGER", "REAL", 3, 2, true, true},
       "\n _bnoreal:=true;\n _intigrafa(_xaSP,_ySP,_nSP,2,2,'SP'); ", ""},
  };
  for (const GFunctionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The check is called directly and works on the GFunctions list; the short text only gives the
    // fixture something to open.
    ScannerFixture f("X\nEND.\n");
    f.state->GFunctions.push_back(c.function);
    std::string error;
    // The exception is turned into a string, so that cases with and without an error share one
    // comparison; an empty string means that nothing was thrown.
    try {
      GFunctionInitialisationCheck(*f.state);
    } catch (const ModelError& e) {
      error = e.report().message;
    }
    EXPECT_EQ(error, c.error);
    // After an error no output is expected, so the channel is left unread.
    if (!c.error.empty()) continue;
    FlushChannel(*f.state, kChModin1);
    EXPECT_EQ(f.ChannelText(kChModin1), c.text + "\n");  // the flush writes the pending line, even an empty one
  }
}

}  // namespace
}  // namespace talc
