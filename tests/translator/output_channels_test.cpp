// The channels' wrapping rule, template substitution and the copy of source text.
#include <gtest/gtest.h>

#include "driver/output_channels.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::ScannerFixture;

// One call of Emit: how many characters it gets, and whether it must start a new line.
struct Piece {
  int length;
  bool force = false;
};

// Splits the result into lines already written and the text still held back in the channel.
struct WrapCase {
  const char* name;
  std::vector<Piece> pieces;
  std::vector<int> lineLengths;  // lengths of the lines written, in order
  int pendingLength;
};

TEST(Emit, WrapsBeforeColumn74AndNeverSplitsAPiece) {
  const WrapCase cases[] = {
      {"30, 30 and 20 give one line of 60 and 20 pending", {{30}, {30}, {20}}, {60}, 20},
      {"74 characters stay on an empty line", {{74}}, {}, 74},
      {"75 characters first write an empty line", {{75}}, {0}, 75},
      {"a piece that exactly fills the line", {{40}, {34}}, {}, 74},
      {"one character too many", {{40}, {35}}, {40}, 35},
      {"force on an empty pending line writes an empty line", {{0, true}}, {0}, 0},
      {"force starts a new line with the piece", {{10}, {5, true}}, {10}, 5},
      {"a piece is cut to 81 characters", {{90}}, {0}, 81},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f("A\nEND.\n");
    TranslatorState& s = *f.state;
    for (const Piece& p : c.pieces) {
      s.OutText.assign(std::string(static_cast<std::size_t>(p.length), 'x'));
      Emit(s, 3, p.force);
    }
    EXPECT_EQ(static_cast<int>(s.Channels[3].Pending.size()), c.pendingLength);
    std::string expected;
    for (int n : c.lineLengths) expected += std::string(static_cast<std::size_t>(n), 'x') + "\n";
    EXPECT_EQ(f.ChannelText(3), expected);
  }
}

// The first flush leaves the pending line empty but still open, so the forced Emit writes it as an
// empty line before it holds "end;".
TEST(Emit, FlushThenForceGivesAnEmptyLine) {
  ScannerFixture f("A\nEND.\n");
  TranslatorState& s = *f.state;
  SetOutText(s, "begin ");
  Emit(s, 2);
  FlushChannel(s, 2);
  SetOutText(s, "end;");
  Emit(s, 2, true);
  FlushChannel(s, 2);
  FlushChannel(s, 2);  // an empty pending line gives an empty line
  EXPECT_EQ(f.ChannelText(2), "begin \n\nend;\n\n");
}

// Numbers outside the range are ignored, even with force, and OutText stays as it was.
TEST(Emit, OnlyChannelsOneToNineExist) {
  ScannerFixture f("A\nEND.\n");
  TranslatorState& s = *f.state;
  SetOutText(s, "x");
  Emit(s, 0, true);
  Emit(s, 10, true);
  FlushChannel(s, 0);
  FlushChannel(s, 10);
  EXPECT_EQ(s.OutText, "x");
}

// The direct line goes out at once, ahead of text emitted earlier that is still pending.
TEST(Emit, DirectLinesPassThePendingLine) {
  ScannerFixture f("A\nEND.\n");
  TranslatorState& s = *f.state;
  SetOutText(s, "pending");
  Emit(s, 1);
  DirectLine(s, "unit pru;");
  FlushChannel(s, 1);
  EXPECT_EQ(f.ChannelText(1), "unit pru;\npending\n");
}

struct SubstituteCase {
  const char* name;
  std::string tmpl;
  char placeholder;
  std::string replacement;
  std::string result;
};

TEST(SubstituteTemplate, ReplacesEveryOccurrence) {
  const std::string long80(80, 'a');
  const SubstituteCase cases[] = {
      {"three occurrences", "type _pfr*=^_f*;_f*=record", '*', "12", "type _pfr12=^_f12;_f12=record"},
      {"two placeholders, one substituted", "const _meld:array[1..*,1..&] of integer=", '&', "4",
       "const _meld:array[1..*,1..4] of integer="},
      {"the replacement holds the placeholder", "a*b*c", '*', "x*y", "ax*ybx*yc"},
      {"no occurrence", "begin ", '*', "zz", "begin "},
      {"empty replacement", "_agr(.,_px,'l');", '.', "", "_agr(,_px,'l');"},
      {"the result is kept to 81 characters", long80 + "*", '*', "123", long80 + "1"},
      {"the template is cut to 81 first", long80 + "b*", '*', "123", long80 + "b"},
      {"placeholders first, last and side by side", "*a**", '*', "xy", "xyaxyxy"},
      {"the result fills up in a replacement", std::string(78, 'a') + "*zz", '*', "bcd", std::string(78, 'a') + "bcd"},
      {"a long replacement is cut to 81", "*", '*', std::string(90, 'r'), std::string(81, 'r')},
  };
  for (const SubstituteCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SubstituteTemplate(c.tmpl, c.placeholder, c.replacement), c.result);
  }
}

// Placeholders are found a chunk of characters at a time: every template length up to past the
// capacity, with placeholders at the first and last place, at chunk edges and side by side, must
// give what a plain walk over the characters gives.
TEST(SubstituteTemplate, EveryLengthAndPlaceholderPlace) {
  const auto plain = [](const std::string& tmpl, char placeholder, const std::string& replacement) {
    std::string result;
    for (const char c : tmpl.substr(0, kPieceCapacity)) result += c == placeholder ? replacement : std::string(1, c);
    return result.substr(0, kPieceCapacity);
  };
  for (std::size_t length = 1; length <= 90; ++length) {
    for (const std::size_t place : {std::size_t{0}, std::size_t{14}, std::size_t{15}, std::size_t{16}, std::size_t{17},
                                    std::size_t{31}, std::size_t{32}, length / 2, length - 2, length - 1}) {
      if (place >= length) continue;
      std::string tmpl(length, 'x');
      tmpl[place] = '*';
      tmpl[length - 1] = '*';
      if (place + 1 < length) tmpl[place + 1] = '*';
      for (const std::string replacement : {"", "ab"}) {
        SCOPED_TRACE("length " + std::to_string(length) + " place " + std::to_string(place) + " '" + replacement + "'");
        EXPECT_EQ(SubstituteTemplate(tmpl, '*', replacement), plain(tmpl, '*', replacement));
      }
    }
  }
}

// OutText is filled in place; a template or a replacement taken from OutText itself is read
// whole before it is written over.
TEST(SetOutFilled, ReadsATemplateOrReplacementHeldInOutText) {
  ScannerFixture f("X\nEND.\n");
  TranslatorState& s = *f.state;
  SetOutText(s, "a*b");
  SetOutFilled(s, s.OutText, {{'*', "xyz"}});
  EXPECT_EQ(s.OutText, "axyzb");
  SetOutText(s, "12");
  SetOutFilled(s, "(*,*)", {{'*', s.OutText}});
  EXPECT_EQ(s.OutText, "(12,12)");
  SetOutText(s, "ab/");
  SetOutFilled(s, "*-*", {{'*', s.OutText}, {'/', "c"}});
  EXPECT_EQ(s.OutText, "abc-abc");
}

struct EmitFilledCase {
  const char* name;
  std::string tmpl;
  std::string replacement;  // for '*'
  bool force;
  std::string lines;  // the channel's text after a flush
};

// A filled template that fits is one piece, as SetOutFilled and Emit make it; a longer one is
// written whole, in pieces ended after a blank or ";" that stands outside a quoted string.
TEST(EmitFilled, WritesALongTextInPiecesAtBlanks) {
  const std::string name(23, 'N');
  const std::string row176 = "if m_*<>MAXREAL then u_*:=u_*+use;";
  const EmitFilledCase cases[] = {
      {"a text that fits", row176, "SERVER", false, "if m_SERVER<>MAXREAL then u_SERVER:=u_SERVER+use;\n"},
      {"a long text goes on at the last blank within a piece", row176, name, true,
       "\nif m_" + name + "<>MAXREAL then \nu_" + name + ":=u_" + name + "+use;\n"},
      {"or after a semicolon", "f_*:=m_*; u_*:=0.0;", name + "[ino]", false,
       "f_" + name + "[ino]:=m_" + name + "[ino]; \nu_" + name + "[ino]:=0.0;\n"},
      {"a blank inside a string ends no piece: without another it is cut at 81",
       "x:='* *';", std::string(40, 'q'), false,
       "\nx:='" + std::string(40, 'q') + " " + std::string(36, 'q') + "\n" + std::string(4, 'q') + "';\n"},
      {"a text without a blank is cut at 81", "*", std::string(90, 'r'), false,
       "\n" + std::string(81, 'r') + "\n" + std::string(9, 'r') + "\n"},
  };
  for (const EmitFilledCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScannerFixture f("A\nEND.\n");
    TranslatorState& s = *f.state;
    EmitFilled(s, 3, c.force, c.tmpl, {{'*', c.replacement}});
    FlushChannel(s, 3);
    EXPECT_EQ(f.ChannelText(3), c.lines);
  }
}

// A template taken from OutText is read whole before OutText takes the filled piece.
TEST(EmitFilled, ReadsATemplateHeldInOutText) {
  ScannerFixture f("A\nEND.\n");
  TranslatorState& s = *f.state;
  SetOutText(s, "a*b");
  EmitFilled(s, 3, false, s.OutText, {{'*', "xyz"}});
  EXPECT_EQ(s.OutText, "axyzb");
  FlushChannel(s, 3);
  EXPECT_EQ(f.ChannelText(3), "axyzb\n");
}

TEST(CopySource, CopiesFromCopyStartToTheColumnBefore) {
  ScannerFixture f("abcdef\nEND.\n");
  TranslatorState& s = *f.state;
  s.CopyStart = 2;
  CopySource(s, 5, 6);
  EXPECT_EQ(s.Channels[6].Pending, "bcd");
  // CopySource leaves CopyStart alone, so the second copy starts at "b" again.
  EXPECT_EQ(s.CopyStart, 2);
  CopySource(s, 40, 7);  // nothing past the end of the text
  EXPECT_EQ(s.Channels[7].Pending, "bcdef");
}

}  // namespace
}  // namespace talc
