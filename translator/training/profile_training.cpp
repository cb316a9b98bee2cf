// The training run of the translator's profile-guided build: translates each model named on the
// command line and two synthetic models of the benchmark's kind, each in a fresh state in the
// scratch folder FOLDER (made if missing, emptied at the end), so that the instrumented library
// records where a translation spends its time. Model errors are part of the training; only a
// folder that cannot be made ends it.
//   talc_training FOLDER MODEL...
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

void TranslateIn(const fs::path& folder, const std::string& text) {
  std::ofstream(folder / "model.tpn", std::ios::binary) << text;
  talc::SilentPlatform platform;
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
  if (argc < 2) {
    std::fprintf(stderr, "usage: talc_training FOLDER MODEL...\n");
    return 2;
  }
  const fs::path folder(argv[1]);
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure) {
    std::fprintf(stderr, "talc_training: cannot make '%s': %s\n", argv[1], failure.message().c_str());
    return 2;
  }
  for (int i = 2; i < argc; ++i) TranslateIn(folder, Contents(argv[i]));
  for (const int lines : {2000, 20000}) TranslateIn(folder, talc::bench::GenerateModel(lines));
  fs::remove_all(folder, failure);
  return 0;
}
