// Golden files: every folder under tests/golden holds a model.tpn and the PRU.PAS and MODPRO that
// its translation must leave (MODPRO, a work file, is kept for the comparison). A difference is
// reported as file:line with both lines. TALPEN_UPDATE_GOLDEN=1 rewrites the expected files from
// the translation instead; read every rewritten file before keeping it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "translator/harness.h"

namespace talc {
namespace {

namespace fs = std::filesystem;
using testing::RecordingPlatform;
using testing::ScratchFolder;

constexpr const char* kComparedFiles[] = {"PRU.PAS", "MODPRO"};

fs::path GoldenRoot() { return fs::path(__FILE__).parent_path().parent_path() / "golden"; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// "" when equal; else "FILE:LINE" with the expected and the actual line.
std::string FirstDifference(const fs::path& file, const std::string& expected, const std::string& actual) {
  if (expected == actual) return "";
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  const auto at = [](const std::vector<std::string>& v, std::size_t k) {
    return k < v.size() ? "\"" + v[k] + "\"" : std::string("<end of file>");
  };
  return file.string() + ":" + std::to_string(i + 1) + "\n  want: " + at(want, i) + "\n  got:  " + at(got, i);
}

std::vector<fs::path> GoldenCases() {
  std::vector<fs::path> cases;
  if (!fs::exists(GoldenRoot())) return cases;
  for (const auto& entry : fs::directory_iterator(GoldenRoot()))
    if (entry.is_directory() && fs::exists(entry.path() / "model.tpn")) cases.push_back(entry.path());
  std::sort(cases.begin(), cases.end());
  return cases;
}

TEST(Golden, EveryCaseTranslatesToItsExpectedFiles) {
  const char* update = std::getenv("TALPEN_UPDATE_GOLDEN");
  const bool updating = update != nullptr && std::string(update) == "1";
  const std::vector<fs::path> cases = GoldenCases();
  if (cases.empty()) GTEST_SKIP() << "no cases under " << GoldenRoot();
  for (const fs::path& dir : cases) {
    SCOPED_TRACE(dir.filename().string());
    ScratchFolder folder;
    folder.Write("model.tpn", ReadFile(dir / "model.tpn"));
    RecordingPlatform platform;
    TranslatorState state(platform);
    state.WorkDir = folder.path();
    state.ModelPath = "model.tpn";
    state.KeepWorkFiles = true;
    const int code = Translate(state);
    for (const auto& n : platform.notices) ADD_FAILURE() << "notice: " << n.report.text;
    EXPECT_EQ(code, kExitComplete);
    for (const char* name : kComparedFiles) {
      const std::string actual = folder.Read(name);
      if (updating) {
        std::ofstream(dir / name, std::ios::binary) << actual;
        continue;
      }
      const std::string difference = FirstDifference(dir / name, ReadFile(dir / name), actual);
      EXPECT_EQ(difference, "");
    }
  }
}

}  // namespace
}  // namespace talc
