// Whole translations of a model built around a DECL section, with the work files kept, for the
// tests of the declaration classes: the text they write into PRU.PAS and MODPRO, the state they
// leave (symbols, types, node flags, counters) and the first error they report.
#pragma once

#include <memory>
#include <string>

#include "driver/translator_state.h"
#include "translator/harness.h"

namespace talc::testing {

// Four nodes: ARRIVE (I) 1, QUEUE (L) 2, SERVER (R) 3, LEAVE (E) 4. The DECL line is line 8, so
// the section's first line is line 9.
inline constexpr const char* kFourNodes =
    "  ARRIVE (I) QUEUE ::\n  QUEUE (L) SERVER ::\n  SERVER (R) LEAVE ::\n  LEAVE (E) ::\n";

// One node without messages, WORK (A): the network's declarations then begin at once with
// "type _pfrg". The DECL line is line 5.
inline constexpr const char* kOneNode = "  WORK (A) ::\n";

struct DeclRun {
  // Translates "MODEL M;", NETWORK, `network`, INIT, DECL, `decl`, END.
  explicit DeclRun(const std::string& decl, const std::string& network = kFourNodes);
  // Translates `model` as it stands.
  static DeclRun Whole(const std::string& model);

  std::string Pru() const { return folder->Read("PRU.PAS"); }
  std::string Modpro() const { return folder->Read("MODPRO"); }
  // The lines of PRU.PAS after the 14 lines of the unit head and before the declarations of the
  // network (its first line begins "type _pfrg"), each followed by a line end.
  std::string DeclText() const;
  // The report of the first error, "" after a complete run.
  std::string Error() const;
  int ErrorLine() const;
  int ErrorCol() const;
  // The entry of `name` in scope MAIN (nullptr when there is none), and the type entry.
  const SymbolEntry* Entry(const std::string& name) const;
  const TypeEntry* Type(const std::string& name) const;

  std::unique_ptr<ScratchFolder> folder;
  std::unique_ptr<RecordingPlatform> platform;
  std::unique_ptr<TranslatorState> state;
  int exitCode = -1;

 private:
  DeclRun() = default;
  void Run(const std::string& model);
};

}  // namespace talc::testing
