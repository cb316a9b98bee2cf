/*
 * Runs translator code inside the test process on model text held in a string. TranslateText goes
 * through a file: it writes the text to the scratch folder, points a new state there, and gathers
 * the exit code, notices and file names. ScannerFixture puts the text straight into the line store
 * and binds each channel to a file in its own folder, which ChannelText reads back after closing
 * the channel.
 */
#include "translator/harness.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "driver/driver.h"
#include "driver/line_store.h"
#include "driver/output_channels.h"

namespace talc::testing {

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "talc-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern must be writable and holds the real folder
  // name afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string ScratchFolder::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ScratchFolder::Has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

std::vector<std::string> ScratchFolder::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

RunResult TranslateText(const ScratchFolder& folder, const std::string& model, bool trace) {
  folder.Write("model.tpn", model);
  RecordingPlatform platform;
  TranslatorState state(platform);
  state.WorkDir = folder.path();
  state.ModelPath = "model.tpn";
  state.TraceMode = trace;
  RunResult result;
  result.exitCode = Translate(state);
  result.notices = platform.notices;
  result.files = folder.Files();
  return result;
}

// The platform member is declared before the state, so it exists when the state is built with it
// and is destroyed later.
ScannerFixture::ScannerFixture(const std::string& model) : state(std::make_unique<TranslatorState>(platform)) {
  TranslatorState& s = *state;
  s.WorkDir = folder.path();
  for (int k = 1; k <= kChannelCount; ++k) {
    BindChannel(s, k, "ch" + std::to_string(k));
    CreateChannelFile(s, k);
  }
  StoreModelText(s, model);
  s.CurLine = 0;
  s.LineNo = 1;
  s.Col = 1;
}

std::string ScannerFixture::ChannelText(int k) {
  state->Channels[k].File.Close();
  return folder.Read("ch" + std::to_string(k));
}

}  // namespace talc::testing
