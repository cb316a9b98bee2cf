// The scanner: items, numbers, literals, comments, line ends and their echo duties.
#include <gtest/gtest.h>

#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "scanner/scanner.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::ScannerFixture;

// Columns count from 1 and in bytes, and col is where the scanner stands after the item, on the
// first character it has not taken. In "x:=1" the X fills column 1, so curCh is the colon in
// column 2. The defaults describe an ordinary word on the first line, so a row spells out only
// what differs.
struct ItemCase {
  const char* name;
  std::string model;  // the lines before END.
  std::string item;
  char curCh;
  int col;
  int lineNo = 1;
  bool nonEmpty = true;
  bool number = false;
  bool integer = false;
};

// Several rows fix where an item stops. A line's end marker stands one column past its text, so
// "2e10" stops at 5 and a word of 80 letters at 81. An ampersand acts as that marker: "AB&CD"
// stops at 3. A literal yields the fixed text STRING, not its contents. A full stop followed by a
// second one ends a number as an integer, so "1..10" gives "1" and leaves both full stops unread.
TEST(NextItem, ReadsItems) {
  const ItemCase cases[] = {
      {"words are upper-cased", "abc ABC", "ABC", ' ', 4},
      {"assignment leaves the colon", "x:=1", "X", ':', 2},
      {"END and a full stop are one item", "END.", "END.", kEndMarker, 5},
      {"END before a range symbol", "END..", "END", '.', 4},
      {"END. takes the letters after it, up to the next full stop", "end.x.y", "END.X", '.', 6},
      {"a field access stops at the full stop", "R.X", "R", '.', 2},
      {"exponent with sign", "3e-2 ", "3e-2", ' ', 5, 1, true, true, false},
      {"fraction and exponent", "1.5E+3;", "1.5E+3", ';', 7, 1, true, true, false},
      {"exponent without sign", "2e10", "2e10", kEndMarker, 5, 1, true, true, false},
      {"fraction", "3.25)", "3.25", ')', 5, 1, true, true, false},
      {"letters after digits are not part of a number", "12abc", "12", 'a', 3, 1, true, true, true},
      {"integer before a range symbol", "1..10", "1", '.', 2, 1, true, false, true},
      {"comments of both kinds are skipped", "{c} (* d *) W", "W", kEndMarker, 14},
      {"a comment across lines", "(* a\n b *) W", "W", kEndMarker, 8, 2},
      {"empty lines are skipped and counted", "  \n\n   Z", "Z", kEndMarker, 5, 3},
      {"a doubled apostrophe inside a literal", "'it''s' X", "STRING", ' ', 8},
      {"a delimiter met at once", ";", "", ';', 1, 1, false},
      {"a full stop cannot begin a word", ".5", "", '.', 1, 1, false},
      {"non-ASCII bytes pass unchanged", "\xc3\xa9x=", "\xc3\xa9X", '=', 4},
      {"an ampersand ends the line", "AB&CD", "AB", kEndMarker, 3},
      {"a word up to the last column", std::string(80, 'w'), std::string(80, 'W'), kEndMarker, 81},
      {"a word in the last column alone", std::string(79, ' ') + "w", "W", kEndMarker, 81},
      {"a comment after blanks", "   (* c *)  W", "W", kEndMarker, 14},
      {"a parenthesis after blanks opens no comment", "  (X", "", '(', 3, 1, false},
      {"blanks up to the line end", "    \n  W", "W", kEndMarker, 4, 2},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The END. line gives each model a proper end, and a new fixture per row keeps position and
    // flags from carrying over.
    ScannerFixture f(c.model + "\nEND.\n");
    TranslatorState& s = *f.state;
    NextItem(s);
    EXPECT_EQ(s.ItemText, c.item);
    EXPECT_EQ(s.CurCh, c.curCh);
    EXPECT_EQ(s.Col, c.col);
    EXPECT_EQ(s.LineNo, c.lineNo);
    EXPECT_EQ(s.ItemNonEmpty, c.nonEmpty);
    EXPECT_EQ(s.ItemIsNumber, c.number);
    EXPECT_EQ(s.NumberIsInteger, c.integer);
  }
}

TEST(NextItem, ReadsSuccessiveItemsAcrossLines) {
  ScannerFixture f("A := B + 'x';\n\n#pass\n  C\nEND.\n");
  TranslatorState& s = *f.state;
  std::vector<std::string> items;
  // The bound of eight is the number of items expected, so a scanner that stopped advancing would
  // fail the comparison below instead of looping forever.
  for (int i = 0; i < 8; ++i) {
    NextItem(s);
    // A delimiter leaves the item empty and is known only from CurCh. Col still stands on it, so
    // without the step in the next line the following call would meet the same delimiter again.
    items.push_back(s.ItemNonEmpty ? std::string(s.ItemText) : std::string(1, s.CurCh));
    if (!s.ItemNonEmpty) ++s.Col;  // the caller steps over a delimiter it accepts
    if (s.ItemText == "C") break;
  }
  EXPECT_EQ(items, (std::vector<std::string>{"A", ":", "=", "B", "+", "STRING", ";", "C"}));
  EXPECT_EQ(s.LineNo, 4);
  EXPECT_EQ(s.ItemStart, 3);
}

// ItemStart is the column of the item's first character, past the blanks, so putting Col back
// there is enough to read the same item again within its line.
TEST(NextItem, ReadingAgainFromItemStart) {
  ScannerFixture f("  ALPHA BETA\nEND.\n");
  TranslatorState& s = *f.state;
  NextItem(s);
  s.Col = s.ItemStart;
  NextItem(s);
  EXPECT_EQ(s.ItemText, "ALPHA");
}

// The line and column are the scanner's position when it gave up, not the start of the faulty
// item.
struct ErrorCase {
  const char* name;
  std::string model;  // the lines before END.
  const char* message;
  int line;
  int col;
};

TEST(NextItem, ReportsErrorsWhereTheScannerStopped) {
  const ErrorCase cases[] = {
      {"exponent letter then a blank", "3e ", "error in number", 1, 3},
      {"no digit after the full stop", "3.x", "error in number", 1, 3},
      {"full stop at the line end", "3.", "error in number", 1, 3},
      {"exponent sign without digits", "5e+", "error in number", 1, 4},
      // The literal runs to the end of its line; the scanner has moved to the next one.
      {"unclosed literal", "'abc", "constant string exceeds the line", 2, 0},
      {"an ampersand inside a literal ends it", "'a&b'", "constant string exceeds the line", 2, 0},
      {"unclosed parenthesis comment", "(* never", "unexpected end of program", 3, 6},
      {"unclosed brace comment", "{ never", "unexpected end of program", 3, 6},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f(c.model + "\nEND.\n");
    try {
      NextItem(*f.state);
      // This records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "no error";
    } catch (const ModelError& e) {
      EXPECT_EQ(e.report().message, c.message);
      EXPECT_EQ(e.report().line, c.line);
      EXPECT_EQ(e.report().col, c.col);
    }
  }
}

// Unlike "'abc", which is an error, this literal is accepted because an apostrophe pair came
// before the line end. The scanner then stands on column 1 of the next line, so NEXT is read
// whole.
TEST(NextItem, UnclosedLiteralWithDoubledApostropheEndsAtTheLineEnd) {
  ScannerFixture f("'ab''cd\nNEXT\nEND.\n");
  TranslatorState& s = *f.state;
  NextItem(s);
  EXPECT_EQ(s.ItemText, "STRING");
  EXPECT_EQ(s.Col, 1);
  EXPECT_EQ(s.LineNo, 2);
  NextItem(s);
  EXPECT_EQ(s.ItemText, "NEXT");
}

// Each function does one kind of skipping: SkipComment stops on the blank in column 8 right after
// the comment, and passing that blank takes another SkipBlanks.
TEST(SkipBlanksAndComments, ReportWhetherTheyFoundAnything) {
  ScannerFixture f("X (*c*) Y\nEND.\n");
  TranslatorState& s = *f.state;
  EXPECT_FALSE(SkipBlanks(s));
  EXPECT_FALSE(SkipComment(s));
  s.Col = 2;
  EXPECT_TRUE(SkipBlanks(s));
  EXPECT_EQ(s.Col, 3);
  EXPECT_TRUE(SkipComment(s));
  EXPECT_EQ(s.Col, 8);
}

// The line end: each row sets the mode flags, reads to the end of "ab cd" with CopyStart at 3,
// and names what the channels then hold (the text written, then the pending line).
struct EchoCase {
  const char* name;
  void (*setUp)(TranslatorState&);
  int channel;
  std::string written;
  std::string pending;
};

// Copying from column 3 gives " cd" plus the blank that replaces the end marker, hence " cd ". A
// leading empty line in the written text comes from a forced piece, which first writes out the
// empty pending line. The declaration echo ignores CopyStart and gives the whole line without the
// added blank.
TEST(EndOfLineCheck, EchoDuties) {
  const EchoCase cases[] = {
      {"copy-through forces a line, then flushes", [](TranslatorState& s) { s.CopyThrough = true; s.CurrentChannel = 6; },
       6, "\n cd \n", ""},
      {"copy-through also feeds channel 5 under AuxEcho",
       [](TranslatorState& s) { s.CopyThrough = true; s.AuxEcho = true; s.CurrentChannel = 6; }, 5, " cd \n", ""},
      {"routine text stops copy-through unless RoutineCopy",
       [](TranslatorState& s) { s.CopyThrough = true; s.RoutineText = true; s.CurrentChannel = 6; }, 6, "", ""},
      {"declaration echo writes the whole line to PRU.PAS",
       [](TranslatorState& s) { s.DeclMode = 1; s.DeclEcho = true; }, 1, "ab cd\n", ""},
      {"EchoHold suppresses the declaration echo",
       [](TranslatorState& s) { s.DeclMode = 1; s.DeclEcho = true; s.EchoHold = true; }, 1, "", ""},
      {"the echo needs the declaration pass", [](TranslatorState& s) { s.DeclMode = 2; s.DeclEcho = true; }, 1, "", ""},
      {"routine text goes to the current channel",
       [](TranslatorState& s) { s.DeclMode = 1; s.DeclEcho = true; s.RoutineText = true; s.CurrentChannel = 9; }, 9,
       "\n cd \n", ""},
      {"a routine heading also reaches channel 1",
       [](TranslatorState& s) { s.DeclMode = 1; s.RoutineText = true; s.InterfaceEcho = true; s.CurrentChannel = 9; },
       1, "\n", " cd "},
  };
  for (const EchoCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f("ab cd\nNEXT\nEND.\n");
    TranslatorState& s = *f.state;
    c.setUp(s);
    s.CopyStart = 3;
    // Column 6 holds the end marker of the five characters; at an earlier column the check would
    // do nothing.
    s.Col = 6;
    EndOfLineCheck(s);
    EXPECT_EQ(s.LineNo, 2);
    // Column 0 lies before the first character, so one step forward lands on column 1.
    EXPECT_EQ(s.Col, 0);
    EXPECT_EQ(s.Channels[c.channel].Pending, c.pending);
    EXPECT_EQ(f.ChannelText(c.channel), c.written);
  }
}

// The marker moves from column 3 to 4 to make room for the blank, so the line still has an end
// when it is scanned again.
TEST(EndOfLineCheck, LeavesABlankWhereTheLineEnded) {
  ScannerFixture f("ab\nNEXT\nEND.\n");
  TranslatorState& s = *f.state;
  s.Col = 3;
  EndOfLineCheck(s);
  EXPECT_EQ(s.Lines[0].At(3), ' ');
  EXPECT_EQ(s.Lines[0].At(4), kEndMarker);
  s.Col = 2;
  EndOfLineCheck(s);  // not at a line end: nothing happens
  EXPECT_EQ(s.CurLine, 1);
  EXPECT_EQ(s.Col, 2);
}

// The flag matters for channel 1 only: the first row has it off and channel 6 still receives the
// lines.
struct PassThroughCase {
  const char* name;
  int channel;
  bool enabled;
  std::string written;
};

TEST(EndOfLineCheck, PassThroughLines) {
  const PassThroughCase cases[] = {
      {"reach the current channel without their #", 6, false, "writeln(1);\nx:=2;\n"},
      {"skipped on channel 1 before the declaration pass", 1, false, ""},
      {"reach channel 1 once enabled", 1, true, "writeln(1);\nx:=2;\n"},
  };
  for (const PassThroughCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f("A\n#writeln(1);\n\n#x:=2;\nB\nEND.\n");
    TranslatorState& s = *f.state;
    s.CurrentChannel = c.channel;
    s.PassThroughEnabled = c.enabled;
    NextItem(s);
    NextItem(s);
    EXPECT_EQ(s.ItemText, "B");
    EXPECT_EQ(s.LineNo, 5);
    EXPECT_EQ(f.ChannelText(c.channel), c.written);
  }
}

// The line ends inside a comment while copying is on, so the comment's opening is copied too, with
// a blank where the marker stood.
TEST(EndOfLineCheck, NoEndMarkerReachesCopiedText) {
  ScannerFixture f("X (*\n*) Y\nEND.\n");
  TranslatorState& s = *f.state;
  s.CopyThrough = true;
  s.CopyStart = 1;
  s.CurrentChannel = 6;
  NextItem(s);
  NextItem(s);
  EXPECT_EQ(s.ItemText, "Y");
  EXPECT_EQ(f.ChannelText(6), "\nX (* \n");
}

TEST(EndOfLineCheck, ReachingTheTailSentinelIsAnError) {
  ScannerFixture f("A\nEND.\n");
  TranslatorState& s = *f.state;
  // CurLine counts from 0 and LineNo from 1, so both name the END. line here, and column 5 is its
  // end marker.
  s.CurLine = 1;
  s.LineNo = 2;
  s.Col = 5;
  try {
    EndOfLineCheck(s);
    // FAIL leaves the test at once, since the steps below rely on the first call having moved
    // CurLine to the sentinel at index 2.
    FAIL();
  } catch (const ModelError& e) {
    EXPECT_EQ(e.report().text, "$: unexpected end of program Lin: 3 Col: 6");
  }
  // Scanning on from the sentinel itself cannot walk past the last line.
  s.Col = 2;
  EXPECT_THROW(EndOfLineCheck(s), ModelError);
  EXPECT_EQ(s.CurLine, 2);
}

}  // namespace
}  // namespace talc
