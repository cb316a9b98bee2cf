// Node procedure calls and node capacity assignments as whole runs: the generated text must name
// what unit pru and the node units can see, and the storage element of a node array.
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::ScratchFolder;
using testing::TranslateText;

// The network and INIT around `init`, with a MODULE line before LEAVE when `modules` is set.
std::string Model(const std::string& arrive, const std::string& init, bool modules = false) {
  return "MODEL M;\nNETWORK\n  ARRIVE (I) QUEUE[1] ::\n    IT := 5;\n" + arrive +
         "  QUEUE (L) [1..2] DESK ::\n  DESK (R) [1..2] LEAVE ::\n" + (modules ? "MODULE\n" : "") +
         "  LEAVE (E) ::\n  TICK (A) ::\nINIT\n  TSIM := 10;\n" + init + "  ACT(ARRIVE, 0);\nDECL\nEND.\n";
}

TEST(NodeCalls, InitCallsAndElementCapacitiesReachTheirTargets) {
  ScratchFolder folder;
  const auto run = TranslateText(folder, Model("", "  DESK[2] := 3;\n  TICK(0);\n"));
  ASSERT_EQ(run.exitCode, kExitComplete);
  const std::string pru = folder.Read("PRU.PAS");
  EXPECT_NE(pru.find("\nuses kernsim,unid1;\n"), std::string::npos);
  EXPECT_NE(pru.find("begin m_DESK[2] := 3; f_DESK[2]:=m_DESK[2]; u_DESK[2]:=0.0; end ;"), std::string::npos);
}

TEST(NodeCalls, WithoutCallsFromInitPruUsesTheKernelOnly) {
  ScratchFolder folder;
  const auto run = TranslateText(folder, Model("    TICK(1);\n", ""));
  ASSERT_EQ(run.exitCode, kExitComplete);
  EXPECT_NE(folder.Read("PRU.PAS").find("\nuses kernsim;\n"), std::string::npos);
}

struct ErrorRow {
  const char* name;
  std::string model;
  std::string report;
};

TEST(NodeCalls, Errors) {
  const ErrorRow rows[] = {
      {"a call into another module", Model("    TICK(1);\n", "", true),
       "    TICK(1);: node procedure call to a node of another module Lin: 5 Col: 10"},
      {"the capacity of no element", Model("", "  DESK[MIN] := 3;\n"),
       "  DESK[MIN] := 3;: invalid subscript Lin: 11 Col: 12"},
  };
  for (const ErrorRow& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder folder;
    const auto run = TranslateText(folder, row.model);
    EXPECT_EQ(run.exitCode, kExitModelError);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].report.text, row.report);
  }
}

}  // namespace
}  // namespace talc
