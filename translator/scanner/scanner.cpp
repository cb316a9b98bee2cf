// The item-at-a-time scanner over the line store, with its line-end duties.
#include "scanner/scanner.h"

#include <algorithm>
#include <string_view>

#include "driver/diagnostics.h"
#include "driver/output_channels.h"

namespace talc {

namespace {

constexpr std::string_view kDelimiters = " #%&'()*+,-/:;<=>@[\\]^{";

constexpr std::array<bool, 256> MakeDelimiterTable() {
  std::array<bool, 256> table{};
  for (char c : kDelimiters) table[static_cast<unsigned char>(c)] = true;
  return table;
}
constexpr std::array<bool, 256> kDelimiterTable = MakeDelimiterTable();

// The characters that stop the collection of a word's letters: the delimiters and the full stop.
constexpr std::array<bool, 256> MakeWordStopTable() {
  std::array<bool, 256> table = MakeDelimiterTable();
  table[static_cast<unsigned char>('.')] = true;
  return table;
}
constexpr std::array<bool, 256> kWordStopTable = MakeWordStopTable();

// Every character as a word holds it: lower-case letters upper-cased, the rest unchanged.
constexpr std::array<char, 256> MakeWordCharTable() {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<std::size_t>(c)] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return table;
}
constexpr std::array<char, 256> kWordCharTable = MakeWordCharTable();

SourceLine& Current(TranslatorState& s) { return s.Lines[s.CurLine]; }

void SetColOneIfZero(TranslatorState& s) {
  if (s.Col == 0) s.Col = 1;
}

// The stored characters from CopyStart to `last` (the blank that replaced the line's EndMarker).
void TakeCopiedRest(TranslatorState& s, int last) {
  const SourceLine& line = Current(s);
  const int from = s.CopyStart < 1 ? 1 : s.CopyStart;
  const int to = std::min(last, kLineBuffer);
  s.OutText.clear();
  if (to >= from) s.OutText.assign(line.buf.data() + from - 1, static_cast<std::size_t>(std::min(to - from + 1, kPieceCapacity)));
}

void EchoLineEnd(TranslatorState& s) {
  if (s.CopyThrough && (!s.RoutineText || s.RoutineCopy)) {
    TakeCopiedRest(s, s.Col - 1);
    Emit(s, s.CurrentChannel, true);
    FlushChannel(s, s.CurrentChannel);
    s.CopyStart = 1;
    if (s.AuxEcho) {
      Emit(s, kChModaux, false);
      FlushChannel(s, kChModaux);
    }
    return;
  }
  if (s.DeclMode != 1) return;
  if (s.DeclEcho && !s.RoutineText && !s.EchoHold) DirectLine(s, Current(s).Text());
  if (s.RoutineText) {
    TakeCopiedRest(s, s.Col - 1);
    Emit(s, s.CurrentChannel, true);
    s.CopyStart = 1;
    FlushChannel(s, s.CurrentChannel);
    if (s.InterfaceEcho) Emit(s, kChPru, true);
  }
}

// Moves to the next line that is neither empty nor consumed, counting each line passed.
void MoveToNextLine(TranslatorState& s) {
  do {
    ++s.LineNo;
    const bool atSentinel = s.CurLine + 1 >= static_cast<int>(s.Lines.size());
    if (!atSentinel) ++s.CurLine;
    if (atSentinel || Current(s).At(1) == kTailSentinel) FatalError(s, "unexpected end of program");
    s.Col = 0;
  } while (Current(s).At(1) == kEndMarker);
}

void PassThroughLines(TranslatorState& s) {
  while (Current(s).At(1) == '#') {
    if (s.CurrentChannel != kChPru || s.PassThroughEnabled) {
      const std::string_view text = Current(s).Text();
      SetOutText(s, text.substr(1));
      Emit(s, s.CurrentChannel, false);
      FlushChannel(s, s.CurrentChannel);
    }
    MoveToNextLine(s);
  }
}

// Digits from Col on, appended to ItemText; false when there is none.
bool ReadDigits(TranslatorState& s) {
  const int start = s.Col;
  while (IsDigit(CharAt(s, s.Col))) {
    s.ItemText.push_back(CharAt(s, s.Col));
    ++s.Col;
  }
  s.CurCh = CharAt(s, s.Col);
  return s.Col > start;
}

void AppendAndStep(TranslatorState& s) {
  s.ItemText.push_back(CharAt(s, s.Col));
  ++s.Col;
  s.CurCh = CharAt(s, s.Col);
}

// exponent -> ("E" | "e") ["+" | "-"] digit {digit}
bool ReadExponent(TranslatorState& s) {
  AppendAndStep(s);
  if (s.CurCh == '+' || s.CurCh == '-') AppendAndStep(s);
  return ReadDigits(s);
}

// number -> digit {digit} ["." digit {digit}] [exponent], read again from ItemStart; an integer
// followed by ".." ends before the range symbol.
[[gnu::noinline]] void ReadNumber(TranslatorState& s) {
  s.ItemText.clear();
  s.ItemIsNumber = true;
  s.NumberIsInteger = true;
  s.Col = s.ItemStart;
  ReadDigits(s);
  bool wellFormed = true;
  if (s.CurCh == '.') {
    if (CharAt(s, s.Col + 1) == '.') return;
    s.NumberIsInteger = false;
    AppendAndStep(s);
    wellFormed = ReadDigits(s);
    if (wellFormed && (s.CurCh == 'E' || s.CurCh == 'e')) wellFormed = ReadExponent(s);
  } else if (s.CurCh == 'E' || s.CurCh == 'e') {
    s.NumberIsInteger = false;
    wellFormed = ReadExponent(s);
  }
  if (!wellFormed) FatalError(s, "error in number");
}

// A string literal, entered with Col at its opening apostrophe. A doubled apostrophe stands for
// one apostrophe inside the literal. A literal that is not closed on its line is an error, except
// when an apostrophe was stepped onto on the way: then it ends at the line end and scanning goes
// on at column 1 of the next line.
[[gnu::noinline]] void ReadStringLiteral(TranslatorState& s) {
  ++s.Col;
  bool apostropheNoted = false;
  while (s.Col != 0 && !(CharAt(s, s.Col) == '\'' && CharAt(s, s.Col + 1) != '\'')) {
    if (CharAt(s, s.Col) == '\'' && CharAt(s, s.Col + 1) == '\'') {
      s.Col += 2;
    } else {
      ++s.Col;
      if (CharAt(s, s.Col) == '\'') apostropheNoted = true;
    }
    EndOfLineCheck(s);
  }
  const bool ranToNextLine = s.Col == 0;
  if (ranToNextLine && !apostropheNoted) FatalError(s, "constant string exceeds the line");
  ++s.Col;
  // The opening apostrophe is on a line already finished: an item read again from its start
  // is read from column 1 of this line, never from a column of the line before.
  if (ranToNextLine) s.ItemStart = 1;
  s.ItemText.assign("STRING");
  s.ItemNonEmpty = true;
  s.CurCh = CharAt(s, s.Col);
}

// The word that begins at Col: the characters of the current line up to the first delimiter or
// full stop, upper-cased, becomes ItemText; Col and CurCh move to the character after it. True
// when the word has a character. A full stop joins the word only as the end of END. A word never
// leaves its line: EndMarker, which ends every stored line, is a delimiter. So a word has at most
// as many characters as a line has columns, and it is written straight into ItemText, in one walk
// that tests and converts each character.
bool CollectWord(TranslatorState& s) {
  static_assert(kLineBuffer <= PieceText::kCapacity, "a word of a whole line fits in the item");
  const SourceLine& line = Current(s);
  const char* const text = line.buf.data();
  const char* const lineEnd = text + kLineBuffer;
  char* const word = s.ItemText.data();
  char* w = word;
  const char* p = text + (s.Col - 1);
  for (;;) {
    // The last column of a stored line holds EndMarker, or the blank that replaced it when the
    // line was finished (passes that change a line in place write only these two there): a word
    // stop either way, so a walk that begins on the line ends on it without a test of the end.
    if (p < lineEnd) {
      for (auto c = static_cast<unsigned char>(*p); !kWordStopTable[c]; c = static_cast<unsigned char>(*++p))
        *w++ = kWordCharTable[c];
    }
    // Only a full stop that directly follows END, and is not the first of "..", joins the word.
    const int col = static_cast<int>(p - text) + 1;
    const std::string_view sofar(word, static_cast<std::size_t>(w - word));
    if (line.At(col) != '.' || sofar != "END" || line.At(col + 1) == '.') break;
    *w++ = '.';
    ++p;
  }
  const auto length = static_cast<std::size_t>(w - word);
  s.ItemText.resize(length);
  s.Col = static_cast<int>(p - text) + 1;
  s.CurCh = line.At(s.Col);
  return length > 0;
}

// The line end duties, for EndOfLineCheck at an EndMarker.
void FinishLine(TranslatorState& s) {
  if (s.TraceMode) Trace(s, "FIN DE LINEA " + std::to_string(s.LineNo) + ": " + std::string(Current(s).Text()), false);
  Current(s).Set(s.Col, ' ');
  ++s.Col;
  EchoLineEnd(s);
  if (s.TraceMode) Trace(s, "PASO A LA LINEA " + std::to_string(s.LineNo + 1));
  MoveToNextLine(s);
  PassThroughLines(s);
}

// EndOfLineCheck with its test made where the scanner walks, so that a character that is no
// EndMarker costs no call.
inline void CheckLineEnd(TranslatorState& s) {
  if (CharAt(s, s.Col) == kEndMarker) FinishLine(s);
}

// SkipBlanks, made where the scanner walks.
inline bool BlanksSkipped(TranslatorState& s) {
  if (CharAt(s, s.Col) != ' ') return false;
  // The blanks of one line are passed at once; a blank is no EndMarker, so only the character
  // after them can end the line.
  do {
    const SourceLine& line = Current(s);
    int col = s.Col < 1 ? 1 : s.Col;  // the columns before the first read as blanks
    while (col <= kLineBuffer && line.buf[static_cast<std::size_t>(col - 1)] == ' ') ++col;
    s.Col = col;
    CheckLineEnd(s);
    SetColOneIfZero(s);
  } while (CharAt(s, s.Col) == ' ');
  return true;
}

// SkipComment's work, once the character at Col may open a comment.
bool CommentBodySkipped(TranslatorState& s) {
  // The first character inside the comment may already be the line's end: it is finished like
  // every other, so that no EndMarker is passed over and copied into the output.
  if (CharAt(s, s.Col) == '(' && CharAt(s, s.Col + 1) == '*') {
    s.Col += 2;
    CheckLineEnd(s);
    SetColOneIfZero(s);
    while (!(CharAt(s, s.Col) == '*' && CharAt(s, s.Col + 1) == ')')) {
      ++s.Col;
      CheckLineEnd(s);
      SetColOneIfZero(s);
    }
    s.Col += 2;
  } else if (CharAt(s, s.Col) == '{') {
    ++s.Col;
    CheckLineEnd(s);
    SetColOneIfZero(s);
    while (CharAt(s, s.Col) != '}') {
      ++s.Col;
      CheckLineEnd(s);
      SetColOneIfZero(s);
    }
    ++s.Col;
  } else {
    return false;
  }
  CheckLineEnd(s);
  SetColOneIfZero(s);
  return true;
}

// SkipComment; the test for a comment's opening is made where the scanner walks, so that a
// character that opens none costs no call.
inline bool CommentSkipped(TranslatorState& s) {
  const char c = CharAt(s, s.Col);
  if (c != '(' && c != '{') return false;
  return CommentBodySkipped(s);
}

// The column where the next item begins when only blanks of the current line stand before it,
// as they do before nearly every item; 0 when the line ends first, a comment may begin there, or
// Col is not on the line. Then the general search of NextItem finds the item.
int ItemColumnOnLine(const TranslatorState& s) {
  if (s.Col < 1 || s.Col > kLineBuffer) return 0;
  const char* const text = s.Lines[s.CurLine].buf.data();
  int col = s.Col;
  while (col <= kLineBuffer && text[col - 1] == ' ') ++col;
  if (col > kLineBuffer) return 0;
  const char c = text[col - 1];
  return c == kEndMarker || c == '(' || c == '{' ? 0 : col;
}

// NextItem's search for the item's first character when it is not on the current line after
// blanks alone: line ends, blank lines and comments are passed, in turns, until neither a blank
// nor a comment is met; a character that can begin neither ends the search at once.
// This search, the trace, numbers and string literals are kept out of NextItem's own code (the
// noinline attribute), so that the path of nearly every item, a word or a delimiter after blanks
// on the same line, needs no stack frame of theirs.
[[gnu::noinline]] void SkipToItem(TranslatorState& s) {
  CheckLineEnd(s);
  SetColOneIfZero(s);
  s.ItemText.clear();
  s.CurCh = ' ';
  for (;;) {
    const char c = CharAt(s, s.Col);
    if (c != ' ' && c != '(' && c != '{') break;
    const bool blanks = BlanksSkipped(s);
    const bool comment = CommentSkipped(s);
    if (!blanks && !comment) break;
  }
}

[[gnu::noinline]] void TraceItem(TranslatorState& s) {
  Trace(s, "ITEM: " + std::string(s.ItemText) + "  CAR: " + std::string(1, s.CurCh));
}

}  // namespace

bool IsDelimiter(char c) { return kDelimiterTable[static_cast<unsigned char>(c)]; }

void EndOfLineCheck(TranslatorState& s) { CheckLineEnd(s); }

bool SkipBlanks(TranslatorState& s) { return BlanksSkipped(s); }

bool SkipComment(TranslatorState& s) { return CommentSkipped(s); }

void NextItem(TranslatorState& s) {
  s.ItemIsNumber = false;
  s.NumberIsInteger = false;
  s.ItemNonEmpty = true;
  if (const int col = ItemColumnOnLine(s); col != 0)
    s.Col = col;
  else
    SkipToItem(s);
  s.ItemStart = s.Col;
  if (CollectWord(s)) {
    if (IsDigit(s.ItemText[0])) {
      if (s.CurCh == '.' && CharAt(s, s.Col + 1) == '.')
        s.NumberIsInteger = true;
      else
        ReadNumber(s);
    }
  } else {
    s.ItemNonEmpty = false;
    if (s.CurCh == '\'') ReadStringLiteral(s);
  }
  if (s.TraceMode) TraceItem(s);
}

}  // namespace talc
