// The report text and the operations that raise it. The report of a message is the current
// source line, ": ", the message cut to 81 characters, " Lin: ", LineNo and " Col: ", Col, with
// the control characters of both shown as escapes.
#include "driver/diagnostics.h"

#include <string>

namespace talc {

namespace {

// `text` as a report shows it: a control character of the model (a NUL byte, an escape, a
// carriage return) would act on the terminal, so it is written as \xHH; a tab stays a tab. The
// stored line keeps its characters.
std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 0x20 && byte != 0x7F) || c == '\t') {
      shown.push_back(c);
      continue;
    }
    constexpr char kHex[] = "0123456789abcdef";
    shown += "\\x";
    shown.push_back(kHex[byte >> 4]);
    shown.push_back(kHex[byte & 0xF]);
  }
  return shown;
}

}  // namespace

Report MakeReport(const TranslatorState& s, std::string_view message) {
  Report r;
  r.path = s.ModelPath;
  r.line = s.LineNo;
  r.col = s.Col;
  r.message = Printable(message.substr(0, kMessageCapacity));
  const bool haveLine = s.CurLine >= 0 && s.CurLine < static_cast<int>(s.Lines.size());
  r.text = haveLine ? Printable(s.Lines[s.CurLine].Text()) : std::string();
  r.text += ": " + r.message + " Lin: " + std::to_string(r.line) + " Col: " + std::to_string(r.col);
  return r;
}

void FatalError(TranslatorState& s, std::string_view message) {
  throw ModelError(MakeReport(s, message));
}

void StandAtFirstItem(TranslatorState& s, int lineRef, int lineNo) {
  s.CurLine = lineRef;
  s.LineNo = lineNo;
  s.Col = 1;
  while (s.Lines[static_cast<std::size_t>(s.CurLine)].At(s.Col) == ' ') ++s.Col;
}

void NodeHeaderError(TranslatorState& s, int node, std::string_view message) {
  const NodeRecord& record = s.NodeTable[static_cast<std::size_t>(node)];
  StandAtFirstItem(s, record.HeaderEndLineRef, record.HeaderEndLine);
  FatalError(s, message);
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
