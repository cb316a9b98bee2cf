// In-process harness for the translator tests: a platform that records what the translator
// shows, scratch folders, and states set up from model text.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "driver/platform.h"
#include "driver/translator_state.h"

namespace talc {

// Failed expectations on OutText or a pending line show the text itself.
inline void PrintTo(const PieceText& text, std::ostream* os) { *os << '"' << text.view() << '"'; }

}  // namespace talc

namespace talc::testing {

// The smallest model that every pass translates: the tests of the whole run use it. INIT must
// start an activity and the run needs a terminating condition.
inline constexpr const char* kMinimalModel =
    "MODEL M;\nNETWORK\n  ARRIVE (I) LEAVE ::\n  LEAVE (E) ::\nINIT\n  TSIM := 10; ACT(ARRIVE, 0);\nDECL\nEND.\n";

class RecordingPlatform final : public Platform {
 public:
  struct Shown {
    NoticeKind kind;
    Report report;
  };
  void Notice(NoticeKind kind, const Report& report) override { notices.push_back({kind, report}); }
  void Out(std::string_view line) override { out.emplace_back(line); }
  void WaitForEnter() override { ++waits; }
  void Failure(std::string_view line) override { failures.emplace_back(line); }

  std::vector<Shown> notices;
  std::vector<std::string> out;
  std::vector<std::string> failures;
  int waits = 0;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const std::filesystem::path& path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Has(const std::string& name) const;
  std::vector<std::string> Files() const;  // names of the files in it, sorted

 private:
  std::filesystem::path path_;
};

// The outcome of a whole translation run in-process.
struct RunResult {
  int exitCode = -1;
  std::vector<RecordingPlatform::Shown> notices;
  std::vector<std::string> files;  // files left in the working folder
};

// Writes `model` to model.tpn in `folder` and translates it there.
RunResult TranslateText(const ScratchFolder& folder, const std::string& model, bool trace = false);

// A state whose line store holds `model` and whose nine channels write files in `folder`, for
// tests of the scanner and the channels. The scanner stands at column 1 of the first line.
struct ScannerFixture {
  explicit ScannerFixture(const std::string& model);
  // Closes channel `k` and returns what was written to it.
  std::string ChannelText(int k);

  ScratchFolder folder;
  RecordingPlatform platform;
  std::unique_ptr<TranslatorState> state;
};

}  // namespace talc::testing
