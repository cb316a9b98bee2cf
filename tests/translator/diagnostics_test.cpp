// The report text and the operations that raise reports.
#include <gtest/gtest.h>

#include "driver/diagnostics.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::ScannerFixture;

TEST(Report, ShowsLineMessageAndPosition) {
  ScannerFixture f("  X := 3.;\nEND.\n");
  TranslatorState& s = *f.state;
  s.ModelPath = "dir/m.tpn";
  // Line and column are set by hand to values that do not match the two-line source. The report
  // must take them from the state, while its text still comes from the current line.
  s.LineNo = 12;
  s.Col = 8;
  const Report r = MakeReport(s, "error in number");
  EXPECT_EQ(r.text, "  X := 3.;: error in number Lin: 12 Col: 8");
  EXPECT_EQ(r.path, "dir/m.tpn");
  EXPECT_EQ(r.line, 12);
  EXPECT_EQ(r.col, 8);
}

TEST(Report, MessageIsCutTo81Characters) {
  ScannerFixture f("X\nEND.\n");
  const std::string longMessage(100, 'm');
  // Of the 100 characters 19 are dropped. The limit holds for the message alone: the source line
  // before it and the position after it are added in full.
  const Report r = MakeReport(*f.state, longMessage);
  EXPECT_EQ(r.message, std::string(81, 'm'));
  EXPECT_EQ(r.text, "X: " + std::string(81, 'm') + " Lin: 1 Col: 1");
}

// A control character in the model reaches the report as an escape, in the source line and in
// the message (which may quote a name read from it); the stored line keeps its bytes.
TEST(Report, ShowsControlCharactersAsEscapes) {
  struct Case {
    const char* name;
    std::string line;
    std::string message;
    std::string text;
  };
  // The strings with a NUL byte are built with an explicit length, 13 and 20, because the
  // constructor would otherwise stop at the NUL. Escapes have two lowercase hexadecimal digits, so
  // a carriage return shows as \x0d.
  const Case cases[] = {
      {"a NUL byte in the line and the message", std::string("  IT := 1;\0 X", 13),
       std::string("unknown identifier \0", 20), "  IT := 1;\\x00 X: unknown identifier \\x00 Lin: 1 Col: 1"},
      {"an escape, a delete and a carriage return", "A\x1b[2J\x7f\rB", "m", "A\\x1b[2J\\x7f\\x0dB: m Lin: 1 Col: 1"},
      {"a tab and text past ASCII stay as they are", "A\tB \xc3\xa9", "m", "A\tB \xc3\xa9: m Lin: 1 Col: 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f(c.line + "\nEND.\n");
    const Report r = MakeReport(*f.state, c.message);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(f.state->Lines[0].Text(), c.line);
  }
}

TEST(ExpectChar, ReportsTheMissingCharacterOnly) {
  ScannerFixture f("A B\nEND.\n");
  TranslatorState& s = *f.state;
  s.CurCh = ';';
  s.Col = 2;
  // A match returns without moving on: the column stays at 2, and the caller still has to step
  // over the character.
  ExpectChar(s, ';');
  EXPECT_EQ(s.Col, 2);
  try {
    ExpectChar(s, ',');
    // FAIL records the failure and returns from the test, so the handler below cannot hide a
    // missing error.
    FAIL();
  } catch (const ModelError& e) {
    EXPECT_EQ(e.report().message, ", expected");
    EXPECT_EQ(e.report().col, 2);
  }
}

TEST(Warning, IsShownAndTheTranslationGoesOn) {
  ScannerFixture f("A\nEND.\n");
  Warning(*f.state, "Not a Node");
  ASSERT_EQ(f.platform.notices.size(), 1u);
  EXPECT_EQ(f.platform.notices[0].kind, NoticeKind::Warning);
  EXPECT_EQ(f.platform.notices[0].report.text, "A: Not a Node Lin: 1 Col: 1");
}

TEST(Trace, WritesAndWaitsOnlyInTraceMode) {
  ScannerFixture f("A\nEND.\n");
  TranslatorState& s = *f.state;
  Trace(s, "PROCESAR x");
  EXPECT_TRUE(f.platform.out.empty());
  s.TraceMode = true;
  Trace(s, "PROCESAR x");
  // The last argument turns off the wait but not the text, hence two lines written and one wait
  // counted below.
  Trace(s, "sin espera", false);
  EXPECT_EQ(f.platform.out, (std::vector<std::string>{"PROCESAR x", "sin espera"}));
  EXPECT_EQ(f.platform.waits, 1);
}

}  // namespace
}  // namespace talc
