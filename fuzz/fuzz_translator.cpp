// The fuzz target: the whole translator, in-process, on arbitrary bytes as a model in a scratch
// folder. Whatever the bytes, a run must end with a complete translation or a model error, and
// leave nothing in the folder but the model, the generated files and the marker.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "driver/driver.h"

namespace {

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "talc-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

bool IsExpectedFile(const std::string& name) {
  return name == "model.tpn" || name == "PRU.PAS" || name == "Testigo.MRK" || name == "model.DPR" ||
         (name.rfind("unid", 0) == 0 && name.size() > 8 && name.substr(name.size() - 4) == ".pas");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = ScratchFolder();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  std::FILE* f = std::fopen((folder / "model.tpn").c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);

  talc::SilentPlatform platform;
  talc::TranslatorState state(platform);
  state.WorkDir = folder;
  state.ModelPath = "model.tpn";
  state.TraceMode = size % 2 == 1;  // half of the inputs also go through the trace paths
  const int code = talc::Translate(state);
  if (code != talc::kExitComplete && code != talc::kExitModelError) std::abort();
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (!IsExpectedFile(entry.path().filename().string())) std::abort();
  return 0;
}
