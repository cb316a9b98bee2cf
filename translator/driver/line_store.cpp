// Reading the model into the line store, and the search for the NETWORK line.
#include "driver/line_store.h"

#include <algorithm>
#include <cstring>

#include "driver/diagnostics.h"
#include "driver/output_channels.h"
#include "scanner/scanner.h"

namespace talc {

namespace {

// A line without text: its buffer all EndMarker.
constexpr SourceLine kEmptyLine = [] {
  SourceLine line{};
  line.buf.fill(kEndMarker);
  return line;
}();

// Appends a line holding `text`, cut to a line's capacity, and returns it: the empty line, a copy
// of fixed size, with the text copied over it.
SourceLine& AppendLine(TranslatorState& s, std::string_view text) {
  SourceLine& line = s.Lines.emplace_back(kEmptyLine);
  line.len = static_cast<int>(std::min<std::size_t>(text.size(), kLineCapacity));
  if (line.len > 0) std::memcpy(line.buf.data(), text.data(), static_cast<std::size_t>(line.len));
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

// What the scanner is inside of at a point of a line.
enum class Inside { kCode, kString, kBraceComment, kStarComment };

// Walks `text` from state `in` as the scanner reads it: comments (* *) and { }, which may run
// over several lines, and strings. `codeSeen` is set when a character outside comments and
// blanks is passed.
Inside Walk(std::string_view text, Inside in, bool& codeSeen) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool starPair = i + 1 < text.size() && text[i + 1] == (c == '(' ? '*' : ')');
    switch (in) {
      case Inside::kStarComment:
        if (c == '*' && starPair) {
          in = Inside::kCode;
          ++i;
        }
        break;
      case Inside::kBraceComment:
        if (c == '}') in = Inside::kCode;
        break;
      case Inside::kString:
        codeSeen = true;
        if (c == '\'') in = Inside::kCode;
        break;
      case Inside::kCode:
        if (c == '(' && starPair) {
          in = Inside::kStarComment;
          ++i;
        } else if (c == '{') {
          in = Inside::kBraceComment;
        } else if (c != ' ' && c != '\t') {
          codeSeen = true;
          if (c == '\'') in = Inside::kString;
        }
        break;
    }
  }
  return in;
}

// A line longer than a line's capacity is stored cut. After the NETWORK line the cut may take
// away only blanks and comments that close as the stored text leaves them: anything else would
// vanish from the model unnoticed (a statement past column 80 would simply not be there), so it
// is a model error at the first lost column. The lines up to NETWORK (never read as code) and
// the END. line are not looked at; "#" lines are Pascal text copied as they stand.
// `lastCut` is the index of the last line before END. that is longer than a line's capacity: most
// models have none, or only in their heading's comment, and the walk ends with it.
void CheckCutLines(TranslatorState& s, std::string_view bytes, int lastCut) {
  std::size_t pos = 0;
  std::string_view text;
  Inside in = Inside::kCode;
  bool afterNetwork = false;
  for (int index = 0; index <= lastCut && NextLine(bytes, pos, text); ++index) {
    if (!afterNetwork) {
      const std::size_t first = text.find_first_not_of(" \t");
      afterNetwork = index > 0 && first != std::string_view::npos && text.size() - first >= 7;
      for (std::size_t i = 0; i < 7 && afterNetwork; ++i) afterNetwork = UpCase(text[first + i]) == "NETWORK"[i];
      continue;
    }
    const std::string_view stored = text.substr(0, std::min<std::size_t>(text.size(), kLineCapacity));
    const std::string_view cut = text.substr(stored.size());
    bool lost = false;
    if (!stored.empty() && stored.front() == '#') {
      lost = cut.find_first_not_of(" \t") != std::string_view::npos;
    } else {
      bool codeSeen = false;
      const Inside storedEnd = Walk(stored, in, codeSeen);
      const Inside fullEnd = Walk(cut, storedEnd, lost);
      // The lines after it would be read in another state.
      if (fullEnd != storedEnd) lost = true;
      // A string ends with its line.
      in = storedEnd == Inside::kString ? Inside::kCode : storedEnd;
    }
    if (!lost) continue;
    s.CurLine = index;
    s.LineNo = index + 1;
    s.Col = kLineCapacity + 1;
    FatalError(s, "line too long: text past column 80");
  }
}

// StoreModelText; returns the index of the last line before END. that was cut (0 when none was,
// or only the first).
int StoreLines(TranslatorState& s, std::string_view bytes) {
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
  int lastCut = 0;
  while (!ended && NextLine(bytes, pos, text)) {
    SourceLine& line = AppendLine(s, text);
    const bool cut = text.size() > static_cast<std::size_t>(kLineCapacity);
    // A TAB past the stored columns changes nothing, so only those are looked at.
    char* const stored = line.buf.data();
    if (std::memchr(stored, '\t', static_cast<std::size_t>(line.len)) != nullptr) std::replace(stored, stored + line.len, '\t', ' ');
    if (TakeEndWord(line, endWord)) {
      endWordTaken = true;
      ended = std::string_view(endWord, 4) == "END.";
    }
    if (cut && !ended) lastCut = static_cast<int>(s.Lines.size()) - 1;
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
  return lastCut;
}

}  // namespace

void StoreModelText(TranslatorState& s, std::string_view bytes) { StoreLines(s, bytes); }

void ReadModel(TranslatorState& s) {
  Trace(s, "ENTRADA A CREALIN");
  std::FILE* f = s.ModelFile;
  s.ModelFile = nullptr;
  const std::string bytes = ReadAndClose(f, ResolvePath(s, s.ModelPath));
  if (const int lastCut = StoreLines(s, bytes); lastCut > 0) CheckCutLines(s, bytes, lastCut);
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
