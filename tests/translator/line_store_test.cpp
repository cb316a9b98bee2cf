// Reading the model into the line store, and the NETWORK search.
#include <gtest/gtest.h>

#include "driver/diagnostics.h"
#include "driver/line_store.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::RecordingPlatform;

// The bytes are given as they would stand in the file, line ends included, while lines holds the
// texts expected after cutting and TAB replacement.
struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;  // the stored texts, without the tail sentinel
};

// The first line is treated apart: it keeps its TAB, while later lines get a blank instead. The
// string with a NUL is built with an explicit length of 8, since the NUL would otherwise end it;
// that length also leaves out the last line feed.
TEST(StoreModelText, StoresLinesUpToEnd) {
  const std::string line81 = std::string(80, 'a') + "b";
  const ReadCase cases[] = {
      {"lines after END. are never read", "H\nA\nEND.\nafter\n", {"H", "A", "END."}},
      {"CR before LF is no part of a line", "H\r\nEND.\r\n", {"H", "END."}},
      {"no final line end", "H\nEND.", {"H", "END."}},
      {"end. in any case, after blanks and before anything", "H\n  end. rest\n", {"H", "  end. rest"}},
      {"END alone and ENDING do not end the model", "H\nEND\nENDING\nEND.\n", {"H", "END", "ENDING", "END."}},
      {"an 81-character line keeps its first 80", "H\n" + line81 + "\nEND.\n", {"H", std::string(80, 'a'), "END."}},
      {"TABs read as blanks except on the first line", "H\tX\nA\tB\nEND.\n", {"H\tX", "A B", "END."}},
      {"a TAB past column 80 goes with the rest", "H\n" + std::string(80, 'a') + "\tb\nEND.\n", {"H", std::string(80, 'a'), "END."}},
      {"a TAB before END. reads as a blank", "H\n\tEND.\nafter\n", {"H", " END."}},
      {"empty lines are stored", "H\n\n\nEND.\n", {"H", "", "", "END."}},
      {"NUL and non-ASCII bytes are kept", std::string("H\0\xff\nEND.\n", 8), {std::string("H\0\xff", 3), "END."}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPlatform platform;
    TranslatorState s(platform);
    StoreModelText(s, c.bytes);
    // The extra entry is the closing line that holds a single $, checked below as the last one.
    ASSERT_EQ(s.Lines.size(), c.lines.size() + 1);
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(s.Lines[i].Text(), c.lines[i]) << "line " << i + 1;
    EXPECT_EQ(s.Lines.back().Text(), "$");
    EXPECT_EQ(s.CurLine, 0);
  }
}

// At counts columns from 1, so the text H leaves its first end marker at column 2. A full line of
// 80 characters still has one at 81, and so does column 200, so a scanner running past the text
// meets a marker.
TEST(StoreModelText, FillsEveryLineWithEndMarkers) {
  RecordingPlatform platform;
  TranslatorState s(platform);
  StoreModelText(s, "H\n" + std::string(80, 'x') + "\nEND.\n");
  EXPECT_EQ(s.Lines[0].At(2), kEndMarker);
  EXPECT_EQ(s.Lines[0].At(81), kEndMarker);
  EXPECT_EQ(s.Lines[1].At(80), 'x');
  EXPECT_EQ(s.Lines[1].At(81), kEndMarker);
  EXPECT_EQ(s.Lines[1].At(200), kEndMarker);
}

struct MissingEndCase {
  const char* name;
  std::string bytes;
  int line;
};

TEST(StoreModelText, ReportsAMissingEndAtTheLastLine) {
  const MissingEndCase cases[] = {
      {"no END.", "H\nA\nB\n", 3},
      {"the first line is never taken as END.", "END.\n", 1},
      {"an empty file", "", 1},
      {"END without its full stop", "H\n   END\n", 2},
  };
  for (const MissingEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPlatform platform;
    TranslatorState s(platform);
    try {
      StoreModelText(s, c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const ModelError& e) {
      EXPECT_EQ(e.report().message, "END. missing or misplaced");
      EXPECT_EQ(e.report().line, c.line);
      EXPECT_EQ(e.report().col, 1);
    }
  }
}

struct NetworkCase {
  const char* name;
  std::string model;
  int networkLine;  // 0: not found
};

TEST(FindNetwork, LooksAtTheStartOfEachLineAfterTheHeading) {
  const NetworkCase cases[] = {
      {"the line after the heading", "MODEL M;\nNETWORK\nEND.\n", 2},
      {"any case, after blanks, followed by anything", "MODEL M;\n\n   network of queues\nEND.\n", 3},
      {"NETWORKS counts too", "MODEL\n NETWOR\nNETWORKS\nEND.\n", 3},
      {"the heading may follow empty, comment and # lines", "\n#x\n(* a\n*) MODEL\nNETWORK\nEND.\n", 5},
      {"a line inside a comment counts", "MODEL (* \nNETWORK *)\nEND.\n", 2},
      {"not on the heading's line", "MODEL NETWORK\nEND.\n", 0},
      {"not in the middle of a line", "MODEL\nX NETWORK\nEND.\n", 0},
  };
  for (const NetworkCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPlatform platform;
    TranslatorState s(platform);
    StoreModelText(s, c.model);
    const bool found = FindNetwork(s);
    EXPECT_EQ(found, c.networkLine != 0);
    if (found) {
      EXPECT_EQ(s.LineNo, c.networkLine);
    }
  }
}

}  // namespace
}  // namespace talc
