// Model errors, warnings and trace output. A model error is an exception built from the state as
// the failing check left it; the driver catches it once and does the clean-up of the run.
#pragma once

#include <exception>
#include <string_view>

#include "driver/platform.h"
#include "driver/translator_state.h"

namespace talc {

// The first error in a model: it ends the translation.
class ModelError : public std::exception {
 public:
  explicit ModelError(Report report) : report_(std::move(report)) {}
  const char* what() const noexcept override { return report_.message.c_str(); }
  const Report& report() const { return report_; }

 private:
  Report report_;
};

// The report of `message` at the current line, LineNo and Col.
Report MakeReport(const TranslatorState& s, std::string_view message);

// Reports a model error; never returns.
[[noreturn]] void FatalError(TranslatorState& s, std::string_view message);

// Places the scanner at the first item of line `lineRef` of the line store, numbered `lineNo`,
// where a report about that line stands.
void StandAtFirstItem(TranslatorState& s, int lineRef, int lineNo);

// Reports a model error of node `node` as a whole, found when the scanner has left the node:
// at the node's header, on the line that ends it, at the first item of that line.
[[noreturn]] void NodeHeaderError(TranslatorState& s, int node, std::string_view message);

// Shows a warning and returns; nothing of the translation changes.
void Warning(TranslatorState& s, std::string_view message);

// Reports "<c> expected" unless CurCh is c. Neither reports nor moves when it is.
void ExpectChar(TranslatorState& s, char c);

// In trace mode: writes a progress line and, when `wait` is set, waits for Enter.
inline void Trace(TranslatorState& s, std::string_view line, bool wait = true) {
  if (!s.TraceMode) return;
  s.platform.Out(line);
  if (wait) s.platform.WaitForEnter();
}

}  // namespace talc
