// The target program assembly: PRU.PAS completed in its fixed order, the program file and its
// name derived from the model path, DirPrefix and the marker next to the model, the main program
// with its uses clause, _prnod, _REVRED, the replication loop and the termination condition.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driver/driver.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::RecordingPlatform;
using testing::ScratchFolder;

// Wraps the given parts in the section keywords and adds no line breaks of its own after them, so
// network, init and decl must each end in a newline. A non-default decl has to bring its own
// "DECL" line.
std::string Model(const std::string& network, const std::string& init, const std::string& decl = "DECL\n") {
  return "MODEL T;\nNETWORK\n" + network + "INIT\n" + init + decl + "END.\n";
}

// Two nodes, A then B, which is where the 2 and the 3 in the expected program text come from.
const std::string kNet = "  A (I) B ::\n  B (E) ::\n";

// Copies of what a run produced, since the translator state and the recording platform end with
// the helper below. The -1 stands until the driver has returned its exit code.
struct AssemblyRun {
  int code = -1;
  std::string message;  // the first error, empty after a complete run
  std::string prefix;   // DirPrefix as the run left it
};

// Writes `model` as `path` (relative to the folder, subfolders created) and translates it there.
AssemblyRun Translate(const ScratchFolder& folder, const std::string& path, const std::string& model, bool keep = false) {
  const std::filesystem::path file = folder.path() / path;
  std::filesystem::create_directories(file.parent_path());
  folder.Write(path, model);
  RecordingPlatform platform;
  TranslatorState s(platform);
  s.WorkDir = folder.path();
  // The model path stays relative, with the scratch folder given as WorkDir; DirPrefix is expected
  // in the same relative form, such as "x/y/" for "x/y/Model_2.tpn".
  s.ModelPath = path;
  s.KeepWorkFiles = keep;
  AssemblyRun run;
  // The qualified name selects the driver's function rather than this helper, which has the same
  // name but other parameters.
  run.code = talc::Translate(s);
  for (const auto& n : platform.notices)
    if (n.kind == NoticeKind::Error && run.message.empty()) run.message = n.report.message;
  run.prefix = s.DirPrefix;
  return run;
}

// One model path and the names expected from it. The network varies per case because a clash can
// also come from a node name, as with QUEUE.
struct NameCase {
  const char* path;
  std::string network;
  const char* programFile;  // relative to the folder
  const char* programLine;
  const char* prefix;
};

TEST(Assembly, ProgramFileNameAndDirPrefix) {
  // Only the last extension is dropped, and a dot in a folder name is no extension: "a.b/m.tpn"
  // gives "a.b/m.DPR". The file keeps the model's spelling while the program line is adapted:
  // "my-model.v2" stays in the file name but becomes my_model_v2, a leading digit gets an
  // underscore in front, and a name already taken gets _MODEL appended.
  const NameCase cases[] = {
      {"m.tpn", kNet, "m.DPR", "program m;", ""},
      {"a.b/m.tpn", kNet, "a.b/m.DPR", "program m;", "a.b/"},
      {"x/y/Model_2.tpn", kNet, "x/y/Model_2.DPR", "program Model_2;", "x/y/"},
      {"noext", kNet, "noext.DPR", "program noext;", ""},
      // A name that is no Pascal identifier, or one that the program already uses, is made one.
      {"my-model.v2.tpn", kNet, "my-model.v2.DPR", "program my_model_v2;", ""},
      {"1st.tpn", kNet, "1st.DPR", "program _1st;", ""},
      {"time.tpn", kNet, "time.DPR", "program time_MODEL;", ""},
      {"PRU.tpn", kNet, "PRU.DPR", "program PRU_MODEL;", ""},
      {"unid1.tpn", kNet, "unid1.DPR", "program unid1_MODEL;", ""},
      {"queue.tpn", "  A (I) QUEUE ::\n  QUEUE (E) ::\n", "queue.DPR", "program queue_MODEL;", ""},
      {"end.tpn", kNet, "end.DPR", "program end_MODEL;", ""},
      {"stay.tpn", kNet, "stay.DPR", "program stay_MODEL;", ""},  // a predefined name of the model
  };
  // Each case has its own scratch folder, so files of an earlier case cannot satisfy a later
  // check. A failing ASSERT leaves the whole test, and the remaining cases then do not run.
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.path);
    ScratchFolder folder;
    // TSIM is set because a model with neither TSIM nor ENDSIMUL ends in a model error.
    const std::string act = "  ACT(A, 0); TSIM := 5;\n";
    const AssemblyRun run = Translate(folder, c.path, Model(c.network, act));
    ASSERT_EQ(run.code, kExitComplete) << run.message;
    EXPECT_EQ(run.prefix, c.prefix);
    ASSERT_TRUE(folder.Has(c.programFile));
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test:
    // an empty line, then the program line.
    EXPECT_EQ(folder.Read(c.programFile).rfind(std::string("\n") + c.programLine + "\n", 0), 0u);
    // The marker follows the model into its subfolder, while PRU.PAS and unid1.pas are expected
    // directly in the work folder whatever the prefix.
    EXPECT_TRUE(folder.Has(std::string(c.prefix) + "Testigo.MRK"));
    EXPECT_TRUE(folder.Has("PRU.PAS"));
    EXPECT_TRUE(folder.Has("unid1.pas"));
  }
}

// The text between _REVRED and the while line. TerminatingCondition searches for the end of its
// last line, so the two must change together.
constexpr const char* kProgramTail =
    "begin \n_maxGraphics:=0;\n"
    "dlgio._InitMemos;dlgio._Presenta; _prm:=true;_rep:=false;_verpsos; \n"
    "_nomars:='$CON1';AssignFile(_ars,_nomars); rewrite(_ars);\n"
    "2:if _bout then _menu else _inici; \n"
    "3: _prm:=false;if _ut='Q' then goto 1;_quit:=false;\n";

// The part of the loop that does not depend on the termination condition. Its numbers fit two
// nodes only: "_n1 mod 2 +1" goes from 1 to 2 and from 2 back to 1, and _k, starting at 1, reaches
// 3 once both nodes have been visited.
constexpr const char* kLoop =
    "_ci1:=true;\nrepeat _swt:=true; _k:=1; _n1:=_n;\nrepeat\n"
    "for _jk:=1 to _mulno[_n1] do _revred(_n1);\nif _quit then goto 1;\n"
    "if _bmen then begin _bmen:=false; menu; end; \n"
    "_n1:=_n1 mod 2 +1; _k:=_k+1;\nuntil (_k=3) or _es;  _ci1:=false;\n"
    "until _swt or _es end ; 4:dlgio._ModoInterrupcion(false); \n"
    "begin if _rep then begin CerrarGraficos; if _est then stat;\n"
    "if nrep=ntrep then begin stat; _rep:=false;goto 2 end \n"
    "else begin _com; clrstat; _init; goto 3 end end \n"
    "else if _bout then begin stat; goto 2 end else goto 1 end;\n"
    "1: CerrarGraficos;\nend.\n";

// Compares the entire file exactly, so trailing blanks, double spaces and letter case in the
// expected text all count.
TEST(Assembly, TheWholeMainProgram) {
  ScratchFolder folder;
  const AssemblyRun run = Translate(folder, "m.tpn", Model(kNet, "  ACT(A, 0); TSIM := 5;\n"));
  ASSERT_EQ(run.code, kExitComplete) << run.message;
  EXPECT_EQ(folder.Read("m.DPR"),
            std::string("\nprogram m;\n{$WARNINGS OFF}\n{$HINTS OFF}\n"
                        "uses basetys,pru,kernsim,distlib,optpane,plotkit,dlgio,flexvec,chartwin,forms,\n"
                        "unid1 \n;\n"
                        "var _jk, _kk:integer; label 1,2,3,4;\n"
                        "const _prnod:array[1..2] of _nodo=(A,B);\n"
                        "PROCEDURE _REVRED(N:INTEGER); VAR _II,_JJ:INTEGER; _BB:BOOLEAN;\n"
                        "PROCEDURE _REVNO;BEGIN if _bt then begin writeln(_ftra,'NODE ',_NNO[n]\n"
                        "+'[',_JK,']'); end; _PRNOD[n](_JK); _trace END;\n"
                        "BEGIN INO:=N; CASE _TIPNOD[n] OF \n"
                        "'I','A': BEGIN if (_n=N) and _ci1 AND (_JK=IEV) then _REVNO;END;\n"
                        "'G','L','E','R': BEGIN \n"
                        "if (_n=n) and _ci1 or (_l^[_NUMEL[n]-1+_JK]>0) then _REVNO; END;\n"
                        "'C','O': _REVNO;'D': BEGIN _BB:=FALSE; _JJ:=_numel[n];\n"
                        "FOR _II:=1 TO _MELD[_JJ,1] DO IF _L^[_MELD[_JJ,_II+1]]>0 THEN _BB:=TRUE;\n"
                        "IF (_N=n) AND _CI1 OR _BB THEN _REVNO; END;END;END;\n") +
                kProgramTail +
                "while  (time<tsim)   do begin \nif _bt then disfel;\n_exfel;\nif _es then goto 4;\n"
                "if time>tsim then begin _afel(_n,iev,evp,false,time);time:=tsim;\ngoto 4 end;\n" + kLoop);
}

// One way of ending a simulation, made of INIT statements and code for node A.
struct TerminationCase {
  const char* name;
  std::string init;
  std::string node;     // the code of node A
  std::string loop;     // the loop's first lines, or empty for the error
};

// Each expected text runs up to "_ci1:=true;", so extra lines before it fail too: with ENDSIMUL
// alone, nothing may stand between "goto 4;" and that line, in particular no reset of time to
// tsim.
TEST(Assembly, TerminatingCondition) {
  const TerminationCase cases[] = {
      {"TSIM", "  ACT(A, 0); TSIM := 5;\n", "",
       "while  (time<tsim)   do begin \nif _bt then disfel;\n_exfel;\nif _es then goto 4;\n"
       "if time>tsim then begin _afel(_n,iev,evp,false,time);time:=tsim;\ngoto 4 end;\n_ci1:=true;\n"},
      {"ENDSIMUL", "  ACT(A, 0);\n", "    ENDSIMUL;\n",
       "while  not _es   do begin \nif _bt then disfel;\n_exfel;\nif _es then goto 4;\n_ci1:=true;\n"},
      {"TSIM and ENDSIMUL", "  ACT(A, 0); TSIM := 5;\n", "    ENDSIMUL;\n",
       "while  (time<tsim)  and not _es   do begin \nif _bt then disfel;\n_exfel;\nif _es then goto 4;\n"
       "if time>tsim then begin _afel(_n,iev,evp,false,time);time:=tsim;\ngoto 4 end;\n_ci1:=true;\n"},
      {"neither", "  ACT(A, 0);\n", "", ""},
  };
  for (const TerminationCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    // The node code goes between the headings of A and B, which makes it part of A. The subfolder
    // lets the error case show where the marker lands.
    const AssemblyRun run = Translate(folder, "sub/m.tpn", Model("  A (I) B ::\n" + c.node + "  B (E) ::\n", c.init));
    if (c.loop.empty()) {
      EXPECT_EQ(run.code, kExitModelError);
      EXPECT_EQ(run.message, "missing terminating condition: TSIM or ENDSIMUL");
      EXPECT_TRUE(folder.Has("sub/Testigo.MRK"));  // DirPrefix is set before the check
      continue;
    }
    ASSERT_EQ(run.code, kExitComplete) << run.message;
    // The search text begins with the end of the preceding line, which ties the loop to its place
    // directly after the start of the main program.
    EXPECT_NE(folder.Read("sub/m.DPR").find(std::string("goto 1;_quit:=false;\n") + c.loop), std::string::npos);
  }
}

// Work files are kept here because the expected ending is built from MODINI, which a normal run
// does not leave behind.
TEST(Assembly, PruEndsWithModiniAndEnd) {
  ScratchFolder folder;
  const AssemblyRun run = Translate(folder, "m.tpn", Model(kNet, "  ACT(A, 0); TSIM := 5;\n"), true);
  ASSERT_EQ(run.code, kExitComplete) << run.message;
  const std::string pru = folder.Read("PRU.PAS");
  const std::string tail = "function _cl; begin end;\n" + folder.Read("MODINI") + "end.\n";
  // Must come before the subtraction below: with a shorter PRU.PAS the unsigned difference would
  // wrap round and substr would throw instead of reporting a failed check.
  ASSERT_GE(pru.size(), tail.size());
  EXPECT_EQ(pru.substr(pru.size() - tail.size()), tail);
  EXPECT_NE(pru.find("\nimplementation\nuses kernsim;\nfunction _fec(time:real;_m:integer):real; \nbegin \n\nend;\n \n"
                     "procedure _upvr("),
            std::string::npos);
  // The 6 is the length of "\nend.\n", counting both line breaks.
  EXPECT_EQ(folder.Read("unid1.pas").substr(folder.Read("unid1.pas").size() - 6), "\nend.\n");
}

// The whole list is compared, so one leftover work file fails the test. Order matters as well:
// names stand in byte order, capitals first, hence m.DPR before m.tpn.
TEST(Assembly, ACompleteRunLeavesTheGeneratedFilesOnly) {
  ScratchFolder folder;
  const AssemblyRun run = Translate(folder, "m.tpn", Model(kNet, "  ACT(A, 0); TSIM := 5;\n"));
  ASSERT_EQ(run.code, kExitComplete) << run.message;
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"PRU.PAS", "Testigo.MRK", "m.DPR", "m.tpn", "unid1.pas"}));
}

}  // namespace
}  // namespace talc
