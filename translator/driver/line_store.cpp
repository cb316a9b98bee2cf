// Reading the model into the line store, and the search for the NETWORK line.
#include "driver/line_store.h"

#include <algorithm>
#include <cstring>

#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

// Appends a line holding `text`, cut to a line's capacity, and returns it.
SourceLine& AppendLine(TranslatorState& s, std::string_view text) {
  SourceLine& line = s.Lines.emplace_back();
  line.len = static_cast<int>(std::min<std::size_t>(text.size(), kLineCapacity));
  if (line.len > 0) std::memcpy(line.buf.data(), text.data(), static_cast<std::size_t>(line.len));
  std::fill(line.buf.begin() + line.len, line.buf.end(), kEndMarker);
  return line;
}

// The LF characters of `bytes`.
std::size_t CountLineEnds(std::string_view bytes) {
  std::size_t count = 0;
  for (const char* p = bytes.data(), *end = p + bytes.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr; ++p)
    ++count;
  return count;
}

// The end word is taken from the first non-blank characters of a line with more than three
// characters, when four of them remain there; otherwise it keeps its last value. True when the
// line gave one, which is then in `word`.
bool TakeEndWord(const SourceLine& line, char (&word)[4]) {
  if (line.len <= 3) return false;
  int p = 1;
  while (line.At(p) == ' ') ++p;
  if (line.len - p + 1 <= 3) return false;
  for (int i = 0; i < 4; ++i) word[i] = UpCase(line.At(p + i));
  return true;
}

// Splits off the next line of `bytes` from `pos`; false at the end of the bytes.
bool NextLine(std::string_view bytes, std::size_t& pos, std::string_view& line) {
  if (pos >= bytes.size()) return false;
  const std::size_t end = bytes.find('\n', pos);
  if (end == std::string_view::npos) {
    line = bytes.substr(pos);
    pos = bytes.size();
    return true;
  }
  line = bytes.substr(pos, end - pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos = end + 1;
  return true;
}

}  // namespace

void StoreModelText(TranslatorState& s, std::string_view bytes) {
  s.EndWord.clear();
  s.CopyThrough = false;
  s.DeclMode = 0;
  s.Lines.clear();
  s.Lines.reserve(CountLineEnds(bytes) + 2);

  // The first line is stored as it stands (it keeps its TABs) and is never taken as END.
  std::size_t pos = 0;
  std::string_view text;
  if (!NextLine(bytes, pos, text)) text = {};
  AppendLine(s, text);
  s.LineNo = 1;
  char endWord[4];
  bool endWordTaken = false;
  bool ended = false;
  while (!ended && NextLine(bytes, pos, text)) {
    SourceLine& line = AppendLine(s, text);
    // A TAB past the stored columns changes nothing, so only those are looked at.
    char* const stored = line.buf.data();
    if (std::memchr(stored, '\t', static_cast<std::size_t>(line.len)) != nullptr) std::replace(stored, stored + line.len, '\t', ' ');
    if (TakeEndWord(line, endWord)) {
      endWordTaken = true;
      ended = std::string_view(endWord, 4) == "END.";
    }
    ++s.LineNo;
  }
  if (endWordTaken) s.EndWord.assign(endWord, 4);
  s.CurLine = static_cast<int>(s.Lines.size()) - 1;
  if (!ended) {
    s.Col = 1;
    FatalError(s, "END. missing or misplaced");
  }
  AppendLine(s, std::string_view(&kTailSentinel, 1));
  if (s.TraceMode) {
    Trace(s, " CREADAS LINEAS", false);
    for (const SourceLine& line : s.Lines) Trace(s, line.Text(), false);
    Trace(s, "");
  }
  s.CurLine = 0;
}

void ReadModel(TranslatorState& s) {
  Trace(s, "ENTRADA A CREALIN");
  std::FILE* f = s.ModelFile;
  s.ModelFile = nullptr;
  StoreModelText(s, ReadAndClose(f, ResolvePath(s, s.ModelPath)));
}

bool FindNetwork(TranslatorState& s) {
  // The heading is read with the scanner, which may pass over empty, comment and "#" lines.
  s.CurLine = 0;
  s.LineNo = 1;
  s.Col = 1;
  NextItem(s);
  // From the line after the heading on, only the first seven non-blank characters of each line
  // are looked at, so NETWORK must begin its line; what follows the seventh letter is ignored.
  const int last = static_cast<int>(s.Lines.size()) - 1;
  for (++s.CurLine, ++s.LineNo; s.CurLine < last && s.Lines[s.CurLine].At(1) != kTailSentinel; ++s.CurLine, ++s.LineNo) {
    const SourceLine& line = s.Lines[s.CurLine];
    int p = 1;
    while (p <= line.len && line.At(p) == ' ') ++p;
    if (line.len - p + 1 < 7) continue;
    bool found = true;
    for (int i = 0; i < 7 && found; ++i) found = UpCase(line.At(p + i)) == "NETWORK"[i];
    if (found) {
      if (s.TraceMode) Trace(s, "SE HALLO NETWORK LB=" + std::to_string(s.LineNo));
      return true;
    }
  }
  s.Col = 1;
  return false;
}

void OpenTargetUnit(TranslatorState& s) {
  BindChannel(s, kChPru, s.DirPrefix + "PRU.PAS");
  Trace(s, "ABRIENDO PRU.PAS");
  CreateChannelFile(s, kChPru);
  s.SectionLines = {0, 0, 0};
  if (!FindNetwork(s)) FatalError(s, "NETWORK missing or misplaced");
  ++s.LineNo;
  ++s.CurLine;
  s.SectionLines[0] = s.LineNo;
}

}  // namespace talc
