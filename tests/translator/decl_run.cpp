/*
 * Builds a complete model around a section, runs the whole translator on it in a scratch folder
 * and leaves the results open to inspection. Both ways of making a DeclRun end in Run, which must
 * finish before the accessors are used: some read the work files, others the recorded notices or
 * the translator's state.
 */
#include "translator/decl_run.h"

#include <sstream>

#include "driver/driver.h"

namespace talc::testing {

// INIT starts the first node and sets TSIM, on the INIT line itself so that the line numbers of
// the DECL section stay as they are: every complete run needs both.
DeclRun::DeclRun(const std::string& decl, const std::string& network) {
  const std::size_t from = network.find_first_not_of(' ');
  const std::size_t to = network.find_first_of(" ([:", from);
  // For "  ARRIVE (I) QUEUE" the name runs from index 2 up to the blank at 8, giving ARRIVE. A
  // blank network falls back to X.
  const std::string first = from == std::string::npos ? "X" : network.substr(from, to - from);
  Run("MODEL M;\nNETWORK\n" + network + "INIT TSIM := 1; ACT(" + first + ", 0);\nDECL\n" + decl + "END.\n");
}

DeclRun DeclRun::Whole(const std::string& model) {
  DeclRun run;
  run.Run(model);
  return run;
}

void DeclRun::Run(const std::string& model) {
  folder = std::make_unique<ScratchFolder>();
  platform = std::make_unique<RecordingPlatform>();
  // Holds on to the platform, which therefore has to be created first.
  state = std::make_unique<TranslatorState>(*platform);
  folder->Write("model.tpn", model);
  state->WorkDir = folder->path();
  state->ModelPath = "model.tpn";
  state->KeepWorkFiles = true;
  exitCode = Translate(*state);
  // Channels count from 1. They are closed even after an error, so the files can be read back.
  for (int k = 1; k <= kChannelCount; ++k) state->Channels[k].File.CloseQuietly();
}

std::string DeclRun::DeclText() const {
  std::istringstream in(Pru());
  std::string line, text;
  for (int n = 0; std::getline(in, line); ++n) {
    if (line.rfind("type _pfrg", 0) == 0) break;
    if (n >= 14) text += line + "\n";
  }
  return text;
}

std::string DeclRun::Error() const {
  for (const auto& n : platform->notices)
    if (n.kind == NoticeKind::Error) return n.report.message;
  return "";
}

int DeclRun::ErrorLine() const {
  for (const auto& n : platform->notices)
    if (n.kind == NoticeKind::Error) return n.report.line;
  return 0;
}

int DeclRun::ErrorCol() const {
  for (const auto& n : platform->notices)
    if (n.kind == NoticeKind::Error) return n.report.col;
  return 0;
}

const SymbolEntry* DeclRun::Entry(const std::string& name) const {
  // The result points into the state and is valid only as long as this DeclRun.
  for (const SymbolEntry& e : state->SymbolPool)
    if (e.NOM == name && e.Scope == "MAIN") return &e;
  return nullptr;
}

const TypeEntry* DeclRun::Type(const std::string& name) const {
  for (const TypeEntry& t : state->TypeList)
    if (t.NOM == name) return &t;
  return nullptr;
}

}  // namespace talc::testing
