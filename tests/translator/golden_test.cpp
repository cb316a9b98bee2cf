// Golden files: every folder under tests/golden holds a model.tpn and the PRU.PAS and MODPRO that
// its translation must leave (MODPRO, a work file, is kept for the comparison), and after a
// complete run also every node unit unid<N>.pas and the main program model.DPR. A case whose model
// stops with a model error holds a file "error" with the report's text; its PRU.PAS and MODPRO are
// what the run left. A difference is reported as file:line with both lines. TALPEN_UPDATE_GOLDEN=1
// rewrites the expected files from the translation instead; read every rewritten file before
// keeping it.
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

// PRU.PAS and MODPRO; after a complete run also the node units and the main program.
std::vector<std::string> ComparedFiles(const ScratchFolder& folder, bool stops) {
  std::vector<std::string> names(std::begin(kComparedFiles), std::end(kComparedFiles));
  if (stops) return names;
  for (const std::string& name : folder.Files())
    if ((name.rfind("unid", 0) == 0 && name.size() > 8 && name.substr(name.size() - 4) == ".pas") || name == "model.DPR")
      names.push_back(name);
  return names;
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
    const bool stops = fs::exists(dir / "error");
    if (stops) {
      EXPECT_EQ(code, kExitModelError);
      ASSERT_FALSE(platform.notices.empty());
      EXPECT_EQ(platform.notices.back().report.text + "\n", ReadFile(dir / "error"));
    } else {
      for (const auto& n : platform.notices) ADD_FAILURE() << "notice: " << n.report.text;
      EXPECT_EQ(code, kExitComplete);
    }
    const std::vector<std::string> compared = ComparedFiles(folder, stops);
    if (!updating)
      for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "model.tpn" && name != "error" && std::find(compared.begin(), compared.end(), name) == compared.end())
          ADD_FAILURE() << dir / name << " expected but not written";
      }
    for (const std::string& name : compared) {
      const std::string actual = folder.Read(name);
      if (updating) {
        std::ofstream(dir / name, std::ios::binary) << actual;
        continue;
      }
      ASSERT_TRUE(fs::exists(dir / name)) << dir / name << " expected but missing";
      const std::string difference = FirstDifference(dir / name, ReadFile(dir / name), actual);
      EXPECT_EQ(difference, "");
    }
  }
}

}  // namespace
}  // namespace talc
