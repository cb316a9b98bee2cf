// The talc program as a process: command line, banner, exit codes, the two-line reports on
// standard error, and the files left in the working folder and beside the model.
#include <gtest/gtest.h>

#include "model_generator.h"
#include "translator/harness.h"
#include "translator/process.h"

namespace talc {
namespace {

using testing::RunProcess;
using testing::ScratchFolder;
using testing::kMinimalModel;

// TALC_PATH is a macro that the build has to define as a string with the path of the program under
// test.
const std::string kTalc = TALC_PATH;
const std::string kBanner = "talc 0.1.0 - TALPEN model translator\n";

// Help and the missing argument give the same text, but on different streams and with different
// exit codes. None of the three runs prints the banner or leaves a file behind.
TEST(TalcProgram, UsageHelpAndVersion) {
  ScratchFolder folder;
  const auto none = RunProcess({kTalc}, folder.path());
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.out, "");
  // rfind with start 0 can match only at the beginning, so this tests for a prefix.
  EXPECT_EQ(none.err.rfind("usage: talc MODEL [TRACE]\n", 0), 0u);

  const auto help = RunProcess({kTalc, "--help"}, folder.path());
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out, none.err);

  const auto version = RunProcess({kTalc, "--version"}, folder.path());
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "talc 0.1.0\n");
  EXPECT_TRUE(folder.Files().empty());
}

TEST(TalcProgram, CompleteRun) {
  ScratchFolder folder;
  folder.Write("m.tpn", kMinimalModel);
  const auto r = RunProcess({kTalc, "m.tpn"}, folder.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, kBanner);
  EXPECT_EQ(r.err, "");
  // The whole list is compared, so a temporary file left behind fails the test just as a missing
  // output does.
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"PRU.PAS", "Testigo.MRK", "m.DPR", "m.tpn", "unid1.pas"}));
}

// The marker is written over in place; the text of a longer file that stood there is cut off.
TEST(TalcProgram, MarkerWrittenOverALongerFileHoldsItsLineAlone) {
  ScratchFolder folder;
  folder.Write("m.tpn", kMinimalModel);
  folder.Write("Testigo.MRK", std::string(100, 'x') + "\n");
  ASSERT_EQ(RunProcess({kTalc, "m.tpn"}, folder.path()).exitCode, 0);
  EXPECT_EQ(folder.Read("Testigo.MRK"), "Fin precompilacion\n");
}

TEST(TalcProgram, ModelErrorIsReportedInTwoLines) {
  ScratchFolder folder;
  folder.Write("m.tpn", "MODEL M;\n  X := 1\n");
  const auto r = RunProcess({kTalc, "m.tpn"}, folder.path());
  // Exit code 3 is for errors in the model; usage and file failures give 2.
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.out, kBanner);
  EXPECT_EQ(r.err,
            "m.tpn:2:1: error: END. missing or misplaced\n"
            "  X := 1: END. missing or misplaced Lin: 2 Col: 1\n");
  // The marker file is written even when translation fails, so its presence alone does not mean
  // success.
  EXPECT_EQ(folder.Read("Testigo.MRK"), "Fin precompilacion\n");
}

TEST(TalcProgram, ModelInAnotherFolderWritesIntoTheCurrentOne) {
  ScratchFolder folder;
  // The blank, the semicolon and the quotes check that the path reaches the program as one
  // argument and that the program uses it unchanged.
  std::filesystem::create_directory(folder.path() / "my models; 'x'");
  folder.Write("my models; 'x'/m.tpn", kMinimalModel);
  const auto r = RunProcess({kTalc, "my models; 'x'/m.tpn"}, folder.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(folder.Has("PRU.PAS"));
  EXPECT_TRUE(folder.Has("unid1.pas"));
  // The main program and the marker go next to the model.
  EXPECT_TRUE(folder.Has("my models; 'x'/m.DPR"));
  EXPECT_TRUE(folder.Has("my models; 'x'/Testigo.MRK"));
}

TEST(TalcProgram, BlockLeftOpenInTheFirstNodeNamesThatNode) {
  ScratchFolder folder;
  folder.Write("m.tpn",
               "MODEL M;\nNETWORK\n  ARRIVE (I) LEAVE ::\n    BEGIN IT := 1;\n  LEAVE (E) ::\n"
               "INIT\n  TSIM := 10;\n  ACT(ARRIVE, 0);\nDECL\nEND.\n");
  const auto r = RunProcess({kTalc, "m.tpn"}, folder.path());
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.out, kBanner + "Ver nodo ARRIVE\n");
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "m.tpn:5:8: error: BEGIN END do not match in INIT or previous node");
}

// The model is opened before an output file is created, so the folder stays empty.
TEST(TalcProgram, MissingModelIsAnIoFailure) {
  ScratchFolder folder;
  const auto r = RunProcess({kTalc, "nope.tpn"}, folder.path());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "talc: cannot open 'nope.tpn': No such file or directory\n");
  EXPECT_TRUE(folder.Files().empty());
}

// A folder opens like a file; it is refused before any work file is made.
TEST(TalcProgram, FolderAsModelIsAnIoFailure) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.path() / "x.tpn");
  const auto r = RunProcess({kTalc, "x.tpn"}, folder.path());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "talc: cannot open 'x.tpn': Is a directory\n");
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"x.tpn"});
}

// Nothing is erased, and every file keeps what the translation handed to it before the failure.
TEST(TalcProgram, AnIoFailureLeavesTheFilesAsFarAsTheyGot) {
  ScratchFolder folder;
  folder.Write("m.tpn", kMinimalModel);
  std::filesystem::create_directory(folder.path() / "unid1.pas");  // a folder where the node unit must go
  const auto r = RunProcess({kTalc, "m.tpn"}, folder.path());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "talc: cannot open 'unid1.pas': Is a directory\n");
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"MODEDI", "MODIN1", "MODINI", "MODPRO", "MODPRP", "PRU.PAS", "m.tpn",
                                                      "unid1.pas"}));
  EXPECT_EQ(folder.Read("MODPRO").rfind("procedure _upvr(", 0), 0u);
  EXPECT_EQ(folder.Read("MODIN1").rfind("\nprocedure _init;", 0), 0u);
  EXPECT_EQ(folder.Read("PRU.PAS").rfind("unit pru;", 0), 0u);
}

TEST(TalcProgram, SecondArgumentSwitchesTraceOnAndThirdOff) {
  ScratchFolder folder;
  folder.Write("m.tpn", kMinimalModel);
  // The 200 line ends answer the waits for Enter.
  const auto traced = RunProcess({kTalc, "m.tpn", "t"}, folder.path(), std::string(200, '\n'));
  EXPECT_EQ(traced.exitCode, 0);
  EXPECT_EQ(traced.out.rfind(kBanner + "PROCESAR m.tpn\n", 0), 0u);
  EXPECT_NE(traced.out.find("SE HALLO NETWORK LB=2\n"), std::string::npos);

  // Trace mode waits for Enter; a closed standard input lets it run on to the end.
  const auto eof = RunProcess({kTalc, "m.tpn", "t"}, folder.path());
  EXPECT_EQ(eof.exitCode, 0);

  // Standard output must be exactly the banner, which shows that a third argument cancels the
  // trace instead of adding to it.
  const auto three = RunProcess({kTalc, "m.tpn", "t", "u"}, folder.path());
  EXPECT_EQ(three.exitCode, 0);
  EXPECT_EQ(three.out, kBanner);
}

// Before a large model the program readies its heap (large blocks from the heap, advised as huge
// pages); what it writes must be what a translation in a process left as it is writes.
TEST(TalcProgram, LargeModelIsTranslatedAsInProcess) {
  const std::string model = bench::GenerateModel(20000);
  ScratchFolder program;
  ScratchFolder inProcess;
  program.Write("model.tpn", model);
  const auto r = RunProcess({kTalc, "model.tpn"}, program.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(testing::TranslateText(inProcess, model).exitCode, 0);
  EXPECT_EQ(program.Files(), inProcess.Files());
  for (const char* name : {"PRU.PAS", "unid1.pas", "model.DPR"}) EXPECT_EQ(program.Read(name), inProcess.Read(name)) << name;
}

}  // namespace
}  // namespace talc
