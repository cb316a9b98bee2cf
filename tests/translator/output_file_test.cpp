// Output files: the lines of another file appended behind the lines written so far.
#include <gtest/gtest.h>

#include <string>

#include "driver/output_file.h"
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
