// Whole translations in-process: the pass sequence, the two roads of the clean-up, and the
// errors of the first passes with the files each leaves behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "driver/driver.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::RecordingPlatform;
using testing::ScratchFolder;
using testing::kMinimalModel;
using testing::TranslateText;

using Files = std::vector<std::string>;

TEST(Translate, ACompleteRunLeavesPruAndTheMarkerOnly) {
  ScratchFolder folder;
  const auto result = TranslateText(folder, kMinimalModel);
  EXPECT_EQ(result.exitCode, kExitComplete);
  EXPECT_TRUE(result.notices.empty());
  // The complete list is compared, so a work file that the clean-up forgets fails the test just as
  // a missing output does.
  EXPECT_EQ(result.files, (Files{"PRU.PAS", "Testigo.MRK", "model.DPR", "model.tpn", "unid1.pas"}));
  EXPECT_EQ(folder.Read("Testigo.MRK"), "Fin precompilacion\n");
}

// One model that fails, with the full report text and the folder's content afterwards, the model
// itself included.
struct RunErrorCase {
  const char* name;
  std::string model;
  std::string report;  // the report text
  Files files;         // what the run leaves in the folder
};

TEST(Translate, ModelErrorsOfTheFirstPasses) {
  const RunErrorCase cases[] = {
      {"END. missing", "MODEL\nNETWORK\nX\n", "X: END. missing or misplaced Lin: 3 Col: 1",
       {"Testigo.MRK", "model.tpn"}},
      {"NETWORK missing", "MODEL\nA\nEND.\n", "$: NETWORK missing or misplaced Lin: 4 Col: 1",
       {"PRU.PAS", "Testigo.MRK", "model.tpn"}},
      {"NETWORK on the heading's line", "MODEL NETWORK\nEND.\n", "$: NETWORK missing or misplaced Lin: 3 Col: 1",
       {"PRU.PAS", "Testigo.MRK", "model.tpn"}},
      {"error in number in the heading", "3.x\nNETWORK\nEND.\n", "3.x: error in number Lin: 1 Col: 3",
       {"PRU.PAS", "Testigo.MRK", "model.tpn"}},
      {"unclosed literal in the heading", "'abc\nNETWORK\nEND.\n",
       "NETWORK: constant string exceeds the line Lin: 2 Col: 0", {"PRU.PAS", "Testigo.MRK", "model.tpn"}},
      {"comment never closed", "(* x\nNETWORK\nEND.\n", "$: unexpected end of program Lin: 4 Col: 6",
       {"PRU.PAS", "Testigo.MRK", "model.tpn"}},
  };
  for (const RunErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const auto result = TranslateText(folder, c.model);
    EXPECT_EQ(result.exitCode, kExitModelError);
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_EQ(result.notices[0].kind, NoticeKind::Error);
    EXPECT_EQ(result.notices[0].report.text, c.report);
    EXPECT_EQ(result.files, c.files);
    // The marker file is written after a model error too, with the same text as after a complete
    // run, so its presence alone does not tell success from failure.
    EXPECT_EQ(folder.Read("Testigo.MRK"), "Fin precompilacion\n");
  }
}

// The line store keeps 80 characters of a line: what is cut off must be blanks or comments that
// close as the kept text leaves them, or the model would lose text unnoticed.
TEST(Translate, TextPastColumn80IsAnErrorUnlessItIsBlanksOrAComment) {
  const std::string pad(70, ' ');  // "  IT := 1;" + pad ends at column 80
  struct Case {
    const char* name;
    std::string line;   // the code line of ARRIVE
    const char* error;  // the report's end, or nullptr for a complete run
  };
  // What counts is whether a comment is open at column 80 and at the true end of the line. A
  // comment starting at column 75 and closing at column 91 would stay open in the kept text, and
  // one opened after column 80 would be lost, so both are errors. A comment open at both places is
  // accepted if only blanks are cut. In the string row, S stands at column 71 and the cut falls
  // inside the literal, after its d.
  const Case cases[] = {
      {"a statement past column 80", "  IT := 1;" + pad + " N := 1;", "Lin: 4 Col: 81"},
      {"a string running past column 80", "  IT := 1;" + std::string(60, ' ') + "S := 'abcdefgh';", "Lin: 4 Col: 81"},
      {"blanks past column 80", "  IT := 1;" + pad + "     ", nullptr},
      {"a comment past column 80", "  IT := 1;" + pad + " (* a long note *)", nullptr},
      {"a comment that runs on past column 80", "  IT := 1; (* a note" + pad + "\n   that goes on *)", nullptr},
      {"a comment opened past column 80", "  IT := 1;" + pad + " (* note", "Lin: 4 Col: 81"},
      {"a comment that closes past column 80", "  IT := 1;" + std::string(64, ' ') + "(* a long note *)",
       "Lin: 4 Col: 81"},
      {"a comment closed past column 80 before code", "  IT := 1; (*" + pad + "*) N := 1;", "Lin: 4 Col: 81"},
      {"a Pascal line with text past column 80", "#" + std::string(79, ' ') + "x", "Lin: 4 Col: 81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string model = "MODEL M;\nNETWORK\n  ARRIVE (I) LEAVE ::\n" + c.line +
                              "\n  LEAVE (E) ::\nINIT\n  TSIM := 10; ACT(ARRIVE, 0);\nDECL\n  VAR N: INTEGER; S: STRING;\nEND.\n";
    const auto result = TranslateText(folder, model);
    if (c.error == nullptr) {
      EXPECT_EQ(result.exitCode, kExitComplete);
      EXPECT_TRUE(result.notices.empty());
      continue;
    }
    EXPECT_EQ(result.exitCode, kExitModelError);
    EXPECT_EQ(result.notices.size(), 1u);
    // Only this row is given up when there is no notice to read; an ASSERT in place of the check
    // above would end the test and skip the remaining rows.
    if (result.notices.empty()) continue;
    EXPECT_EQ(result.notices[0].report.message, "line too long: text past column 80");
    // The report begins with the source line, which differs from row to row, so only the position
    // at its end is compared.
    EXPECT_TRUE(result.notices[0].report.text.ends_with(c.error)) << result.notices[0].report.text;
  }
}

TEST(Translate, LeftoverWorkFilesAreErasedAndMissingOnesDoNotStopTheCleanUp) {
  ScratchFolder folder;
  // Just two work files are planted beforehand. Both must be gone afterwards, and the final list
  // has to equal that of a run in an empty folder.
  folder.Write("MODAUX", "stale");
  folder.Write("MODLOG", "stale");
  const auto result = TranslateText(folder, kMinimalModel);
  EXPECT_EQ(result.exitCode, kExitComplete);
  EXPECT_EQ(result.files, (Files{"PRU.PAS", "Testigo.MRK", "model.DPR", "model.tpn", "unid1.pas"}));
}

TEST(Translate, MissingModelIsAnIoFailureThatLeavesNothing) {
  ScratchFolder folder;
  RecordingPlatform platform;
  TranslatorState s(platform);
  s.WorkDir = folder.path();
  s.ModelPath = "absent.tpn";
  EXPECT_EQ(Translate(s), kExitFailure);
  // An I/O failure travels apart from model errors: it arrives in failures as one finished text,
  // and notices stays empty. The path in it is WorkDir joined with ModelPath.
  ASSERT_EQ(platform.failures.size(), 1u);
  EXPECT_EQ(platform.failures[0],
            "talc: cannot open '" + (folder.path() / "absent.tpn").string() + "': No such file or directory");
  EXPECT_TRUE(platform.notices.empty());
  // Not even the marker file is written when the model cannot be opened.
  EXPECT_TRUE(folder.Files().empty());
}

TEST(Translate, AWorkFileThatCannotBeCreatedIsAnIoFailure) {
  ScratchFolder folder;
  ::mkdir((folder.path() / "MODPRO").c_str(), 0755);  // a folder where the work file must go
  RecordingPlatform platform;
  folder.Write("model.tpn", kMinimalModel);
  TranslatorState s(platform);
  s.WorkDir = folder.path();
  s.ModelPath = "model.tpn";
  EXPECT_EQ(Translate(s), kExitFailure);
  ASSERT_EQ(platform.failures.size(), 1u);
  EXPECT_NE(platform.failures[0].find("talc: cannot open '"), std::string::npos);
  EXPECT_NE(platform.failures[0].find("MODPRO': Is a directory"), std::string::npos);
  // The marker is absent here, unlike after a model error, so an I/O failure ends the run without
  // the usual last step.
  EXPECT_FALSE(folder.Has("Testigo.MRK"));
  EXPECT_TRUE(folder.Has("MODINI"));  // nothing is erased after an I/O failure
}

TEST(Translate, TraceModeWritesProgressLinesAndWaits) {
  ScratchFolder folder;
  folder.Write("model.tpn", kMinimalModel);
  RecordingPlatform platform;
  TranslatorState s(platform);
  s.WorkDir = folder.path();
  s.ModelPath = "model.tpn";
  s.TraceMode = true;
  EXPECT_EQ(Translate(s), kExitComplete);
  const auto& out = platform.out;
  // The line naming the model must be the very first one; the other two may come anywhere, so that
  // further progress lines can be added without changing this test.
  EXPECT_EQ(out.front(), "PROCESAR model.tpn");
  EXPECT_NE(std::find(out.begin(), out.end(), "ENTRADA A CREALIN"), out.end());
  EXPECT_NE(std::find(out.begin(), out.end(), "SE HALLO NETWORK LB=2"), out.end());
  // A lower bound only, as the exact number of waits depends on how many progress lines the passes
  // write.
  EXPECT_GT(platform.waits, 3);
}

// Generated files are written over in place; what an earlier, longer file held past the new
// text is cut off.
TEST(Translate, FilesWrittenOverKeepNothingOfTheirOldText) {
  ScratchFolder folder;
  TranslateText(folder, kMinimalModel);
  const std::string pru = folder.Read("PRU.PAS"), unit = folder.Read("unid1.pas");
  // The old file starts with exactly the text the next run writes, so only the tail of 100000
  // characters can give away a file that was not shortened. The unit below is foreign text
  // throughout and longer still, which tests the replaced part as well as the tail.
  folder.Write("PRU.PAS", pru + std::string(100000, 'x'));
  folder.Write("unid1.pas", std::string(200000, 'y'));
  EXPECT_EQ(TranslateText(folder, kMinimalModel).exitCode, kExitComplete);
  // Equality with the first run also requires that the same model gives the same output each time.
  EXPECT_EQ(folder.Read("PRU.PAS"), pru);
  EXPECT_EQ(folder.Read("unid1.pas"), unit);
}

TEST(Translate, OneProcessTranslatesManyModelsInARow) {
  ScratchFolder folder;
  const auto bad = TranslateText(folder, "M\nX\n");
  const auto good = TranslateText(folder, kMinimalModel);
  const auto bad2 = TranslateText(folder, "3.\nNETWORK\nEND.\n");
  EXPECT_EQ(bad.exitCode, kExitModelError);
  EXPECT_EQ(good.exitCode, kExitComplete);
  EXPECT_TRUE(good.notices.empty());
  EXPECT_EQ(bad2.exitCode, kExitModelError);
  EXPECT_EQ(bad2.notices[0].report.line, 1);
}

}  // namespace
}  // namespace talc
