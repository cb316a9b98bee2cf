// Output files: the lines of another file appended behind the lines written so far.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "driver/output_file.h"
#include "driver/piece_text.h"
#include "translator/harness.h"

namespace talc {
namespace {

using testing::ScratchFolder;

// The appended lines stand between the line written before and the line written after them; an
// unterminated last line gets its LF. The target is written over a longer file, which is cut
// to the new text.
TEST(OutputFile, AppendsTheLinesOfAnotherFile) {
  std::string blocks;
  for (int k = 0; blocks.size() < 200000; ++k) blocks += std::to_string(k) + "\n";
  const struct {
    const char* name;
    std::string source;
    std::string appended;
  } cases[] = {
      {"whole lines", "a\nb\n", "a\nb\n"},
      {"a last line without its LF", "a\nb", "a\nb\n"},
      {"an empty file", "", ""},
      {"several blocks", blocks, blocks},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    folder.Write("target", std::string(300000, 'o'));
    folder.Write("source", c.source);
    OutputFile out;
    out.Bind(folder.path() / "target");
    out.Create();
    out.WriteLine("before");
    out.AppendLinesOf(folder.path() / "source");
    out.WriteLine("after");
    out.Close();
    EXPECT_EQ(folder.Read("target"), "before\n" + c.appended + "after\n");
    EXPECT_EQ(folder.Read("source"), c.source);
  }
}

// Lines given as texts and as pieces come out in order over several blocks, each with its own
// length: a piece is copied with its whole buffer, and what stands there past its text (here
// the rest of a longer text it held before) must not reach the file.
TEST(OutputFile, WritesTextsAndPiecesAcrossBlocks) {
  ScratchFolder folder;
  OutputFile out;
  out.Bind(folder.path() / "target");
  out.Create();
  std::string expected;
  PieceText piece;
  for (int k = 0; expected.size() < 300000; ++k) {
    const std::string text(static_cast<std::size_t>(k * 7 % (PieceText::kCapacity + 1)), static_cast<char>('a' + k % 26));
    if (k % 3 == 0) {
      out.WriteLine(text);
    } else {
      piece.assign(text);
      out.WriteLine(piece);
    }
    expected += text + "\n";
  }
  out.Close();
  EXPECT_EQ(folder.Read("target"), expected);
}

// A line for a file never created or already closed is an I/O failure, as a text or as a piece.
TEST(OutputFile, ALineForAFileNotOpenIsAnIoFailure) {
  PieceText piece;
  piece.assign("x");
  const struct {
    const char* name;
    bool created;
    std::function<void(OutputFile&)> write;
  } cases[] = {
      {"a text, never created", false, [](OutputFile& f) { f.WriteLine("x"); }},
      {"a piece, never created", false, [&](OutputFile& f) { f.WriteLine(piece); }},
      {"a text, closed", true, [](OutputFile& f) { f.WriteLine("x"); }},
      {"a piece, closed", true, [&](OutputFile& f) { f.WriteLine(piece); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    OutputFile out;
    out.Bind(folder.path() / "target");
    if (c.created) {
      out.Create();
      out.WriteLine("kept");
      out.Close();
    }
    EXPECT_THROW(c.write(out), IoError);
    if (c.created) EXPECT_EQ(folder.Read("target"), "kept\n");
  }
}

TEST(OutputFile, AnAbsentSourceIsAnIoFailure) {
  ScratchFolder folder;
  OutputFile out;
  out.Bind(folder.path() / "target");
  out.Create();
  try {
    out.AppendLinesOf(folder.path() / "absent");
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "talc: cannot open '" + (folder.path() / "absent").string() + "': No such file or directory");
  }
}

}  // namespace
}  // namespace talc
