// The training run of the translator's profile-guided build: translates each model named on the
// command line and two synthetic models of the benchmark's kind, each in a fresh state and a
// scratch folder, so that the instrumented library records where a translation spends its time.
// Model errors are part of the training; only a failure to make the scratch folder ends it.
//   talc_training MODEL...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "driver/driver.h"
#include "model_generator.h"

namespace {

namespace fs = std::filesystem;

class QuietPlatform final : public talc::Platform {
 public:
  void Notice(talc::NoticeKind, const talc::Report&) override {}
  void Out(std::string_view) override {}
  void WaitForEnter() override {}
  void Failure(std::string_view) override {}
};

void TranslateIn(const fs::path& folder, const std::string& text) {
  std::ofstream(folder / "model.tpn", std::ios::binary) << text;
  QuietPlatform platform;
  talc::TranslatorState state(platform);
  state.WorkDir = folder;
  state.ModelPath = "model.tpn";
  talc::Translate(state);
}

std::string Contents(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  std::string pattern = (fs::temp_directory_path() / "talc-training-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("talc_training: scratch folder");
    return 2;
  }
  const fs::path folder(pattern);
  for (int i = 1; i < argc; ++i) TranslateIn(folder, Contents(argv[i]));
  for (const int lines : {2000, 20000}) TranslateIn(folder, talc::bench::GenerateModel(lines));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return 0;
}
