// The report text and the operations that raise it. The report of a message is the current
// source line, ": ", the message cut to 81 characters, " Lin: ", LineNo and " Col: ", Col.
#include "driver/diagnostics.h"

#include <string>

namespace talc {

Report MakeReport(const TranslatorState& s, std::string_view message) {
  Report r;
  r.path = s.ModelPath;
  r.line = s.LineNo;
  r.col = s.Col;
  r.message = std::string(message.substr(0, kMessageCapacity));
  const bool haveLine = s.CurLine >= 0 && s.CurLine < static_cast<int>(s.Lines.size());
  r.text = haveLine ? std::string(s.Lines[s.CurLine].Text()) : std::string();
  r.text += ": " + r.message + " Lin: " + std::to_string(r.line) + " Col: " + std::to_string(r.col);
  return r;
}

void FatalError(TranslatorState& s, std::string_view message) {
  throw ModelError(MakeReport(s, message));
}

void Warning(TranslatorState& s, std::string_view message) {
  s.platform.Notice(NoticeKind::Warning, MakeReport(s, message));
}

void ExpectChar(TranslatorState& s, char c) {
  if (s.CurCh == c) return;
  std::string message(1, c);
  message += " expected";
  FatalError(s, message);
}

}  // namespace talc
